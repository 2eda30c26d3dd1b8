/*
 * Turns the shipped texts of a remote key into typed values, through one Convert that both getters
 * share.
 */
#include "services/remote/remote_config_data.h"

#include "core/prelude.h"
#include "core/text/parse.h"
#include "engine/records/asset.h"
#include "platform/application.h"

namespace Vexlo
{
namespace
{

template <class T>
T Convert(const std::string& text, const std::string& keyName)
{
    // Decided at compile time: a string is returned as it stands and can never be of the wrong
    // type.
    if constexpr (std::is_same_v<T, std::string>)
    {
        return text;
    }
    else
    {
        // The text "abc" read as an int is logged with its key and comes back as 0.
        const std::optional<T> value = TryParse<T>(text);
        if (!value)
            Log::Error("The value \"{}\" of the remote key {} is of the wrong type", text, keyName);
        return value.value_or(T());
    }
}

} // namespace

template <class T>
T RemoteConfigData::GetDefault() const
{
    return Convert<T>(defaultValue, keyName);
}

template <class T>
T RemoteConfigData::GetTestValue() const
{
    return Convert<T>(testValue, keyName);
}

// The bodies are templates in this file, so other files can link only to the types named here. A
// new type needs a line for each getter.
template bool RemoteConfigData::GetDefault() const;
template int RemoteConfigData::GetDefault() const;
template float RemoteConfigData::GetDefault() const;
template std::string RemoteConfigData::GetDefault() const;
template bool RemoteConfigData::GetTestValue() const;
template int RemoteConfigData::GetTestValue() const;
template float RemoteConfigData::GetTestValue() const;
template std::string RemoteConfigData::GetTestValue() const;

bool RemoteConfigData::IsHaveTestValue() const
{
    // Outside the editor a test value is ignored, even if one is filled in.
    return !testValue.empty() && Platform::Application::isEditor();
}

void RemoteConfigData::Validate() const
{
    Require(!IsBlank(keyName), "keyName", "must not be empty");
}

} // namespace Vexlo
