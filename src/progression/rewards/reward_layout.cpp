/*
 * Builds the shared look of reward screens out of kit widgets. Some functions build their widgets
 * at once under a given parent, while the two that return a Template only store a recipe, which
 * runs for each object made from it. All sizes inside a recipe are fractions of the size asked
 * for, so one recipe serves small and large views.
 */
#include "progression/rewards/reward_layout.h"

#include "core/screens/base_popup.h"
#include "engine/canvas/canvas_particles.h"
#include "progression/rewards/enum_helper.h"
#include "progression/rewards/reward_prefab.h"
#include "ui/effects/celebration.h"

namespace Vexlo
{

std::string_view RewardArt(RewardTypes kind)
{
    // The names are literals, so the returned view stays valid for as long as the game runs. NoAds
    // falls to the default and gets an empty name.
    switch (kind)
    {
    case RewardTypes::Gold:
        return "coin_pile";
    case RewardTypes::InfiniteLife:
        return "heart_infinite";
    case RewardTypes::ScaleUp:
        return "scale_up";
    case RewardTypes::Magnet:
        return "magnet";
    case RewardTypes::Compass:
        return "compass";
    case RewardTypes::FrozenTime:
        return "frozen_time";
    case RewardTypes::BonusTime:
        return "bonus_time";
    case RewardTypes::BonusExp:
        return "bonus_exp";
    default:
        return {};
    }
}

Template RewardViewTemplate(RewardId id, float size)
{
    const std::string_view art = RewardArt(EnumHelper::KindOf(id));
    return {"RewardPrefab", [=](SceneObject& object) {
                auto view = Kit::Adopt(object, Vec2(size)).With<RewardPrefab>();
                // At a size of 220 the icon is 189.2 across and sits 15.4 off the centre, which
                // leaves room for the number at the bottom.
                view->icon = Kit::Icon(view, art, size * 0.86f).At(0, size * 0.07f);
                view->txtNumber = Kit::Label(view, "txtNumber", "", Kit::kNumber.Sized(size * 0.29f))
                                      .Size(size * 1.05f, size * 0.4f)
                                      .Bottom(0, size * 0.08f);
            }};
}

Kit::Widget<RectTransform> RewardStage(BasePopup& popup, Vec2 size)
{
    auto panel = Kit::BarePopup(popup, size);
    popup.blackPanel->Require<Image>().SetColor(kStageShade);
    return panel;
}

Kit::Widget<RectTransform> RewardLight(SceneObject& parent)
{
    auto light = Kit::Box(parent, "light");
    Kit::Plate(light, "glow", "glow", {900, 900}).Tint(Kit::kAmber.WithAlpha(0.5f));
    Kit::Rays(light, 1400, Kit::kAmber);
    Kit::Twinkles(light, {900, 900});
    Kit::Box(light, "confetti").With<CanvasParticles>(Celebration::ConfettiBurst())->playOnEnable = true;
    return light;
}

Kit::Widget<Text> BarCount(const Kit::Widget<Image>& bar, std::string name)
{
    // The height is read once, so the bar needs its final size before this call. A bar 50 high
    // gets text of size 30 and insets of 15. The label starts empty and the caller fills it.
    const float height = bar.rect().size().y;
    return Kit::Label(bar, std::move(name), "", Kit::kNumber.Sized(height * 0.6f))
        .Fill(height * 0.3f, 0, height * 0.3f, 0);
}

Template FlyerTemplate(Sprite sprite, float size)
{
    return {"flyer", [=](SceneObject& object) {
                auto picture = Kit::Adopt(object, Vec2(size)).With<Image>(sprite);
                picture->preserveAspect = true;
                // A picture in flight must not catch the taps meant for the widgets beneath it.
                picture->raycastTarget = false;
            }};
}

} // namespace Vexlo
