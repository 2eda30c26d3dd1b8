#include "progression/shop/shop_test.h"

#include "core/config/servers.h"
#include "core/lifecycle/event_controller.h"
#include "core/modules/log_viewer.h"
#include "core/modules/module_controller.h"
#include "platform/http/http.h"
#include "progression/gift_code/gift_code_controller.h"
#include "support/servers/loopback_server.h"

namespace Vexlo
{
namespace
{

constexpr const char* kInvalid = "The code is invalid or expired!";
constexpr const char* kNoServer = "Error Connecting to Server!";

class GiftCodeTest : public ShopTest
{
protected:
    void OpenPopup()
    {
        StartAsCustomer();
        OpenFromHome();
    }

    void OpenFromHome()
    {
        servers().helperHost = server.url();
        Tap("btnSetting");
        Settle();
        Reopen();
    }

    void Reopen()
    {
        Press("btnGiftCode");
        Settle();
    }

    void Confirm(std::string_view code)
    {
        Tap("giftCodeInputField");
        Type(code);
        Tap("confirmBtn");
    }

    void Redeem(const std::string& reply, int status = 200, std::string_view code = "GIFT")
    {
        server.Answer(reply, status);
        Confirm(code);
        LetRequestsFinish();
    }

    // The check, and then the use that may follow it.
    void LetRequestsFinish()
    {
        Platform::Http::WaitForAnswers();
        Settle();
        Platform::Http::WaitForAnswers();
    }

    std::vector<std::string> Targets()
    {
        std::vector<std::string> targets;
        for (const LoopbackServer::Seen& request : server.Requests())
            targets.push_back(request.target);
        return targets;
    }

    // A folder where the save's temporary file goes makes every save fail until it is taken away.
    void BlockSaves(bool isBlocked)
    {
        const std::filesystem::path obstacle = options.dataFolder / "prefs.json.tmp";
        if (isBlocked)
            std::filesystem::create_directories(obstacle / "obstacle");
        else
            std::filesystem::remove_all(obstacle);
    }

    void StartWithTheServer()
    {
        Start([this] { servers().helperHost = server.url(); });
        Until("ScreenInGame");
    }

