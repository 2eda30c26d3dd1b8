// What a swallowed item is worth, and when a level ends.
#include "gameplay/level/level_controller.h"

#include "core/config/game.h"
#include "core/events/event_dispatcher.h"
#include "core/lifecycle/event_controller.h"
#include "core/player/game_play_data.h"
#include "core/screens/ui_group.h"
#include "core/sound/sound_controller.h"
#include "core/sound/vibration_controller.h"
#include "core/text/parse.h"
#include "engine/tween/tween.h"
#include "gameplay/flow/game_play_group.h"
#include "gameplay/hole/hole.h"
#include "gameplay/items/bomb_item.h"
#include "gameplay/items/collect_item_data.h"
#include "ui/in_game/screen_in_game.h"

namespace Vexlo
{
namespace
{

namespace Events = EventList::GamePlay;

constexpr float kBombLoseDelay = 1.5f; // Seconds to watch the blast before the lose screen covers it.

} // namespace

// Only an exact match counts as a bomb, whereas coins and special objects are told by a piece of
// their id.
bool LevelController::IsBomb(std::string_view id)
{
    return id == BombItem::kId;
}

bool LevelController::IsCoin(std::string_view id)
{
    return Contains(id, "coin") || Contains(id, "Coin");
}

bool LevelController::IsSpecialObject(std::string_view id)
{
    return Contains(id, "SpecialItem");
}

bool LevelController::IsObjectiveItem(std::string_view id) const
{
    // A goal already down to zero still matches, so surplus objective items keep coming through
    // CollectObjectiveItem.
    return std::ranges::count(m_CurrentLevelData.levelObjectives, id, &LevelObjective::itemId) > 0;
}

bool LevelController::IsLevelComplete() const
{
    // With no objectives at all this is true, since all_of holds for an empty list.
    return std::ranges::all_of(m_CurrentLevelData.levelObjectives,
                               [](const LevelObjective& goal) { return goal.number <= 0; });
}

// Items count in any state, as they may still be falling when the level ends; only Play can bring a result.
void LevelController::OnCollectItem(const Payload& payload)
{
    if (payload.isEmpty())
        return;
    const auto& data = payload.As<CollectItemData>();
    if (IsBomb(data.itemID))
    {
        CollectBomb();
        return vibrationController().Vibrate(HapticKind::Failure);
    }

    // The order decides for an id that fits several kinds: an objective whose id contains "Coin"
    // lowers its goal and never reaches CollectCoin. Each of the four branches ends up in
    // CollectNormalItem, so XP is paid whatever the kind.
    if (IsObjectiveItem(data.itemID))
        CollectObjectiveItem(data);
    else if (IsCoin(data.itemID))
        CollectCoin(data);
    else if (IsSpecialObject(data.itemID))
        return CollectSpecialObject(data); // Without the gulp.
    else
        CollectNormalItem(data);

    const SoundConfig& sounds = *config().soundConfig;
    soundController().PlaySoundWithInterval(sounds.normalConsume, sounds.delayInterval);
    vibrationController().VibrateWithInterval(HapticKind::Selection);
}

void LevelController::CollectNormalItem(const CollectItemData& data)
{
    playerHole->AddXp(data.xp);
}

void LevelController::CollectObjectiveItem(const CollectItemData& data)
{
    CollectNormalItem(data);
    // The iterator is dereferenced unchecked, so this may run only for an id that IsObjectiveItem
    // has accepted.
    LevelObjective& goal = *std::ranges::find(m_CurrentLevelData.levelObjectives, data.itemID, &LevelObjective::itemId);
    // Stops at zero: 3 becomes 2, 1 becomes 0, and 0 is first raised to 1 and so stays 0.
    goal.number = std::max(goal.number, 1) - 1;
    EventDispatcher::RaiseEvent(Events::COLLECT_OBJECTIVE_ITEM_NEEDED_FOR_UI, data);
    // Outside Play the goal still goes down but nothing is won here; ReviveGame asks again for
    // that reason.
    if (IsLevelComplete() && m_CurrentState == State::Play)
        WinByObjectives();
}

void LevelController::CollectCoin(const CollectItemData& data)
{
    CollectNormalItem(data);
    gamePlayData()->AddAchievementItem(LevelAchievementData::ID_COIN, data.GetCoinValue());
    EventDispatcher::RaiseEvent(Events::COLLECT_SPECIAL_ITEM_FOR_UI, data);
}

void LevelController::CollectSpecialObject(const CollectItemData& data)
{
    CollectNormalItem(data);
    // The amount recorded is the item's XP, where a coin records its coin value instead.
    gamePlayData()->AddAchievementItem(data.itemID, data.xp);
    EventDispatcher::RaiseEvent(Events::COLLECT_SPECIAL_ITEM_FOR_UI, data);
    vibrationController().VibrateWithInterval(HapticKind::Selection);
}

void LevelController::CollectBomb()
{
    // An ignored bomb leaves hole and state untouched, though OnCollectItem still vibrates for it.
    if (game().isImmortal || m_CurrentState != State::Play)
        return;
    playerHole->CollectABomb();
    // The state changes before the delay starts, not after it. During those seconds a second bomb
    // fails the Play check above, and finishing the last objective cannot win the level.
    ChangeState(State::Lose);
    Tween::DelayedCall(this, kBombLoseDelay, [this] {
        EventController::RaiseEvent(Events::LEVEL_LOSE, {this, LoseReason::Boom});
    }).Unscaled();
}

void LevelController::WinByObjectives()
{
    // Also when a listener fails: the win may be settled already, and the next item must not win it again.
    Log::Guarded([this] { EventController::RaiseEvent(Events::LEVEL_WIN, {this, LevelType::Normal}); });
    ChangeState(State::Win);
}

// For a coin level the clock running out is the normal end and counts as a win, whatever the
// objectives say. In other levels it is a loss, unless a result is already in.
void LevelController::OnLevelTimeOut()
{
    if (m_CurrentLevelData.levelType == LevelType::Coin)
    {
        ChangeState(State::Win);
        EventController::RaiseEvent(Events::LEVEL_WIN, {this, LevelType::Coin});
    }
    else if (!IsInResultState())
    {
        ChangeState(State::Lose);
        EventController::RaiseEvent(Events::LEVEL_LOSE, {this, LoseReason::TimeUp});
    }
}

// Brings the hole back at its reset size and refreshes the screen first, as both ways out need
// that. Then the level is either won on the spot or resumed.
void LevelController::ReviveGame()
{
    playerHole->object().SetActive(true);
    playerHole->ResetSize();
    ui().ScreenInGame().UpdateUI();
    // The last objective item may have fallen in after the level was lost.
    if (IsLevelComplete())
        return WinByObjectives();
    // Raised while the state is not yet Play; the change follows on the next line.
    EventDispatcher::RaiseEvent(Events::RESUME_GAME);
    ChangeState(State::Play);
}

} // namespace Vexlo
