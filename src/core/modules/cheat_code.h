#pragma once

#include "core/modules/cheat_code_registry.h"
#include "core/prelude.h"

namespace Vexlo
{

class LogViewer;
class ShowFPS;

// The testers' panel. Eight taps in a row in the active corners open it: for a device on the allow-list, or for
// whoever types the day's code.
class CheatCode : public CheatCodeRegistry
{
public:
    enum class ShowCheatCodeState
    {
        Hide,
        ShowPasswordInput,
        ShowCheatCode
    };

    enum PositionActivate
    {
        TopLeft = 1,
        TopRight = 2,
        BotLeft = 4,
        BotRight = 8
    };

    // Keys of the settings store that entries set: the ads SDK's verbose logging, read when advertising starts,
    // and the consent check's test device, read at the next start.
    static constexpr std::string_view APPLOVIN_VERBOSE_LOGGING = "APPLOVIN_VERBOSE_LOGGING";
    static constexpr std::string_view CMP_DEVICE_HASHED_ID = "CMP_DEVICE_HASHED_ID";

    // The corners in which taps count.
    int positionActivate = TopRight | BotLeft;
    // The share of the screen's height that is kept free at the top.
    float topOffset = 0.f;
    bool haveOpenedCheatCode = false;

    Signal<> onCheatCodeOpen;
    // These two come at every setting of the state, changed or not.
    Signal<> onCheatCodeClose;
    Signal<> onCheatCodeStateChange;

    ShowCheatCodeState showCheatCodeState() const { return m_ShowCheatCodeState; }
    void SetCheatCodeState(ShowCheatCodeState cheatCodeState);

    // Six digits that change with the UTC date. Never shown, logged or stored.
    static std::string GetOTPPassword();
    void GetIDFAList();
    // The older form of the allow-list: a sheet with a name in its first column and an id in its fourth. A device
    // that it lists is treated as if the code had been typed.
    Routine IEDownloadIDFAList(std::string sheetUrl);
    static void ToggleEventSystem(bool toggle);

    // These throw when there is none below the panel.
    LogViewer& logViewer() const;
    ShowFPS& fpsOverlay() const;

    // Runs the entry's action. Input that the action refuses is a warning; any other failure is logged as one.
    static void Use(Entry entry);

    // Both end the application, with saving switched off.
    static void ResetPlayerData();
    static void ResetPlayerDataWithoutChangeAb();

    // Three entries that show what an entry can be.
    void AddTestButton();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnGui() override;

    bool IsInActiveCorner(const Vec2& pixel) const;
    bool IsTrusted() const;
    void CountCornerTap();
    void Open();
    void LookUpDevice();

    void AddViewerEntries();
    void AddResetAndFaultEntries();
    void AddServiceEntries();
    void AddStoredSwitch(const std::string& label, std::string_view key);
    void AddStoredCount(const std::string& label, const std::string& key);

    void DrawCodeScreen();
    void DrawList();

    ShowCheatCodeState m_ShowCheatCodeState = ShowCheatCodeState::Hide;
    int m_TestIndex = 0;
    bool m_HaveInputPassword = false;
    bool m_IsGetIDFAListFirstTime = false;
    bool m_IsFinishedGetIDFA = false;
    bool m_IsCheckCheatIDFA = false;
    bool m_IsCheatIDFA = false;
    std::vector<std::string> m_IDFAList;
    std::string m_PasswordInputEditString;
    std::string m_InputSearchString;
    Vec2 m_ScrollviewVector2;
};

// The panel, with the log viewer and the frame-time overlay below it.
CheatCode& BuildCheatCode(SceneObject& host);

} // namespace Vexlo
