#include "progression/shop/shop_test.h"

#include "core/config/servers.h"
#include "core/lifecycle/event_controller.h"
#include "core/modules/log_viewer.h"
#include "core/modules/module_controller.h"
#include "core/save/data_controller.h"
#include "core/text/parse.h"
#include "platform/http/http.h"
#include "progression/gift_code/gift_code_controller.h"
#include "support/servers/loopback_server.h"

namespace Vexlo
{
namespace
{

constexpr const char* kInvalid = "The code is invalid or expired!";
constexpr const char* kNoServer = "Error Connecting to Server!";

// Answers as the helper server does: a code is good until its use has arrived, and from then on it answers as used.
// It matches codes whatever their letter case and surrounding white space. Its uses can be dropped on the way (they
// never arrive), held up (they arrive when let go) or answered with a status; one of 500 or more comes from a failing
// server or gateway, and 408, 425 and 429 from one that turned the request away, and neither records anything.
class GiftCodeServer
{
public:
    enum class Uses
    {
        Arrive,
        Drop,
        Hold,
    };

    ~GiftCodeServer()
    {
        Answer("");
        SetUses(Uses::Arrive);
    }

    std::string url() const { return m_Loopback.url(); }
    std::vector<LoopbackServer::Seen> Requests(size_t atLeast = 0) { return m_Loopback.Requests(atLeast); }

    // What a code that is not yet used is worth. It ends a `Hang`.
    void Answer(std::string reply, int status = 200, bool isCutShort = false)
    {
        const std::scoped_lock lock(m_Mutex);
        m_Gift = {std::move(reply), status, isCutShort};
        m_IsHanging = false;
        m_Changed.notify_all();
    }

    // Keeps the checks waiting, until the next `Answer`.
    void Hang()
    {
        const std::scoped_lock lock(m_Mutex);
        m_IsHanging = true;
    }

    // Lets go the uses held so far.
    void SetUses(Uses uses, int status = 200)
    {
        const std::scoped_lock lock(m_Mutex);
        m_Uses = uses;
        m_UseStatus = status;
        ++m_Turn;
        m_Changed.notify_all();
    }

    // Blocks until that many uses have come in, each taken as `SetUses` said then. Throws when they have not come
    // within `patience`.
    void AwaitUses(size_t count, std::chrono::seconds patience = std::chrono::seconds(30))
    {
        std::unique_lock lock(m_Mutex);
        if (!m_Changed.wait_for(lock, patience, [&] { return m_UsesIn >= count; }))
            throw HarnessError(fmt::format("Waited {} s in vain for {} uses of gift codes: {} came", patience.count(),
                                           count, m_UsesIn));
    }

    // The codes whose uses have been recorded, once for every use.
    std::vector<std::string> Used()
    {
        const std::scoped_lock lock(m_Mutex);
        return m_Used;
    }

private:
    struct Gift
    {
        std::string reply;
        int status = 200;
        bool isCutShort = false;
    };

    void Serve(const httplib::Request& request, httplib::Response& response)
    {
        const std::string code = request.get_param_value("code");
        std::unique_lock lock(m_Mutex);
        if (request.path == "/helper/use_giftcode")
            return Use(code, response, lock);

        m_Changed.wait(lock, [this] { return !m_IsHanging; });
        if (std::ranges::any_of(m_Used, [&](const std::string& used) { return IsSameCode(used, code); }))
            return response.set_content("used", "text/plain");
        response.status = m_Gift.status;
        if (m_Gift.isCutShort)
            return LoopbackServer::CutShort(response, m_Gift.reply);
        response.set_content(m_Gift.reply, "text/plain");
    }

    void Use(const std::string& code, httplib::Response& response, std::unique_lock<std::mutex>& lock)
    {
        const Uses uses = m_Uses;
        const int turn = m_Turn;
        ++m_UsesIn;
        m_Changed.notify_all();
        // So that a game which waits for every answer is held up for a while, not for ever.
        const bool isLetGo =
            uses == Uses::Arrive || m_Changed.wait_for(lock, kLongestHold, [&] { return m_Turn != turn; });
        if (uses == Uses::Drop || !isLetGo)
            return LoopbackServer::CutShort(response, "");
        if (m_UseStatus < 500 && m_UseStatus != 408 && m_UseStatus != 425 && m_UseStatus != 429)
            m_Used.push_back(code);
        response.status = m_UseStatus;
        response.set_content("ok", "text/plain");
    }

