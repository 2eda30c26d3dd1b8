/*
 * Checks the desktop side of the platform layer by the files it writes, the dialogs it shows and
 * the programs it asks for. Commands pass through Desktop's launcher, which RecordLaunches swaps
 * for a recorder, so a test can compare whole argument lists. Mail and remote values take effect
 * later than the call, so their tests run Pass before they look at the outcome.
 */
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/native_dialog.h"
#include "platform/platform_test.h"
#include "platform/sdk/journal.h"
#include "platform/sdk/mail_composer.h"
#include "platform/sdk/remote_config_sdk.h"

namespace Platform
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

class StandIns : public PlatformTest
{
protected:
    void RecordLaunches()
    {
        // Returning true makes the caller believe that the program has started, so a refusal seen
        // in a test comes from the code before the launcher.
        Desktop::SetLauncher([this](const Desktop::Command& command) {
            launched.push_back(command);
            return true;
        });
    }

    std::vector<Desktop::Command> launched;
};

TEST_F(StandIns, AJournalStaysWithinItsSizeAndKeepsTheNewest)
{
    Journal journal("test");
    for (int number = 0; number < 150; ++number)
        journal.Append("event", {{"number", number}}, {{"filler", std::string(10'000, 'x')}});

    EXPECT_LE(file_size(folder() / "test.jsonl"), Journal::kMaxSize);
    EXPECT_LE(file_size(folder() / "test.old.jsonl"), Journal::kMaxSize);
    EXPECT_THAT(*ReadFile(folder() / "test.jsonl"), HasSubstr(R"("call":"event","number":149,"params":{"filler")"));
}

TEST_F(StandIns, OnlyWebLinksAreOpenedAndAsOneArgument)
{
    RecordLaunches();
    for (const char* link : {"", "--help", "file:///etc/passwd", "/bin/sh"})
        EXPECT_FALSE(Desktop::OpenUrl(link));
    EXPECT_TRUE(Desktop::OpenUrl("https://example.com/a b; $(c)"));
    EXPECT_THAT(launched, ElementsAre(ElementsAre("xdg-open", "https://example.com/a b; $(c)")));
}

TEST_F(StandIns, AProgramThatIsMissingOrFailsIsReported)
{
    // The program `true` succeeds wherever it exists, so this refusal comes from the desktop not
    // being configured yet.
    EXPECT_FALSE(Desktop::Launch({"true"}));
    Application::Configure({.hasDesktop = true});
    EXPECT_FALSE(Desktop::Launch({"no-such-program-anywhere"}));

    bool hasFailed = false;
    // `false` does start, so Launch returns true and the failure comes later through the callback.
    // The deadline keeps a callback that never comes from hanging the test.
    ASSERT_TRUE(Desktop::Launch({"false"}, [&] { hasFailed = true; }));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!hasFailed && std::chrono::steady_clock::now() < deadline)
        Pass(1);
    EXPECT_TRUE(hasFailed);
}

TEST_F(StandIns, WithNoMailProgramThePlayerIsToldWhereTheFileIs)
{
    const Mail mail{"help@example.com", "Help", "`body`", folder() / "log.txt", "Support"};
    WritePrivateFile(mail.attachment, "log");
    MailComposer::Get().Compose(mail);
    Pass(0);
    ASSERT_TRUE(NativeDialogs::current());
    EXPECT_THAT(NativeDialogs::current()->text, HasSubstr(mail.attachment));
    // Otherwise the first dialog would still be current, and the last check could not tell that
    // the second Compose opened none.
    NativeDialogs::Press("btnCloseMail");

    RecordLaunches();
    MailComposer::Get().Compose(mail);
    Pass(0);
    EXPECT_THAT(launched, ElementsAre(ElementsAre("xdg-email", "--utf8", "--subject", "Help", "--body", "`body`",
                                                  "--attach", mail.attachment.string(), "help@example.com")));
    EXPECT_FALSE(NativeDialogs::current());
}

TEST_F(StandIns, RemoteValuesFromAFileCountOnceActivatedAndABadFileChangesNothing)
{
    using testing::Pair;
    RemoteConfigSdk& sdk = RemoteConfigSdk::Get();
    const auto fetch = [&](const std::string& text) {
        WritePrivateFile(folder() / "remote.json", text);
        sdk.Fetch({}, [] {});
        Pass(0);
        return sdk.lastFetch().status;
    };
    sdk.SetDefaults({{"a", "old"}, {"d", "default"}}, [] {});
    sdk.SetFetchSettings({.source = folder() / "remote.json"}, [] {});

    EXPECT_EQ(fetch(R"({"a": "text", "b": {"x": 1}, "c": true, "d": null})"), RemoteFetchInfo::Status::Success);
    EXPECT_EQ(sdk.values().at("a"), "old");
    EXPECT_EQ(fetch("[1]"), RemoteFetchInfo::Status::Failure);
    // The brackets balance, so it is the nesting, 100'000 deep, that sets this text apart.
    EXPECT_EQ(fetch("{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}"),
              RemoteFetchInfo::Status::Failure);
    // Two failed fetches lie in between, yet the values of the first one are still waiting here.
    // The null left the default of "d" in place.
    sdk.Activate();
    EXPECT_THAT(sdk.values(),
                ElementsAre(Pair("a", "text"), Pair("b", R"({"x":1})"), Pair("c", "true"), Pair("d", "default")));
}

} // namespace
} // namespace Platform
