/*
 * Flies the pouch across the view as one timed sequence and raises the event that spawns the
 * pickups. The skin follows the saved streak, while the count handed on to the spawn comes with
 * the event that starts the show. Both a new flight and disabling go through `ResetAnim`, so a
 * flight never overlaps an earlier one.
 */
#include "progression/pouch/magic_pouch_anim.h"

#include "core/events/event_dispatcher.h"
#include "core/helpers/ui_extension.h"
#include "core/screens/ui_group.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "progression/pouch/magic_pouch_config.h"
#include "progression/pouch/magic_pouch_controller.h"

namespace Vexlo
{
namespace
{

constexpr float kStartDelay = 1.35f; // seconds, for the camera to come down to the hole

} // namespace

std::string MagicPouchAnim::TWEEN_ANIM_POUCH() const
{
    return UIExtension::GetTweenId(object(), "TWEEN_ANIM_POUCH");
}

std::string_view MagicPouchAnim::GetSkinNameByWinsStreakCount()
{
    return SkinFor(magicPouchController().WinStreakData().countLevelWin);
}

std::string_view MagicPouchAnim::SkinFor(int wins)
{
    if (wins > 2)
        return "red";
    return wins == 2 ? "purple" : "brown";
}

void MagicPouchAnim::OnCreate()
{
    // Taken before a flight has moved the pivot, as `ResetAnim` puts it back here.
    _startingPosition = pivotCarAnim->anchoredPosition();
    SetActive(pouchAnimHolder, false);
    EventDispatcher::RegisterListener(this, EventList::GamePlay::SHOW_ANIM_SPAWN_BOOSTER, &MagicPouchAnim::OnShowAnim);
}

void MagicPouchAnim::OnDisable()
{
    ResetAnim();
}

void MagicPouchAnim::OnShowAnim(int countWinStreak)
{
    UpdateSkinAnim();
    PlayAnimation(countWinStreak);
}

void MagicPouchAnim::UpdateSkinAnim()
{
    skeletonView->skeleton().SetSkin(GetSkinNameByWinsStreakCount());
}

void MagicPouchAnim::ResetAnim()
{
    // Killed first, or the running move would overwrite the position set below.
    Tween::Kill(TWEEN_ANIM_POUCH());
    if (pivotCarAnim)
        pivotCarAnim->SetAnchoredPosition(_startingPosition);
}

void MagicPouchAnim::PlayAnimation(int countWinStreak)
{
    ResetAnim();
    SetActive(pouchAnimHolder, true);
    const auto play = [this](const std::string& animation, bool loops) {
        return [this, animation, loops] { skeletonView->skeleton().Play(animation, loops); };
    };
    const auto flyTo = [this](float widths, float seconds) {
        // Measured from the left edge: 0.5 is the middle, and 1.5 is half a width beyond the right
        // edge. The width is read when the flight is built, not while it runs.
        return Tween::AnchoredMoveX(pivotCarAnim, widths * midView->size().x, seconds).SetEase(moveEase);
    };
    // The callbacks run after this method has returned, so they copy what they need. The world
    // position is worked out at the moment of the drop.
    const auto spawn = [=, this] { SpawnBooster(countWinStreak, ui().GetWorldPositionFromUI(*holderPosSpawnItems)); };

    // With the default durations the pouch reaches the middle at 1.85 s, opens at 2.0, drops the
    // pickups at 2.733, leaves at 2.883 and is hidden at 3.183.
    Sequence flight = Sequence(this).Id(TWEEN_ANIM_POUCH());
    flight.AppendInterval(kStartDelay).AppendCallback(play(move, true)).Append(flyTo(0.5f, moveDuration));
    flight.AppendCallback(play(stop, false)).AppendInterval(idleDuration);
    flight.AppendCallback(play(drop, false)).AppendInterval(openDuration);
    flight.AppendCallback(spawn).AppendInterval(idleDuration);
    flight.AppendCallback(play(moveNoItem, true)).Append(flyTo(1.5f, moveOutDuration));
    flight.OnComplete([this] { OnCompleteAnimation(); });
}

void MagicPouchAnim::SpawnBooster(int countWinstreak, const Vec3& posSpawnBooster)
{
    EventDispatcher::RaiseEvent(EventList::GamePlay::SPAWN_BOOSTER_ITEM,
                                SpawnBoosterEventData{countWinstreak, posSpawnBooster});
}

} // namespace Vexlo
