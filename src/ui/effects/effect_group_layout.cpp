/*
 * Builds three layers under one parent, confetti first, then the coin group, then the EffectGroup,
 * and fills in the fields that each works with. Only the EffectGroup is handed back. Both coin
 * flights draw on the same template, whose lambda dresses a spawned object with a coin icon.
 */
#include "engine/canvas/canvas_particles.h"
#include "ui/effects/celebration.h"
#include "ui/effects/confetti_group.h"
#include "ui/effects/effect_coin_group.h"
#include "ui/effects/effect_group.h"
#include "ui/kit/kit.h"

namespace Vexlo
{

namespace
{

constexpr int kConfettiBursts = 3;

Template FlyingCoin()
{
    return {"flyingCoin", [](SceneObject& coin) { Kit::Icon(Kit::Adopt(coin, {}), "coin", 96); }};
}

void BuildCoinGroup(SceneObject& parent)
{
    auto group = Kit::Layer(parent, "EffectCoinGroup").With<EffectCoinGroup>();
    group->coinPrefab = FlyingCoin();
    group->coinMoveFromT = Kit::Box(group, "coinMoveFromT");
    group->coinMoveToT = Kit::Box(group, "coinMoveToT").Top(0, 100);
}

void BuildConfettiGroup(SceneObject& parent)
{
    auto group = Kit::Layer(parent, "ConfettiGroup").With<ConfettiGroup>();
    group->areaX = {-380, 380};
    group->areaY = {0, 700};
    group->radiusNoOverlap = 300;
    for (int i = 0; i < kConfettiBursts; ++i)
        Kit::Box(group, "burst").With<CanvasParticles>(Celebration::ConfettiBurst());
    auto topEdge = Kit::Box(group, "topEdge").Top(0, -40);
    group->mainVfx = Kit::Box(topEdge, "mainVfx").With<CanvasParticles>(Celebration::ConfettiShower());
}

} // namespace

EffectGroup& BuildEffectGroup(SceneObject& parent)
{
    BuildConfettiGroup(parent);
    BuildCoinGroup(parent);

    auto group = Kit::Layer(parent, "EffectGroup").With<EffectGroup>();
    // Flying icons are spawned under this layer itself, because ShowEffectOnly passes parent on to
    // the flight.
    group->parent = group;
    // The coin stands at index 0, the number of EffectType::Gold.
    group->effectPrefabs = {FlyingCoin()};
    return *group;
}

} // namespace Vexlo
