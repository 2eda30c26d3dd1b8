/*
 * Describes how the view of one reward is put together, starting from its `RewardId`. The id picks
 * the picture's name, and the recipe places that picture above a number that stays empty until
 * LoadData fills it.
 */
#include "progression/rewards/reward_prefab.h"
#include "ui/kit/kit.h"

namespace Vexlo
{

std::string_view RewardArt(RewardId id)
{
    switch (id)
    {
    case RewardId::Live:
        return "heart_infinite";
    case RewardId::Gold:
        return "coin_pile";
    case RewardId::LightningBooster:
        return "bonus_exp";
    case RewardId::TimerBooster:
        return "bonus_time";
    case RewardId::HelperExpand:
        return "scale_up";
    case RewardId::HelperMagnet:
        return "magnet";
    case RewardId::HelperCompass:
        return "compass";
    case RewardId::HelperFreeze:
        return "frozen_time";
    // None ends up here and gets an empty name.
    default:
        return {};
    }
}

Template RewardViewTemplate(RewardId id, float size)
{
    // Id and size are captured by value, because the recipe runs after this call has returned.
    return {"RewardPrefab", [=](SceneObject& object) {
                auto view = Kit::Adopt(object, Vec2(size)).With<RewardPrefab>();
                view->icon = Kit::Icon(view, RewardArt(id), size * 0.86f).At(0, size * 0.07f);
                view->txtNumber = Kit::Label(view, "txtNumber", "", Kit::kNumber.Sized(size * 0.29f))
                                      .Size(size * 1.05f, size * 0.4f)
                                      .Bottom(0, size * 0.08f);
            }};
}

} // namespace Vexlo
