/*
 * Runs the objective bar: it hands the level's objectives to slots and sends an icon flying to a
 * slot when an item is swallowed. Use puts a slot in m_ActiveObjectiveUIs, and only slots in that
 * list can be found by GetLevelObjectiveUI and so receive counts. A flight changes the slot's
 * number when it lands, not when it starts. DisposeAll has to run between levels, since loading
 * does not hide slots that the last level used.
 */
#include "gameplay/hud/group_level_objectives.h"

#include "core/config/game_config.h"
#include "core/text/parse.h"
#include "engine/loop/time.h"
#include "engine/scene/object_pool.h"
#include "engine/tween/tween.h"
#include "gameplay/config/prefab_config.h"
#include "gameplay/flow/game_play_group.h"
#include "gameplay/hud/level_objective_vfx.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/level_data.h"
#include "progression/rewards/progress_reward_helper.h"

namespace Vexlo
{
namespace
{

constexpr float kFlightSeconds = 1.f;
// Icons set off from over the hole, so a heap would bury it. Beyond this many in the air, they keep a gap of seconds.
constexpr int kFlightCrowd = 3;
constexpr float kCrowdedFlightGap = 0.15f;

} // namespace

bool GroupLevelObjectives::IsCoinId(std::string_view itemId)
{
    // Any id with "coin" in it counts, whatever its case, so "Coin_Small" does too.
    return Contains(ToLower(itemId), "coin");
}

void GroupLevelObjectives::DisposeAll()
{
    m_ActiveObjectiveUIs.clear();
    for (const Ref<LevelObjectiveUI>& slot : levelObjectiveUis)
        SetActive(slot, false);
    // An icon still in the air would bring the last level's count to a slot of the next.
    Tween::Kill(FlightId());
    for (SceneObject* icon : vfxHolder->children())
        ObjectPool::Recycle(*icon);
}

void GroupLevelObjectives::LoadObjectiveData(const std::vector<LevelObjective>& levelObjectives, LevelType levelType)
{
    m_ActiveObjectiveUIs.clear();
    // at() throws when a level has more objectives than there are slots.
    for (size_t i = 0; i < levelObjectives.size(); ++i)
        Use(*levelObjectiveUis.at(i), levelObjectives[i], IsCoinId(levelObjectives[i].itemId));

    if (levelType != LevelType::Coin && ProgressRewardHelper::IsTreasureHuntRunning())
        HandleObjectiveUIForSpecialObject();
    else
        HideSpecialObjective();
}

void GroupLevelObjectives::HandleObjectiveUIForSpecialObject()
{
    Use(*specialObjectiveUI, {.itemId = ProgressRewardHelper::GetCurrentSpecialObjectIdInString(), .number = 0}, true);
}

void GroupLevelObjectives::CollectAObject(const std::string& itemId, const Vec2& startAnchorPosition)
{
    // An item without an active slot sends no icon.
    const Ref<LevelObjectiveUI> slot = GetLevelObjectiveUI(itemId);
    if (!slot)
        return;
    SceneObject& icon = ObjectPool::Spawn(config().prefabConfig->levelObjectiveVfx, vfxHolder.get());
    LevelObjectiveVfx& vfx = icon.Require<LevelObjectiveVfx>();
    vfx.SetAnchorPosition(startAnchorPosition);
    vfx.SetSprite(slot->GetSprite());
    ThinOut(icon);

    // The slot is looked up at each step, as the bar closes up when another slot leaves it.
    const auto fly = [&icon, slot, start = icon.position()](float share) {
        icon.SetPosition(Lerp(start, slot->GetIconPosition(), share));
    };
    // The shared id lets DisposeAll stop all flights of this bar at once, and no other bar's.
    Sequence(&vfx)
        .Id(FlightId())
        .Append(Tween::Value(&vfx, 0.f, 1.f, kFlightSeconds, fly))
        .Join(Tween::Scale(icon, slot->GetIconSize().x / vfx.baseWidth, kFlightSeconds))
        .AppendCallback([&icon, slot, number = GetRemainingObjectiveNumber(itemId)] {
            slot->SetNumber(number, number <= 0);
            ObjectPool::Recycle(icon);
        });
}

void GroupLevelObjectives::CollectASpecialObject(std::string_view itemId, int number, const Vec2&)
{
    // No icon flies here. The number is a count that goes up, so it never completes the slot.
    if (LevelObjectiveUI* slot = GetLevelObjectiveUI(itemId))
        slot->SetNumber(number, false);
}

LevelObjectiveUI* GroupLevelObjectives::GetLevelObjectiveUI(std::string_view itemId) const
{
    for (const Ref<LevelObjectiveUI>& slot : m_ActiveObjectiveUIs)
        if (EqualsIgnoreCase(slot->itemId, itemId))
            return slot.get();
    return nullptr;
}

int GroupLevelObjectives::GetRemainingObjectiveNumber(std::string_view itemId)
{
    const auto& objectives = gamePlay().levelController->GetLevelData().levelObjectives;
    // Compares case exactly. An item that is not an objective gives 0, and so passes for
    // completed.
    const auto objective = std::ranges::find(objectives, itemId, &LevelObjective::itemId);
    return objective != objectives.end() ? objective->number : 0;
}

// An icon that is not seen still brings its count.
void GroupLevelObjectives::ThinOut(SceneObject& icon)
{
    // The new icon is already a child, so the fourth in the air is the first that can be hidden.
    // Hidden ones leave the time alone: with one seen at 0 s, an icon at 0.10 s is hidden and one
    // at 0.16 s is seen.
    if (vfxHolder->childCount() > kFlightCrowd && Time::time() - m_LastSeenFlightTime < kCrowdedFlightGap)
        icon.SetActive(false);
    else
        m_LastSeenFlightTime = Time::time();
}

void GroupLevelObjectives::Use(LevelObjectiveUI& slot, const LevelObjective& objective, bool isSpecial)
{
    slot.SetActive(true);
    slot.Reset();
    // After Reset, so that a slot last seen with its tick, shrunk and turned, starts afresh.
    slot.LoadData(objective, isSpecial);
    slot.object().SetParent(holder.get());
    slot.object().SetLocalScale(1.f);
    m_ActiveObjectiveUIs.emplace_back(slot);
}

} // namespace Vexlo
