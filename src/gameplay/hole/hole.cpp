/*
 * Runs the player's hole: experience turns into levels, and levels into size, speed and camera
 * distance. A gain enters through SetXp; when it is enough, LevelUp calls SetLevel, which empties
 * the bar, and then SetXp again with the rest. Size computes the diameter from the level and the
 * helper's extra, so those fields must be changed before SetSize and RaiseCameraTarget are called.
 * The bomb shrinks the graphics and canvases but leaves the object's scale alone, and ResetSize
 * undoes it.
 */
#include "gameplay/hole/hole.h"

#include "core/config/game_config.h"
#include "core/events/event_dispatcher.h"
#include "core/helpers/ui_extension.h"
#include "core/player/counts.h"
#include "core/sound/sound_config.h"
#include "core/sound/sound_controller.h"
#include "core/sound/vibration_controller.h"
#include "engine/canvas/text.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object_pool.h"
#include "engine/tween/tween.h"
#include "gameplay/camera/update_camera_target.h"
#include "gameplay/config/game_play_config.h"
#include "gameplay/hole/hole_controller.h"
#include "gameplay/hole/hole_magnet.h"
#include "gameplay/hole/hole_xp_bar.h"
#include "gameplay/items/base_item.h"
#include "progression/pouch/magic_pouch_config.h"

