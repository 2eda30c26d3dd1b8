/*
 * Fills the testers' panel with entries that change the player's data, the level and the hole, and
 * lets the arrow keys step through levels in the editor. The player and level entries are added at
 * the start, those for the game's values when the panel opens. A handler reads the typed or chosen
 * value from its entry and may rewrite the button's text. Typed numbers are checked against a
 * range, and one outside it throws before anything is changed.
 */
#include "tools/testers/cheat_code_controller.h"

#include "core/config/game.h"
#include "core/events/observer.h"
#include "core/lifecycle/event_controller.h"
#include "core/modules/log_viewer.h"
#include "core/modules/module_controller.h"
#include "core/modules/show_fps.h"
#include "core/player/player_secret.h"
#include "core/save/data_controller.h"
#include "core/services/service_data.h"
#include "core/services/services_controller.h"
#include "engine/canvas/event_system.h"
#include "engine/input/input.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/flow/game_play_group.h"
#include "gameplay/ground/ground_extend.h"
#include "gameplay/hole/hole.h"
#include "gameplay/level/level_config.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/timer/gameplay_timer.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "services/tracking/analytic_event.h"
#include "tools/testers/gameplay_debug_config.h"
#include "tools/testers/ground_checker.h"
#include "tools/testers/jump_to_level.h"

