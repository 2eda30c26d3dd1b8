#pragma once

#include "core/services/interfaces/ab_test_service.h"
#include "services/ab_test/ab_test_config.h"

#include <span>

namespace Vexlo
{

class IDataService;

// Draws the install's group of each test, once, and keeps its index in the plain store under the test's key.
class AnalyticABTestModule : public IAnalyticABTestService
{
public:
    AnalyticABTestModule(IDataService& data, const std::vector<ABTestConfig>& configs)
        : m_Data(data), m_Configs(configs)
    {}

    // A test that is not well formed is logged, and assigns nothing.
    void SetUpTest(const ABTestConfig& config, bool isNewInstall, const GroupReport& actionLog) override;
    bool IsActive(std::string_view keyNameAB) const override;
    bool HasValue(std::string_view keyNameAB) const override;
    // For a known test, a stored index that is too large wraps round; a negative one comes back as it is.
    int GetValue(std::string_view keyNameAB, int defaultValue) const override;
    void SetValue(std::string_view keyNameAB, int value) override;
    const ABTestConfig* GetConfig(std::string_view keyNameAB) const override;

    static int GetRandomIndexByRatioList(std::span<const int> weights, int count);

private:
    IDataService& m_Data;
    const std::vector<ABTestConfig>& m_Configs;
};

} // namespace Vexlo
