#include "progression/gift_code/gift_code_controller.h"

#include "core/config/keys.h"
#include "core/config/servers.h"
#include "core/events/event_dispatcher.h"
#include "core/lifecycle/event_controller.h"
#include "core/modules/log_viewer.h"
#include "core/modules/module_controller.h"
#include "core/player/counts.h"
#include "core/player/player_secret.h"
#include "core/save/data_controller.h"
#include "core/screens/ui_group.h"
#include "core/services/services_controller.h"
#include "core/sound/sound_controller.h"
#include "core/text/parse.h"
#include "engine/canvas/text_field.h"
#include "platform/http/http.h"
#include "progression/gift_code/popup_gift_code.h"
#include "progression/level_chest/level_chest_controller.h"
#include "progression/shop/in_app_purchase_controller.h"
#include "progression/shop/pop_up_purchase_status.h"
#include "ui/effects/ui_currency_effect.h"
#include "ui/home/screen_home.h"
#include "ui/home/tab_home.h"

namespace Vexlo
{

using Platform::HttpRequest;
using Platform::HttpResponse;
namespace Http = Platform::Http;

namespace
{

constexpr std::string_view kNoServer = "Error Connecting to Server!";
constexpr std::string_view kInvalidCode = "The code is invalid or expired!";

std::string HelperUrl(const std::string& path, std::string_view giftCode)
{
    return Platform::JoinUrl(servers().helperHost, path + Platform::PercentEncode(giftCode));
}

// Statuses with which the server says that it did not process the request, and so recorded nothing: a failing server
// or gateway (500 and up), a request that timed out (408), came too early (425) or came too often (429).
bool IsUnprocessed(int status)
{
    return status >= 500 || status == 408 || status == 425 || status == 429;
}

} // namespace

const std::string& GiftCodeController::DebugLogViewer()
{
    return keys().logViewerAccessCode;
}

std::string GiftCodeController::CheckGiftCodeValueUrl(std::string_view giftCode)
{
    return HelperUrl("/helper/check_giftcode?code=", giftCode);
}

std::string GiftCodeController::UseGiftCodeValueUrl(std::string_view giftCode)
{
    return HelperUrl("/helper/use_giftcode?code=", giftCode);
}

void GiftCodeController::BehaviourStart()
{
    ui().PopupGiftCode().confirmBtn->onClick.Add(this, &GiftCodeController::ConfirmButton);
    m_OwedCodes = dataController().LoadData<OwedGiftCodes>(OWED_GIFT_CODES_KEY);
    dataController().SetAutoSaveObject(OWED_GIFT_CODES_KEY, m_OwedCodes);
    services().onSaved.Add(this, &GiftCodeController::UseOwedCodes);
    UseOwedCodes(); // Those of an earlier run are on disk.
}

void GiftCodeController::ConfirmButton()
{
    if (m_IsChecking)
        return;
    soundController().PlayClickBtnAudio();
    PopupGiftCode& popup = ui().PopupGiftCode();
    const std::string giftCode = popup.giftCodeInputField->text();
    if (CheckSpecialGiftCode(giftCode))
        return popup.object().SetAsLastSibling();
    if (IsOwed(giftCode))
        return OnOwedCodeAgain();

    PopUpPurchaseStatus::Open(PurchaseStatus::InProgress);
    HttpRequestCheckUseGiftCode(giftCode);
}

bool GiftCodeController::CheckSpecialGiftCode(std::string_view giftCode)
{
    if (DebugLogViewer().empty() || ToLower(Trim(giftCode)) != DebugLogViewer())
        return false;
    OpenLogViewer();
    return true;
}

void GiftCodeController::OpenLogViewer()
{
    if (LogViewer* viewer = ModuleController::cheatCode().object().GetInChildren<LogViewer>(Search::IncludeInactive))
        viewer->Show();
}

void GiftCodeController::HttpRequestCheckUseGiftCode(const std::string& giftCode)
{
    StartRoutine(GetValue(giftCode));
}

// Marks a check under way for as long as its routine lasts. However the routine ends, answered or stopped before its
// reply, the next confirm is heard again, and no status popup is left waiting for a reply that nothing will read.
struct GiftCodeController::CheckUnderWay
{
    explicit CheckUnderWay(GiftCodeController& owner) : controller(owner) { owner.m_IsChecking = true; }
    CheckUnderWay(const CheckUnderWay&) = delete;
    CheckUnderWay& operator=(const CheckUnderWay&) = delete;

    ~CheckUnderWay()
    {
        // A routine's frame may be freed after its controller.
        if (!controller)
            return;
        controller->m_IsChecking = false;
        // Already down after a reply. Guarded, as a destructor must not throw.
        Log::Guarded([] { ui().HideScreen(ui().PopUpPurchaseStatus(), false); });
    }

