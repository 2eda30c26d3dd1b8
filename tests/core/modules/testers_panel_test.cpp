/*
 * Works the testers' panel from the outside, with taps, typed text and widgets found by their
 * text, and reads the result from the panel's state. Corner taps lead to the code input or, for a
 * device that is already known, straight to the cheat entries. A loopback server plays the relay
 * that serves the online device list, so tests choose its answer and can count the requests. While
 * the panel is open the EventSystem is disabled, which tests use as a second sign of its state.
 */
#include "core/config/keys.h"
#include "core/config/servers.h"
#include "core/modules/idfa_online_for_cheat_code.h"
#include "core/modules/module_controller.h"
#include "core/services/services_controller.h"
#include "engine/canvas/event_system.h"
#include "engine/gui/gui.h"
#include "platform/http/http.h"
#include "support/fixtures/services_test.h"
#include "support/servers/loopback_server.h"

#include "core/modules/show_fps.h"
#include "engine/records/asset.h"
#include "engine/records/serialize.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace Vexlo
{
namespace
{

using enum CheatCode::ShowCheatCodeState;

class TestersPanelTest : public ServicesTest
{
protected:
    static CheatCode& panel() { return ModuleController::cheatCode(); }
    static auto state() { return panel().showCheatCodeState(); }

    // By turns top right and bottom left.
    void TapCorners(int count)
    {
        // Every call starts again at the top right, so two calls in a row can tap one corner
        // twice.
        for (int i = 0; i < count; ++i)
            TapAt(i % 2 ? Vec2(5.f) : Vec2(options.size) - 5.f);
        // Gives the panel a frame to act on the last tap.
        Frame();
    }

    void TapWidget(std::string_view text)
    {
        // The widget may not be drawn yet, so this waits up to a second before asking where it is.
        WaitUntil([text] { return Gui::FindWidget(text).has_value(); }, text, 1.f);
        TapAt(*Gui::FindWidget(text));
        Frame();
    }

    void TypeInto(std::string_view field, std::string_view text)
    {
        TapWidget(field);
        Type(text);
        Frame();
    }

    void OpenInTheEditor()
    {
        // The profile has to be set before Start; with it three corner taps are enough instead of
        // eight.
        options.profile = Platform::Profile::Editor;
        Start();
        TapCorners(3);
    }

    void OpenAndHearTheRelay()
    {
        TapCorners(8);
        // Lets the answer arrive and then gives the panel a moment to act on it.
        Platform::Http::WaitForAnswers();
        Wait(0.1f);
    }
};

TEST_F(TestersPanelTest, EightCornerTapsInARowAndTheDaysCodeOpenIt)
{
    Start();
    // Taken before the clock moves on a day, so it is out of date when it is typed.
    const std::string yesterdays = CheatCode::GetOTPPassword();
    MoveClock(24 * 60);
    TapCorners(7);
    // A tap outside the two corners breaks the row: 7 + 7 corner taps do not open the panel, but
    // one more makes eight in a row.
    TapAt({5.f, 955.f});
    TapCorners(7);
    EXPECT_EQ(state(), Hide);
    TapCorners(1);
    EXPECT_FALSE(EventSystem::enabled());

    TypeInto("code", yesterdays);
    EXPECT_EQ(state(), ShowPasswordInput);
    // Sending a wrong code closes the panel, so input returns to the game.
    TapWidget("Send");
    EXPECT_TRUE(EventSystem::enabled());

    // The sum that the testing page describes, for 2026-01-06.
    TapCorners(8);
    // The date as a number times the key, cut to its last six digits and padded, so a remainder of
    // 42 is typed as 000042. The LL keeps the product from overflowing an int. The blanks around
    // the code are ignored, and the right code needs no Send.
    TypeInto("code", fmt::format(" {:06} ", 20260106LL * keys().testersCodeNumber % 1'000'000));
    EXPECT_EQ(state(), ShowCheatCode);

    TapWidget("Close");
    // Once let in, the tester needs three taps and no code.
    TapCorners(3);
    EXPECT_EQ(state(), ShowCheatCode);
}

TEST_F(TestersPanelTest, ADeviceOnTheOnlineListGetsInAndIsRemembered)
{
    LoopbackServer relay(R"([["Ann","1-2-3-4-5"]])");
    const auto useRelay = [&] {
        servers().sheetRelayHost = relay.url();
        servers().testersSheetUrl = "sheet";
    };
    Start(useRelay);
    OpenAndHearTheRelay();
    EXPECT_EQ(state(), ShowPasswordInput);
    EXPECT_EQ(relay.Requests(1).at(0).target, "/google-middle-man");
    EXPECT_EQ(relay.Requests().at(0).body, R"({"token":"","sheetUrl":"sheet","format":"jsonarray"})");

    relay.Answer(fmt::format(R"([["Bob","{}"]])", services().UserIDFA()));
    // The first run asks the relay and finds the device. The second must open without asking, so
    // the count stays at two: one request from the start of the test and one from the first run.
    for (int run = 0; run < 2; ++run)
    {
        Quit();
        Start(useRelay);
        OpenAndHearTheRelay();
        EXPECT_EQ(state(), ShowCheatCode);
        EXPECT_EQ(relay.Requests().size(), 2u);
    }
}

TEST_F(TestersPanelTest, ADeviceOnTheShippedListGetsInAtOnce)
{
    Launch();
    // The id has to be requested before it can be written into the list.
    services().RequestUserIdfa();
    Ship("config/PrebuildData.json", fmt::format(R"(["{}"])", services().UserIDFA()));
    TapCorners(8);
    EXPECT_EQ(state(), ShowCheatCode);
    EXPECT_EQ(Sent("analytics", "event", "unlock_cheat").size(), 1u);
}

TEST_F(TestersPanelTest, TheOlderSheetTrustsOnlyADeviceInARowWithAName)
{
    LoopbackServer relay;
    Start([&] { servers().sheetRelayHost = relay.url(); });
    services().RequestUserIdfa();
    // The same id is refused with a blank name and accepted with a real one. The row "short" lacks
    // the id's column and must be passed over.
    for (const auto& [name, expected] : {std::pair{" ", Hide}, {"Ann", ShowCheatCode}})
    {
        relay.Answer(fmt::format(R"([["short"],["{}","","","{}"]])", name, services().UserIDFA()));
        panel().StartRoutine(panel().IEDownloadIDFAList("sheet"));
        Platform::Http::WaitForAnswers();
        // Breaks the row of corner taps, so each pass begins its three from zero.
        TapAt({5.f, 955.f});
        TapCorners(3);
        EXPECT_EQ(state(), expected);
    }
}

TEST_F(TestersPanelTest, NeitherTheCodeNorTheRelaysTokenIsLogged)
{
    // The token goes into the shipped keys before Launch, so that the relay request carries it.
    Keys secrets = LoadAsset<Keys>("config/keys.json");
    secrets.sheetRelayToken = "QuietOtter2031";
    Ship("config/keys.json", ToJsonText(secrets));
    LoopbackServer relay("", 500);
    Launch([&] { servers().sheetRelayHost = relay.url(); });
    // Lets Info lines through, as a stricter filter would hide them from the check.
    Log::SetFilter(Log::Level::Info);
    OpenAndHearTheRelay();
    TypeInto("code", CheatCode::GetOTPPassword());
    // These two asserts prove that code and token were really used; without that, a clean log
    // would mean nothing.
    ASSERT_EQ(state(), ShowCheatCode);
    ASSERT_THAT(relay.Requests(1).at(0).body, HasSubstr(secrets.sheetRelayToken));

    const auto tellsASecret =
        testing::AnyOf(HasSubstr(secrets.sheetRelayToken), HasSubstr(CheatCode::GetOTPPassword()));
    for (const Log::Level level : {Log::Level::Info, Log::Level::Warning, Log::Level::Error})
        EXPECT_THAT(TakeLog(level), testing::Each(testing::Not(tellsASecret)));
}

TEST_F(TestersPanelTest, AnErrorPageThatHoldsTheIdLetsNobodyIn)
{
    Start();
    services().RequestUserIdfa();
    // The body is exactly this device's id, but status 500 means it must not be read as a list.
    LoopbackServer relay(services().UserIDFA(), 500);
    servers().sheetRelayHost = relay.url();
    OpenAndHearTheRelay();
    EXPECT_EQ(state(), ShowPasswordInput);
    EXPECT_THAT(TakeLog(Log::Level::Error), testing::Contains(HasSubstr("Fail to get Google Sheet IDFA: ")));
}

TEST(AllowList, FindsWhatHasTheShapeOfAnId)
{
    // The first candidate has four parts, one too few. An empty part splits x from what follows,
    // and of the six parts after it the first five are taken. The million letters check that a
    // long run without a dash is got through.
    const std::string text = "a-b-c-d, x--1-2-3-4-5-6 " + std::string(1'000'000, 'w') + ";A_1-b-c-d-e";
    EXPECT_THAT(IdfaOnlineForCheatCode::GetAllIdfaFromCsv(text), ElementsAre("1-2-3-4-5", "A_1-b-c-d-e"));
}

TEST_F(TestersPanelTest, ASearchedEntryTakesTypedInputAndRefusesRubbish)
{
    OpenInTheEditor();
    // The field's right half lies in a corner, where a tap closes the panel.
    TapAt(Gui::FindWidget("Search").value() - Vec2(50.f, 0.f));
    // The search ignores case and matches part of a label.
    Type("TIME SC");
    Frame();
    EXPECT_FALSE(Gui::FindWidget("Show FPS"));

    // The first text is applied; the other two leave the scale at 0.5 and log one warning each.
    for (const char* text : {"0.5", "-1", "fast"})
    {
        TypeInto("Time Scale[0]", text);
        TapWidget("Time Scale");
        EXPECT_EQ(Time::timeScale(), 0.5f) << text;
    }
    EXPECT_THAT(TakeLog(Log::Level::Warning), testing::Contains(HasSubstr("Time Scale")).Times(2));
}

TEST_F(TestersPanelTest, AChosenExceptionIsLoggedAndThePanelGoesOn)
{
    OpenInTheEditor();
    TapWidget("Exception");
    TapWidget("Null");
    EXPECT_THAT(TakeLog(Log::Level::Exception), ElementsAre(HasSubstr("empty")));
    TapWidget("Show FPS");
    EXPECT_TRUE(Gui::FindWidget("Hide FPS"));
    Wait(2.f);
    // One frame at 60 fps lasts 1000 / 60 = 16.7 ms.
    EXPECT_EQ(panel().fpsOverlay().text(), "16.7 ms (60 fps)");
}

TEST_F(TestersPanelTest, AnActionMayEmptyTheListWhileItIsDrawn)
{
    OpenInTheEditor();
    // A second handler on the first entry, which removes every entry, including the one whose
    // action is still running.
    panel().entries().front()->action.Add(&panel(), [] {
        while (!panel().entries().empty())
            panel().RemoveCheatCodeButtonByName(panel().entries().back()->buttonText);
    });
    TapWidget("Show Reporter");
    EXPECT_TRUE(panel().entries().empty());

    EXPECT_FALSE(EventSystem::enabled()) << "the log viewer takes the input";
    TapWidget("Close");
    EXPECT_TRUE(EventSystem::enabled());
}

} // namespace
} // namespace Vexlo