    LoopbackServer server;
};

TEST_F(GiftCodeTest, CoinsAreGrantedAndTheCodeIsSentEncodedBothTimes)
{
    OpenPopup();
    Redeem(R"({"gold": 500, "level": 0})", 200, " a b&c=é ");
    EXPECT_EQ(playerData().Gold(), 500);
    EXPECT_THAT(Targets(), ElementsAre("/helper/check_giftcode?code=%20a%20b%26c%3D%C3%A9%20",
                                       "/helper/use_giftcode?code=%20a%20b%26c%3D%C3%A9%20"));
    EXPECT_THAT(Sight::Screens(), testing::UnorderedElementsAre("ScreenHome", "PopUpHomeSettings"));

    Reopen();
    Redeem(R"({"gold": 4294967297, "level": 2147483647})");
    Kill();
    Start();
    Until("ScreenHome");
    EXPECT_EQ(playerData().Gold(), std::numeric_limits<int>::max());
}

TEST_F(GiftCodeTest, ALevelIsOnlyEverAStepForward)
{
    OpenPopup();
    for (const char* reply : {R"({"level": 30})", R"({"level": 29, "gold": -5})"})
    {
        Redeem(reply);
        EXPECT_EQ(playerData().level, 30);
        EXPECT_THAT(Sight::Texts("tabHome"), Contains("LEVEL 30"));
        Reopen();
    }
    EXPECT_EQ(playerData().Gold(), 0);
    EXPECT_EQ(Targets().size(), 4u);
}

TEST_F(GiftCodeTest, NoAdsIsGrantedAndKept)
{
    OpenPopup();
    Redeem("com.tarnlow.no.ads");
    EXPECT_FALSE(Sight::IsShown("btnRemoveAds"));
    EXPECT_EQ(Targets().size(), 2u);
    Kill();
    Start();
    EXPECT_TRUE(playerData().isNoAds);
}

TEST_F(GiftCodeTest, ABadReplyGrantsNothingAndDoesNotUseTheCode)
{
    OpenPopup();
    const std::pair<const char*, int> replies[]{{"invalid", 200},
                                                {"", 200},
                                                {"null", 200},
                                                {"[500]", 200},
                                                {"{\"gold\": 5", 200},
                                                {"\xff\xfe<html>", 200},
                                                {R"({"gold": "x"})", 200},
                                                {"Not Found", 404},
                                                {"", 500},
                                                {"<html>Bad Gateway</html>", 502}};
    for (const auto& [reply, status] : replies)
    {
        Redeem(reply, status);
        EXPECT_THAT(Sight::Texts("txtHint"), ElementsAre(kInvalid)) << reply;
    }
    EXPECT_THAT(Targets(), testing::Each("/helper/check_giftcode?code=GIFT"));
    EXPECT_EQ(playerData().Gold(), 0);
    EXPECT_FALSE(playerData().isNoAds);
}

TEST_F(GiftCodeTest, AReplyWithAnErrorStatusIsReadByItsText)
{
    OpenPopup();
    Redeem(R"({"gold": 500})", 404);
    Reopen();
    Redeem("com.tarnlow.no.ads", 503);
    EXPECT_EQ(playerData().Gold(), 500);
    EXPECT_TRUE(playerData().isNoAds);
    EXPECT_THAT(Targets(), ElementsAre("/helper/check_giftcode?code=GIFT", "/helper/use_giftcode?code=GIFT",
                                       "/helper/check_giftcode?code=GIFT", "/helper/use_giftcode?code=GIFT"));
}

TEST_F(GiftCodeTest, WaitsForASilentServerIgnoringASecondConfirmAndThenGivesUp)
{
    OpenPopup();
    server.Hang();
    Confirm("GIFT");
    server.Requests(1);
    Controllers::Require<GiftCodeController>().ConfirmButton();
    Wait(5.f);
    EXPECT_TRUE(Sight::IsShown("loadingNotice"));

    Until("confirmBtn");
    EXPECT_THAT(Sight::Texts("txtHint"), ElementsAre(kNoServer));
    server.Answer("");
    LetRequestsFinish();
    EXPECT_EQ(Targets().size(), 1u);
}

TEST_F(GiftCodeTest, ACodeIsUsedOnceItsGiftIsOnDiskAndNeverWhenTheGiftIsLost)
{
    OpenPopup();
    BlockSaves(true);
    Redeem(R"({"gold": 500})", 200, "LOST");
    Kill();
    Start();
    Until("ScreenInGame");
    EXPECT_EQ(playerData().Gold(), 0);
    Kill();

    OpenPopup();
    Redeem(R"({"gold": 500})", 200, "KEPT");
    EventController::RaiseEvent(EventList::SAVE_DATA);
    LetRequestsFinish();
    EXPECT_THAT(Targets(), ElementsAre("/helper/check_giftcode?code=LOST", "/helper/check_giftcode?code=KEPT"));

    BlockSaves(false);
    Pause();
    Resume();
    LetRequestsFinish();
    EventController::RaiseEvent(EventList::SAVE_DATA);
    Restart();
    Until("ScreenInGame");
    LetRequestsFinish();
    EXPECT_EQ(playerData().Gold(), 500);
    EXPECT_THAT(Targets(), ElementsAre("/helper/check_giftcode?code=LOST", "/helper/check_giftcode?code=KEPT",
                                       "/helper/use_giftcode?code=KEPT"));
}

TEST_F(GiftCodeTest, ACodeOwedWhenTheGameQuitsIsUsedAtTheNextStart)
{
    OpenPopup();
    BlockSaves(true);
    Redeem(R"({"gold": 500})", 200, "QUIT");
    BlockSaves(false);
    servers().helperHost.clear(); // The use request that the quit's save starts does not get out.
    Quit();
    StartWithTheServer();
    LetRequestsFinish();
    EXPECT_EQ(playerData().Gold(), 500);
    EXPECT_THAT(Targets(), ElementsAre("/helper/check_giftcode?code=QUIT", "/helper/use_giftcode?code=QUIT"));

    Quit();
    StartWithTheServer();
    LetRequestsFinish();
    EXPECT_EQ(Targets().size(), 2u);
}

TEST_F(GiftCodeTest, WithNoServerOnlyTheAccessCodeWorks)
{
    OpenPopup();
    servers().helperHost.clear();
    Redeem(R"({"gold": 500})");
    EXPECT_THAT(Sight::Texts("txtHint"), ElementsAre(kNoServer));

    servers().helperHost = server.url();
    const SceneObject& panel = ModuleController::cheatCode().object();
    const SceneObject& viewer = panel.GetAllInChildren<LogViewer>(Search::IncludeInactive).at(0)->object();
    EXPECT_FALSE(viewer.activeInHierarchy());
    Redeem("", 200, " QuartzPin ");
    EXPECT_TRUE(viewer.activeInHierarchy());
    EXPECT_THAT(Targets(), IsEmpty());
}

} // namespace
} // namespace Vexlo
