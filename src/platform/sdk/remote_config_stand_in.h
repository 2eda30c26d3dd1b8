/*
 * Keeps three sets of values apart: defaults, fetched and active. A fetch replaces the fetched
 * set, Activate copies it over the active one, and readers see the active set with defaults
 * filling the gaps.
 */
#pragma once

#include "platform/sdk/remote_config_sdk.h"
#include "platform/sdk/stand_in.h"

#include <optional>

namespace Platform
{

// Fetches a plain JSON object from the source. With no source a fetch succeeds with no values.
class RemoteConfigStandIn final : public RemoteConfigSdk
{
public:
    void SetDefaults(Values defaults, Done onDone) override;
    void SetFetchSettings(RemoteFetchSettings settings, Done onDone) override;
    const RemoteFetchSettings& fetchSettings() const override { return m_Settings; }
    void Fetch(TimeSpan cacheExpiry, Done onDone) override;
    const RemoteFetchInfo& lastFetch() const override { return m_LastFetch; }
    // Replaces the whole set, so a key missing from the latest fetch falls back to its default.
    void Activate() override { m_Active = m_Fetched; }
    Values values() const override;

    // Decides whether and when a fetch gets as far as its source.
    StandInBehaviour fetch;

private:
    using OnText = std::function<void(const std::optional<std::string>&)>;

    void ReadSource(const OnText& onText) const;
    void Accept(const std::optional<std::string>& text);
    void NoteFailure(RemoteFetchInfo::FailureReason reason);

    RemoteFetchSettings m_Settings;
    RemoteFetchInfo m_LastFetch;
    Values m_Defaults;
    Values m_Fetched;
    Values m_Active;
};

} // namespace Platform
