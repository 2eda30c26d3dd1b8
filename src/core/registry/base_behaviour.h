#pragma once

#include "core/registry/accessors.h"
#include "core/registry/named_values.h"
#include "engine/scene/scene.h"

namespace Vexlo
{

// A component that remembers its look-ups, the failed ones too.
class BaseBehaviour : public Component, public NamedValues
{
public:
    // In the whole scene; the result is shared by all objects.
    template <class T>
    static T* SingleFind()
    {
        return Remembered<T>(FindDictionary(), [] { return Scene::Find<T>(); });
    }

    template <class T>
    T* SingleGet()
    {
        return Remembered<T>(m_GetDictionary, [this] { return object().Get<T>(); });
    }

    template <class T>
    T* SingleGetChild(Search search = Search::ActiveOnly)
    {
        return Remembered<T>(m_GetChildDictionary, [=, this] { return object().GetInChildren<T>(search); });
    }

    template <class T>
    void SingleClear()
    {
        NamedValues::SingleClear<T>();
        FindDictionary().erase(typeid(T));
    }

    void SingleClear(const std::string& customName) { NamedValues::SingleClear(customName); }
    static void SingleClearFind() { FindDictionary().clear(); }

private:
    using Cache = std::map<std::type_index, Ref<Component>>;

    static Cache& FindDictionary();

    template <class T, class LookUp>
    static T* Remembered(Cache& cache, LookUp lookUp)
    {
        const auto [entry, isNew] = cache.try_emplace(typeid(T));
        if (isNew)
            entry->second = lookUp();
        return static_cast<T*>(entry->second.get());
    }

    Cache m_GetDictionary;
    Cache m_GetChildDictionary;
};

// The base of most of the game's components. It brings the accessors of the central objects with it.
class _BaseBehaviour : public BaseBehaviour
{
public:
    virtual void SetActive(bool isActive);

    // These do nothing for a missing target.
    static void SetActive(const Ref<SceneObject>& target, bool isActive);
    static void SetActive(const Ref<Component>& target, bool isActive);
    // Switches `target` on if it is `match`, and off otherwise.
    static void SetActiveObjectIfMatch(const Ref<SceneObject>& target, const Ref<SceneObject>& match);
};

} // namespace Vexlo
