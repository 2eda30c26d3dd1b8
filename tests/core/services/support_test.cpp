#include "core/config/keys.h"
#include "core/player/player_secret.h"
#include "core/services/modules/save_log.h"
#include "platform/crypto.h"
#include "platform/desktop.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/http/http.h"
#include "platform/native_dialog.h"
#include "platform/sdk/review_stand_in.h"
#include "support/fixtures/services_test.h"
#include "support/servers/loopback_server.h"

#include <thread>

namespace Vexlo
{
namespace
{

using namespace Platform;
using testing::Contains;
using testing::HasSubstr;

class Support : public ServicesTest
{
protected:
    std::string SupportFile() const { return ReadFile(options.dataFolder / "log.txt").value_or(""); }

    // From the heading to the next empty line.
    std::string Section(const std::string& heading) const
    {
        const std::string text = SupportFile();
        // The empty line before the heading and the line break after the colon belong to the
        // marker, so the same word inside a section is not taken for a heading. If the heading is
        // missing, substr throws and the test fails.
        const std::string marker = "\n\n" + heading + ":\n";
        const std::string rest = text.substr(text.find(marker)).substr(marker.size());
        return rest.substr(0, rest.find("\n\n"));
    }

    // An enciphered section is the character '2' followed by Base64 text, so the first character
    // is cut off before decoding. Text that cannot be decoded or decrypted makes value() throw
    // instead of yielding an empty record.
    Json Deciphered(const std::string& heading) const
    {
        const std::string text = Section(heading);
        EXPECT_EQ(text.at(0), '2');
        return Json::Parse(
            Crypto::DecryptAesEcb(Crypto::FromBase64(text.substr(1)).value(), keys().supportFileKey).value());
    }
};

TEST_F(Support, TheMailCarriesTheRecordsAndTheLog)
{
    Launch([] { services().config.emailSupport = "help@example.com"; });
    Wait(0.1f);
    Desktop::Command command;
    // Keeps the command for the checks below and returns true as long as it is not empty, so no
    // mail program is opened.
    Desktop::SetLauncher([&](const Desktop::Command& launched) { return !(command = launched).empty(); });
    playerData().level = 42;
    // Logged last before the mail, because the check below looks at the final entry of the log
    // section.
    Log::Warning("something odd");
    services().SendEmail();
    Frame();

    EXPECT_EQ(Deciphered("PlayerData").At("level").AsInteger(), 42);
    EXPECT_EQ(Deciphered("ServiceData").At("dictMilestoneInter").Dump(), "{}");
    // The file puts the IDFA straight after the operating system without a line break, so both are
    // read as one section.
    EXPECT_EQ(Section("OS Version"), Device::operatingSystem() + "IDFA:" + services().UserIDFA());
    EXPECT_EQ(Json::Parse(Section("Log")).AsArray().back().Dump(),
              R"({"condition":"something odd","stackTrace":"","type":2,"dateTime":"2026-01-05 10:00:00"})");
    EXPECT_THAT(command, testing::IsSupersetOf(Desktop::Command{
                             "Tarnlow Android Support", "Tarnlow version: " + Application::version() + "\n\nHello, \n",
                             options.dataFolder / "log.txt", "help@example.com"}));
}

TEST_F(Support, AFileThatCannotBeWrittenIsOnlyAWarning)
{
    Launch();
    // A directory of the same name makes it impossible to open the file for writing.
    create_directory(options.dataFolder / "log.txt");
    services().SaveLogToFile();
    EXPECT_THAT(TakeLog(Log::Level::Warning), Contains("Log file is in use"));
}

TEST_F(Support, TheLogKeepsItsNewestLinesFromEveryThread)
{
    Log::SetFilter(Log::Level::Info);
    const SaveLog log;
    Log::Info("oldest");
    {
        // The threads are joined at the end of this block, so "newest" is written after all of
        // their lines. Three times half the capacity is one and a half times what the log holds,
        // which pushes "oldest" out.
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < 3; ++thread)
            threads.emplace_back([&log] {
                // Every hundredth line also reads the log, so copying it is exercised while other
                // threads write.
                for (size_t line = 0; line < SaveLog::kCapacity / 2; ++line)
                    Log::Info("line {} of {}", line, line % 100 == 0 ? log.GetLog().size() : 0);
            });
    }
    Log::Info("newest");

    const std::vector<Logs> lines = log.GetLog();
    ASSERT_EQ(lines.size(), SaveLog::kCapacity);
    EXPECT_NE(lines.front().condition, "oldest");
    EXPECT_EQ(lines.back().condition, "newest");
}

TEST_F(Support, FeedbackIsPostedWithTheLogOrFallsBackOnMail)
{
    LoopbackServer server;
    Launch([&] { services().config.discordWebhook = server.url(); });
    for (const int status : {200, 500})
    {
        server.Answer("", status);
        services().FeedbackDiscord("me@example.com", "Too \"hard\"");
        Http::WaitForAnswers();
        Wait(0.1f);
        EXPECT_EQ(NativeDialogs::current() != nullptr, status == 500);
    }
    // This is the post that was answered with 500; it carries the same log file and message even
    // though the mail dialog had to step in.
    const auto parts = server.Requests().back().parts;
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts.find("Log file")->second.content, SupportFile());
    EXPECT_EQ(Json::Parse(parts.find("payload_json")->second.content).At("content").AsString(), "Too \"hard\"");
}

TEST_F(Support, TheReviewOpensOnlyOnceItsInformationHasArrived)
{
    // Silence and failure both leave the player without a review prompt, but failure alone is
    // logged, hence exactly one error after three launches.
    for (const Outcome outcome : {Outcome::StaySilent, Outcome::Fail, Outcome::Succeed})
    {
        Launch([=] { RunState<ReviewStandIn>().request.outcome = outcome; });
        services().RateUs();
        Wait(0.1f);
        EXPECT_EQ(NativeDialogs::Press("btnCloseReview"), outcome == Outcome::Succeed);
    }
    EXPECT_THAT(TakeLog(Log::Level::Error), testing::ElementsAre(HasSubstr("request review info error:")));
}

} // namespace
} // namespace Vexlo
