/*
 * Runs the game against a local server to test the requests for time, location and remote
 * configuration. A test sets the server's reply, or makes it hang, then launches with the
 * addresses pointed at it and lets frames run until the answer has been handled. Results are read
 * from the services and from the events raised. Good values must be taken over, while bad replies,
 * error statuses and time-outs must leave the earlier ones in place.
 */
#include "core/config/servers.h"
#include "core/services/interfaces/user_location.h"
#include "platform/clock.h"
#include "platform/http/http.h"
#include "platform/sdk/remote_config_stand_in.h"
#include "support/fixtures/services_test.h"
#include "support/servers/loopback_server.h"

namespace Vexlo
{
namespace
{

using Platform::DateTime;
namespace Service = EventList::Service;

struct Reply
{
    std::string body;
    int status = 200;
};

class Network : public ServicesTest
{
protected:
    // Frames run far faster than a real server answers, so each waits for it; the game itself never does.
    void RunUntilAnswered()
    {
        for (int frame = 0; frame < 5; ++frame)
        {
            Platform::Http::WaitForAnswers();
            Frame();
        }
    }

    void LaunchAskingTime(TimeCheckType policy)
    {
        // Address and policy are set in the launch callback, so that the first request already
        // uses them.
        Launch([=, this] {
            servers().helperHost = server.url();
            services().serviceData().timeCheckType = policy;
        });
    }

    void LaunchFetching(const Callback& setUp = {})
    {
        Launch([=, this] {
            servers().remoteConfigSource = server.url() + "/remote.json";
            // Runs after the source is set, so a case can still adjust the launch; by default
            // there is nothing to call.
            SafeInvoke(setUp);
        });
    }

    // An empty result means that the event has not been raised yet, which is not the same as a
    // fetch that reported failure.
    std::optional<bool> RemoteResult() const
    {
        const auto param = lastParams.find(Service::REMOTE_CONFIG_LOADED);
        return param == lastParams.end() ? std::nullopt : std::optional(param->second.p0.As<bool>());
    }

    static int LivesPerAd() { return services().DataRemote().GetInt("ra_add_life", -1); }

