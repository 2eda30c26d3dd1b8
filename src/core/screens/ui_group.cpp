/*
 * Keeps the focus and the game state with the screen on top while screens come and go. The
 * screens' own signals drive this: `onShow` gives a screen its order and takes the focus from the
 * others, and `onHideDone` hands it to the highest one left. `OnStart` makes these connections, so
 * it has to run before the first show. The popup queue moves on by the same `onHideDone` signal.
 */
#include "core/screens/ui_group.h"

#include "core/events/event_dispatcher.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "gameplay/flow/game_play_group.h"
#include "services/ads/banner_ads_ui.h"

namespace Vexlo
{
namespace
{

// Inactive objects are searched too, because a hidden screen is switched off and would otherwise
// be missed.
template <class T>
std::vector<Ref<T>> AllBelow(const SceneObject& root)
{
    const std::vector<T*> found = root.GetAllInChildren<T>(Search::IncludeInactive);
    return {found.begin(), found.end()};
}

// Does nothing when no `GamePlayGroup` is registered.
void PutInCharge(ScreenUI& screen)
{
    if (GamePlayGroup* gamePlay = Pool::Find<GamePlayGroup>())
        gamePlay->SetGameState(screen);
}

} // namespace

void UIGroup::OnCreate()
{
    EventDispatcher::RegisterListener(this, EventList::Service::ON_BANNER_STATE_CHANGED,
                                      &UIGroup::OnBannerStateChanged);
}

void UIGroup::LocateGroup()
{
    Group::LocateGroup();
    for (const Ref<ScreenUI>& screen : ListScreen())
        screen->LocateScreen();
}

void UIGroup::OnStart()
{
    for (const Ref<ScreenUI>& screen : ListScreen())
    {
        // `onShow` carries no argument, so the lambda keeps its own copy of the reference to know
        // which screen fired.
        screen->onShow.Add(this, [this, screen] { PutOnTop(*screen); });
        screen->onHideDone.Add(this, &UIGroup::FocusTopScreen);
    }
}

void UIGroup::ShowScreen(ScreenUI& screen)
{
    if (screen.isHideAllOtherScreen)
    {
        HideAllScreens();
    }
    else
    {
        HideEach(screen.listHideNoEffect, false);
        HideEach(screen.listHideHaveEffect, true);
    }
    screen.Show();
}

void UIGroup::HideScreen(ScreenUI& screen, bool isUseEffect)
{
    // `SetActive(false)` fires its events even on a hidden screen, which would move the focus and
    // the popup queue for nothing.
    if (!screen.IsShow())
        return;
    if (isUseEffect)
        screen.Hide();
    else
        screen.SetActive(false);
    // A popup that was queued twice may be on show again by now.
    if (!screen.IsShow())
        screen.SetShowOrder(0);
}

void UIGroup::HideAllScreens()
{
    HideEach(ListScreen(), false);
}

void UIGroup::EnqueuePopup(ScreenUI& popup)
{
    m_QueuePopup.emplace_back(popup);
    TryShowNextPopup();
}

void UIGroup::ClearQueuePopup()
{
    m_QueuePopup.clear();
}

const std::vector<Ref<ScreenUI>>& UIGroup::ListScreen()
{
    return SingleCreateIfNotExist<std::vector<Ref<ScreenUI>>>("ListScreen",
                                                              [this] { return AllBelow<ScreenUI>(object()); });
}

int UIGroup::CountScreenShowing()
{
    return static_cast<int>(ShownScreens().size());
}

bool UIGroup::IsPauseGame()
{
    return std::ranges::any_of(ShownScreens(), &ScreenUI::IS_PAUSE_GAME);
}

// Goes through screen pixels, which both cameras share: the UI camera turns the element into a
// pixel, and the main camera sends a ray from that pixel onto the "Ground" layer.
Vec3 UIGroup::GetWorldPositionFromUI(const RectTransform& element) const
{
    const Vec2 pixel = gamePlay().uiCamera->WorldToScreenPoint(element.object().position());
    const Ray ray = gamePlay().mainCamera->ScreenPointToRay(pixel);
    if (const auto hit = Physics::Raycast(ray, Physics::kAnyDistance, Layers::MaskOf(Layers::Named("Ground"))))
        return hit->point;
    Log::Error("No ground intersection found!");
    return Vec3(0.f);
}

std::vector<ScreenUI*> UIGroup::ShownScreens()
{
    std::vector<ScreenUI*> shown;
    for (const Ref<ScreenUI>& screen : ListScreen())
        if (screen && screen->IsShow())
            shown.push_back(screen.get());
    return shown;
}

void UIGroup::HideEach(const std::vector<Ref<ScreenUI>>& screens, bool isUseEffect)
{
    for (const Ref<ScreenUI>& screen : screens)
        if (screen)
            HideScreen(*screen, isUseEffect);
}

void UIGroup::PutOnTop(ScreenUI& screen)
{
    screen.SetShowOrder(CountScreenShowing());
    PutInCharge(screen);
    for (ScreenUI* other : ShownScreens())
        if (other != &screen)
            other->LostFocus();
}

void UIGroup::FocusTopScreen()
{
    const std::vector<ScreenUI*> shown = ShownScreens();
    // `max` must not be given an empty range.
    if (shown.empty())
        return;
    // Of equal orders `max` returns the first, which is the earlier in `ListScreen`.
    ScreenUI& top = *std::ranges::max(shown, {}, &ScreenUI::ShowOrder);
    PutInCharge(top);
    top.HaveFocus();
}

void UIGroup::TryShowNextPopup()
{
    if (m_IsShowingPopup || m_QueuePopup.empty())
        return;
    m_IsShowingPopup = true;
    m_CurrentPopup = m_QueuePopup.front();
    m_QueuePopup.pop_front();
    ShowScreen(*m_CurrentPopup);
    // Connected only after the show, since `ShowScreen` may first hide this very popup if it is on
    // show already. That hide must not count as its end.
    m_CurrentPopup->onHideDone.Add(this, &UIGroup::OnQueuedPopupHidden);
}

void UIGroup::OnQueuedPopupHidden()
{
    // Without this, a later hide of the same popup, shown outside the queue, would advance the
    // queue too.
    m_CurrentPopup->onHideDone.Remove(this, &UIGroup::OnQueuedPopupHidden);
    m_IsShowingPopup = false;
    TryShowNextPopup();
}

void UIGroup::OnBannerStateChanged(bool isShown)
{
    // The optional tells "not searched yet" from "searched and found none", so the tree is walked
    // only once.
    if (!m_ListBannerAds)
        m_ListBannerAds = AllBelow<BannerAdsUI>(object());
    for (const Ref<BannerAdsUI>& backdrop : *m_ListBannerAds)
        SetActive(backdrop, isShown);
}

} // namespace Vexlo
