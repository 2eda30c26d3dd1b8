#pragma once

#include "core/lifecycle/controller.h"
#include "engine/records/record.h"

#include <map>

namespace Platform
{
struct HttpResponse;
}

namespace Vexlo
{

// Asks the helper server what a gift code is worth, grants that, and tells the server that the code is used.
class GiftCodeController final : public Controller, public IEventStart
{
public:
    // The reply for coins and a level. The other good reply is the no-ads product's id.
    struct JsonData
    {
        std::int64_t gold = 0;
        int level = 0;
        RECORD(JsonData, gold, level)
    };

    // The codes whose gifts are granted and whose use the server has not yet recorded. It is saved with the gifts, so
    // that both reach the disk or neither does: a gift lost with the game costs its code nothing, and a kept one is
    // followed by its use request, in a later run if need be.
    struct OwedGiftCodes
    {
        std::vector<std::string> codes;
        RECORD(OwedGiftCodes, codes)
    };
    static constexpr std::string_view OWED_GIFT_CODES_KEY = "OWED_GIFT_CODES_SECRET";

    // Typed in place of a code, this opens the log viewer.
    static const std::string& DebugLogViewer();
    // The address for a code. Empty, and so never reached, while no helper server is set.
    static std::string CheckGiftCodeValueUrl(std::string_view giftCode);
    static std::string UseGiftCodeValueUrl(std::string_view giftCode);

    // Ignored while a check is under way. A code that is owed, in any letter case and with any white space around it,
    // is not checked again.
    void ConfirmButton();
    bool CheckSpecialGiftCode(std::string_view giftCode);
    void OpenLogViewer();

    void HttpRequestCheckUseGiftCode(const std::string& giftCode);
    // The check itself: it waits for the reply and acts on it.
    Routine GetValue(std::string giftCode);
    // Tells the server that the code is used, and keeps it owed until the server has recorded that.
    void UseGiftCode(const std::string& giftCode);
    // The use request alone, with its answer ignored. Nothing calls it.
    void HttpRequestUseGiftCode(std::string_view giftCode);

    void ProcessGiftCode(const std::string& giftCode, const std::string& giftCodeData);
    // Grants the reply. False, after logging why, when it is not such a record.
    bool CheckGiftCodeJson(std::string_view jsonData);
    void Fail(std::string_view reason);

    void BehaviourStart() override;

private:
    struct CheckUnderWay;

    Routine IUseGiftCode(std::string giftCode);
    void OnCheckReply(const std::string& giftCode, const Platform::HttpResponse& reply);
    void GrantGold(std::int64_t gold);
    void JumpToLevel(int level);
    bool IsOwed(std::string_view giftCode) const;
    void OnOwedCodeAgain();
    void UseOwedCodes();

    bool m_IsChecking = false;
    std::shared_ptr<OwedGiftCodes> m_OwedCodes = std::make_shared<OwedGiftCodes>();
    std::map<std::string, RoutineHandle, std::less<>> m_UsesUnderWay;
};

} // namespace Vexlo
