#pragma once

#include "core/prelude.h"
#include "core/services/interfaces/set_up_sdk_service.h"
#include "core/storage/data_service.h"
#include "platform/sdk/remote_config_sdk.h"
#include "services/remote/remote_config_data.h"

namespace Vexlo
{

// The store of remote values. A read takes the first of these that is there and fits the type: the value fetched
// in this run, the copy that an earlier fetch left in the plain store, the shipped value, the caller's default.
class FirebaseRemoteConfigModule : public IDataService, public Trackable
{
public:
    static constexpr std::string_view PREFIX = "Remote";
    // A tester's time-out in seconds, in the plain store.
    static constexpr std::string_view CHEAT_FETCH_TIME_OUT = "CHEAT_FETCH_TIME_OUT";

    // In test mode every configured key answers with its test value.
    FirebaseRemoteConfigModule(const IJsonService& jsonService, const ISetUpSdkService& firebaseSetUp,
                               IDataService& localData, bool isTest, const std::vector<RemoteConfigData>& entries,
                               std::uint64_t fetchTimeout = 60);
    // With no SDK and no keys: it reads and writes just the local copies.
    explicit FirebaseRemoteConfigModule(IDataService& localData);

    // These write the local copy.
    void SetInt(std::string_view key, int value) override { SetString(key, fmt::to_string(value)); }
    void SetBool(std::string_view key, bool value) override { SetString(key, value ? "True" : "False"); }
    void SetFloat(std::string_view key, float value) override { SetString(key, fmt::to_string(value)); }
    void SetString(std::string_view key, std::string_view value) override;

    int GetInt(std::string_view key, int defaultValue) const override;
    bool GetBool(std::string_view key, bool defaultValue) const override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;

    bool Save() override { return m_LocalData.Save(); }
    // Fetches. While the SDK is not ready it does nothing, and does not call back.
    void Load(ResultCallback callback) override;
    bool HasKey(std::string_view key) const override;

    bool IsReady() const { return m_FirebaseSetUp.IsReady(); }
    // Seconds that the last fetch took.
    float FetchTime() const { return m_FetchTime; }
    static std::string GetSaveKey(std::string_view key) { return std::string(PREFIX).append(key); }
    std::string GetConfigValue(std::string_view key) const;
    std::string GetRemoteValue(std::string_view key) const;
    // Puts the values with which this run started in the place of the fetched ones.
    void DefaultOverrideRemote();

private:
    std::array<std::string, 3> Candidates(std::string_view key) const;
    template <class T>
    T FirstThatParses(std::string_view key, T defaultValue) const;

    Platform::TimeSpan Timeout() const;
    void ApplyFetchSettings(const ResultCallback& callback);
    void Fetch(const ResultCallback& callback);
    bool TakeFetchResult();
    void StoreFetchedValues();

    const ISetUpSdkService& m_FirebaseSetUp;
    IDataService& m_LocalData;
    bool m_IsTest;
    std::map<std::string, RemoteConfigData, std::less<>> m_DictData;
    Platform::RemoteConfigSdk::Values m_DictValue;
    Platform::RemoteConfigSdk::Values m_FirebaseDefault;
    std::uint64_t m_FetchTimeout;
    float m_FetchTime = 0.f;
};

} // namespace Vexlo
