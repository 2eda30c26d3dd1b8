/*
 * Swings a coin about its up axis each frame, from the pose that LoadData gave it, until it
 * becomes collectable.
 */
#include "gameplay/items/coin_item.h"

namespace Vexlo
{

void CoinItem::LoadData(const Vexlo::ItemData& itemData, std::shared_ptr<Vexlo::ItemDefinition> definition)
{
    BaseItem::LoadData(itemData, std::move(definition));
    startRotation = object().rotation();
    _isRotating = true;
}

void CoinItem::OnBecomeCollectable()
{
    // Otherwise the next update would overwrite the rotation that physics gives the falling coin.
    StopRotating();
    BaseItem::OnBecomeCollectable();
}

void CoinItem::OnUpdate()
{
    if (!_isRotating)
        return;
    const float swing = static_cast<float>(std::sin(Time::time() * tiltSpeed));
    object().SetRotation(startRotation * AngleAxis(tiltAngle * swing, kUp));
}

} // namespace Vexlo
