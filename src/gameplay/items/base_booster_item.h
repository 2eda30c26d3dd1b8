#pragma once

#include "gameplay/items/base_item.h"

namespace Vexlo
{

enum class MagicPouchBoosterType;

class IBoosterItem
{
public:
    virtual void Init() = 0;
    virtual void ApplyEffect() = 0;
    virtual void MoveToPos(const Vec3& position) = 0;

protected:
    ~IBoosterItem() = default;
};

// A pickup from the win-streak pouch: thrown onto the ground, and from then on an item like any other.
class BaseBoosterItem : public BaseItem, public IBoosterItem
{
public:
    void Init() override;
    void ApplyEffect() override {}
    void MoveToPos(const Vec3& position) override;

    std::string TWEEN_ANIM_MOVE() const;

    void OnDisable() override;

protected:
    // Announces the pouch's entry of that type, if it has one.
    static void RaiseBooster(MagicPouchBoosterType type);
};

// More time.
class ChronoItem : public BaseBoosterItem
{
public:
    void OnCollected(const Vec3& position) override;
    void ApplyEffect() override;
    void ShowClockVfx() {}
};

// More experience.
class LightningItem : public BaseBoosterItem
{
public:
    void OnCollected(const Vec3& position) override;
    void ApplyEffect() override;
};

} // namespace Vexlo
