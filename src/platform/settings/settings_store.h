#pragma once

#include "platform/settings/durable_file.h"

#include <map>
#include <string>
#include <variant>

namespace Platform
{

// The platform's key-value settings store: integers, floats and strings, kept in "prefs.json".
// Changes stay in memory until Save. A getter gives the default when the key is absent or holds another type.
class SettingsStore
{
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    // Loads the folder's settings; with no folder they live in memory only.
    // Throws std::runtime_error when another game is using the folder.
    explicit SettingsStore(const std::filesystem::path& folder,
                           std::unique_ptr<FileOperations> files = std::make_unique<FileOperations>());

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool HasKey(std::string_view key) const { return m_Values.contains(key); }

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll() { m_Values.clear(); }

    // Makes the changes durable. A failure is logged, and the next call tries again.
    bool Save();

private:
    template <typename T>
    T Get(std::string_view key, T defaultValue) const;

    std::optional<DurableFile> m_File;
    Values m_Values;
    std::optional<Values> m_OnDisk; // Nothing when the file has to be written whatever the values are.
};

// The store of this run, in the application's data folder. The first call opens it.
SettingsStore& Settings();

} // namespace Platform