    static bool IsSameCode(std::string_view a, std::string_view b) { return EqualsIgnoreCase(Trim(a), Trim(b)); }

    static constexpr std::chrono::seconds kLongestHold{10};

    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    Gift m_Gift;
    bool m_IsHanging = false;
    Uses m_Uses = Uses::Arrive;
    int m_UseStatus = 200;
    int m_Turn = 0;
    size_t m_UsesIn = 0;
    std::vector<std::string> m_Used;
    LoopbackServer m_Loopback{
        [this](const httplib::Request& request, httplib::Response& response) { Serve(request, response); }};
};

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

    // Confirms the code and runs until the game has acted on the check's reply, if it sent a check.
    void Check(std::string_view code)
    {
        Confirm(code);
        UntilServed([] { return !Sight::IsShown("PopUpPurchaseStatus"); }, "the check's reply");
    }

    // The same, and then until every use that followed has been answered and acted on.
    void Redeem(const std::string& reply, int status = 200, std::string_view code = "GIFT")
    {
        server.Answer(reply, status);
        Check(code);
        UntilServed([] { return OwedCodes().empty(); }, "the answer to the use");
    }

    // Runs frames until the outcome shows, each after the answers to every request under way so far. With a request
    // held up on the server, only an outcome that holds before the frame can be waited for.
    void UntilServed(const std::function<bool()>& outcome, std::string_view what)
    {
        WaitUntil(
            [&] {
                if (outcome())
                    return true;
                Platform::Http::WaitForAnswers();
                return false;
            },
            what);
    }

    // Every request sent so far has been answered and acted on, and so has each one that those answers set off (a
    // check, then its use). For what is not sent, which nothing can show.
    void LetRequestsFinish()
    {
        for (int round = 0; round < 2; ++round)
        {
            Platform::Http::WaitForAnswers();
            Settle();
        }
    }

