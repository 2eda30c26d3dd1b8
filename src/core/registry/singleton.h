#pragma once

#include "core/prelude.h"
#include "engine/base/type_name.h"
#include "engine/scene/scene.h"
#include "platform/run_state.h"

namespace Vexlo
{

// The base of a component that is found in the scene, or made, when it is first asked for.
template <class T>
class Singleton : public Component
{
public:
    // Null once it has been destroyed, so that a late caller does not bring it back.
    static T* Instance()
    {
        State& state = Platform::RunState<State>();
        if (state.applicationIsQuitting)
            return nullptr;
        if (!state.instance)
            state.instance = FindOrCreate();
        return state.instance.get();
    }

    static T* instance() { return Instance(); }

    void OnDestroy() override { Platform::RunState<State>().applicationIsQuitting = true; }

private:
    struct State
    {
        Ref<T> instance;
        bool applicationIsQuitting = false;
    };

    static T& FindOrCreate()
    {
        if (T* found = Scene::Find<T>())
            return *found;
        SceneObject& object = Scene::Create("(singleton) " + TypeName(typeid(T)));
        Scene::KeepAcrossLoads(object);
        return object.Add<T>();
    }
};

} // namespace Vexlo
