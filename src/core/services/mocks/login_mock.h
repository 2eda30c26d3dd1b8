/*
 * Gives the game a signed-in user without a server, with fixed answers and no state.
 */
#pragma once

#include "core/services/interfaces/login_service.h"

namespace Vexlo
{

struct UserInfo
{
    std::string fb_id;
    std::string name;
};

// One local user, who is always logged in.
class LoginMock : public ILoginService
{
public:
    void Login(const std::string&, ResultCallback callback, bool) override { SafeInvoke(callback, true); }
    void IsHaveServerName(ResultCallback callback) override { SafeInvoke(callback, false); }
    // Serves as the ID and, through GetUserName, as the name.
    std::string GetUserId() const override { return "Cheater"; }
    bool IsLoggedIn() const override { return true; }
    std::string GetUserName() const override { return GetUserId(); }
    // Reports success but keeps nothing: GetUserName goes on giving the fixed name.
    void SubmitName(const std::string&, ResultCallback callback) override { SafeInvoke(callback, true); }
    void SubmitCountry(const std::string&) override {}
    // True without any submission, while GetCountry stays empty.
    bool IsSubmitCountry() const override { return true; }
    std::string GetCountry() const override { return {}; }
    void LogOut() override {}
};

} // namespace Vexlo
