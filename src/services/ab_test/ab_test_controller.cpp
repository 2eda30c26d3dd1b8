/*
 * Chooses the A/B test of this install at start and applies its rules to a new Game. ApplyAbTest
 * settles the group, then RunRules records a label, works out which override holds, and runs the
 * result rules before the update rule. The event goes out last, when the Game is complete. Both
 * cheat code entries call ApplyAbTest again, so it must work more than once in a session. Later
 * tests in the list take precedence over earlier ones.
 */
#include "services/ab_test/ab_test_controller.h"

#include "core/lifecycle/event_controller.h"
#include "core/modules/module_controller.h"
#include "core/player/player_secret.h"
#include "core/services/interfaces/ab_test_service.h"
#include "core/services/services_controller.h"
#include "core/storage/data_service.h"
#include "services/ab_test/ab_test_rules.h"

namespace Vexlo
{
namespace
{

using Tests = std::vector<ABTestConfig>;

// Searches from the end, so the later of two matching tests wins. The pointer leads into the
// caller's list, which must outlive it.
const ABTestConfig* FindLast(const Tests& tests, const std::function<bool(const ABTestConfig&)>& matches)
{
    const auto found = std::find_if(tests.rbegin(), tests.rend(), matches);
    return found == tests.rend() ? nullptr : &*found;
}

// The one a tester has forced, else the newest that the install has a group of, else the active one.
const ABTestConfig* ChooseTest(const Tests& tests)
{
    const std::string forcedKey = services().DataSecure().GetString(ABTestController::kForcedTestKey, "No Force Set");
    if (const auto* forced = FindLast(tests, [&](const auto& test) { return test.KeyName == forcedKey; }))
        return forced;
    if (const auto* joined =
            FindLast(tests, [](const auto& test) { return services().ABTest().HasValue(test.KeyName); }))
        return joined;

    Log::Error("No AB Test, Use Latest AB Test");
    const ABTestConfig* active = FindLast(tests, &ABTestConfig::IsActive);
    services().SetUpAbTest(active, true);
    // This is null when no test is active, and callers have to expect that.
    return active;
}

int GroupIn(const ABTestConfig& test)
{
    const int group = services().ABTest().GetValue(test.KeyName, 0);
    // A stored group can be too high for the list as it is now: with 3 groups the valid indexes
    // are 0 to 2, so a stored 3 falls back to 0.
    if (test.HasGroup(group))
        return group;
    Log::Error("AB test {} has no group {}; the first is used", test.KeyName, group);
    return 0;
}

std::string RollKey(int date)
{
    return fmt::format("{}{}", ABTestController::SEMI_OVERRIDE_KEY, date);
}

void RecordLabel(const std::string& label, bool isForced)
{
    playerData().AddUserVersion(Platform::Application::version(), label, isForced);
}

// Rolls, once per install, whether the active test overrides the install's older group.
void CheckSemiOverride(const ABTestDate& current, const ABTestDate& active, const OverrideTable& overrides)
{
    IAnalyticABTestService& groups = services().ABTest();
    const auto entry = overrides.find(active.date);
    // A stored roll ends the matter, whatever its value. Nothing is rolled either if the active
    // test has no entry in the table or the current test is exempt.
    if (groups.HasValue(RollKey(active.date)) || entry == overrides.end() || current.IsExemptFrom(entry->second))
        return;

    const int roll = active.config.CheckSemiOverride();
    // A roll of 0 is stored as well; otherwise an install that lost would roll again at the next
    // start.
    groups.SetValue(RollKey(active.date), roll);
    // The number after "v" is the roll here, 0 or 1, and not the version of a group.
    const std::string newLabel = fmt::format("AB_{}_v{}", active.date, roll);
    const std::string oldLabel = fmt::format("AB_{}_v{}", current.date, current.version);
    RecordLabel(newLabel, true);
    services().PushEvent(fmt::format("Override_AB_{}", active.date), 0.f,
                         {{"new_version", newLabel}, {"old_version", oldLabel}, {"levelUpdate", playerData().level}});
}

int FindOverrideDate(const Tests& tests, const ABTestDate& current, const ABTestDate& active)
{
    // If two tests have the same date, the later one in the list replaces the earlier.
    std::map<int, const ABTestConfig*> testsByDate;
    for (const ABTestConfig& test : tests)
        testsByDate[test.Date()] = &test;
    OverrideTable overrides = ABTestRules::GetDictOverrideResult();
    // Overrides for dates without a test have to go first, because at() in the loop below would
    // throw for them.
    std::erase_if(overrides, [&](const auto& entry) { return !testsByDate.contains(entry.first); });

    // The roll comes before the loop below, which reads the stored result.
    CheckSemiOverride(current, active, overrides);

    std::map<int, bool> applies;
    // A full override applies to everyone. A partial one applies unless a roll other than 1 is
    // stored, so an install that never rolled counts as overridden.
    for (const auto& [date, exemption] : overrides)
        applies[date] = !testsByDate.at(date)->isSemiOverride || services().ABTest().GetValue(RollKey(date), 1) == 1;
    return current.IsOverrideResult(active, overrides, applies);
}

void RunResultRules(const Tests& tests, const ABTestDate& current, int overrideDate)
{
    const auto rules = ABTestRules::GetDictAction(ABTestConfig::RESULT_PREFIX, ABTestRules::ResultRules(), tests);
    for (const ABTestConfig& test : tests)
    {
        // The table needs an entry for each test, if only an empty rule, since at() throws for a
        // missing key. The rules run in the order of the list on the same Game, so a later one can
        // replace what an earlier one set.
        const ABTestRules::ResultRule rule = rules.at(test.KeyName);
        if (rule && ABTestDate{.config = test, .date = test.Date()}.IsApplyResult(current, overrideDate))
            rule(game());
    }
}

void RunRules(const ABTestDate& current, int group)
{
    const Tests tests = services().config.GetListAbTestConfig();
    const ABTestConfig* activeTest = FindLast(tests, &ABTestConfig::IsActive);
    // Without an active test the current one takes its place and is compared with itself.
    const ABTestDate active = activeTest ? activeTest->GetAbTestDate(0) : current;
    // The active test was built with group 0, which need not be the install's group. When both are
    // the same test, the current one is used because it carries the real version.
    RecordLabel((current.config.KeyName == active.config.KeyName ? current : active).FullVersion(), false);

    const int overrideDate = FindOverrideDate(tests, current, active);
    RunResultRules(tests, current, overrideDate);
    const auto update = ABTestRules::GetMethodInfo(ABTestRules::UpdateRules(), current.config.GetUpdateAbTestAction());
    // The update rule runs after the result rules, so its values stand where both set the same
    // one. It receives the index of the group, not the version.
    if (update && current.IsApplyUpdate(overrideDate))
        update(game(), group);
}

} // namespace

void ABTestController::BehaviourStart()
{
    const Tests tests = services().config.GetListAbTestConfig();
    const ABTestConfig* chosen = ChooseTest(tests);
    // The chosen test lies in this same list, so subtracting the pointers gives its index; 0 is
    // used when there is none.
    AddCheatCodeConfigAB(tests, chosen ? static_cast<int>(chosen - tests.data()) : 0);
    ApplyAbTest(chosen);
}

void ABTestController::ApplyAbTest(const ABTestConfig* config)
{
    // A new Game drops what an earlier test had set, so choosing another one in the panel does not
    // mix the two. Without a test, the default values remain.
    Pool::Set(std::make_shared<Game>());
    if (!config)
        return Log::Error("ApplyAbTest found no AB test");

    const int group = GroupIn(*config);
    const ABTestDate current = config->GetAbTestDate(group);
    RunRules(current, group);
    AddCheatCodeVersionAB(*config, group);
    // This is the number in the group's name, which can differ from its index.
    game().abVersion = current.version;
    EventController::RaiseEvent(EventList::GamePlay::APPLY_AB_TEST);
}

void ABTestController::AddCheatCodeConfigAB(const Tests& tests, int chosen)
{
    std::vector<std::string> keys;
    for (const ABTestConfig& test : tests)
        keys.push_back(test.KeyName);

    // The list is captured by value, since the caller's is gone when a tester makes a choice. The
    // forced key is stored, so ChooseTest also takes this test at the next start.
    const auto force = [this, tests](CheatCodeParam& entry) {
        const ABTestConfig& test = tests.at(entry.dropdownParam.value);
        services().DataSecure().SetString(kForcedTestKey, test.KeyName);
        ApplyAbTest(&test);
    };
    ModuleController::cheatCode().AddCheatCodeButtonWithDropdown("AB Test Config", {this, force}, keys, chosen);
}

void ABTestController::AddCheatCodeVersionAB(const ABTestConfig& config, int group)
{
    constexpr const char* kLabel = "AB Test Version";
    CheatCode& panel = ModuleController::cheatCode();
    // ApplyAbTest leads here again after each choice, so an existing entry is reused and given the
    // groups of the new test.
    CheatCode::Entry entry = panel.GetCheatCodeParam(kLabel);
    if (!entry)
        entry = panel.AddCheatCode(CheatCodeType::ButtonWithDropdown, kLabel);

    // This holds the full name of the group and not only a date; it is empty for an index outside
    // the list.
    CurAbTestDate = config.HasGroup(group) ? config.ListEventsAB[group] : "";
    entry->dropdownParam = {.value = group, .options = config.ListEventsAB};
    entry->action.Clear();
    // The test is captured by value, because the reference may lead into a list that no longer
    // exists when the entry is used.
    entry->action.Add(this, [this, config](CheatCodeParam& chosen) {
        services().DataNormal().SetInt(config.KeyName, chosen.dropdownParam.value);
        ApplyAbTest(&config);
    });
}

} // namespace Vexlo
