/*
 * Maintains the tree in which each object owns its components and children and points back to its
 * parent. Moves within the tree go through `Detach`, which gives up ownership but leaves
 * `m_Parent` for the caller to update. Activity is cached: a change is spread down the subtree
 * first, then the affected components synchronise their callbacks. Destruction is passed to
 * `SceneState`, which carries it out later.
 */
#include "engine/scene/scene_object.h"

#include "engine/base/type_name.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_state.h"
#include "platform/log.h"

namespace Engine
{

// Without a parent this is the root: active, with id 0 and no id drawn from the counter.
SceneObject::SceneObject(std::string name, SceneObject* parent)
    : m_IsActiveInHierarchy(!parent || parent->m_IsActiveInHierarchy),
      m_InstanceId(parent ? SceneState::Get().NextInstanceId() : 0), m_Parent(parent), m_Name(std::move(name))
{}

SceneObject::~SceneObject()
{
    // One at a time and the newest first, so that a destructor still finds what its component was built on.
    const auto release = [](auto& owned) {
        while (!owned.empty())
        {
            // The item leaves the list before it dies at the end of this scope, so its destructor
            // never meets its own half-destroyed entry.
            const auto last = std::move(owned.back());
            owned.pop_back();
        }
    };
    release(m_Children);
    release(m_Components);
}

void SceneObject::SetLayer(int layer)
{
    if (layer < 0 || layer >= Layers::kCount)
        throw std::out_of_range(fmt::format("There is no layer {}", layer));
    // `std::exchange` gives the old layer, so setting the same layer again notifies nobody.
    if (std::exchange(m_Layer, layer) != layer)
        NotifyComponents(&Component::OnLayerChanged);
}

void SceneObject::SetActive(bool isActive)
{
    m_IsActiveSelf = isActive;
    RefreshActivity();
}

void SceneObject::Destroy()
{
    SceneState::Get().DestroyLater(*this);
}

SceneObject* SceneObject::parent() const
{
    // The top objects hang from a root that is not part of the scene.
    return m_Parent && m_Parent->m_Parent ? m_Parent : nullptr;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPlacement)
{
    SceneObject& newParent = parent ? *parent : SceneState::Get().root();
    if (&newParent == m_Parent)
        return;
    // `IsChildOf` is also true for the object itself, so this refuses both itself and its
    // descendants; either would make a cycle of ownership.
    if (newParent.IsChildOf(*this))
        throw std::logic_error(m_Name + " cannot hang below itself");

    // Read before the move, since world values depend on the parent chain that is about to change.
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    const Vec3 worldScale = lossyScale();
    newParent.m_Children.push_back(Detach());
    m_Parent = &newParent;
    if (keepWorldPlacement)
    {
        SetLocalPlacement(worldPosition, worldRotation);
        const Vec3 parentScale = newParent.lossyScale();
        // World scale 2 below a parent scale of 4 gives a local 0.5. On an axis where the parent's
        // scale is 0 the quotient is useless, so `mix` picks the old local scale there.
        m_LocalScale = glm::mix(worldScale / parentScale, m_LocalScale, glm::equal(parentScale, Vec3(0.f)));
    }
    Moved();
    NotifyComponents(&Component::OnParentChanged);
    // Last, so that components switched on by the new parent already see the final parent and
    // placement.
    RefreshActivity();
}

SceneObject& SceneObject::CreateChild(std::string name)
{
    return *m_Children.emplace_back(new SceneObject(std::move(name), this));
}

std::vector<SceneObject*> SceneObject::children() const
{
    std::vector<SceneObject*> copy;
    copy.reserve(m_Children.size());
    for (const auto& child : m_Children)
        copy.push_back(child.get());
    return copy;
}

SceneObject* SceneObject::FindChild(std::string_view name) const
{
    // Depth first: a match deep below the first child wins over the second child itself.
    for (const auto& child : m_Children)
        if (SceneObject* found = child->m_Name == name ? child.get() : child->FindChild(name))
            return found;
    return nullptr;
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const
{
    return this == &ancestor || (m_Parent && m_Parent->IsChildOf(ancestor));
}

int SceneObject::siblingIndex() const
{
    // From the back, where the short-lived objects are.
    int index = m_Parent->childCount() - 1;
    // The loop has no lower bound: it relies on the object being in its parent's list, so it must
    // not run between `Detach` and the reinsertion.
    while (m_Parent->m_Children[index].get() != this)
        --index;
    return index;
}

void SceneObject::SetSiblingIndex(int index)
{
    std::unique_ptr<SceneObject> self = Detach();
    auto& siblings = m_Parent->m_Children;
    // The index counts without the object itself. Among three siblings two remain after `Detach`,
    // so the 3 from `SetAsLastSibling` is clamped to 2, the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, m_Parent->childCount()), std::move(self));
}

void SceneObject::SetAsLastSibling()
{
    SetSiblingIndex(m_Parent->childCount());
}

void SceneObject::ThrowMissing(const std::type_info& type) const
{
    throw std::logic_error(fmt::format("{} has no {}", m_Name, TypeName(type)));
}

void SceneObject::Attach(std::unique_ptr<Component> component, uint8_t hooks)
{
    Component& added = *m_Components.emplace_back(std::move(component));
    added.m_Object = this;
    added.m_Hooks = hooks;
    // The owner and hooks are set by now, so `OnAttach` can use `object()`; the first state
    // callbacks follow it.
    added.OnAttach();
    added.SyncState();
}

void SceneObject::NotifyComponents(void (Component::*callback)())
{
    // By index, as a callback may add components and reallocate the list; those added are then
    // visited too.
    for (size_t i = 0; i < m_Components.size(); ++i)
        (*m_Components[i].*callback)();
}

std::unique_ptr<SceneObject> SceneObject::Detach()
{
    auto& siblings = m_Parent->m_Children;
    const auto place = siblings.begin() + siblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    return self;
}

// The whole subtree changes before the first callback, so that no component sees it half switched.
void SceneObject::RefreshActivity()
{
    std::vector<Component*> affected;
    SpreadActivity(affected);
    for (Component* component : affected)
        component->SyncState();
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected)
{
    // Reads the parent unchecked, so this must not be called on the root.
    const bool isActive = m_IsActiveSelf && !m_IsDying && m_Parent->m_IsActiveInHierarchy;
    // An unchanged result ends the descent, as nothing below can change either: switching an
    // object below an inactive parent affects no component.
    if (std::exchange(m_IsActiveInHierarchy, isActive) == isActive)
        return;
    for (const auto& component : m_Components)
        affected.push_back(component.get());
    for (const auto& child : m_Children)
        child->SpreadActivity(affected);
}

} // namespace Engine
