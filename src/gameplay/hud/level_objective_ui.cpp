/*
 * Shows one objective's icon and number, and animates the card when the number changes. LoadData
 * fills the slot, and SetNumber then plays either a short punch or the finishing animation, which
 * ends by switching the slot off. All animations share one id and work on the pivot, so each first
 * stops the one before it. Reset has to come before a slot is used again, because the finishing
 * animation leaves the card shrunk, turned and ticked.
 */
#include "gameplay/hud/level_objective_ui.h"

#include "core/config/game.h"
#include "core/config/game_config.h"
#include "core/helpers/ui_extension.h"
#include "core/text/parse.h"
#include "engine/canvas/canvas_particles.h"
#include "gameplay/hud/item_icon.h"
#include "gameplay/items/gameplay_item_prefab_config.h"
#include "gameplay/level/level_data.h"
#include "progression/rewards/progress_reward_helper.h"

namespace Vexlo
{
namespace
{

constexpr float kBeat = 0.35f; // Seconds; every animation of a slot is counted in these.
constexpr float kCountPunch = 0.25f;
constexpr float kDoneScale = 1.2f;
const Vec3 kDoneWiggle{0.f, 0.f, 25.f};
const Vec3 kDoneSpin{0.f, 900.f, 0.f};

// An unknown treasure looks like the first kind.
Sprite TreasureIcon(std::string_view itemId)
{
    using Kind = TreasureHunt::SpecialItemID;
    const Kind kind = ProgressRewardHelper::GetSpecialItemIdFromString(itemId);
    return ProgressRewardHelper::GetSpecialObjectSprite(kind == Kind::None ? Kind{} : kind);
}

} // namespace

Sprite LevelObjectiveUI::LoadSpriteIconFromId(std::string_view itemId)
{
    // Only the lookup uses the other id; the slot itself keeps "coin" as its itemId.
    const std::string_view id = itemId == "coin" ? "coin_small" : itemId;
    if (const auto definition = config().itemPrefabConfig->Find(id, game().itemVersion))
    {
        if (!definition->icon)
            Log::Error("{}", definition->id);
        return definition->icon;
    }
    // Treasures that have no definition of their own get their sprite from the hunt.
    return Contains(id, "SpecialItem") ? TreasureIcon(id) : Sprite();
}

void LevelObjectiveUI::Reset()
{
    StopAnimation();
    SetActive(imgCheckComplete, false);
    SetActive(txtNumber, true);
}

void LevelObjectiveUI::LoadData(const LevelObjective& levelObjective, bool isSpecial)
{
    m_IsSpecial = isSpecial;
    itemId = levelObjective.itemId;
    // A special slot counts up from 0, whatever number the objective carries.
    SetText(std::to_string(isSpecial ? 0 : levelObjective.number));
    ShowItemIcon(*imgIcon, LoadSpriteIconFromId(itemId), baseWidth);
    // Must follow ShowItemIcon, which gives the icon its size. The slot takes over the icon's
    // height and keeps its own width.
    RectTransform().SetSizeDelta({RectTransform().sizeDelta().x, GetIconSize().y});
}

void LevelObjectiveUI::SetNumber(int newNumber, bool isCompleted)
{
    effectCollect->Play();
    SetText(std::to_string(newNumber));
    if (isCompleted)
        PlayDoneAnimation();
    else
        DOCollectItemEffect();
}

void LevelObjectiveUI::PlayDoneAnimation()
{
    DOCollectedAllObjectsEffect();
    SetActive(txtNumber, false);
    SetActive(imgCheckComplete, true);
}

void LevelObjectiveUI::DOCollectItemEffect()
{
    // A punch that began on a card still swollen from the last one would not settle back at 1.
    StopAnimation();
    Sequence(this).Id(TweenId()).SetEase(Ease::OutQuad).Append(Tween::PunchScale(pivot, Vec3(kCountPunch), kBeat, 1));
}

void LevelObjectiveUI::DOCollectedAllObjectsEffect()
{
    StopAnimation();
    // Lasts five beats, 1.75 s: two for the wiggle, with the growth in the first of them, two for
    // the spin and one to shrink away. The spin is 900 degrees, two and a half turns, hence the
    // mode that allows more than one.
    Sequence(this)
        .Id(TweenId())
        .Append(Tween::Scale(pivot, kDoneScale, kBeat))
        .Join(Tween::PunchRotation(pivot, kDoneWiggle, 2.f * kBeat, 6, 0.85f))
        .Append(Tween::LocalRotate(pivot, kDoneSpin, 2.f * kBeat, RotateMode::Beyond360))
        .Append(Tween::Scale(pivot, 0.f, kBeat).SetEase(Ease::InQuad))
        .AppendCallback([this] { OnCompleteObjectiveUIAnim(); });
}

std::string LevelObjectiveUI::TweenId() const
{
    return UIExtension::GetTweenId(object(), "TWEEN_LEVEL_OBJECTIVE");
}

void LevelObjectiveUI::StopAnimation()
{
    // Killing a tween leaves the card as it was at that moment, so scale and rotation are put back
    // by hand.
    Tween::Kill(TweenId());
    pivot->SetLocalScale(1.f);
    pivot->SetLocalRotation(kNoRotation);
}

} // namespace Vexlo
