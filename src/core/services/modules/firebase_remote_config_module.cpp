/*
 * Serves settings from several layers and refreshes them from Remote Config. Load runs a chain in
 * which each step starts the next from its callback: set the SDK's defaults, apply the fetch
 * settings, fetch, take the result. A successful fetch fills m_DictValue for this run and copies
 * configured keys to the plain store for later ones. The constructor's entries decide which
 * fetched keys can be read at all.
 */
#include "core/services/modules/firebase_remote_config_module.h"

#include "core/config/servers.h"
#include "core/services/mocks/set_up_sdk_mock.h"
#include "core/text/parse.h"
#include "platform/clock.h"

namespace Vexlo
{
namespace
{

using Platform::RemoteFetchInfo;

// A day: far beyond anyone's patience, and safely within what a time span holds.
constexpr double kLongestTimeoutSeconds = 86'400.0;
// Every start asks the server anew.
constexpr Platform::TimeSpan kCacheExpiry;

const JsonTextModule kPlainJson;
// The module keeps a reference to its SDK service, so this has to be an object that outlives it,
// not a temporary.
const SetUpSdkMock kNoSdk;

Platform::RemoteConfigSdk& sdk()
{
    return Platform::RemoteConfigSdk::Get();
}

void LogUnsuccessful(const RemoteFetchInfo& info)
{
    if (info.status == RemoteFetchInfo::Status::Pending)
        Log::Info("Latest Fetch call still pending.");
    else if (info.failureReason == RemoteFetchInfo::FailureReason::Throttled)
        Log::Info("Fetch throttled until {}", info.throttleEnd.ToString());
    else if (info.failureReason == RemoteFetchInfo::FailureReason::Error)
        Log::Info("Fetch failed for unknown reason");
}

} // namespace

FirebaseRemoteConfigModule::FirebaseRemoteConfigModule(const IJsonService& jsonService,
                                                       const ISetUpSdkService& firebaseSetUp, IDataService& localData,
                                                       bool isTest, const std::vector<RemoteConfigData>& entries,
                                                       std::uint64_t fetchTimeout)
    : IDataService(jsonService), m_FirebaseSetUp(firebaseSetUp), m_LocalData(localData), m_IsTest(isTest),
      m_FetchTimeout(fetchTimeout)
{
    Log::Warning("Fetch TimeOut:{}", m_FetchTimeout);
    for (const RemoteConfigData& entry : entries)
    {
        // Entered before the next line, whose GetString looks the key up in m_DictData. Of two
        // entries with the same key the later one wins.
        m_DictData[entry.keyName] = entry;
        // Nothing has been fetched yet, so outside test mode this is the copy left by an earlier
        // run or, without one, the shipped value.
        m_FirebaseDefault[entry.keyName] = FirebaseRemoteConfigModule::GetString(entry.keyName, entry.defaultValue);
    }
}

FirebaseRemoteConfigModule::FirebaseRemoteConfigModule(IDataService& localData)
    : FirebaseRemoteConfigModule(kPlainJson, kNoSdk, localData, false, {})
{}

void FirebaseRemoteConfigModule::SetString(std::string_view key, std::string_view value)
{
    // A fetched value or a test value still hides what is written here.
    m_LocalData.SetString(GetSaveKey(key), value);
}

std::array<std::string, 3> FirebaseRemoteConfigModule::Candidates(std::string_view key) const
{
    // Empty text stands for a layer that has no value.
    return {GetRemoteValue(key), m_LocalData.GetString(GetSaveKey(key), ""), GetConfigValue(key)};
}

// A text that does not fit T is passed over, not treated as an error: for GetInt, a fetched "abc"
// and a local "7" give 7.
template <class T>
T FirebaseRemoteConfigModule::FirstThatParses(std::string_view key, T defaultValue) const
{
    for (const std::string& text : Candidates(key))
        if (const auto value = TryParse<T>(text))
            return *value;
    return defaultValue;
}

int FirebaseRemoteConfigModule::GetInt(std::string_view key, int defaultValue) const
{
    return FirstThatParses(key, defaultValue);
}

bool FirebaseRemoteConfigModule::GetBool(std::string_view key, bool defaultValue) const
{
    return FirstThatParses(key, defaultValue);
}

float FirebaseRemoteConfigModule::GetFloat(std::string_view key, float defaultValue) const
{
    return FirstThatParses(key, defaultValue);
}

// Empty text counts as missing, so the server cannot blank out a shipped text by sending an empty
// one.
std::string FirebaseRemoteConfigModule::GetString(std::string_view key, std::string_view defaultValue) const
{
    for (const std::string& text : Candidates(key))
        if (!text.empty())
            return text;
    return std::string(defaultValue);
}

bool FirebaseRemoteConfigModule::HasKey(std::string_view key) const
{
    // Wider than the reads: a fetched key that is not configured counts here, though
    // GetRemoteValue gives empty text for it.
    return m_LocalData.HasKey(GetSaveKey(key)) || m_DictData.contains(key) || m_DictValue.contains(key);
}

std::string FirebaseRemoteConfigModule::GetConfigValue(std::string_view key) const
{
    const auto entry = m_DictData.find(key);
    if (entry == m_DictData.end())
        return {};
    return m_IsTest ? entry->second.testValue : entry->second.defaultValue;
}

std::string FirebaseRemoteConfigModule::GetRemoteValue(std::string_view key) const
{
    // Puts the test value in first place, ahead of the local copy too.
    if (m_IsTest)
        return GetConfigValue(key);
    const auto fetched = m_DictValue.find(key);
    return m_DictData.contains(key) && fetched != m_DictValue.end() ? fetched->second : std::string();
}

void FirebaseRemoteConfigModule::DefaultOverrideRemote()
{
    for (const auto& [key, value] : m_FirebaseDefault)
    {
        // Both layers are written: the local copy serves later runs, while m_DictValue comes first
        // in this one.
        SetString(key, value);
        m_DictValue[key] = value;
    }
    Save();
}

void FirebaseRemoteConfigModule::Load(ResultCallback callback)
{
    if (IsReady())
        sdk().SetDefaults(m_FirebaseDefault, Listener<>(this, [this, callback] { ApplyFetchSettings(callback); }));
}

Platform::TimeSpan FirebaseRemoteConfigModule::Timeout() const
{
    // Only a positive stored number takes over; 0, a negative one or a missing key leaves
    // m_FetchTimeout in force. The cap holds for both: 90,000 seconds become 86,400.
    const double forced = m_LocalData.GetFloat(CHEAT_FETCH_TIME_OUT, -1.f);
    const double seconds = forced > 0.0 ? forced : static_cast<double>(m_FetchTimeout);
    return Platform::TimeSpan::FromSeconds(std::min(seconds, kLongestTimeoutSeconds));
}

void FirebaseRemoteConfigModule::ApplyFetchSettings(const ResultCallback& callback)
{
    sdk().SetFetchSettings({.source = servers().remoteConfigSource, .timeout = Timeout(), .minimumInterval = {}},
                           Listener<>(this, [this, callback] { Fetch(callback); }));
}

void FirebaseRemoteConfigModule::Fetch(const ResultCallback& callback)
{
    // Read back from the SDK, so the log shows the time-out it holds.
    Log::Warning("FetchTimeout Config:{}", sdk().fetchSettings().timeout.totalMilliseconds());
    // The start time is captured while the arguments are built, before the request goes out, so
    // m_FetchTime covers the whole wait, for failed fetches too. It is set before the callback
    // runs, and so are the new values, so the callback can read both.
    sdk().Fetch(kCacheExpiry, Listener<>(this, [this, callback, startTime = Platform::Clock::RealTime()] {
                    m_FetchTime = static_cast<float>(Platform::Clock::RealTime() - startTime);
                    SafeInvoke(callback, TakeFetchResult());
                }));
}

bool FirebaseRemoteConfigModule::TakeFetchResult()
{
    const RemoteFetchInfo& info = sdk().lastFetch();
    if (info.status != RemoteFetchInfo::Status::Success)
    {
        LogUnsuccessful(info);
        return false;
    }
    // Fetched values take effect in Remote Config only once activated, so this has to come before
    // StoreFetchedValues.
    sdk().Activate();
    Log::Info("Remote data loaded and ready (last fetch time {0}).", info.fetchTime.ToString());
    StoreFetchedValues();
    return true;
}

void FirebaseRemoteConfigModule::StoreFetchedValues()
{
    for (const auto& [key, value] : sdk().values())
    {
        // Merged into the map: a key that is absent this time keeps the value of an earlier fetch.
        m_DictValue[key] = value;
        Log::Warning("[ABRCT] Remote: [{}, {}]", key, value);
    }
    // Only configured keys get a local copy, and an empty value leaves the older copy in place.
    for (const auto& [key, entry] : m_DictData)
        if (const std::string value = GetRemoteValue(key); !value.empty())
            SetString(key, value);
    Save();
}

} // namespace Vexlo
