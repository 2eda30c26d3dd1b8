/*
 * Assembles the player's hole from colliders, canvases and graphics, and works out the area it
 * shows. BuildHole sets the collision layers, makes the hole with its controller and a separate
 * movement body, and then passes the hole through AddColliders, AddCanvases and AddLook, which
 * fill in its references. Parts placed under the hole are measured in shares of its diameter, so
 * they grow with its scale.
 */
#include "gameplay/hole/hole_layout.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "gameplay/effects/hole_effects.h"
#include "gameplay/hole/game_layers.h"
#include "gameplay/hole/hole.h"
#include "gameplay/hole/hole_controller.h"
#include "gameplay/hole/hole_look.h"
#include "gameplay/hole/hole_magnet.h"
#include "gameplay/hole/hole_transformer.h"
#include "gameplay/hole/hole_triggers.h"
#include "gameplay/hole/hole_xp_bar.h"

namespace Vexlo
{
namespace
{

// These lengths are shares of the hole's diameter.
constexpr float kOpeningRadius = kHoleOpeningRadius;
constexpr float kShaftDepth = 3.f;
constexpr float kRimHeight = 0.4f;      // lower, and what drops from a tower would land on the ground first
constexpr float kValidatorDepth = 0.8f; // higher, and the tip of something too big would count as swallowed
constexpr float kMagnetRadius = 1.3f;   // wider, and growth feeds on itself until one use clears a level
constexpr float kMagnetEffectRadius = 1.65f;
constexpr float kMagnetHeight = 4.f;

constexpr float kCanvasUnitsAcross = 200.f; // canvas units to the hole's diameter
constexpr float kTextLean = 50.f;           // degrees back from upright, to face the camera

// A trigger cylinder about the hole's axis. Its object is at its top.
template <class Listener>
Listener& AddSensor(SceneObject& hole, std::string name, float radius, float top)
{
    // The cylinder runs from its top down to the foot of the shaft: for the rim 0.4 + 3 = 3.4,
    // centred 1.7 below the object. A negative top starts it underground, as for the validator,
    // which spans 0.8 to 3 below.
    const float height = top + kShaftDepth;
    SceneObject& sensor = hole.CreateChild(std::move(name));
    sensor.SetLayer(GameLayers::HoleSensor());
    sensor.SetLocalPosition(kUp * top);
    sensor.Add<Collider>(CollisionShape::Cylinder(radius, height, -kUp * (height / 2)), Collider::Kind::Trigger);
    return sensor.Add<Listener>();
}

void AddColliders(Hole& hole)
{
    SceneObject& well = hole.object().CreateChild("well");
    well.SetLayer(GameLayers::HoleWell());
    well.Add<Collider>(CollisionShape::Well(kOpeningRadius, kShaftDepth));

    AddSensor<HoleTrigger>(hole.object(), "rim", kOpeningRadius, kRimHeight);
    // Wider than the shaft, so that nothing slips past it along the wall.
    AddSensor<HoleValidator>(hole.object(), "validator", 2 * kOpeningRadius, -kValidatorDepth);
    hole.holeMagnet = AddSensor<HoleMagnet>(hole.object(), "holeMagnet", kMagnetRadius, kMagnetHeight);
    // Off until StartMagnetHelper switches it on.
    hole.holeMagnet->object().SetActive(false);
}

HoleTransformer& BuildTransformer(SceneObject& parent)
{
    // A sibling of the hole, not a child: the hole follows this body, and a child would be carried
    // along by its own follower.
    SceneObject& object = parent.CreateChild("transformer");
    object.SetLayer(GameLayers::HoleBody());
    // Without friction it slides along a wall it is pushed against.
    object.Add<Collider>(CollisionShape::Sphere(kHoleBodyRadius)).SetFriction(0.f);

    auto& transformer = object.Add<HoleTransformer>();
    transformer.rb = object.Add<RigidBody>();
    // The ground does not meet this layer, so without these two settings nothing would keep the
    // body at its height.
    transformer.rb->SetUseGravity(false);
    transformer.rb->SetConstraints({.freezeHeight = true, .freezeRotation = true});
    return transformer;
}

SceneObject& AddCanvas(SceneObject& parent, std::string name, const Vec3& position, float lean)
{
    SceneObject& canvas = parent.CreateChild(std::move(name));
    canvas.Add<Canvas>(Canvas::Mode::WorldSpace);
    canvas.SetLocalPosition(position);
    canvas.SetLocalEulerAngles({lean, 0.f, 0.f});
    // On a canvas 200 units make one diameter, so the 150 wide bar covers 0.75 of the hole.
    canvas.SetLocalScale(1.f / kCanvasUnitsAcross);
    return canvas;
}

template <class Element, class Content>
Element& AddElement(SceneObject& parent, std::string name, Content content, const Vec2& position, const Vec2& size)
{
    Element& element = parent.CreateChild(std::move(name)).template Add<Element>(content);
    // Labels take no touches, which then reach what lies behind.
    element.raycastTarget = false;
    element.rectTransform().SetSize(size);
    element.rectTransform().SetAnchoredPosition(position);
    return element;
}

// It lies on the ground and turns about the middle of the hole.
SceneObject& AddArrow(SceneObject& canvases)
{
    SceneObject& direction = AddCanvas(canvases, "groundCanvas", Vec3(0.f), 90.f).CreateChild("direction");
    direction.Add<RectTransform>();
    // Set off from the middle, so turning the parent swings it round the hole: 152 units are 0.76
    // of the diameter, outside the opening's 0.5.
    AddElement<Image>(direction, "arrow", Sprite::Load("hole/arrow"), {0.f, 152.f}, {64.f, 48.f});
    direction.SetActive(false);
    return direction;
}

HoleXpBar& AddXpBar(SceneObject& canvas)
{
    constexpr float kSliceScale = 0.5f;
    Image& back = AddElement<Image>(canvas, "xpBar", Sprite::Load("kit/bar"), {0.f, -16.f}, {150.f, 28.f});
    // Smaller than the back by 8 units both ways, which leaves an edge of 4 around it.
    Image& fill = AddElement<Image>(back.object(), "mainImage", Sprite::Load("kit/fill_gold"), {}, {142.f, 20.f});
    back.sliceScale = fill.sliceScale = kSliceScale;
    fill.SetFillAmount(0.f);

    auto& bar = back.object().Add<HoleXpBar>();
    bar.canvasGroup = back.object().Add<CanvasGroup>();
    bar.mainImage = fill;
    bar.barContainer = back.rectTransform();
    bar.innerGlowContainer = fill.rectTransform();
    bar.minScale = 0.9f;
    // HoleShownBounds reserves room for the bar at this scale.
    bar.maxScale = 1.1f;
    return bar;
}

Text& AddLevelText(SceneObject& canvas)
{
    Text& text = AddElement<Text>(canvas, "txtLevel", "", {0.f, -58.f}, {200.f, 64.f});
    text.fontSize = 48.f;
    text.bold = true;
    text.outlineWidth = 0.1f;
    text.outlineColor = Color::Hex(0x14306b);
    return text;
}

// The bar and the level stand in front of the ring, where they hide nothing that falls.
void AddCanvases(Hole& hole)
{
    hole.holeCanvases = hole.object().CreateChild("holeCanvases");
    hole.holeController->direction = AddArrow(*hole.holeCanvases);
    SceneObject& labels = AddCanvas(*hole.holeCanvases, "labelCanvas", -kForward * 0.66f, kTextLean);
    hole.xpBar = AddXpBar(labels);
    hole.txtLevel = AddLevelText(labels);
}

void AddLook(Hole& hole)
{
    hole.holeGraphics = hole.object().CreateChild("holeGraphics");
    BuildHoleLook(*hole.holeGraphics);

    const auto add = [&](const Template& effect) { return Instantiate(effect, &hole.object()).Get<ParticleSystem>(); };
    hole.sizeUpVfx = add(HoleEffects::SizeUp());
    hole.magnetVfx = add(HoleEffects::Magnet());
    // Brings the effect from its radius of 1.65 to the trigger's 1.3, about 0.79 of its size.
    hole.magnetVfx->object().SetLocalScale(kMagnetRadius / kMagnetEffectRadius);
    hole.lightningVfx = add(HoleEffects::Lightning());
    // Kept as templates, since CollectABomb spawns them afresh; the effects above are children and
    // scale with the hole.
    hole.exploreVfx = HoleEffects::Explosion();
    hole.deathVfx = HoleEffects::Death();
}

// The corners of a canvas element, in the hole's units, when the element is at `scale`.
void IncludeElement(Bounds& bounds, const Hole& hole, const RectTransform& element, float scale)
{
    const Rect rect = element.rect();
    // TransformPoint applies the element's current scale, so that is divided out first. A bar now
    // at 0.9 and wanted at 1.1 gets a factor of about 1.22. The current scale must not be 0.
    const Vec2 fromSelf = Vec2(scale) / Vec2(element.object().localScale());
    for (const Vec2& corner : {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)})
        bounds.Include(
            hole.object().InverseTransformPoint(element.object().TransformPoint(Vec3(corner * fromSelf, 0.f))));
}

} // namespace

Bounds HoleShownBounds(const Hole& hole)
{
    // Flat at first; the leaning labels then add height. The arrow is not counted.
    Bounds shown{{-kHoleTrimOuter, 0.f, -kHoleTrimOuter}, {kHoleTrimOuter, 0.f, kHoleTrimOuter}};
    IncludeElement(shown, hole, hole.txtLevel->rectTransform(), 1.f);
    IncludeElement(shown, hole, hole.xpBar->object().Require<RectTransform>(), hole.xpBar->maxScale);
    return shown;
}

Hole& BuildHole(SceneObject& parent)
{
    GameLayers::SetUpCollisions();

    SceneObject& object = parent.CreateChild("playerHole");
    auto& hole = object.Add<Hole>();
    hole.m_settings = HoleConfig::Load();
    hole.holeController = object.Add<HoleController>();
    hole.holeController->transformer = BuildTransformer(parent);
    hole.holeController->rb = object.Add<RigidBody>();
    // Placed by its controller, so items that hit the well do not push the hole.
    hole.holeController->rb->SetKinematic(true);

    AddColliders(hole);
    // The arrow goes into the controller, which therefore has to exist by now.
    AddCanvases(hole);
    AddLook(hole);
    return hole;
}

} // namespace Vexlo
