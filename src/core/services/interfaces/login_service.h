/*
 * Sets out the account operations: those that may need an answer from elsewhere report through a
 * `ResultCallback`, and the rest return their answer directly or give none.
 */
#pragma once

#include "core/services/interfaces/callbacks.h"

#include <string>

namespace Vexlo
{

// The player's account.
class ILoginService
{
public:
    virtual ~ILoginService() = default;

    virtual void Login(const std::string& inputName, ResultCallback callback, bool isOldNick) = 0;
    virtual void IsHaveServerName(ResultCallback callback) = 0;
    virtual std::string GetUserId() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::string GetUserName() const = 0;
    virtual void SubmitName(const std::string& name, ResultCallback callback) = 0;
    // Gives no result; `IsSubmitCountry` is there to ask afterwards.
    virtual void SubmitCountry(const std::string& countryCode) = 0;
    virtual bool IsSubmitCountry() const = 0;
    virtual std::string GetCountry() const = 0;
    virtual void LogOut() = 0;
};

} // namespace Vexlo
