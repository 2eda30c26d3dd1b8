/*
 * Checks the module host and the cheat entries on its panel. AddHost builds a host with a panel
 * child, and Use plays the tester: it finds an entry by label, fills in its first input if text is
 * given, and runs its action. Labels can change when an action runs, so each step must use the
 * current one.
 */
#include "core/config/game.h"
#include "core/modules/module_controller.h"
#include "engine/engine_test.h"
#include "platform/settings/settings_store.h"
#include "support/fixtures/game_test.h"

namespace Vexlo
{
namespace
{

CheatCode& AddHost()
{
    CheatCode* panel = nullptr;
    Scene::Build([&] {
        SceneObject& host = Scene::Create("host");
        host.Add<ModuleController>();
        panel = &host.CreateChild("panel").Add<CheatCode>();
    });
    // Relies on Build having run the function before it returns; otherwise panel would still be
    // null.
    return *panel;
}

class ModulesTest : public EngineTest, public Trackable
{
protected:
    void Use(std::string_view label, std::optional<std::string> typed = {})
    {
        const CheatCode::Entry entry = panel.GetCheatCodeParam(label);
        // A failed ASSERT leaves Use but not the test that called it.
        ASSERT_TRUE(entry) << label;
        // The optional tells no typing apart from typing an empty text, which is a case of its own
        // below.
        if (typed)
            entry->inputParams.at(0).value = *typed;
        entry->action(*entry);
    }

    CheatCode& panel = AddHost();
};

using ModuleHost = GameTest;

TEST_F(ModuleHost, SecondHostGoesAway)
{
    Start();
    const CheatCode& first = ModuleController::cheatCode();
    const Ref<CheatCode> second = AddHost();
    Frame();
    EXPECT_FALSE(second);
    EXPECT_EQ(&ModuleController::cheatCode(), &first);
}

TEST_F(ModulesTest, PhoneLogsOnlyWarningsUnlessSwitched)
{
    EXPECT_EQ(Log::filter(), Log::Level::Warning);
    Platform::Settings().SetInt(ModuleController::LOG_ENABLED_KEY, 1);
    // The stored switch takes effect when this reads it.
    ModuleController::InitConstParam();
    EXPECT_EQ(Log::filter(), Log::Level::Info);
}

TEST_F(ModulesTest, SameLabelReplacesTheEntryAndMovesItLast)
{
    int ran = 0;
    panel.AddCheatCodeButton("A", {this, [&] { ran = 1; }});
    panel.AddCheatCode(CheatCodeType::Button, "B");
    panel.AddCheatCodeButton("A", {this, [&] { ran = 2; }});
    Use("A");

    EXPECT_EQ(ran, 2);
    EXPECT_EQ(panel.entries().back()->buttonText, "A");
}

TEST_F(ModulesTest, FieldEntriesEditAndFold)
{
    int changes = 0;
    panel.AddCheatCodeFromObject("Game", Pool::Share<Game>(), [&] { ++changes; });
    // The label carries the value, so after this the entry is called "Game/isImmortal: True".
    Use("Game/isImmortal: False");
    Use("Game/timeDelayFullAds", "2.5");
    Use("Game/itemVersion", " 1 ");
    // Empty, fractional, too large for an int, and followed by a letter: each is refused whole,
    // leaving the 1 in place.
    for (const char* notWhole : {"", "1.5", "9999999999", "1x"})
        EXPECT_THROW(Use("Game/itemVersion", notWhole), std::invalid_argument);

    EXPECT_TRUE(game().isImmortal);
    EXPECT_EQ(game().timeDelayFullAds, 2.5f);
    EXPECT_EQ(game().itemVersion, 1);
    // One call per accepted edit; the four refused ones add none.
    EXPECT_EQ(changes, 3);

    Use("Toggle Game Params");
    EXPECT_FALSE(panel.GetCheatCodeParam("Game/isImmortal: True"));
    Use("Toggle Game Params: False");
    EXPECT_TRUE(panel.GetCheatCodeParam("Game/isImmortal: True"));
}

} // namespace
} // namespace Vexlo
