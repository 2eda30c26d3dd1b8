#include "platform/run_state.h"

#include <vector>

namespace Platform
{
namespace
{

// Never destroyed: a state may be asked for while the process exits.
std::vector<void (*)()>& Releases()
{
    static auto* s_Releases = new std::vector<void (*)()>();
    return *s_Releases;
}

} // namespace

void Detail::AtEndOfRun(void (*release)())
{
    Releases().push_back(release);
}

void ResetRunState()
{
    // A destructor may bring another state back to life, so the list can grow meanwhile.
    while (!Releases().empty())
    {
        const auto release = Releases().back();
        Releases().pop_back();
        release();
    }
}

} // namespace Platform
