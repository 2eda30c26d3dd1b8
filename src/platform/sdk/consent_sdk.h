#pragma once

#include "platform/sdk/sdk_result.h"

#include <vector>

namespace Platform
{

enum class ConsentStatus
{
    Unknown,
    NotRequired,
    Required,
    Obtained
};

struct ConsentRequest
{
    bool isUnderAgeOfConsent = false;
    bool isDebugGeographyEea = false; // The test devices are treated as being where consent is required.
    std::vector<std::string> testDevices;
};

// The consent-management service. Its callbacks come later, on the main thread.
class ConsentSdk
{
public:
    static ConsentSdk& Get();
    virtual ~ConsentSdk() = default;

    virtual void Update(const ConsentRequest& request, SdkCallback onDone) = 0;
    virtual ConsentStatus status() const = 0;

    virtual bool isFormAvailable() const = 0;
    virtual void LoadForm(SdkCallback onLoaded) = 0;
    virtual void ShowForm(SdkCallback onDismissed) = 0;
};

} // namespace Platform
