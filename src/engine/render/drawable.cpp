#include "engine/render/drawable.h"

#include <vector>

#include "platform/run_state.h"

namespace Engine
{
namespace
{

struct EnabledDrawables
{
    std::vector<Drawable*> all;
};

std::vector<Drawable*>& Enabled()
{
    return Platform::RunState<EnabledDrawables>().all;
}

} // namespace

std::span<Drawable* const> Drawable::AllEnabled()
{
    return Enabled();
}

void Drawable::OnEnable()
{
    m_Slot = Enabled().size();
    Enabled().push_back(this);
}

// The last one takes the freed slot: a level holds thousands, and they leave in any order.
void Drawable::OnDisable()
{
    std::vector<Drawable*>& enabled = Enabled();
    if (m_Slot >= enabled.size() || enabled[m_Slot] != this)
        return;
    enabled[m_Slot] = enabled.back();
    enabled[m_Slot]->m_Slot = m_Slot;
    enabled.pop_back();
}

} // namespace Engine