    Ref<GiftCodeController> controller;
};

Routine GiftCodeController::GetValue(std::string giftCode)
{
    const CheckUnderWay underWay(*this);
    const Platform::HttpCall check = Http::Send(HttpRequest::Get(CheckGiftCodeValueUrl(giftCode)));
    co_await Until([check] { return check.isDone(); });
    OnCheckReply(giftCode, check.response());
}

void GiftCodeController::OnCheckReply(const std::string& giftCode, const HttpResponse& reply)
{
    ui().HideScreen(ui().PopUpPurchaseStatus(), false);
    // A reply with an error status is read by its text all the same: only the text can grant anything. A reply cut
    // short is none.
    if (reply.isComplete)
        return ProcessGiftCode(giftCode, reply.body);
    Log::Warning("A gift code could not be checked: {}", reply.error);
    Fail(kNoServer);
}

void GiftCodeController::ProcessGiftCode(const std::string& giftCode, const std::string& giftCodeData)
{
    const bool isNoAds = giftCodeData == IAPNonConsumableID::NO_ADS;
    Log::Info("giftCodeData: {}", giftCodeData);
    Log::Info("IsGiftCodePackageName: {0}", isNoAds ? "True" : "False");
    if (isNoAds)
    {
        InAppPurchaseController::ReceivePurchaseNoAds(giftCodeData);
        ui().ScreenHome().RefreshTab();
    }
    else if (!CheckGiftCodeJson(giftCodeData))
    {
        return Fail(kInvalidCode);
    }

    if (!IsOwed(giftCode))
        m_OwedCodes->codes.push_back(giftCode);
    dataController().SaveData();
    ui().HideScreen(ui().PopupGiftCode());
}

// A server may match codes whatever their letter case and surrounding white space, so the same code typed so would be
// granted again.
bool GiftCodeController::IsOwed(std::string_view giftCode) const
{
    return std::ranges::any_of(m_OwedCodes->codes,
                               [&](const std::string& owed) { return EqualsIgnoreCase(Trim(owed), Trim(giftCode)); });
}

// Its gift is granted, so the server is not asked again: it would still call the code good. The save sends the use
// again, unless one is under way; a save that fails leaves it for the next.
void GiftCodeController::OnOwedCodeAgain()
{
    Fail(kInvalidCode);
    dataController().SaveData();
}

// After a save, every owed code is on disk with its gift.
void GiftCodeController::UseOwedCodes()
{
    // A use whose routine was stopped before its answer is no longer under way.
    std::erase_if(m_UsesUnderWay, [](const auto& use) { return !use.second.isRunning(); });
    for (const std::string& giftCode : m_OwedCodes->codes)
        if (!m_UsesUnderWay.contains(giftCode))
            UseGiftCode(giftCode);
}

bool GiftCodeController::CheckGiftCodeJson(std::string_view jsonData)
{
    try
    {
        const auto gift = FromJson<JsonData>(Json::Parse(jsonData).AsObject());
        if (gift.gold > 0)
            GrantGold(gift.gold);
        if (gift.level > 0 && gift.level >= playerData().level)
            JumpToLevel(gift.level);
        return true;
    }
    catch (const std::exception& error)
    {
        Log::Error("A gift code's reply could not be granted: {}", error.what());
        return false;
    }
}

void GiftCodeController::GrantGold(std::int64_t gold)
{
    playerData().AddGold(Saturated(gold));
    ui().PopupGiftCode().currencyEffect->PlayEffectToTabHomeCurrency(EffectType::Gold);
}

void GiftCodeController::JumpToLevel(int level)
{
    ScreenHome& home = ui().ScreenHome();
    playerData().level = level;
    home.RefreshTab();
    levelChestController().ResetProgressData();
    levelChestController().InitLevelProgressData();
    EventController::RaiseEvent(EventList::SAVE_DATA);
    EventDispatcher::RaiseEvent(EventList::LevelChest::ON_GIFT_CODE_AFFECT_STAR_CHEST);
    home.tabHome->CheckStateFeatureButtons();
}

void GiftCodeController::UseGiftCode(const std::string& giftCode)
{
    m_UsesUnderWay.insert_or_assign(giftCode, StartRoutine(IUseGiftCode(giftCode)));
}

// Only whether the server has recorded the use matters, not what it answers. Without a whole answer, or with a status
// that says the server did not process it, the code stays owed.
Routine GiftCodeController::IUseGiftCode(std::string giftCode)
{
    const Platform::HttpCall use = Http::Send(HttpRequest::Get(UseGiftCodeValueUrl(giftCode)));
    co_await Until([use] { return use.isDone(); });
    if (!use.response().isComplete || IsUnprocessed(use.response().status))
        co_return;
    std::erase(m_OwedCodes->codes, giftCode);
    EventController::RaiseEvent(EventList::SAVE_DATA);
}

void GiftCodeController::HttpRequestUseGiftCode(std::string_view giftCode)
{
    Http::Send(HttpRequest::Get(UseGiftCodeValueUrl(giftCode)));
}

void GiftCodeController::Fail(std::string_view reason)
{
    ui().PopupGiftCode().Prompt(reason);
}

} // namespace Vexlo