    // As the game last wrote them with a save.
    static std::vector<std::string> OwedCodes()
    {
        using Owed = GiftCodeController::OwedGiftCodes;
        return dataController().LoadData<Owed>(GiftCodeController::OWED_GIFT_CODES_KEY)->codes;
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

    GiftCodeServer server;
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
    for (const auto& [code, reply] :
         {std::pair("UP", R"({"level": 30})"), std::pair("DOWN", R"({"level": 29, "gold": -5})")})
    {
        Redeem(reply, 200, code);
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
    Redeem("com.tarnlow.no.ads", 503, "ADS");
    EXPECT_EQ(playerData().Gold(), 500);
    EXPECT_TRUE(playerData().isNoAds);
    EXPECT_THAT(Targets(), ElementsAre("/helper/check_giftcode?code=GIFT", "/helper/use_giftcode?code=GIFT",
                                       "/helper/check_giftcode?code=ADS", "/helper/use_giftcode?code=ADS"));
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
    server.Answer(R"({"gold": 500})");
    Check("LOST");
    Kill();
    Start();
    Until("ScreenInGame");
    EXPECT_EQ(playerData().Gold(), 0);
    Kill();

    OpenPopup();
    Check("KEPT");
    EventController::RaiseEvent(EventList::SAVE_DATA);
    LetRequestsFinish();
    EXPECT_THAT(Targets(), ElementsAre("/helper/check_giftcode?code=LOST", "/helper/check_giftcode?code=KEPT"));

    BlockSaves(false);
    Pause();
    Resume();
    UntilServed([] { return OwedCodes().empty(); }, "the answer to the use");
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
    server.Answer(R"({"gold": 500})");
    Check("QUIT");
    BlockSaves(false);
    servers().helperHost.clear(); // The use request that the quit's save starts does not get out.
    Quit();
    StartWithTheServer();
    UntilServed([] { return OwedCodes().empty(); }, "the answer to the use");
    EXPECT_EQ(playerData().Gold(), 500);
    EXPECT_THAT(Targets(), ElementsAre("/helper/check_giftcode?code=QUIT", "/helper/use_giftcode?code=QUIT"));

    Quit();
    StartWithTheServer();
    LetRequestsFinish();
    EXPECT_EQ(Targets().size(), 2u);
}

TEST_F(GiftCodeTest, AnOwedCodeTypedAgainIsNotGrantedAgainButItsUseIsSentAgain)
{
    OpenPopup();
    server.SetUses(GiftCodeServer::Uses::Drop);
    server.Answer(R"({"gold": 777})");
    Check("TWICE");
    Wait(21.f); // The use times out.
    Reopen();
    Check("TWICE");
    EXPECT_THAT(Sight::Texts("txtHint"), ElementsAre(kInvalid));
    EXPECT_EQ(playerData().Gold(), 777);
    server.AwaitUses(2); // The use sent again is dropped too.

    Kill();
    server.SetUses(GiftCodeServer::Uses::Arrive);
    StartWithTheServer();
    UntilServed([] { return OwedCodes().empty(); }, "the answer to the use");
    EXPECT_EQ(playerData().Gold(), 777);
    EXPECT_THAT(server.Used(), ElementsAre("TWICE"));
    EXPECT_THAT(Targets(), ElementsAre("/helper/check_giftcode?code=TWICE", "/helper/use_giftcode?code=TWICE",
                                       "/helper/use_giftcode?code=TWICE", "/helper/use_giftcode?code=TWICE"));
}

TEST_F(GiftCodeTest, AUseUnderWayIsNotSentTwiceUnlessItsRoutineIsStopped)
{
    OpenPopup();
    server.SetUses(GiftCodeServer::Uses::Hold);
    server.Answer(R"({"gold": 777})");
    Check("SLOW");
    server.Requests(2);
    Reopen();
    Check("SLOW");
    EXPECT_THAT(Sight::Texts("txtHint"), ElementsAre(kInvalid));

    Controllers::Require<GiftCodeController>().StopAllRoutines();
    Check("SLOW");
    EXPECT_EQ(server.Requests(3).size(), 3u);
    server.SetUses(GiftCodeServer::Uses::Arrive);
    UntilServed([] { return OwedCodes().empty(); }, "the answer to the use");
    EXPECT_EQ(playerData().Gold(), 777);
    EXPECT_THAT(Targets(), ElementsAre("/helper/check_giftcode?code=SLOW", "/helper/use_giftcode?code=SLOW",
                                       "/helper/use_giftcode?code=SLOW"));
}

TEST_F(GiftCodeTest, AUseAnsweredByAServerErrorIsSentAgainAtTheNextStart)
{
    OpenPopup();
    server.SetUses(GiftCodeServer::Uses::Arrive, 502);
    server.Answer(R"({"gold": 777})");
    Check("BUSY");
    LetRequestsFinish();
    EXPECT_THAT(OwedCodes(), ElementsAre("BUSY"));

    Kill();
    server.SetUses(GiftCodeServer::Uses::Arrive);
    BlockSaves(true); // No save succeeds at this start, so only the start itself can send the use.
    StartWithTheServer();
    UntilServed([this] { return !server.Used().empty(); }, "the use at the start");
    EXPECT_THAT(server.Used(), ElementsAre("BUSY"));
    EXPECT_EQ(playerData().Gold(), 777);
}

TEST_F(GiftCodeTest, AUseTurnedAwayStaysOwedAndOtherRefusalsClearIt)
{
    OpenPopup();
    server.Answer(R"({"gold": 777})");
    // The statuses that clear a code come first: every save sends the uses of all owed codes again, so one of them
    // would clear the codes kept owed before it.
    const std::pair<int, bool> answers[]{{404, false}, {410, false}, {408, true}, {425, true}, {429, true}};
    std::vector<std::string> owed;
    int granted = 0;
    for (const auto& [status, isOwed] : answers)
    {
        const std::string code = "CODE" + std::to_string(status);
        server.SetUses(GiftCodeServer::Uses::Arrive, status);
        Check(code);
        ++granted;
        LetRequestsFinish();
        if (isOwed)
            owed.push_back(code);
        EXPECT_EQ(OwedCodes(), owed) << status;

        Reopen();
        Check(code); // An owed code is not checked again, and the server calls a used one used.
        LetRequestsFinish();
        EXPECT_THAT(Sight::Texts("txtHint"), ElementsAre(kInvalid)) << status;
        EXPECT_EQ(playerData().Gold(), 777 * granted) << status;
    }

    Kill();
    server.SetUses(GiftCodeServer::Uses::Arrive);
    StartWithTheServer();
    UntilServed([] { return OwedCodes().empty(); }, "the answers to the uses");
    EXPECT_THAT(server.Used(), testing::UnorderedElementsAre("CODE408", "CODE425", "CODE429", "CODE404", "CODE410"));
    EXPECT_EQ(playerData().Gold(), 5 * 777);
}

TEST_F(GiftCodeTest, AnOwedCodeTypedInAnotherCaseOrWithSpacesAroundIsNotGrantedAgain)
{
    OpenPopup();
    server.SetUses(GiftCodeServer::Uses::Hold);
    server.Answer(R"({"gold": 777})");
    Check("Twice");
    server.AwaitUses(1);
    Reopen();
    for (const char* again : {"twice", " TWICE ", "\tTwice "})
    {
        Check(again);
        EXPECT_EQ(playerData().Gold(), 777) << again;
        EXPECT_THAT(Sight::Texts("txtHint"), ElementsAre(kInvalid)) << again;
    }

    server.SetUses(GiftCodeServer::Uses::Arrive);
    UntilServed([] { return OwedCodes().empty(); }, "the answer to the use");
    EXPECT_THAT(Targets(), ElementsAre("/helper/check_giftcode?code=Twice", "/helper/use_giftcode?code=Twice"));
}

TEST_F(GiftCodeTest, ACheckStoppedBeforeItsReplyLeavesTheNextConfirmFree)
{
    OpenPopup();
    server.Hang();
    Confirm("GIFT");
    server.Requests(1);
    Controllers::Require<GiftCodeController>().StopAllRoutines();
    WaitUntil([] { return !Sight::IsShown("PopUpPurchaseStatus"); }, "the status popup to go", 1.f);

    server.Answer(R"({"gold": 777})");
    Tap("confirmBtn"); // The code is still in the field.
    UntilServed([] { return !Sight::IsShown("PopupGiftCode"); }, "the grant");
    UntilServed([] { return OwedCodes().empty(); }, "the answer to the use");
    EXPECT_EQ(playerData().Gold(), 777);
    EXPECT_THAT(Targets(), ElementsAre("/helper/check_giftcode?code=GIFT", "/helper/check_giftcode?code=GIFT",
                                       "/helper/use_giftcode?code=GIFT"));
}

TEST_F(GiftCodeTest, AWaitForUsesThatDoNotComeFailsAndSaysSo)
{
    OpenPopup();
    Redeem(R"({"gold": 777})");
    server.AwaitUses(1);
    EXPECT_THAT([this] { server.AwaitUses(2, std::chrono::seconds(1)); },
                testing::ThrowsMessage<HarnessError>(testing::HasSubstr("for 2 uses of gift codes: 1 came")));
}

TEST_F(GiftCodeTest, ACheckReplyThatDoesNotArriveWholeIsNoReply)
{
    OpenPopup();
    const std::string gift = R"({"gold": 777})";
    server.Answer(gift, 200, true);
    Check("CUT");
    EXPECT_THAT(Sight::Texts("txtHint"), ElementsAre(kNoServer));
    server.Answer(gift + std::string(8'000'000, ' '));
    Check("LONG");
    EXPECT_THAT(Sight::Texts("txtHint"), ElementsAre(kNoServer));
    LetRequestsFinish();
    EXPECT_EQ(playerData().Gold(), 0);
    EXPECT_THAT(Targets(), ElementsAre("/helper/check_giftcode?code=CUT", "/helper/check_giftcode?code=LONG"));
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
