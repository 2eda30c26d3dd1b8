/*
 * Throws a booster pickup into the level and, once it is swallowed, announces the matching pouch
 * entry. Init clears what an earlier use left behind, and MoveToPos runs the throw as a tween that
 * ends by handing the body to physics. Collection then goes through BaseItem first and
 * RaiseBooster second.
 */
#include "gameplay/items/base_booster_item.h"

#include "core/config/game_config.h"
#include "core/events/event_dispatcher.h"
#include "core/helpers/ui_extension.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/layers.h"
#include "engine/tween/tween.h"
#include "platform/random.h"
#include "progression/pouch/magic_pouch_config.h"

namespace Vexlo
{
namespace
{

constexpr float kThrowTime = 0.75f; // seconds
constexpr float kLowestThrow = 4.f; // units above the straight way
constexpr float kHighestThrow = 7.f;

float AnyAngle()
{
    return Platform::Random::Range(-360.f, 360.f);
}

} // namespace

void BaseBoosterItem::Init()
{
    SetLayer(Layers::kDefault);
    ChangeState(State::None);
    _isCollected = false;
    EnableListedColliders();
}

void BaseBoosterItem::MoveToPos(const Vec3& position)
{
    // Two throws must not pull on the same object, so a running one ends first.
    Tween::Kill(TWEEN_ANIM_MOVE());
    const float jumpPower = Platform::Random::Range(kLowestThrow, kHighestThrow);
    // The random start turns to zero during the throw, so the pickup lands upright however it set
    // off.
    object().SetEulerAngles({AnyAngle(), AnyAngle(), AnyAngle()});

    Sequence(this)
        .Append(Tween::Jump(object(), position, jumpPower, 1, kThrowTime).SetEase(Ease::OutQuad))
        .Join(Tween::Rotate(object(), Vec3(0.f), kThrowTime))
        .Id(TWEEN_ANIM_MOVE())
        .OnComplete([this] { Rb().SetKinematic(false); });
}

std::string BaseBoosterItem::TWEEN_ANIM_MOVE() const
{
    return UIExtension::GetTweenId(object(), "TWEEN_ANIM_MOVE");
}

void BaseBoosterItem::OnDisable()
{
    BaseItem::OnDisable();
    Tween::Kill(TWEEN_ANIM_MOVE());
}

void BaseBoosterItem::RaiseBooster(MagicPouchBoosterType type)
{
    const std::vector<MagicPouchBooster>& boosters = config().magicPouchConfig->boosters;
    // Takes the first entry of the type; without one, no event is raised.
    if (const auto booster = std::ranges::find(boosters, type, &MagicPouchBooster::type); booster != boosters.end())
        EventDispatcher::RaiseEvent(EventList::GamePlay::ON_BOOSTER_COLLECTED, *booster);
}

void ChronoItem::OnCollected(const Vec3& position)
{
    // Throws for an item without a definition, and then the effect is not applied.
    BaseItem::OnCollected(position);
    ApplyEffect();
}

void ChronoItem::ApplyEffect()
{
    RaiseBooster(MagicPouchBoosterType::Chrono);
}

void LightningItem::OnCollected(const Vec3& position)
{
    BaseItem::OnCollected(position);
    ApplyEffect();
}

void LightningItem::ApplyEffect()
{
    RaiseBooster(MagicPouchBoosterType::Lightning);
}

} // namespace Vexlo
