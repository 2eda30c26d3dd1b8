/*
 * Routes the typed calls of a store to a SecurityPlayerPrefs, which does the enciphering. The
 * constructor settles whose entries are used: the device's by default, the editor's in the derived
 * class.
 */
#pragma once

#include "core/storage/local_data_service.h"
#include "core/storage/security_player_prefs.h"

namespace Vexlo
{

// The enciphered store, which holds the player's progress.
class SecurePlayerPrefsModule : public LocalDataService
{
public:
    // The entries are kept by reference, so they must outlive this module.
    explicit SecurePlayerPrefsModule(const IJsonService& jsonService,
                                     SecurityPlayerPrefs& entries = SecurityPlayerPrefs::OnDevice())
        : LocalDataService(jsonService), m_Entries(entries)
    {}

    void SetInt(std::string_view key, int value) override { m_Entries.SetInt(key, value); }
    void SetFloat(std::string_view key, float value) override { m_Entries.SetFloat(key, value); }
    void SetString(std::string_view key, std::string_view value) override { m_Entries.SetString(key, value); }

    int GetInt(std::string_view key, int defaultValue) const override { return m_Entries.GetInt(key, defaultValue); }

    float GetFloat(std::string_view key, float defaultValue) const override
    {
        return m_Entries.GetFloat(key, defaultValue);
    }

    // An empty text that was stored also gives the default, because the entries treat it as
    // absent.
    std::string GetString(std::string_view key, std::string_view defaultValue) const override
    {
        return m_Entries.GetString(key, defaultValue);
    }

    // This tests for a readable, non-empty value, so a damaged entry counts as missing.
    bool HasKey(std::string_view key) const override { return m_Entries.HasKey(key); }

private:
    SecurityPlayerPrefs& m_Entries;
};

// The editor's enciphered store. Its entries are its own, so trying things out there leaves a device's save alone.
class SecurePlayerPrefsUtilModule : public SecurePlayerPrefsModule
{
public:
    explicit SecurePlayerPrefsUtilModule(const IJsonService& jsonService)
        : SecurePlayerPrefsModule(jsonService, SecurityPlayerPrefs::InEditor())
    {}
};

} // namespace Vexlo
