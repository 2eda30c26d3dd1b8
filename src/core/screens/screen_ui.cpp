/*
 * Moves a screen between shown and hidden, and tells its subclasses through hooks. `LocateScreen`
 * files the screen in the pool and takes the starting state from the object. `Show` and `Hide`
 * ignore a repeated request and play a transition, while `SetActive` switches at once and runs its
 * hooks each time. All three update the flags through `SetShown` before any hook runs.
 */
#include "core/screens/screen_ui.h"

#include "core/screens/effect_ui.h"

namespace Vexlo
{
namespace
{

std::function<void()> HidingFirst(Button& button, std::function<void()> action)
{
    // The button is held by reference, so it must outlive the listener.
    return [&button, action] {
        button.object().SetActive(false);
        if (action)
            action();
    };
}

std::function<void()> DisablingFirst(Button& button, std::function<void()> action)
{
    return [&button, action] {
        button.SetInteractable(false);
        if (action)
            action();
    };
}

} // namespace

void ScreenUI::LocateScreen()
{
    Pool::SetAsOwnType(*this);
    // A screen that starts switched on counts as shown, so `Show` does nothing until it has been
    // hidden.
    m_IsShow = object().activeSelf();
}

void ScreenUI::Show()
{
    if (m_IsShow)
        return;
    // As the flags change first, a `Hide` called from one of the hooks below takes effect.
    SetShown(true);
    ResetResponseButtons();
    PlayShowTransition();
    onShow();
    onHaveFocus(true);
}

void ScreenUI::Hide()
{
    if (!m_IsShow)
        return;
    SetShown(false);
    PlayHideTransition();
    onHide();
    onLostFocus(true);
}

void ScreenUI::SetActive(bool isActive)
{
    SetShown(isActive);
    object().SetActive(isActive);
    if (isActive)
    {
        onShowDone();
        onShow();
        onHaveFocus(false);
    }
    else
    {
        onHideDone();
        onHide();
        onLostFocus(false);
    }
}

void ScreenUI::LostFocus()
{
    // Reports only a real change, so losing focus twice calls the hook once.
    if (std::exchange(m_IsFocus, false))
        onLostFocus(false);
}

void ScreenUI::HaveFocus()
{
    if (!std::exchange(m_IsFocus, true))
        onHaveFocus(false);
}

void ScreenUI::SetEvent(const Ref<Button>& button, std::function<void()> action)
{
    if (!button)
        return;
    // The base method clears the button's listeners, including those from the two add methods, so
    // the click response is wrapped around the new action again. For a button on both lists, the
    // hiding runs first, then the disabling, then the action.
    if (std::ranges::count(listButtonDisableOnClick, button) > 0)
        action = DisablingFirst(*button, std::move(action));
    if (std::ranges::count(listButtonHideOnClick, button) > 0)
        action = HidingFirst(*button, std::move(action));
    ScreenBehaviour::SetEvent(button, std::move(action));
}

void ScreenUI::AddButtonHideOnClick(Button& button, std::function<void()> action)
{
    listButtonHideOnClick.emplace_back(button);
    button.onClick.Add(this, HidingFirst(button, std::move(action)));
}

void ScreenUI::AddButtonDisableOnClick(Button& button, std::function<void()> action)
{
    listButtonDisableOnClick.emplace_back(button);
    button.onClick.Add(this, DisablingFirst(button, std::move(action)));
}

void ScreenUI::PlayShowTransition()
{
    EffectUI::DoShowHide(object(), true, [self = Ref(this)](bool) { self->onShowDone(); });
}

void ScreenUI::PlayHideTransition()
{
    EffectUI::DoShowHide(object(), false, [self = Ref(this)](bool) { self->onHideDone(); });
}

void ScreenUI::CancelHideTransition()
{
    EffectUI::CancelHide(object());
}

void ScreenUI::SetShown(bool isShown)
{
    // A hide still under way has to be stopped and undone first, or it would switch the screen off
    // after it was shown.
    if (isShown)
        CancelHideTransition();
    m_IsFocus = m_IsShow = isShown;
}

void ScreenUI::ResetResponseButtons()
{
    // Undoes what a click did during the last showing, so these buttons answer again.
    for (const Ref<Button>& button : listButtonHideOnClick)
        button->object().SetActive(true);
    for (const Ref<Button>& button : listButtonDisableOnClick)
        button->SetInteractable(true);
}

} // namespace Vexlo
