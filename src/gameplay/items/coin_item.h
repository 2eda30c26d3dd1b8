#pragma once

#include "gameplay/items/base_item.h"

namespace Vexlo
{

// A coin, which swings about its own up axis until the hole or the magnet takes hold of it.
class CoinItem : public BaseItem
{
public:
    float tiltAngle = 20.f; // degrees each way
    float tiltSpeed = 2.5f; // radians of the swing's phase a second

    void LoadData(const Vexlo::ItemData& itemData, std::shared_ptr<Vexlo::ItemDefinition> definition) override;
    void OnBecomeCollectable() override;
    void StopRotating() { _isRotating = false; }

    void OnUpdate() override;

private:
    bool _isRotating = false;
    Quat startRotation = kNoRotation;
};

} // namespace Vexlo
