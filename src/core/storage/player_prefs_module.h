/*
 * Passes typed values to the platform's settings under the caller's own key and keeps no copy of
 * them. Records and switches come through here too, since the base classes turn them into strings
 * and integers first.
 */
#pragma once

#include "core/storage/local_data_service.h"
#include "platform/settings/settings_store.h"

namespace Vexlo
{

// The plain store: every call goes straight to the platform's settings.
class PlayerPrefsModule : public LocalDataService
{
public:
    using LocalDataService::LocalDataService;

    void SetInt(std::string_view key, int value) override { Platform::Settings().SetInt(key, value); }
    void SetFloat(std::string_view key, float value) override { Platform::Settings().SetFloat(key, value); }
    void SetString(std::string_view key, std::string_view value) override
    {
        Platform::Settings().SetString(key, value);
    }

    // GetBool passes -1 as the default and relies on getting it back for an absent key.
    int GetInt(std::string_view key, int defaultValue) const override
    {
        return Platform::Settings().GetInt(key, defaultValue);
    }

    float GetFloat(std::string_view key, float defaultValue) const override
    {
        return Platform::Settings().GetFloat(key, defaultValue);
    }

    std::string GetString(std::string_view key, std::string_view defaultValue) const override
    {
        return Platform::Settings().GetString(key, defaultValue);
    }

    bool HasKey(std::string_view key) const override { return Platform::Settings().HasKey(key); }
};

} // namespace Vexlo
