#pragma once

#include "engine/records/record.h"

#include <string>

namespace Vexlo
{

// One key of the remote configuration, with the values that the game ships for it.
struct RemoteConfigData
{
    // For bool, int, float and std::string. A text that does not convert is logged and gives false or 0.
    template <class T>
    T GetDefault() const;
    template <class T>
    T GetTestValue() const;
    bool IsHaveTestValue() const;

    std::string keyName;
    std::string testValue;    // Replaces every other value while `isTestRemoteConfig` is on.
    std::string defaultValue; // Until something has been fetched.

    RECORD(RemoteConfigData, keyName, testValue, defaultValue)

    void Validate() const;
};

} // namespace Vexlo
