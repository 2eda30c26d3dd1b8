#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Vexlo
{

struct ABTestConfig;

// Puts the install into a group of each A/B test, and remembers which.
class IAnalyticABTestService
{
public:
    using GroupReport = std::function<void(const std::string& groupName)>;

    virtual ~IAnalyticABTestService() = default;

    // `actionLog` is called only when the group is assigned by this very call.
    virtual void SetUpTest(const ABTestConfig& config, bool isNewInstall, const GroupReport& actionLog) = 0;
    virtual bool IsActive(std::string_view keyNameAB) const = 0;
    virtual bool HasValue(std::string_view keyNameAB) const = 0;
    virtual int GetValue(std::string_view keyNameAB, int defaultValue) const = 0;
    virtual void SetValue(std::string_view keyNameAB, int value) = 0;
    // Null for an unknown test.
    virtual const ABTestConfig* GetConfig(std::string_view keyNameAB) const = 0;
};

} // namespace Vexlo
