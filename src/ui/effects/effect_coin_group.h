#pragma once

#include "core/lifecycle/controller.h"
#include "engine/scene/template.h"

namespace Vexlo
{

// A flight of coins between two fixed points, which pays when the first one lands.
class EffectCoinGroup final : public Group
{
public:
    Template coinPrefab;
    float spawnRadius = 154.f; // canvas units that the burst spreads
    float timeFly = 0.5f;      // seconds for one coin's way
    Ref<SceneObject> coinMoveFromT;
    Ref<SceneObject> coinMoveToT;
    std::function<void(int)> actionAddGold;

    std::string TWEEN_ID() const;
    void ShowEffect(int addNumber, int coinNumber);
    void ShowTest() { ShowEffect(0, 10); }

private:
    std::vector<Ref<SceneObject>> m_ListCoin;
};

} // namespace Vexlo
