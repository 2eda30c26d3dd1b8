/*
 * Runs the compass from the event that turns it on until its time is up. Turning it on spawns a
 * pooled pointer for each remaining item and starts the countdown. Late updates refresh the
 * pointers and count down, and at zero the pointers go back to the pool. A pause freezes both the
 * refresh and the countdown.
 */
#include "gameplay/helpers/compass_director_controller_ui.h"

#include "core/config/game_config.h"
#include "core/events/event_dispatcher.h"
#include "engine/scene/object_pool.h"
#include "gameplay/config/game_play_config.h"
#include "gameplay/config/prefab_config.h"
#include "gameplay/helpers/base_item_director_ui.h"
#include "gameplay/helpers/helper_events.h"

namespace Vexlo
{

int CompassDirectorControllerUI::MaxNumberDirectorUI()
{
    return config().gamePlayConfig->maxNumberDirectorUI;
}

void CompassDirectorControllerUI::LoadData(const std::vector<Ref<BaseItem>>& baseItems, SceneObject& holeTransform)
{
    for (const Ref<BaseItem>& item : baseItems)
    {
        auto& pointer =
            ObjectPool::Spawn(config().prefabConfig->itemDirectorUI, &object()).Require<BaseItemDirectorUI>();
        // Must precede LoadData: a reused pointer may still hold its last state, and ChangeState
        // skips its switches when the state is the same.
        pointer.Reset();
        pointer.LoadData(holeTransform, *item);
        m_ListDirectorUI.emplace_back(pointer);
    }
}

void CompassDirectorControllerUI::TurnOn()
{
    // The compass button's ring runs on the same setting, so both last equally long.
    m_CoolDownTime = config().gamePlayConfig->GetHelperActiveTime(HelperId::Compass);
    SetActive(true);
}

void CompassDirectorControllerUI::TurnOff()
{
    // The list is emptied as it is read, so no recycled pointer stays behind in it.
    for (const Ref<BaseItemDirectorUI>& pointer : std::exchange(m_ListDirectorUI, {}))
        ObjectPool::Recycle(pointer->object());
    SetActive(false);
}

void CompassDirectorControllerUI::UpdateAllDirectorUI()
{
    // Pointers take the room in list order, and unneeded ones use none. With room for 3 and five
    // items of which the first two are collected, the last three are shown.
    int room = MaxNumberDirectorUI();
    for (const Ref<BaseItemDirectorUI>& pointer : m_ListDirectorUI)
    {
        const bool isShown = room > 0 && pointer->IsNeededDirector();
        pointer->SetActive(isShown);
        if (!isShown)
            continue;
        pointer->UpdateDirectToBaseItem();
        --room;
    }
}

void CompassDirectorControllerUI::OnTurnOnCompassDirector(const TurnOnCompassDirector& request)
{
    LoadData(request.remainingObjectiveItems, *request.holeTransform);
    TurnOn();
}

void CompassDirectorControllerUI::OnCreate()
{
    using Self = CompassDirectorControllerUI;
    EventDispatcher::RegisterListener(this, EventList::GamePlay::TURN_ON_COMPASS_DIRECTOR,
                                      &Self::OnTurnOnCompassDirector);
    EventDispatcher::RegisterListener(this, EventList::GamePlay::PAUSE_GAME, &Self::OnPauseGame);
    EventDispatcher::RegisterListener(this, EventList::GamePlay::RESUME_GAME, &Self::OnResumeGame);
}

void CompassDirectorControllerUI::OnLateUpdate()
{
    if (m_IsPausing)
        return;
    UpdateAllDirectorUI();
    m_CoolDownTime -= Time::deltaTime();
    if (m_CoolDownTime <= 0.f)
        TurnOff();
}

} // namespace Vexlo
