#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

// Whether a search also looks at objects that are switched off.
enum class Search
{
    ActiveOnly,
    IncludeInactive,
};

// A node of the scene: a name, a place relative to its parent, its components and its children.
// Made by `Scene::Create`, `CreateChild` or `Instantiate`; owned by its parent.
class SceneObject final : public Trackable
{
public:
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    int instanceId() const { return m_InstanceId; }
    const std::string& name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& tag() const { return m_Tag; }
    void SetTag(std::string_view tag) { m_Tag = tag; }
    // From 0 to 31: see layers.h.
    int layer() const { return m_Layer; }
    void SetLayer(int layer);

    bool activeSelf() const { return m_IsActiveSelf; }
    bool activeInHierarchy() const { return m_IsActiveInHierarchy; }
    void SetActive(bool isActive);

    // Removes the object and all below it at the end of the frame.
    void Destroy();

    // Hierarchy

    // Null for an object at the top of the scene.
    SceneObject* parent() const;
    void SetParent(SceneObject* parent, bool keepWorldPlacement = true);
    SceneObject& CreateChild(std::string name);
    int childCount() const { return static_cast<int>(m_Children.size()); }
    SceneObject& child(int index) const { return *m_Children.at(index); }
    // A copy, so that the hierarchy may change during the walk.
    std::vector<SceneObject*> children() const;
    // The first object of that name at any depth below this one, or null.
    SceneObject* FindChild(std::string_view name) const;
    // True for the object itself too.
    bool IsChildOf(const SceneObject& ancestor) const;
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    // Placement

    const Vec3& localPosition() const { return m_LocalPosition; }
    const Quat& localRotation() const { return m_LocalRotation; }
    const Vec3& localScale() const { return m_LocalScale; }
    Vec3 localEulerAngles() const { return ToEuler(m_LocalRotation); }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }

    Vec3 position() const { return worldMatrix()[3]; }
    Quat rotation() const;
    // The scale in the world, as far as three numbers can tell it.
    Vec3 lossyScale() const;
    Vec3 eulerAngles() const { return ToEuler(rotation()); }
    Vec3 forward() const { return rotation() * kForward; }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetPositionAndRotation(const Vec3& position, const Quat& rotation);
    void SetEulerAngles(const Vec3& degrees) { SetRotation(FromEuler(degrees)); }

    const Mat4& worldMatrix() const;
    Vec3 TransformPoint(const Vec3& local) const { return worldMatrix() * Vec4(local, 1.f); }
    // An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(const Vec3& world) const;

    // Components. The searches give null or an empty list when nothing is found; `T` may be an interface.

    template <class T, class... Args>
    T& Add(Args&&... args)
    {
        T* component = new T(std::forward<Args>(args)...);
        Attach(std::unique_ptr<Component>(component), Detail::HooksOf<T>());
        return *component;
    }

    int componentCount() const { return static_cast<int>(m_Components.size()); }
    Component& component(int index) const { return *m_Components.at(index); }

    template <class T>
    T* Get() const
    {
        for (const auto& component : m_Components)
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }

    // Throws when the object has no `T`.
    template <class T>
    T& Require() const
    {
        T* found = Get<T>();
        if (!found)
            ThrowMissing(typeid(T));
        return *found;
    }

    template <class T>
    T& GetOrAdd()
    {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    template <class T>
    std::vector<T*> GetAll() const
    {
        std::vector<T*> found;
        AppendOwn(found);
        return found;
    }

    // On this object or above it.
    template <class T>
    T* GetInParent() const
    {
        T* found = Get<T>();
        return found || !m_Parent ? found : m_Parent->GetInParent<T>();
    }

    // On this object or below it, parents before their children. This object's own switch is not asked.
    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const
    {
        T* found = Get<T>();
        for (size_t i = 0; !found && i < m_Children.size(); ++i)
            if (m_Children[i]->Passes(search))
                found = m_Children[i]->GetInChildren<T>(search);
        return found;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const
    {
        std::vector<T*> found;
        AppendAll(found, search);
        return found;
    }

private:
    friend class SceneState;

    SceneObject(std::string name, SceneObject* parent);

    template <class T>
    void AppendOwn(std::vector<T*>& found) const
    {
        for (const auto& component : m_Components)
            if (T* match = dynamic_cast<T*>(component.get()))
                found.push_back(match);
    }

    template <class T>
    void AppendAll(std::vector<T*>& found, Search search) const
    {
        AppendOwn(found);
        for (const auto& child : m_Children)
            if (child->Passes(search))
                child->AppendAll(found, search);
    }

    bool Passes(Search search) const { return m_IsActiveSelf || search == Search::IncludeInactive; }
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    void Attach(std::unique_ptr<Component> component, uint8_t hooks);
    void NotifyComponents(void (Component::*callback)());
    std::unique_ptr<SceneObject> Detach();
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void SetLocalPlacement(const Vec3& worldPosition, const Quat& worldRotation);
    void Moved();
    void InvalidateMatrices();
    void AnnounceMove();

    Vec3 m_LocalPosition{0.f};
    Quat m_LocalRotation = kNoRotation;
    Vec3 m_LocalScale{1.f};
    mutable Mat4 m_WorldMatrix;
    mutable bool m_IsMatrixStale = true;
    bool m_IsActiveSelf = true;
    bool m_IsActiveInHierarchy;
    bool m_IsDying = false;
    int m_InstanceId;
    int m_Layer = 0;
    SceneObject* m_Parent;
    std::string m_Name;
    std::string m_Tag;
    std::vector<std::unique_ptr<Component>> m_Components;
    std::vector<std::unique_ptr<SceneObject>> m_Children;
};

} // namespace Engine