    LoopbackServer server;
};

TEST_F(Network, TheServersTimeCountsTheDays)
{
    options.timeZone = "Asia/Tokyo";
    // The space and line break around the number must be accepted. 86400 seconds is one day after
    // the epoch, and midnight UTC is 9 o'clock in Tokyo.
    server.Answer(" 86400\n");
    LaunchAskingTime(TimeCheckType::AllOnline);
    RunUntilAnswered();
    EXPECT_EQ(server.Requests().at(0).target, "/helper/get_time_utc");
    EXPECT_EQ(services().TimeServer().GetTimeNow().ToIso8601(), "1970-01-02T00:00:00Z");
    EXPECT_EQ(services().TimeServer().GetTimeNowToLocal().hour(), 9);

    server.Answer(std::to_string(4 * 86400));
    // Stops just short of a minute, so that the next request falls into the frames below, which
    // wait for its answer.
    Wait(59.95f);
    RunUntilAnswered();
    // The server moved from day 1 to day 4 after the epoch, and the first day counts as 1: 3 + 1 =
    // 4.
    EXPECT_EQ(services().DataNormal().GetInt("Retention.CountDay", 0), 4);
    EXPECT_EQ(CountOf(Service::UPDATE_TIME_SERVER), 2);
}

TEST_F(Network, ABadTimeReplyIsATickOnlyUnderMix)
{
    // Text, a fraction, two extreme whole numbers, and a good number sent with an error status.
    for (const Reply& reply : {Reply{"abc"}, {"12.5"}, {"253402300800"}, {"-9223372036854775808"}, {"86400", 500}})
    {
        for (const TimeCheckType policy : {TimeCheckType::AllOnline, TimeCheckType::Mix})
        {
            SCOPED_TRACE(reply.body);
            server.Answer(reply.body, reply.status);
            LaunchAskingTime(policy);
            RunUntilAnswered();
            // One event under Mix and none under AllOnline. In both cases the time falls back to
            // the device's clock.
            EXPECT_EQ(CountOf(Service::UPDATE_TIME_SERVER), policy == TimeCheckType::Mix);
            EXPECT_FALSE(services().TimeServer().IsHaveTimeNow());
            EXPECT_EQ(services().TimeServer().GetTimeNow(), Platform::Clock::Now());
        }
    }
}

TEST_F(Network, AHangingTimeServerIsAskedOnceAndGivenUpOn)
{
    server.Hang();
    LaunchAskingTime(TimeCheckType::Mix);
    Wait(1);
    server.Requests(1);
    // Asked while the first request is pending: no second one goes out, and this callback must not
    // run.
    services().TimeServer().RequestTimeNow([](bool) { FAIL(); });
    Wait(10);
    // Eleven seconds in, the request is still being waited for; giving up later counts as one tick
    // under Mix.
    EXPECT_EQ(CountOf(Service::UPDATE_TIME_SERVER), 0);
    Wait(15);
    EXPECT_EQ(CountOf(Service::UPDATE_TIME_SERVER), 1);
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(Network, ByDefaultNobodyIsAskedAndAStoredAddressWins)
{
    LaunchAskingTime(TimeCheckType::AllOffline);
    RunUntilAnswered();
    // The address was set, so it is the policy alone that prevents the request.
    EXPECT_THAT(server.Requests(), testing::IsEmpty());

    services().DataSecure().SetString("ServerUrl", server.url() + "/elsewhere");
    LaunchAskingTime(TimeCheckType::Mix);
    RunUntilAnswered();
    // The stored address is used whole, without the usual path added to it.
    EXPECT_EQ(server.Requests().at(0).target, "/elsewhere");
}

TEST_F(Network, LocationGivesTheRegionAndKeepsItThroughFailures)
{
    Launch([this] { servers().locationUrl = server.url(); });
    IUserLocation& location = services().Location();
    std::optional<bool> result;
    const auto ask = [&](const Reply& reply) {
        server.Answer(reply.body, reply.status);
        // Forgets the last answer, so that an old success cannot pass for a new one.
        result.reset();
        location.RequestInfo([&](bool success) { result = success; });
        RunUntilAnswered();
        return result;
    };

    EXPECT_EQ(ask({"<html>"}), false);
    EXPECT_FALSE(location.IsHasInfo());
    // Lower case is accepted, and an unknown or malformed code gives an empty region while the
    // request still succeeds. DE comes last because the failures below must leave it in place.
    for (const auto& [code, region] : {std::pair("NO", "europe"),
                                       {"US", "north america"},
                                       {"gd", "north america"},
                                       {"YE", "middle east"},
                                       {"XX", ""},
                                       {"", ""},
                                       {"h ", ""},
                                       {"DE", "gdpr"}})
    {
        EXPECT_EQ(ask({fmt::format(R"({{"countryCode": "{}", "extra": 1}})", code)}), true);
        EXPECT_EQ(location.GetRegion(), region) << code;
    }
    // The body is valid, so only the status can make this fail.
    EXPECT_EQ(ask({R"({"countryCode": "US"})", 404}), false);

    server.Hang();
    result.reset();
    location.RequestInfo([&](bool success) { result = success; });
    WaitUntil([&] { return result.has_value(); }, "the time-out");
    EXPECT_EQ(result, false);
    EXPECT_TRUE(location.IsRegionGDPR());
}

TEST_F(Network, FetchedValuesOutliveTheRunAndEveryFailedFetch)
{
    server.Answer(R"({"ra_add_life": 3, "ra_buy_power_up": "0", "not_configured": 1})");
    LaunchFetching();
    // Until the answer has been handled, the configured default applies.
    EXPECT_EQ(LivesPerAd(), 1);
    RunUntilAnswered();
    EXPECT_EQ(RemoteResult(), true);
    EXPECT_EQ(LivesPerAd(), 3);
    EXPECT_TRUE(services().DataRemote().GetBool("ra_buy_power_up", false)) << "\"0\" is no switch";
    // A key that the configuration does not know is dropped, so the caller's fallback comes back.
    EXPECT_EQ(services().DataRemote().GetInt("not_configured", -1), -1);
    // The fetched values must be stored already, as the later runs read them with no save at quit
    // between.
    Kill();

    // The second body would set 9 lives; because of its status, the stored 3 must stay.
    for (const Reply& reply : {Reply{"<html>"}, {R"({"ra_add_life": 9})", 500}})
    {
        server.Answer(reply.body, reply.status);
        LaunchFetching();
        RunUntilAnswered();
        EXPECT_EQ(RemoteResult(), false);
        EXPECT_EQ(LivesPerAd(), 3);
    }
    EXPECT_EQ(services().GetEventCount("remote_load_failed"), 2);

    server.Answer(R"({"ra_add_life": 9})");
    LaunchFetching([] { services().config.isTestRemoteConfig = true; });
    RunUntilAnswered();
    // In test mode the configured test value wins over the 9 that was fetched.
    EXPECT_EQ(LivesPerAd(), services().config.remoteConfigResource.raAddLife.GetTestValue<int>());
}

TEST_F(Network, AFetchThatHangsFailsOnceAtItsTimeOut)
{
    // The order matters: the second case stores 2.5 seconds in the settings, and the third relies
    // on finding it there. The third also has the SDK itself stay silent, where the first two wait
    // for the server.
    const std::pair<Callback, float> cases[] = {
        {[] { services().config.remoteConfigTimeout = 4; }, 4.f},
        {[] { services().DataNormal().SetFloat("CHEAT_FETCH_TIME_OUT", 2.5f); }, 2.5f},
        {[] { Platform::RunState<Platform::RemoteConfigStandIn>().fetch.outcome = Outcome::StaySilent; }, 2.5f},
    };
    server.Hang();
    for (const auto& [setUp, seconds] : cases)
    {
        LaunchFetching(setUp);
        // Looks 0.1 seconds before the limit and 0.4 after it, so both an early and a late failure
        // would show.
        Wait(seconds - 0.1f);
        EXPECT_EQ(RemoteResult(), std::nullopt);
        Wait(0.5f);
        EXPECT_EQ(RemoteResult(), false);
        EXPECT_EQ(CountOf(Service::REMOTE_CONFIG_LOADED), 1);
    }
}

} // namespace
} // namespace Vexlo
