#include "gameplay/hud/xp_vfx.h"

#include "engine/loop/time.h"
#include "engine/scene/object_pool.h"
#include "engine/tween/tween.h"
#include "platform/random.h"
#include "ui/kit/kit.h"

namespace Vexlo
{
namespace
{

// Canvas units. The scatter keeps the texts of one heap apart.
const Vec2 kScatter{50.f, 20.f};
constexpr float kLeastRise = 150.f;
constexpr float kMostRise = 250.f;
// Seconds. Under a stream of items this is the time between two texts: shorter hides more of the hole.
constexpr float kGatherTime = 0.22f;
constexpr Color kXpColor = Kit::kYellow;
constexpr float kXpOutline = 0.16f; // a share of the font size

} // namespace

void XpVFX::Reset()
{
    SetActive(false);
    object().SetLocalScale(1.f);
    textUI->SetColor(defaultColor);
}

void XpVFX::Show(int xp)
{
    using Platform::Random::Range;
    SetXp(xp);
    m_ShowTime = Time::time();
    SetActive(true);
    object().SetLocalScale(1.f);

    const Vec2 start = rectTransform->anchoredPosition() + Vec2{Range(-1.f, 1.f), Range(-1.f, 1.f)} * kScatter;
    const Vec2 end = start + Vec2(0.f, Range(kLeastRise, kMostRise));
    rectTransform->SetAnchoredPosition(start);
    Sequence(this)
        .Append(Tween::AnchoredMove(*rectTransform, end, time).SetEase(easePosition))
        .Join(Tween::Tint(*textUI, targetColor, time).SetEase(easeColor))
        .AppendCallback([this] { ObjectPool::Recycle(object()); });
}

bool XpVFX::TryAdd(int xp)
{
    if (Time::time() - m_ShowTime > kGatherTime)
        return false;
    SetXp(m_Xp + xp);
    return true;
}

void XpVFX::SetXp(int xp)
{
    m_Xp = xp;
    textUI->SetText(fmt::format("+{}", xp));
}

Template XpVFXTemplate()
{
    return {"xpVFX", [](SceneObject& object) {
                auto vfx = Kit::Adopt(object, {}).With<XpVFX>();
                vfx->rectTransform = vfx;
                // The gold of the hole's bar in a heavy outline, which reads on snow and sand as on grass. The
                // outline fades faster than the face, so the fade waits for the end of the rise.
                vfx->textUI = Kit::Label(vfx, "textUI", "", Kit::kNumber.Sized(60.f).In(kXpColor));
                vfx->textUI->outlineWidth = kXpOutline;
                vfx->textUI->shadowOffset = {0.f, -kXpOutline};
                vfx->defaultColor = kXpColor;
                vfx->targetColor = Kit::kAmber.WithAlpha(0.f);
                vfx->easeColor = Ease::InQuint;
            }};
}

} // namespace Vexlo
