/*
 * Decides when the testers' panel opens and which screen it shows. Pointer releases in the active
 * corners are counted, and enough of them in a row open the panel, which looks the device up in
 * the allow-lists and shows either the entries or the code screen. The online list answers through
 * a callback, so it can replace the code screen later. Each change of state goes through one
 * setter, which also switches the game's event system off while a screen is up and back on when it
 * is hidden.
 */
#include "core/modules/cheat_code.h"

#include "core/config/keys.h"
#include "core/modules/editor_asset_helper.h"
#include "core/modules/idfa_online_for_cheat_code.h"
#include "core/modules/log_viewer.h"
#include "core/modules/show_fps.h"
#include "core/services/services_controller.h"
#include "core/text/parse.h"
#include "engine/canvas/event_system.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/records/serialize.h"
#include "platform/application.h"
#include "platform/assets.h"
#include "platform/clock.h"
#include "platform/http/http.h"

namespace Vexlo
{
namespace
{

constexpr int kTapsToOpen = 8;
constexpr int kTapsToOpenWhenTrusted = 3;
// Shares of the screen.
constexpr float kCornerSize = 0.2f;
constexpr std::string_view kLocalAllowList = "config/PrebuildData.json";

bool ListsDevice(std::string_view reply, const std::string& idfa)
{
    // The size is checked before the column is read, so short rows are passed over, as are rows
    // with a blank first column. A reply that does not parse counts as having no rows.
    constexpr size_t kIdColumn = 3;
    using Row = std::vector<std::string>;
    const auto isDevice = [&](const Row& row) {
        return row.size() > kIdColumn && !IsBlank(row.front()) && row[kIdColumn] == idfa;
    };
    return std::ranges::any_of(FromJsonText<std::vector<Row>>(reply).value_or(std::vector<Row>()), isDevice);
}

} // namespace

CheatCode& BuildCheatCode(SceneObject& host)
{
    SceneObject& object = host.CreateChild("CheatCode");
    CheatCode& panel = object.Add<CheatCode>();
    object.CreateChild("LogViewer").Add<LogViewer>().object().SetActive(false);
    object.CreateChild("ShowFPS").Add<ShowFPS>().object().SetActive(false);
    return panel;
}

void CheatCode::SetCheatCodeState(ShowCheatCodeState cheatCodeState)
{
    // The old state is needed to tell an opening from a change of screen: going from the code
    // screen to the entries does not signal `onCheatCodeOpen` again.
    const ShowCheatCodeState oldState = std::exchange(m_ShowCheatCodeState, cheatCodeState);
    onCheatCodeStateChange();
    if (cheatCodeState == ShowCheatCodeState::Hide)
    {
        ToggleEventSystem(true);
        onCheatCodeClose();
    }
    else if (oldState == ShowCheatCodeState::Hide)
    {
        haveOpenedCheatCode = true;
        ToggleEventSystem(false);
        onCheatCodeOpen();
    }
}

std::string CheatCode::GetOTPPassword()
{
    const Platform::DateTime today = Platform::Clock::UtcNow();
    // Packs the date into decimal digits: year 2030, month 4, day 9 gives 20300409. The remainder
    // keeps the last six digits of the product, and 42 would be padded to 000042.
    const int64_t date = today.year() * 10'000 + today.month() * 100 + today.day();
    return fmt::format("{:06}", date * keys().testersCodeNumber % 1'000'000);
}

void CheatCode::GetIDFAList()
{
    if (Platform::Application::isEditor())
        return;
    const std::string text =
        Platform::Assets::Exists(kLocalAllowList) ? Platform::Assets::ReadText(kLocalAllowList) : "";
    // Text that does not parse leaves the list empty. The flag is set all the same, so
    // `LookUpDevice` can go on to the online list.
    m_IDFAList = FromJsonText<std::vector<std::string>>(text).value_or(std::vector<std::string>());
    m_IsFinishedGetIDFA = true;
}

Routine CheatCode::IEDownloadIDFAList(std::string sheetUrl)
{
    const Platform::HttpCall call = Platform::Http::Send(EditorAssetHelper::GetWebRequestCsvFromAuthUrl(sheetUrl));
    // The id may arrive after the reply, and the comparison needs both.
    co_await Until([call] { return call.isDone() && services().IsHaveIDFA(); });
    if (call.response().isOk() && ListsDevice(call.response().body, services().UserIDFA()))
        m_HaveInputPassword = true;
}

LogViewer& CheatCode::logViewer() const
{
    return *Ref(object().GetInChildren<LogViewer>(Search::IncludeInactive));
}

ShowFPS& CheatCode::fpsOverlay() const
{
    return *Ref(object().GetInChildren<ShowFPS>(Search::IncludeInactive));
}

void CheatCode::ToggleEventSystem(bool toggle)
{
    EventSystem::SetEnabled(toggle);
}

void CheatCode::Use(Entry entry)
{
    Log::Guarded([&] {
        // Copied first, because an action may change its own button's text.
        const std::string label = entry->buttonText;
        try
        {
            entry->action(*entry);
        }
        catch (const std::invalid_argument& refusal)
        {
            Log::Warning("{}: {}", label, refusal.what());
        }
    });
}

void CheatCode::OnUpdate()
{
    if (!Input::wasPointerReleased())
        return;
    if (IsInActiveCorner(Input::pointerPosition()))
        CountCornerTap();
    else
        m_TestIndex = 0;
}

bool CheatCode::IsInActiveCorner(const Vec2& pixel) const
{
    const Vec2 share = pixel / Vec2(Screen::size());
    // Each line gives the corners that one edge allows, and the overlap is the corner touched.
    // With no top offset, a share of (0.9, 0.95) gives 10 for the side and 3 for the top; 10 & 3
    // is 2, `TopRight`, which the default mask of 6 contains.
    const int side = share.x < kCornerSize ? TopLeft | BotLeft : share.x > 1.f - kCornerSize ? TopRight | BotRight : 0;
    const int top = share.y > 1.f - kCornerSize - topOffset ? TopLeft | TopRight : 0;
    const int bottom = share.y < kCornerSize ? BotLeft | BotRight : 0;
    return (positionActivate & side & (top | bottom)) != 0;
}

bool CheatCode::IsTrusted() const
{
    return m_HaveInputPassword || Platform::Application::isEditor();
}

void CheatCode::CountCornerTap()
{
    ++m_TestIndex;
    // Trust counts only at exactly the third tap; if it is gained at the fifth, the count still
    // has to reach eight.
    if (m_TestIndex == kTapsToOpen || (m_TestIndex == kTapsToOpenWhenTrusted && IsTrusted()))
        Open();
    else if (!m_HaveInputPassword)
        SetCheatCodeState(ShowCheatCodeState::Hide);
}

void CheatCode::Open()
{
    // Read once, and before `LookUpDevice`, which does nothing until the list has been read.
    if (!std::exchange(m_IsGetIDFAListFirstTime, true))
        GetIDFAList();
    m_TestIndex = 0;
    if (!services().IsHaveIDFA())
        services().RequestUserIdfa();
    if (!IsTrusted())
        LookUpDevice();
    SetCheatCodeState(IsTrusted() || m_IsCheatIDFA ? ShowCheatCodeState::ShowCheatCode
                                                   : ShowCheatCodeState::ShowPasswordInput);
}

void CheatCode::LookUpDevice()
{
    if (m_IsCheckCheatIDFA || !services().IsHaveIDFA() || !m_IsFinishedGetIDFA)
        return;
    // Set only once the id is there, so an opening without an id leaves the look-up to a later
    // one.
    m_IsCheckCheatIDFA = true;
    m_IsCheatIDFA = std::ranges::count(m_IDFAList, services().UserIDFA()) > 0;
    if (m_IsCheatIDFA)
        return;

    IdfaOnlineForCheatCode::CheckContainInOnlineIDFA(services().UserIDFA(), [self = Ref(this)](bool isAllowed) {
        if (!isAllowed || !self)
            return;
        self->m_IsCheatIDFA = true;
        self->SetCheatCodeState(ShowCheatCodeState::ShowCheatCode);
    });
}

} // namespace Vexlo
