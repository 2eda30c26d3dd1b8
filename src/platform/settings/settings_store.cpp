/*
 * Holds typed settings in a map and writes them as one JSON object through a durable file. The
 * constructor loads the map, getters and setters touch memory only, and Save writes when the map
 * differs from m_OnDisk, the copy of what the file is known to hold. Parsing accepts a document
 * whole or not at all, so a value of an unsupported kind sends loading to the backup.
 */
#include "platform/settings/settings_store.h"

#include "platform/application.h"
#include "platform/log.h"
#include "platform/run_state.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform
{
namespace
{

using Json = nlohmann::json;

constexpr const char* kFileName = "prefs.json";

// JSON has no way to write an infinity or a NaN, and one of them would make the whole file unreadable.
float Finite(double value)
{
    constexpr double kLargest = std::numeric_limits<float>::max();
    // NaN becomes 0, and 1e300 or an infinity becomes the largest float of its sign.
    return std::isnan(value) ? 0.f : static_cast<float>(std::clamp(value, -kLargest, kLargest));
}

std::optional<SettingsStore::Value> ToValue(const Json& json)
{
    if (json.is_string())
        return json.get<std::string>();
    if (!json.is_number())
        return std::nullopt;
    const double number = json.get<double>();
    // The written form decides the type: 2.0 is a float and 2 an int.
    if (json.is_number_float())
        return Finite(number);
    // 3000000000 does not fit an int and is refused, since the cast would be undefined. The
    // comparison in double is exact for the limits of int.
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(number);
}

std::optional<SettingsStore::Values> Parse(const std::string& text)
{
    const Json document = Json::parse(text, nullptr, false);
    if (!document.is_object())
        return std::nullopt;
    SettingsStore::Values values;
    for (const auto& [key, json] : document.items())
    {
        auto value = ToValue(json);
        // Skipping the entry instead would lose it at the next Save.
        if (!value)
            return std::nullopt;
        values.emplace(key, std::move(*value));
    }
    return values;
}

std::string Serialise(const SettingsStore::Values& values)
{
    Json document = Json::object();
    for (const auto& [key, value] : values)
        document[key] = std::visit([](const auto& held) { return Json(held); }, value);
    // Invalid UTF-8 in a string is replaced, where the default handler would throw. Whole floats
    // are written with ".0", so they come back as floats.
    return document.dump(1, ' ', false, Json::error_handler_t::replace) + '\n';
}

struct RunSettings
{
    SettingsStore store{Application::dataFolder()};
};

} // namespace

SettingsStore::SettingsStore(const std::filesystem::path& folder, std::unique_ptr<FileOperations> files)
{
    if (folder.empty())
        return;
    m_File.emplace(folder / kFileName, std::move(files));
    // May run twice, for the file and then the backup; a refused text empties the map, so nothing
    // is left over from it.
    const auto source = m_File->Load([this](const std::string& text) {
        const auto values = Parse(text);
        m_Values = values.value_or(Values{});
        return values.has_value();
    });
    // After a backup m_OnDisk stays empty, so the next Save restores the main file even if no
    // setting has changed.
    if (source != DurableFile::Source::Backup)
        m_OnDisk = m_Values;
}

template <typename T>
T SettingsStore::Get(std::string_view key, T defaultValue) const
{
    const auto entry = m_Values.find(key);
    // get_if gives null for another type, so there is no conversion: after SetFloat("volume", 1),
    // GetInt("volume") returns its default.
    const T* value = entry == m_Values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : defaultValue;
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const
{
    return Get(key, defaultValue);
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const
{
    return Get(key, defaultValue);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const
{
    // The default is made a std::string because T must be one of the variant's types.
    return Get(key, std::string(defaultValue));
}

void SettingsStore::SetInt(std::string_view key, int value)
{
    m_Values[std::string(key)] = value;
}

void SettingsStore::SetFloat(std::string_view key, float value)
{
    // Limited here as well, so the value in memory is the one that will be read back.
    m_Values[std::string(key)] = Finite(value);
}

void SettingsStore::SetString(std::string_view key, std::string_view value)
{
    m_Values[std::string(key)] = std::string(value);
}

void SettingsStore::DeleteKey(std::string_view key)
{
    m_Values.erase(std::string(key));
}

bool SettingsStore::Save()
{
    // An empty m_OnDisk equals no map, which forces the write. Without a file there is nothing to
    // do, and that counts as success.
    if (!m_File || m_OnDisk == m_Values)
        return true;
    try
    {
        // After a failure either version may be on disk.
        m_OnDisk.reset();
        m_File->Replace(Serialise(m_Values));
        m_OnDisk = m_Values;
        return true;
    }
    catch (const std::runtime_error& error)
    {
        Log::Error("Cannot save the settings: {}", error.what());
        return false;
    }
}

SettingsStore& Settings()
{
    return RunState<RunSettings>().store;
}

} // namespace Platform
