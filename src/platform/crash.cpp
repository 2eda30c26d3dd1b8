#include "platform/crash.h"

#include <csignal>
#include <cstdlib>
#include <cxxabi.h>
#include <exception>

namespace Platform
{

// Each fault's own signal or handler is invoked directly: causing the fault itself would be undefined behaviour.
void ForceCrash(CrashKind kind)
{
    switch (kind)
    {
    case CrashKind::AccessViolation:
        std::raise(SIGSEGV);
        break;
    case CrashKind::FatalError:
        std::raise(SIGILL);
        break;
    case CrashKind::PureVirtualFunction:
        abi::__cxa_pure_virtual();
    case CrashKind::RuntimeAbort:
        std::terminate();
    case CrashKind::Abort:
        break;
    }
    std::abort();
}

} // namespace Platform
