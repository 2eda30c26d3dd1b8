#pragma once

#include "core/lifecycle/controller.h"
#include "core/screens/screen_getters.h"
#include "core/screens/screen_ui.h"

#include <deque>
#include <optional>

namespace Engine
{
class Canvas;
class CanvasScaler;
} // namespace Engine

namespace Vexlo
{

class BannerAdsUI;
class GroupBoosterPopup;
class PopupClaimRewards;

// The screen manager. It registers the screens below it, shows and hides them, gives the focus to the one on top
// and shows queued popups one at a time. Of two screens with the same show order, the earlier in the scene is on top.
class UIGroup : public Group, public ScreenGetters
{
public:
    Ref<Canvas> canvas;
    Ref<CanvasScaler> canvasScaler;
    // Two of one class, so the registry cannot tell them apart.
    Ref<PopupClaimRewards> PopupClaimRewardsStarChest;
    Ref<PopupClaimRewards> PopupClaimRewardsLevelChest;
    Ref<GroupBoosterPopup> groupBoosterPopup;

    // Hides what the screen names, then shows it.
    void ShowScreen(ScreenUI& screen);
    void HideScreen(ScreenUI& screen, bool isUseEffect = true);
    // At once, with no transition.
    void HideAllScreens();

    // Shows the popup once every popup queued before it has been hidden.
    void EnqueuePopup(ScreenUI& popup);
    // The popup on show stays.
    void ClearQueuePopup();

    // Gathered on first use: screens added later are not managed.
    const std::vector<Ref<ScreenUI>>& ListScreen();
    int CountScreenShowing();
    bool IsPauseGame();

    // The point of the level's ground under a UI element. With no ground there, logs an error and gives the origin.
    Vec3 GetWorldPositionFromUI(const RectTransform& element) const;

    void LocateGroup() override;
    void OnCreate() override;
    void OnStart() override;

private:
    std::vector<ScreenUI*> ShownScreens();
    void HideEach(const std::vector<Ref<ScreenUI>>& screens, bool isUseEffect);
    void PutOnTop(ScreenUI& screen);
    void FocusTopScreen();
    void TryShowNextPopup();
    void OnQueuedPopupHidden();
    void OnBannerStateChanged(bool isShown);

    std::optional<std::vector<Ref<BannerAdsUI>>> m_ListBannerAds;
    std::deque<Ref<ScreenUI>> m_QueuePopup;
    Ref<ScreenUI> m_CurrentPopup;
    bool m_IsShowingPopup = false;
};

} // namespace Vexlo
