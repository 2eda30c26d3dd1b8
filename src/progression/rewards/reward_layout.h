#pragma once

#include "engine/scene/template.h"
#include "progression/rewards/reward.h"
#include "progression/rewards/reward_progress_model.h"
#include "ui/kit/kit.h"

// The pieces that the daily reward, the chests, the hunt and the pouch have in common to the eye.
namespace Vexlo
{

// Behind a reward that is presented: deep enough for light to show on.
inline constexpr Color kStageShade = Color::Hex(0x1B0F4A, 0.97f);

// The name of the reward's picture, for `Kit::Icon`. Empty for a kind that has none.
std::string_view RewardArt(RewardTypes kind);
// A `RewardPrefab` that is `size` across.
Template RewardViewTemplate(RewardId id, float size);

// The panel of a popup that presents rewards: no frame, and the stage's shade.
Kit::Widget<RectTransform> RewardStage(BasePopup& popup, Vec2 size);
// Rays and twinkles round a prize, and confetti whenever they come on.
Kit::Widget<RectTransform> RewardLight(SceneObject& parent);

// The "3/10" over a bar of the kit.
Kit::Widget<Text> BarCount(const Kit::Widget<Image>& bar, std::string name);
// One of the pictures that fly into a widget.
Template FlyerTemplate(Sprite sprite, float size);

} // namespace Vexlo
