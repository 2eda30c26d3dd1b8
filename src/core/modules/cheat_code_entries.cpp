/*
 * Fills the testers' panel with its entries and holds the actions behind them. Most are added on
 * creation, and the revenue entry follows at the start. An action can take the entry it belongs
 * to, read the typed input or the chosen option from it, and rewrite its button text to show the
 * new state. Results go to the settings store, the services or the engine, and some actions hide
 * the panel to make room for another view. Both resets raise a flag, erase, save and then quit, in
 * that order.
 */
#include "core/config/game.h"
#include "core/modules/cheat_code.h"
#include "core/modules/log_viewer.h"
#include "core/modules/module_controller.h"
#include "core/modules/show_fps.h"
#include "core/save/data_controller.h"
#include "core/services/services_controller.h"
#include "platform/application.h"
#include "platform/crash.h"
#include "platform/sdk/mediation_sdk.h"
#include "platform/settings/settings_store.h"

using Platform::Settings;

namespace Vexlo
{
namespace
{

// The names become the drop-down's options and the chosen index is cast back to this type, so the
// values must stay consecutive from 0: index 1 is `OutOfRange`.
enum class CheatCodeExceptionType
{
    Exception,
    OutOfRange,
    Null
};
ENUM_NAMES(CheatCodeExceptionType, Exception, OutOfRange, Null)

void CreateException(CheatCodeParam& entry)
{
    // A choice other than the two tested below ends in the plain runtime error. Neither that nor
    // the out-of-range error is a `std::invalid_argument`, so `Use` does not take them for refused
    // input.
    const auto type = static_cast<CheatCodeExceptionType>(entry.dropdownParam.value);
    if (type == CheatCodeExceptionType::OutOfRange)
        std::vector<int>(3).at(3) = 0;
    else if (type == CheatCodeExceptionType::Null)
        Ref<SceneObject>()->SetActive(true);
    throw std::runtime_error("Cheat Code Exception");
}

void ForceCrash(CheatCodeParam& entry)
{
    Platform::ForceCrash(static_cast<Platform::CrashKind>(entry.dropdownParam.value));
}

void ToggleDebugLog(CheatCodeParam& entry)
{
    // Describes the state after the click: a filter at `Warning` means that full logging is about
    // to start. A filter at another level is set to `Warning`. The same value is stored and shown
    // on the button.
    const bool logsEverything = Log::filter() == Log::Level::Warning;
    Log::SetFilter(logsEverything ? Log::Level::Info : Log::Level::Warning);
    Settings().SetInt(ModuleController::LOG_ENABLED_KEY, logsEverything);
    entry.buttonText = logsEverything ? "Debug Log: enabled" : "Debug Log: disabled";
}

void SetTimeScale(CheatCodeParam& entry)
{
    Time::SetTimeScale(entry.FloatInput());
}

} // namespace

void CheatCode::OnCreate()
{
    AddViewerEntries();
    AddResetAndFaultEntries();
    AddServiceEntries();
}

// The service record is there only once everything has been created.
void CheatCode::OnStart()
{
    const auto setRevenue = [](CheatCodeParam& entry) { services().SetRevAllAd(entry.FloatInput()); };
    AddCheatCodeButtonWithInput("Set Rev all ad", {this, setRevenue}, {services().GetRevAllAd()});
}

void CheatCode::AddViewerEntries()
{
    const auto showLog = [this] {
        // Looked up by pointer, and not through `logViewer()`, which throws when there is none;
        // this way the panel still closes.
        if (LogViewer* viewer = object().GetInChildren<LogViewer>(Search::IncludeInactive))
            viewer->Show();
        SetCheatCodeState(ShowCheatCodeState::Hide);
    };
    const auto toggleFps = [this](CheatCodeParam& entry) {
        SceneObject& overlay = fpsOverlay().object();
        overlay.SetActive(!overlay.activeSelf());
        // The text names what the next click will do. It starts as "Show FPS" because
        // `BuildCheatCode` leaves the overlay switched off.
        entry.buttonText = overlay.activeSelf() ? "Hide FPS" : "Show FPS";
    };
    AddCheatCodeButton("Show Reporter", {this, showLog});
    AddCheatCodeButton("Show FPS", {this, toggleFps});
    AddCheatCodeButton("Toggle Debug Log", {this, ToggleDebugLog});
    AddCheatCodeButtonWithInput("Time Scale", {this, SetTimeScale}, {2});
}

void CheatCode::AddResetAndFaultEntries()
{
    AddCheatCodeButton("RESET Player Data!!!!!", {this, ResetPlayerData});
    // The chosen index is cast straight to `Platform::CrashKind`, so the options have to keep the
    // order of the platform's names.
    AddCheatCodeButtonWithDropdown("Force Crash!!!!!", {this, ForceCrash},
                                   {Platform::kCrashKindNames.begin(), Platform::kCrashKindNames.end()});
    AddCheatCodeButtonWithDropdown("Create Exception!!!!!", {this, CreateException},
                                   EnumNames<CheatCodeExceptionType>());
    AddCheatCodeButton("RESET Player Data but same AB test", {this, ResetPlayerDataWithoutChangeAb});
}

void CheatCode::AddServiceEntries()
{
    const auto setTestDevice = [](CheatCodeParam& entry) {
        Settings().SetString(CMP_DEVICE_HASHED_ID, entry.inputParams.at(0).value);
    };
    // The panel is drawn over everything, so it makes way.
    const auto showDebugger = [this] {
        // Until the SDK has started there is no debugger to make way for, so the panel stays open.
        if (!Platform::MediationSdk::Get().isInitialized())
            return;
        SetCheatCodeState(ShowCheatCodeState::Hide);
        Platform::MediationSdk::Get().ShowMediationDebugger();
    };
    AddStoredSwitch("Applovin Verbose Log", APPLOVIN_VERBOSE_LOGGING);
    AddStoredCount("Set count inter ad", "EventCount.show_full_ad");
    AddStoredCount("Set count reward ad", "EventCount.show_reward_ad");
    AddCheatCodeButtonWithInput("Set CMP Hashed Id", {this, setTestDevice}, {"test_id"});
    AddCheatCodeButton("Applovin MAX Mediation Debugger", {this, showDebugger});
    AddStoredSwitch("Adjust Sandbox", "ADJUST_SAND_BOX");
}

void CheatCode::AddStoredSwitch(const std::string& label, std::string_view key)
{
    // The closures copy the label but only a view of the key, so the key's text must outlive the
    // entry, as literals and static constants do.
    const auto text = [=] { return fmt::format("{}: {}", label, Settings().GetInt(key)); };
    const auto flip = [=](CheatCodeParam& entry) {
        // Stores 1 for 0 and 0 for anything else, so a stored 5 becomes 0. The label is then built
        // from the store again and shows what was written.
        Settings().SetInt(key, Settings().GetInt(key) == 0);
        entry.buttonText = text();
    };
    AddCheatCodeButton(text(), {this, flip});
}

void CheatCode::AddStoredCount(const std::string& label, const std::string& key)
{
    // Here the key is a string that the closure copies, so a caller may pass a temporary. The
    // field starts with the count stored when the entry is added.
    const auto store = [key](CheatCodeParam& entry) { Settings().SetInt(key, entry.IntInput()); };
    AddCheatCodeButtonWithInput(label, {this, store}, {Settings().GetInt(key)});
}

void CheatCode::ResetPlayerData()
{
    // Raised before the store is erased, so that no save on the way out can bring the old data
    // back. `Save` then writes the erased state before the application ends.
    game().isDebugReset = true;
    Settings().DeleteAll();
    Settings().Save();
    Platform::Application::Quit();
}

void CheatCode::ResetPlayerDataWithoutChangeAb()
{
    // The services' own records stay, and this is their last chance to be saved.
    services().SaveData();
    // Has to follow `SaveData`, since it switches saving off.
    game().isDebugReset = true;
    // Overwrites the player's record alone; the other keys of the secure store keep their values.
    services().DataSecure().SetString(DataController::PLAYER_DATA_KEY, "");
    services().DataSecure().Save();
    Platform::Application::Quit();
}

void CheatCode::AddTestButton()
{
    const auto logInputs = [](CheatCodeParam& entry) {
        for (const InputParam& input : entry.inputParams)
            Log::Info("{}", input.value);
    };
    const auto logChoice = [](CheatCodeParam& entry) { Log::Info("{}", entry.dropdownParam.value); };
    const auto addButton = [this] {
        // The new entry goes into the panel's list while the rows are being drawn; `DrawList`
        // walks a copy, so the button shows up on the next pass.
        AddCheatCode(CheatCodeType::Button, fmt::format("Add Time: {:.2f}", Time::time()));
    };

    std::vector<std::string> options;
    for (int number = 1; number <= 11; ++number)
        options.push_back(fmt::format("Options {}", number));
    // Goes in before "Options 11" and makes 12 options. That is more than the ten shown at once,
    // so the sample covers scrolling as well as a wide option.
    options.insert(options.end() - 1, "Options Long Long Long");

    AddCheatCodeButtonWithInput("Test Button + Input", {this, logInputs}, {InputParam(), InputParam(5, "y")});
    AddCheatCodeButtonWithDropdown("Test Dropdown", {this, logChoice}, options);
    AddCheatCodeButton("Test Add Button", {this, addButton});
}

} // namespace Vexlo