namespace Vexlo
{
namespace
{

// Seconds.
constexpr float kGrowTime = 0.5f;
constexpr float kVanishDelay = 0.2f;
constexpr float kVanishTime = 0.5f;
constexpr float kBombSoundDelay = 0.3f;

} // namespace

void Hole::OnCreate()
{
    // Kept for ResetSize, which puts them back after a bomb has shrunk both to 0. The references
    // must be filled in before this runs.
    _defaultScaleCanvas = holeCanvases->localScale();
    _defaultScaleGraphic = holeGraphics->localScale();
    _baseSpeed = m_settings.BaseSpeed;
    EventDispatcher::RegisterListener(this, EventList::GamePlay::ON_BOOSTER_COLLECTED, &Hole::OnBoosterCollected);
}

float Hole::CalculateIndices(float base, int level, float bias)
{
    // Level 1 gets the bare base: base 2 and bias 0.5 give 2 at level 1 and 3.5 at level 4.
    return base + static_cast<float>(level - 1) * bias;
}

float Hole::Speed() const
{
    return CalculateIndices(_baseSpeed, m_Level, m_settings.SpeedIncreasePerLevel);
}

float Hole::Size() const
{
    return m_AdditionalSize + CalculateIndices(m_settings.BaseSize, m_Level, m_settings.SizeIncreasePerLevel);
}

std::string Hole::TweenIdScale() const
{
    return UIExtension::GetSuffixedTweenId(object(), "scale");
}

void Hole::AddXp(int xp)
{
    SetXp(SaturatingAdd(m_Xp, xp), true);
}

void Hole::SetXp(int xp, bool lerp)
{
    m_Xp = xp;
    const int required = m_settings.GetRequiredXp(m_Level);
    xpBar->SetAmount(static_cast<float>(xp) / static_cast<float>(required), lerp);
    // The rest is below the new level's requirement, so the nested SetXp finds no further level
    // and the recursion ends.
    if (const auto [levels, rest] = m_settings.Climb(m_Level, xp); levels > 0)
        LevelUp(rest, levels);
}

void Hole::LevelUp(int remaining, int count)
{
    // The order matters: SetLevel sets the experience to 0, so the rest has to be put back after
    // it.
    SetLevel(SaturatingAdd(m_Level, count), true);
    SetXp(remaining, true);
    soundController().PlaySound(config().soundConfig->levelUp);
    vibrationController().Vibrate(HapticKind::Selection);
}

void Hole::SetLevel(int level, bool lerpSize)
{
    object().SetActive(true);
    txtLevel->SetText(fmt::format("Lv.{0}", level));
    // Size, the camera distance and the required experience all read this field, so it is set
    // before them.
    m_Level = level;
    SetSize(Size(), lerpSize);
    RaiseCameraTarget();
    SetXp(0, false);
}

void Hole::SetSize(float target, bool lerp)
{
    // A growth still running would go on overwriting the new scale.
    Tween::Kill(TweenIdScale());
    if (lerp)
    {
        sizeUpVfx->Play();
        Tween::Scale(object(), target, kGrowTime).SetEase(Ease::OutBack).Id(TweenIdScale());
    }
    else
    {
        object().SetLocalScale(target);
    }
    // The movement body takes the final size at once, even while the visible hole is still easing
    // towards it.
    holeController->SetScale(target);
}

// The camera stands back by a step for each step of size, whether that comes from levels or from the helper.
void Hole::RaiseCameraTarget()
{
    // An extra of 1 with 0.5 per level counts as 2 steps; at level 3 the camera then stands 4
    // steps back.
    const float helperSteps = m_IsScalingUp ? m_AdditionalSize / m_settings.SizeIncreasePerLevel : 0.f;
    const float steps = helperSteps + static_cast<float>(m_Level - 1);
    const float distance = m_settings.BaseCameraDistance + steps * m_settings.CameraDistanceIncreasePerLevel;
    EventDispatcher::RaiseEvent(EventList::GamePlay::UPDATE_CAMERA_TARGET, UpdateCameraTarget{object(), distance});
}

void Hole::StartScaleByHelper()
{
    m_IsScalingUp = true;
    m_AdditionalSize = config().gamePlayConfig->scaleUpHelperAdditionalSize;
    SetSize(Size(), true);
    RaiseCameraTarget();
}

void Hole::StopScaleByHelper()
{
    if (m_AdditionalSize <= 0.f)
        return;
    m_IsScalingUp = false;
    m_AdditionalSize = 0.f;
    SetSize(Size(), true);
    RaiseCameraTarget();
}

void Hole::StartMagnetHelper()
{
    holeMagnet->object().SetActive(true);
    magnetVfx->Play();
}

void Hole::StopMagnetHelper()
{
    holeMagnet->object().SetActive(false);
    magnetVfx->Stop();
}

void Hole::CollectABomb()
{
    PlayOnTheSpot(exploreVfx);
    PlayOnTheSpot(deathVfx);
    m_Vanishing.Kill();
    // Shrinking runs from 0.2 to 0.7 seconds, and the sound comes at 0.3, counted from the start
    // of the sequence.
    m_Vanishing =
        Sequence(this)
            .AppendInterval(kVanishDelay)
            .Append(Tween::Scale(holeGraphics, 0.f, kVanishTime).SetEase(Ease::InBack))
            .Join(Tween::Scale(holeCanvases, 0.f, kVanishTime).SetEase(Ease::InBack))
            .InsertCallback(kBombSoundDelay, [] { soundController().PlaySound(config().soundConfig->bombLose); });
}

void Hole::PlayOnTheSpot(const Template& effect) const
{
    // Spawned without a parent, it stays where the bomb went off and needs the hole's size set by
    // hand.
    SceneObject& spawned = ObjectPool::Spawn(effect, nullptr, object().position());
    spawned.SetLocalScale(Size());
    spawned.Require<ParticleSystem>().Play();
}

void Hole::OnBoosterCollected(const MagicPouchBooster& booster)
{
    if (booster.type == MagicPouchBoosterType::Lightning)
        lightningVfx->Play();
}

void Hole::Reset()
{
    sizeUpVfx->Stop();
    holeMagnet->object().SetActive(false);
    m_Level = 1;
    ResetSize();
    SetLevel(1, false);
}

void Hole::ResetSize()
{
    const bool wasScalingUp = std::exchange(m_IsScalingUp, false);
    m_AdditionalSize = 0.f;
    SetSize(Size(), false);
    // The helper's own end, which would bring the camera back, now finds nothing to undo.
    if (wasScalingUp)
        RaiseCameraTarget();
    // Stopped before the scales are restored, or the tween would shrink them again.
    m_Vanishing.Kill();
    holeGraphics->SetLocalScale(_defaultScaleGraphic);
    holeCanvases->SetLocalScale(_defaultScaleCanvas);
}

void Hole::SetPosition(const Vec3& position)
{
    holeController->SetPosition(position);
}

void Hole::ShowLevelText()
{
    txtLevel->object().SetActive(true);
}

void Hole::HideLevelText()
{
    txtLevel->object().SetActive(false);
}

void Hole::SetActive(bool isActive)
{
    holeController->SetEnabled(isActive);
}

void Hole::TurnOffAllVfx()
{
    sizeUpVfx->Stop();
}

void Hole::PushItemToTrackingList(BaseItem& item)
{
    // Removing first keeps an item listed once; pushing it again moves it to the end.
    RemoveItemFromTrackingList(item);
    m_CollectableItems.push_back(item);
}

void Hole::RemoveItemFromTrackingList(BaseItem& item)
{
    std::erase(m_CollectableItems, &item);
}

} // namespace Vexlo
