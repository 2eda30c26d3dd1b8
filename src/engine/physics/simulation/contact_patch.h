#pragma once

#include "engine/physics/simulation/convex_queries.h"

#include <array>

namespace Engine::Simulation
{
// The points at which two pieces touch. It takes many and is then thinned to the four that carry a body best.
class ContactPatch
{
public:
    static constexpr size_t kKept = 4;

    void Add(const Proximity& point);
    void Thin();

    bool empty() const { return m_Count == 0; }
    std::span<const Proximity> points() const { return {m_Points.data(), m_Count}; }

private:
    static constexpr size_t kCapacity = 24;

    std::array<Proximity, kCapacity> m_Points;
    size_t m_Count = 0;
};

// Widens the nearest point of two pieces to the whole patch where one of them has a face there, so that a stack
// stands on its full base from its very first step.
ContactPatch FindContactPatch(PlacedConvex a, PlacedConvex b, const Proximity& nearest, float reach);
} // namespace Engine::Simulation
