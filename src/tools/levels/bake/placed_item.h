#pragma once

#include "gameplay/items/item_kind.h"

namespace Vexlo
{

// One item of a level that is being composed.
struct PlacedItem
{
    const ItemKind* kind = nullptr;
    Vec2 place{0.f}; // world x and z
    float bottom = 0.f;
    float yaw = 0.f;        // degrees
    bool isTurning = false; // turns with the piece it belongs to, where a round item goes on facing the camera
    float elbowRoom = 0.f;  // what later pieces that are trimmed leave free round it

    float top() const { return bottom + kind->height; }
    // How far its collider reaches from `place` along a direction of length 1.
    float Reach(const Vec2& direction) const;
    // The least room between the two seen from above: negative where they overlap. May err on the low side.
    float GapTo(const PlacedItem& other) const;
};

using PlacedItems = std::vector<PlacedItem>;

// Turns a point of the ground as an object of that yaw is turned: clockwise, seen from above.
Vec2 Turned(const Vec2& point, float degrees);

} // namespace Vexlo
