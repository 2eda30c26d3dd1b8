/*
 * Plays the opening of a chest as one timed sequence: a wait, the shake, the swap to the open
 * picture with the rewards flying out, then the claim button. Holders for the rewards are kept
 * between showings and refilled. The tweens share one id, so that a new showing can cancel
 * whatever is left of the last one.
 */
#include "progression/rewards/popup_claim_rewards.h"

#include "core/helpers/ui_extension.h"
#include "engine/scene/object_pool.h"
#include "progression/rewards/group_reward.h"

namespace Vexlo
{

namespace
{

// Seconds.
constexpr float kWaitBeforeShake = 0.5f;
constexpr float kFlightTime = 0.5f;
// Longer than the flight, so the button appears after the rewards have arrived.
constexpr float kWaitBeforeClaim = 1.f;
constexpr float kBounceTime = 0.35f;

constexpr float kShakeDegrees = 20.f;
constexpr int kShakeVibrato = 100;
constexpr float kStartScale = 0.1f;
// The open chest starts wide and low and springs back to its own shape.
const Vec3 kSquashed{1.2f, 0.7f, 1.f};
// The same height as kRewardY in the chest layout; change both together.
const Vec2 kMultiplePlace{0.f, 249.f};

} // namespace

void PopupClaimRewards::OnCreate()
{
    RewardPopup::OnCreate();
    SetEvent(btnTabToClaim, [this] { Claim(); });
}

std::string PopupClaimRewards::TweenIdShow() const
{
    return UIExtension::GetTweenId(object(), "TweenIdShow_");
}

void PopupClaimRewards::Present()
{
    // The last showing may have been swept away in mid-shake.
    Tween::Kill(TweenIdShow());
    imgIconCloseChest->object().SetLocalRotation(kNoRotation);
    SetOpen(false);
    SetActive(btnTabToClaim, false);
    // Hides holders left from a larger set: after five rewards, a showing of two reuses just the
    // first two.
    for (const Ref<GroupReward>& holder : m_GroupRewards)
        holder->SetActive(false);

    Sequence(this)
        .Id(TweenIdShow())
        .AppendInterval(kWaitBeforeShake)
        .Append(Tween::ShakeRotation(imgIconCloseChest, delayVfx, kShakeDegrees, kShakeVibrato))
        .AppendCallback([this] { Open(); })
        .AppendInterval(kWaitBeforeClaim)
        .AppendCallback([this] { SetActive(btnTabToClaim, true); });
}

void PopupClaimRewards::SetOpen(bool isOpen)
{
    SetActive(imgIconCloseChest, !isOpen);
    SetActive(imgIconOpenChest, isOpen);
    SetActive(groupOpenLight, isOpen);
}

void PopupClaimRewards::Open()
{
    SetOpen(true);
    Tween::Scale(imgIconOpenChest, 1.f, kBounceTime).From(kSquashed).SetEase(Ease::OutBack).Id(TweenIdShow());

    // Two rewards fly separately to their places; five are loaded into the grid, which flies once
    // as a whole.
    const auto places = PlacesFor(m_RewardModels.size());
    for (size_t i = 0; i < m_RewardModels.size(); ++i)
    {
        SceneObject& holder = LoadHolder(i, (places.empty() ? groupMultipleRewards : groupRewardHolder)->object());
        if (!places.empty())
            GrowFromChest(holder, Tween::Move(holder, places[i]->position(), kFlightTime));
    }
    if (places.empty())
        GrowFromChest(groupMultipleRewards->object(),
                      Tween::AnchoredMove(groupMultipleRewards, kMultiplePlace, kFlightTime));
}

// None for a count that has no places of its own.
std::span<const Ref<SceneObject>> PopupClaimRewards::PlacesFor(size_t count) const
{
    if (count == 1)
        return {&onlyRewardRef, 1};
    if (count == twoRewardRef.size())
        return twoRewardRef;
    if (count == threeRewardRef.size())
        return threeRewardRef;
    return {};
}

SceneObject& PopupClaimRewards::LoadHolder(size_t index, SceneObject& parent)
{
    // Open goes through the indexes in order from 0, so adding one holder here is enough for the
    // next line to find it.
    if (index == m_GroupRewards.size())
        m_GroupRewards.emplace_back(ObjectPool::Spawn(groupRewardPrefab, &parent).Require<GroupReward>());
    m_GroupRewards[index]->LoadData(m_RewardModels[index], true);

    SceneObject& holder = m_GroupRewards[index]->object();
    // A reused holder may come from the other parent, perhaps with its growth cut short, so
    // parent, order and scale are set anew.
    holder.SetParent(&parent, false);
    holder.SetAsLastSibling();
    holder.SetLocalScale(1.f);
    holder.SetActive(true);
    return holder;
}

void PopupClaimRewards::GrowFromChest(SceneObject& piece, Tween move)
{
    piece.SetPosition(startRewardRef->position());
    piece.SetLocalScale(kStartScale);
    Sequence(this).Id(TweenIdShow()).Append(move).Join(Tween::Scale(piece, 1.f, kFlightTime).SetEase(Ease::OutBack));
}

} // namespace Vexlo
