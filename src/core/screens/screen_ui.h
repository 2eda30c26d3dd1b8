#pragma once

#include "core/screens/screen_behaviour.h"

namespace Vexlo
{

// The base of every screen and popup. `UIGroup` manages those below it; the transitions are the `EffectUI`s on the
// same object. The flags change when a show or a hide starts, and the object goes off when a hide ends.
class ScreenUI : public ScreenBehaviour
{
public:
    // What `UIGroup::ShowScreen` hides first: everything, or else these two lists.
    bool isHideAllOtherScreen = false;
    std::vector<Ref<ScreenUI>> listHideHaveEffect;
    std::vector<Ref<ScreenUI>> listHideNoEffect;

    // With no transition to wait for, the "done" event comes before the other.
    Signal<> onShow;
    Signal<> onHide;
    Signal<> onShowDone;
    Signal<> onHideDone;
    // The argument is true when `Show` or `Hide` is the cause.
    Signal<bool> onHaveFocus;
    Signal<bool> onLostFocus;

    // Buttons that answer once for each showing.
    std::vector<Ref<Button>> listButtonHideOnClick;
    std::vector<Ref<Button>> listButtonDisableOnClick;

    bool IsShow() const { return m_IsShow; }
    bool IsHide() const { return !m_IsShow; }
    bool IsFocus() const { return m_IsFocus; }
    // How many screens were on show when this one joined them. The highest has the focus.
    int ShowOrder() const { return m_ShowOrder; }
    void SetShowOrder(int order) { m_ShowOrder = order; }
    virtual bool IS_PAUSE_GAME() const { return true; }

    // Registers in `Pool` under the run-time class.
    virtual void LocateScreen();

    // Neither does anything when the screen is in that state already.
    virtual void Show();
    virtual void Hide();
    // With no transition. The events fire even when nothing changes.
    void SetActive(bool isActive) override;
    using ScreenBehaviour::SetActive;

    virtual void LostFocus();
    virtual void HaveFocus();

    void SetEvent(const Ref<Button>& button, std::function<void()> action) override;
    using ScreenBehaviour::SetEvent;
    void AddButtonHideOnClick(Button& button, std::function<void()> action);
    void AddButtonDisableOnClick(Button& button, std::function<void()> action);

    void TestShow() { Show(); }
    void TestHide() { Hide(); }

protected:
    // Each switches the object, at its start or at its end, and fires the "done" event at its end.
    virtual void PlayShowTransition();
    virtual void PlayHideTransition();
    // Stops a hide that is under way, which would otherwise switch a shown screen off, and undoes what it has done.
    virtual void CancelHideTransition();

private:
    void SetShown(bool isShown);
    void ResetResponseButtons();

    bool m_IsShow = false;
    bool m_IsFocus = false;
    int m_ShowOrder = 0;
};

} // namespace Vexlo
