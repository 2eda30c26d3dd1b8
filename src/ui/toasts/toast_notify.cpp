/*
 * Plays the notice from a single Show call: it is put back at its origin, fades in, rises and
 * grows, then hides itself. The accessors look up the parts that the tweens and SetContent work
 * on. SetContent returns the toast so that Show can be chained to it.
 */
#include "ui/toasts/toast_notify.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/text.h"
#include "engine/tween/tween.h"

namespace Vexlo
{

namespace
{

constexpr float kFadeTime = 0.5f;
constexpr float kLifeTime = 1.2f;
constexpr float kRise = 192.f; // canvas units
constexpr float kEndScale = 1.1f;

} // namespace

RectTransform& ToastNotify::RectTrans()
{
    return *Ref(SingleGet<RectTransform>());
}

CanvasGroup& ToastNotify::CanvasGr()
{
    return *Ref(SingleGet<CanvasGroup>());
}

Text& ToastNotify::TxtContent()
{
    return *Ref(SingleGetChild<Text>(Search::IncludeInactive));
}

ToastNotify& ToastNotify::SetContent(std::string_view content)
{
    TxtContent().SetText(content);
    return *this;
}

void ToastNotify::ShowAdsNotReady()
{
    SetContent("The ads is not ready").Show();
}

void ToastNotify::Show()
{
    if (IsShowing())
        return;
    BaseToast::Show();
    object().SetLocalPosition(Vec3(0.f));

    // The three tweens start together; fade and rise end after 0.5 s but the scaling lasts 1.2 s,
    // so Hide runs at 1.2 s.
    Sequence(this)
        .Append(Tween::Fade(CanvasGr(), 1.f, kFadeTime).From(0.f).SetEase(Ease::InOutQuad))
        .Join(Tween::MoveY(RectTrans(), kRise, kFadeTime).SetEase(Ease::InOutQuad))
        .Join(Tween::Scale(RectTrans(), kEndScale, kLifeTime).From(1.f).SetEase(Ease::OutQuad))
        .OnComplete([this] { Hide(); });
}

} // namespace Vexlo
