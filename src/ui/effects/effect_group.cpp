/*
 * Credits gold to the player's data and flies icons to show it. The balance is raised before the
 * flight begins, but GOLD_CHANGE is announced only when the first icon lands. The icon lists and
 * tween ids are filled by OnStart and read with at, which throws for a type without an entry, so
 * OnStart must run before the first flight.
 */
#include "ui/effects/effect_group.h"

#include "core/events/observer.h"
#include "core/lifecycle/event_controller.h"
#include "core/player/counts.h"
#include "core/player/player_secret.h"
#include "engine/records/reflect.h"
#include "ui/effects/icon_flight.h"

#include <fmt/format.h>

namespace Vexlo
{

namespace
{

constexpr int kIconCount = 10;

} // namespace

void EffectGroup::OnStart()
{
    for (size_t index = 0; index < effectPrefabs.size(); ++index)
    {
        // The index is the type's number, so effectPrefabs must follow the order of EffectType.
        const auto type = static_cast<EffectType>(index);
        m_ListEffect[type] = {};
        m_TweenIDs[type] = fmt::format("Effect{}{}", EnumName(type), object().instanceId());
    }
}

void EffectGroup::ShowEffect(EffectType type, int amount, Vec3 from, Vec3 to, std::function<void()> onFinish)
{
    if (type == EffectType::Gold)
    {
        int& gold = playerData().currencyData->numberGold;
        gold = SaturatingAdd(gold, amount);
    }
    ShowEffectOnly(type, from, to, std::move(onFinish));
}

void EffectGroup::ShowEffectOnly(EffectType type, Vec3 from, Vec3 to, std::function<void()> onFinish)
{
    // The old flight must stop first, because the new one moves the same icons.
    Tween::Kill(m_TweenIDs.at(type));
    EventController::RaiseEvent(EventList::SAVE_DATA);

    const auto finish = [this, type, onFinish] {
        OnFinishEffect(type);
        if (onFinish)
            onFinish();
    };
    const IconFlight flight{from, to, kIconCount, spawnRadius, timeFly, finish};
    const Template& icon = effectPrefabs.at(static_cast<size_t>(type));
    flight.Start(*this, m_ListEffect.at(type), icon, parent.get()).Id(m_TweenIDs.at(type));
}

void EffectGroup::OnFinishEffect(EffectType type)
{
    if (type == EffectType::Gold)
        Observer::Notify(EventList::GamePlay::GOLD_CHANGE);
}

} // namespace Vexlo
