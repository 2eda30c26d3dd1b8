#include "engine/render/drawable.h"

#include "platform/run_state.h"

#include <vector>

namespace Engine
{
namespace
{

// A level holds thousands, which leave in any order: each leaves a gap, and the gaps are closed in one go.
struct EnabledDrawables
{
    std::vector<Drawable*> slots;
    size_t gaps = 0;
};

EnabledDrawables& Enabled()
{
    return Platform::RunState<EnabledDrawables>();
}

} // namespace

std::span<Drawable* const> Drawable::AllEnabled()
{
    CloseGaps();
    return Enabled().slots;
}

void Drawable::CloseGaps()
{
    auto& [slots, gaps] = Enabled();
    if (std::exchange(gaps, 0) == 0)
        return;
    std::erase(slots, nullptr);
    for (size_t slot = 0; slot < slots.size(); ++slot)
        slots[slot]->m_Slot = slot;
}

void Drawable::OnEnable()
{
    m_Slot = Enabled().slots.size();
    Enabled().slots.push_back(this);
}

void Drawable::OnDisable()
{
    auto& [slots, gaps] = Enabled();
    if (m_Slot >= slots.size() || slots[m_Slot] != this)
        return;
    slots[m_Slot] = nullptr;
    // A game without a picture never asks for the list.
    if (++gaps > slots.size() / 2)
        CloseGaps();
}

} // namespace Engine
