/*
 * Builds the widgets of the objective bar: a layer for flying icons, a row of slots, and in each
 * slot a card with an icon, a number and a tick. The slots start switched off, and
 * GroupLevelObjectives switches on those that a level needs. Every slot in the row is built the
 * same way, apart from the card's art.
 */
#include "engine/canvas/canvas_particles.h"
#include "gameplay/hud/group_level_objectives.h"
#include "ui/kit/kit.h"

namespace Vexlo
{
namespace
{

const Vec2 kCardSize{148.f, 192.f};

ParticleSettings CollectSparks()
{
    return {.burst = 8,
            .duration = 0.1f,
            .radius = 30.f,
            .angle = {0.f, 180.f},
            .speed = {260.f, 420.f},
            .drag = 4.f,
            .lifetime = {0.35f, 0.55f},
            .size = {28.f, 46.f},
            .endSize = 0.4f,
            .colors = {kWhite, Kit::kYellow},
            .shape = ParticleShape::Sparkle};
}

LevelObjectiveUI& BuildSlot(SceneObject& bar, std::string name, std::string_view cardArt)
{
    auto slot = Kit::Box(bar, std::move(name), kCardSize).Off().With<LevelObjectiveUI>();
    auto card = Kit::Plate(slot, "pivot", cardArt, kCardSize);
    card->sliceScale = 0.8f;
    // Only the card is animated. The slot around it keeps its scale, so its neighbours stay put,
    // and the sparks, which hang from the slot, neither spin nor shrink.
    slot->pivot = card;
    slot->imgIcon = Kit::Icon(card, "", slot->baseWidth).Named("imgIcon").At(0, 30);
    slot->txtNumber = Kit::Label(card, "txtNumber", "0", Kit::kNumber.Sized(52.f)).Size(128, 60).At(0, -51);
    // Takes nearly the same place as the number, as only one of the two is shown at a time.
    slot->imgCheckComplete = Kit::Icon(card, "tick", 84).Named("imgCheckComplete").At(0, -44).Off();
    slot->effectCollect = Kit::Box(slot, "effectCollect").With<CanvasParticles>(CollectSparks());
    return *slot;
}

} // namespace

GroupLevelObjectives& BuildGroupLevelObjectives(SceneObject& parent, float down)
{
    auto group = Kit::Layer(parent, "groupLevelObjectives").With<GroupLevelObjectives>();
    // Behind the cards, or a stream of icons would hide the very count that it changes.
    group->vfxHolder = Kit::Layer(group, "vfxHolder");
    auto bar = Kit::Row(group, "holder", 16).Top(0, down);
    group->holder = bar;
    for (int i = 0; i < GroupLevelObjectives::kSlotCount; ++i)
        group->levelObjectiveUis.emplace_back(BuildSlot(bar, "levelObjectiveUI", "card_cream"));
    group->specialObjectiveUI = BuildSlot(bar, "specialObjectiveUI", "card_purple");
    return *group;
}

} // namespace Vexlo