namespace Vexlo
{
namespace
{

// Fills two dropdowns, the item grids and the ground check. Its length must match the functions
// listed in ShowItemGrid, and it decides which option of the ground check is the last.
const std::vector<std::string> levelDebugList = {"Level Debug 1", "Level Debug 2", "Level Debug 3", "Level Debug 4",
                                                 "Level Debug 5"};
// Each option of the ground check but the last, which takes the rest, stands for this many levels.
constexpr int kRangeLength = 100;
// Ten years: a countdown stays far inside the calendar.
constexpr float kLongestCountdown = 3.2e8f;

// The panel turns the exception into a warning.
template <class Number>
Number InputBetween(const CheatCodeParam& entry, Number lowest, Number highest)
{
    // Both limits are themselves allowed. An entry without any input makes at() throw.
    const Number value = entry.inputParams.at(0).As<Number>();
    if (value < lowest || value > highest)
        throw std::invalid_argument(fmt::format("give a number from {} to {}", lowest, highest));
    return value;
}

Hole& hole()
{
    return gamePlay().GetLevelController().GetHolePlayer();
}

void ResetAllButTheAbTest()
{
    dataController().ClearDataAutoSave();
    CheatCode::ResetPlayerDataWithoutChangeAb();
}

void SetCountdown(const CheatCodeParam& entry, std::int64_t& ticks)
{
    // Stores a moment, not a duration: an input of 60 gives the time one minute from now, and a
    // negative one gives a time in the past.
    ticks = Platform::Clock::Now().AddSeconds(InputBetween(entry, -kLongestCountdown, kLongestCountdown)).ticks();
    Observer::Notify(EventList::GamePlay::LIVES_TO_PLAY_CHANGE);
}

void SetLevel(CheatCodeParam& entry)
{
    JumpToLevel(InputBetween(entry, 1, 1'000'000));
}

void SetTimer(CheatCodeParam& entry)
{
    // The input is a whole number up to 86400, the seconds of one day. The search includes
    // inactive objects, so a timer that is switched off is found as well.
    Ref(Scene::Find<GameplayTimer>(Search::IncludeInactive))
        ->CheatTime(static_cast<float>(InputBetween(entry, 0, 86'400)));
}

void LogLives()
{
    Log::Warning("Current Lives To Play: {}", playerData().livesToPlay);
}

void ShowItemGrid(CheatCodeParam& entry)
{
    using Grid = CheatCodeController;
    // The order has to follow the dropdown, whose index picks the function: option 0 calls
    // SetLevelDebug1.
    constexpr std::array kOptions = {Grid::SetLevelDebug1, Grid::SetLevelDebug2, Grid::SetLevelDebug3,
                                     Grid::SetLevelDebug4, Grid::SetLevelDebug5};
    kOptions.at(entry.dropdownParam.value)();
}

void CheckGround(CheatCodeParam& entry)
{
    const int levelCount = static_cast<int>(config().levelConfig->listLevelDatas.size());
    const int start = entry.dropdownParam.value * kRangeLength;
    const bool isLast = entry.dropdownParam.value + 1 == std::ssize(levelDebugList);
    // With 730 levels the second option gives start 100 and end 200, and the fifth gives 400 and
    // 730. For the other options the end is capped at the number of levels.
    const int end = isLast ? levelCount : std::min(start + kRangeLength, levelCount);
    Pool::Get<GroundChecker>().BulkValidateGround(start, end);
}

void ToggleImmortality(CheatCodeParam& entry)
{
    game().isImmortal = !game().isImmortal;
    // Written after the switch, so the button shows the new state.
    entry.buttonText = SwitchLabel("IsImmortal", game().isImmortal);
}

void ForceWin()
{
    // Raises the event with the type of the current level, and leaves the outcome to whatever
    // listens for it.
    EventController::RaiseEvent(EventList::GamePlay::LEVEL_WIN, {.p0 = gamePlay().GetCurrentLevelType()});
}

void ForceBombLoss()
{
    EventController::RaiseEvent(EventList::GamePlay::LEVEL_LOSE, {.p0 = LoseReason::Boom});
}

void ToggleNoAds(CheatCodeParam& entry)
{
    ServiceData& data = services().serviceData();
    services().ActiveNoAds(!data.isNoAds);
    // The flag is read again through the reference after the call, so the reward flag and the
    // label follow the state that the service has left.
    data.isNoAdsReward = data.isNoAds;
    entry.buttonText = SwitchLabel("NoAds", data.isNoAds);
}

void ToggleConsole()
{
    SceneObject& console = *gamePlay().logViewerObject;
    console.SetActive(!console.activeInHierarchy());
}

} // namespace

void CheatCodeController::OnEventRaise(std::string_view gameEvent, const EventParam&)
{
    if (gameEvent == EventList::NONE)
        Log::Info("event none");
}

void CheatCodeController::BehaviourStart()
{
    CheatCode& panel = ModuleController::cheatCode();
    panel.positionActivate = CheatCode::TopRight | CheatCode::BotLeft;
    panel.topOffset = 0.f;
    panel.logViewer().topOffset = 0.f;
    panel.fpsOverlay().topOffset = 0.f;
    AddPlayerEntries();
    AddLevelEntries();
    // The game's entries wait for the panel to open, unlike the two groups added above.
    panel.onCheatCodeOpen.Add(this, &CheatCodeController::AddGameEntries);
    panel.onCheatCodeStateChange.Add(this, &CheatCodeController::ReportPanelState);
}

void CheatCodeController::AddPlayerEntries()
{
    // Both handlers ask for the player data when they run, not when they are added, and differ
    // only in the field they set.
    const auto setNextLife = [](CheatCodeParam& entry) { SetCountdown(entry, playerData().nextClaimedFreeLifeTime); };
    const auto setInfiniteLife = [](CheatCodeParam& entry) { SetCountdown(entry, playerData().infiniteLifeTime); };

    CheatCode& panel = ModuleController::cheatCode();
    panel.AddCheatCodeButton("RESET Player Data!!!!!", {this, CheatCode::ResetPlayerData});
    panel.AddCheatCodeButton("RESET Player Data but same AB test", {this, ResetAllButTheAbTest});
    // The suggested number is the level at the time the entry is added.
    panel.AddCheatCodeButtonWithInput("Set Level", {this, SetLevel}, {playerData().level});
    panel.AddCheatCodeButtonWithInput("Set Timer", {this, SetTimer}, {0});
    panel.AddCheatCodeButton("Show Log Current Lives To Play", {this, LogLives});
    // The default of 60 is in seconds, so it stands for one minute.
    panel.AddCheatCodeButtonWithInput("Set Countdown Next Free Lives", {this, setNextLife}, {60});
    panel.AddCheatCodeButtonWithInput("Set Countdown Infinite Life", {this, setInfiniteLife}, {60});
}

void CheatCodeController::AddLevelEntries()
{
    // The hole is looked up when the button is pressed, so the handlers act on the one that the
    // level controller holds at that time.
    const auto setHoleLevel = [](CheatCodeParam& entry) { hole().SetLevel(InputBetween(entry, 1, 100), true); };
    const auto addXp = [](CheatCodeParam& entry) { hole().AddXp(InputBetween(entry, 0, 1'000'000)); };
    // The float limits make the input a float, so fractions are accepted here; the hole level and
    // the XP are read as whole numbers.
    const auto setSpeed = [](CheatCodeParam& entry) { hole().SetBaseSpeed(InputBetween(entry, 0.f, 100.f)); };
    const auto playAll = [] { Controllers::Require<GameController>().StartDebug(); };

    CheatCode& panel = ModuleController::cheatCode();
    panel.AddCheatCodeButtonWithDropdown("Set Level Debug", {this, ShowItemGrid}, levelDebugList);
    panel.AddCheatCodeButtonWithInput("Set Level Hole", {this, setHoleLevel}, {1});
    panel.AddCheatCodeButtonWithInput("Add XP Hole", {this, addXp}, {1});
    // Unlike the handlers, this default reads the hole at once, so the level controller must
    // already have one when the entries are added.
    panel.AddCheatCodeButtonWithInput("Set Hole Speed", {this, setSpeed}, {hole().baseSpeed()});
    panel.AddCheatCodeButton("Toggle Immortality", {this, ToggleImmortality});
    panel.AddCheatCodeButtonWithDropdown("Set Level Debug Ground", {this, CheckGround}, levelDebugList);
    panel.AddCheatCodeButton("Check All Levels", {this, playAll});
    panel.AddCheatCodeButton("Set LEVEL_WIN", {this, ForceWin});
    panel.AddCheatCodeButton("Set LEVEL_LOSE_BY_Bomb", {this, ForceBombLoss});
    panel.AddCheatCodeButton("Toggle NoAds", {this, ToggleNoAds});
    panel.AddCheatCodeButton("Toggle IngameConsole", {this, ToggleConsole});
}

void CheatCodeController::AddGameEntries()
{
    // The callback passed along with the game's values raises APPLY_AB_TEST, so listeners hear of
    // it by an event and not by a direct call.
    ModuleController::cheatCode().AddCheatCodeFromObject(
        "Game", Pool::Share<Game>(), [] { EventController::RaiseEvent(EventList::GamePlay::APPLY_AB_TEST); });
}

void CheatCodeController::ReportPanelState()
{
    // The password prompt counts as an opening and the visible panel as an unlocking; other states
    // send nothing.
    const CheatCode::ShowCheatCodeState state = ModuleController::cheatCode().showCheatCodeState();
    if (state == CheatCode::ShowCheatCodeState::ShowPasswordInput)
        services().PushEvent(TrackingEvent::OpenCheat());
    else if (state == CheatCode::ShowCheatCodeState::ShowCheatCode)
        services().PushEvent(TrackingEvent::UnlockCheat());
}

// At level 7 the right arrow leads to 8, or to 7 on the win screen. The left arrow stops at level
// 1, and the right one takes precedence when both are pressed in the same frame.
void CheatCodeController::BehaviourUpdate(float)
{
    // While the testers' panel has the input, the arrows move its text cursor.
    if (!Platform::Application::isEditor() || !EventSystem::enabled())
        return;
    // On the win screen the level has been raised already.
    if (Input::WasKeyPressed(Key::Right))
        JumpToLevel(std::max(playerData().level + (gamePlay().IsWin() ? 0 : 1), 1));
    else if (Input::WasKeyPressed(Key::Left))
        JumpToLevel(std::max(playerData().level - 1, 1));
}

// Replaces the contents of the level with the debug items of the given range. The order matters:
// the old objects are switched off, the new ones spawned, and the ground plate fitted last, so
// that it takes in the new items.
void CheatCodeController::SpawnObjectForDebug(int start, int end)
{
    const LevelController& level = gamePlay().GetLevelController();
    for (const SceneObject* holder : {&level.GetAllItemHolder(), &level.GetLevelObjectHolder()})
        for (SceneObject* child : holder->children())
        {
            // Off at once, or the plate would be fitted to the old items too.
            child->SetActive(false);
            child->Destroy();
        }
    config().gameplayDebugConfig->SpawnDebugObject(start, end, level.GetAllItemHolder());
    // A scene without a plate is accepted; the items are then spawned and no ground is fitted.
    if (GroundExtend* plate = Pool::Find<GroundExtend>())
        plate->CheatSetGroundForItemDebug();
}

} // namespace Vexlo
