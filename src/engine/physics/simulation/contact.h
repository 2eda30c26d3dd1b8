#pragma once

#include "engine/physics/simulation/body.h"
#include "engine/physics/simulation/contact_patch.h"

namespace Engine::Simulation
{
// One patch between an awake body and another, for one step.
struct Contact
{
    // Names the same patch from step to step.
    struct Key
    {
        uint64_t fixtureA;
        uint64_t fixtureB;
        size_t pieceA;
        size_t pieceB;

        auto operator<=>(const Key&) const = default;
    };

    struct Point
    {
        Proximity where;
        Vec3 arm;            // from the first body's centre, by which the point is known again in the next step
        float impulse = 0.f; // the solver starts from it and leaves its result here
    };

    Key key;
    Body* a;
    Body* b;
    float friction;
    float recovery;     // the share of an overlap that is undone in one step
    bool ignoresMotion; // the second body counts as standing still
    std::array<Point, ContactPatch::kKept> storage;
    size_t count;

    std::span<Point> points() { return {storage.data(), count}; }
    std::span<const Point> points() const { return {storage.data(), count}; }
};
} // namespace Engine::Simulation
