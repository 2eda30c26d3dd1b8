/*
 * Gives screens and popups the parts they share. BarePopup sets up the shade, the main panel, the
 * timings and the lock on the controls; PopupFrame calls it and adds the frame, the ribbon and the
 * close button. FadeIn and AdLayouts stand on their own.
 */
#include "core/screens/base_popup.h"
#include "core/screens/effect_ui.h"
#include "core/screens/ui_config_remote_ra.h"
#include "ui/kit/kit.h"

namespace Vexlo::Kit
{

namespace
{

// A second tap must not buy, claim or leave a second time.
void LockWhileHidden(BasePopup& popup)
{
    CanvasGroup& group = popup.object().GetOrAdd<CanvasGroup>();
    popup.onShow.Add(&group, [&group] { group.interactable = true; });
    // Asks the popup instead of writing false, so the controls stay live if it still counts as
    // shown.
    popup.onHide.Add(&group, [&group, &popup] { group.interactable = popup.IsShow(); });
}

} // namespace

void FadeIn(ScreenUI& screen)
{
    // The effect fades a CanvasGroup, so one is made sure of first.
    screen.object().GetOrAdd<CanvasGroup>();
    screen.object().Add<EffectUI>(EffectUI::ActionType::SHOW, EffectUI::EffectType::GROUP_CANVAS_FADE).time = 0.2f;
}

Widget<Image> Shade(SceneObject& parent, std::string name, const Color& color)
{
    return Layer(parent, std::move(name)).With<Image>().Tint(color);
}

Widget<RectTransform> BarePopup(BasePopup& popup, Vec2 size)
{
    // Built before the panel, so that it lies behind it.
    popup.blackPanel = Shade(popup.object());
    auto panel = Box(popup.object(), "mainPanel", size);
    popup.mainPanel = panel;
    popup.easePopUp = Ease::OutBack;
    popup.popUpDuration = 0.3f;
    popup.easeDismiss = Ease::InBack;
    popup.dismissDuration = 0.2f;
    LockWhileHidden(popup);
    return panel;
}

void Frame(const Widget<RectTransform>& panel, std::string_view title, Tone ribbon)
{
    // Taps between the controls stop at the frame and do not reach the shade behind.
    Plate(panel, "frame", "panel", {}).Fill()->raycastTarget = true;
    // Reads the panel's width, so the panel needs its size by now: 880 gives a ribbon of 710.
    Ribbon(panel, title, panel->size().x - 170.f, ribbon).Top(0, 30);
}

Widget<RectTransform> PopupFrame(BasePopup& popup, std::string_view title, Vec2 size, Tone ribbon)
{
    auto panel = BarePopup(popup, size);
    Frame(panel, title, ribbon);
    popup.btnClose = CloseButton(panel).TopRight(30, 36);
    return panel;
}

UIConfigRemoteRA AdLayouts(Vec2 size, float adHeight, float y)
{
    return {.positionRA = {0.f, y},
            .sizeDeltaRA = size + Vec2(0.f, adHeight),
            .positionDefault = {0.f, y},
            .sizeDeltaDefault = size};
}

} // namespace Vexlo::Kit
