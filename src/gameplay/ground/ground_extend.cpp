/*
 * Lays one themed plate under the items of a level. When a level has loaded, the event's items are
 * measured by their renderers, the theme's plate is shown alone, and it is centered under their
 * common box and stretched to it with a margin.
 */
#include "gameplay/ground/ground_extend.h"

#include "core/config/game.h"
#include "core/events/event_dispatcher.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/items/base_item.h"
#include "gameplay/level/event_level_load.h"

namespace Vexlo
{
namespace
{

constexpr float kTopInset = 0.15f; // world units by which the top is narrower than the plate

// The list must not be empty. Starting from the first box, not from a blank one, keeps the world's
// origin out of the result.
template <class List, class BoundsOf>
Bounds Enclose(const List& list, BoundsOf boundsOf)
{
    Bounds all = boundsOf(*list.front());
    for (size_t i = 1; i < list.size(); ++i)
        all.Include(boundsOf(*list[i]));
    return all;
}

// The top is taken off meanwhile, so that its inset is the same at any size.
void Stretch(SceneObject& plate, const Vec3& size)
{
    const Ref<SceneObject> top = plate.FindChild(GroundExtend::kTopName);
    top->SetParent(nullptr);
    plate.SetLocalScale({size.x, plate.localScale().y, size.z});
    // A plate 20 wide gets a top of 19.85, which leaves 0.075 free on either side.
    top->SetLocalScale({size.x - kTopInset, top->localScale().y, size.z - kTopInset});
    top->SetParent(&plate);
    // Centers the top on the plate again, which has moved and changed size, and keeps only its
    // height.
    top->SetLocalPosition(kUp * top->localPosition().y);
}

} // namespace

void GroundExtend::OnCreate()
{
    Pool::Set(this);
    HidePlates();
    EventDispatcher::RegisterListener(this, EventList::GamePlay::ON_LEVEL_LOADED, &GroundExtend::ResizeLevelGround);
}

void GroundExtend::ResizeLevelGround(const EventLevelLoad& level)
{
    if (!game().isUsingGroundExtend)
        HidePlates();
    else if (level.items.empty())
        Log::Warning("No objects provided to calculate bounds!");
    else
        UpdateSizeForCurrentPlatForm(level.themeId, level.items);
}

void GroundExtend::UpdateSizeForCurrentPlatForm(const std::string& themeId, const Items& objectsToInclude)
{
    SceneObject& plate = ShowPlate(themeId);
    const Bounds box = CalculateBounds(objectsToInclude);
    plate.SetPosition({box.center().x, posY, box.center().z});
    // Items spanning 10 by 6 get a plate of 18 by 14, four units spare on each side. The height of
    // the box is not used.
    Stretch(plate, box.size() + increaseSize);
}

// Goes straight to the resizing, so it works even when `isUsingGroundExtend` is off.
void GroundExtend::CheatSetGroundForItemDebug()
{
    const std::vector<BaseItem*> items = itemHolder->GetAllInChildren<BaseItem>();
    UpdateSizeForCurrentPlatForm("Grass", {items.begin(), items.end()});
}

Bounds GroundExtend::CalculateBounds(const Items& objects)
{
    if (objects.empty())
        return {};
    return Enclose(objects, [](const BaseItem& item) { return GetRendererBounds(item.object()); });
}

Bounds GroundExtend::GetRendererBounds(const SceneObject& object)
{
    const std::vector<MeshRenderer*> renderers = object.GetAllInChildren<MeshRenderer>();
    if (!renderers.empty())
        return Enclose(renderers, std::mem_fn(&MeshRenderer::bounds));
    Log::Warning("No renderer found on object: {}", object.name());
    // A box without extent at the object's position, so that an item with nothing to draw still
    // counts towards the area.
    return {object.position(), object.position()};
}

SceneObject& GroundExtend::GetGroundObject(const ThemeGroundConfig& entry)
{
    entry.ground->SetActive(true);
    return *entry.ground;
}

void GroundExtend::HidePlates()
{
    for (const ThemeGroundConfig& entry : grounds)
        entry.ground->SetActive(false);
}

SceneObject& GroundExtend::ShowPlate(const std::string& themeId)
{
    // Takes away the plate of the theme before, so that two themes never show together.
    HidePlates();
    SceneObject* chosen = nullptr;
    for (const ThemeGroundConfig& entry : grounds)
        if (entry.themeId == themeId)
            chosen = &GetGroundObject(entry);
    if (chosen)
        return *chosen;
    Log::Error("No platform assigned! {} => Fallback to default", themeId);
    // At least one plate must be configured, as `at` throws on an empty list.
    return GetGroundObject(grounds.at(0));
}

} // namespace Vexlo
