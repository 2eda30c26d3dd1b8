#pragma once

#include "gameplay/items/base_item.h"

namespace Vexlo
{

// Swallowing it loses the level.
class BombItem : public BaseItem
{
public:
    // The id it reports. The magnet leaves alone whatever has this in its name.
    static constexpr std::string_view kId = "Bomb";

    bool _cachedIsKinematic = false;

    void OnCollected(const Vec3& position) override;
};

} // namespace Vexlo
