#pragma once

#include "engine/scene/scene_object.h"

#include <functional>

// The tree of all objects.
namespace Engine::Scene
{

// A new, active object at the top of the scene.
SceneObject& Create(std::string name);

// Runs `build` with the callbacks of whatever it makes held back, then delivers them in the order the
// components were added. So every field is wired before the first `OnCreate`.
void Build(const std::function<void()>& build);

// At the end of the frame, destroys every top object that is not kept, then builds the next scene.
void Load(std::function<void()> build);
void KeepAcrossLoads(SceneObject& object);

// The parent of the top objects, for walks over the whole scene.
const SceneObject& root();

template <class T>
T* Find(Search search = Search::ActiveOnly)
{
    return root().GetInChildren<T>(search);
}

template <class T>
std::vector<T*> FindAll(Search search = Search::ActiveOnly)
{
    return root().GetAllInChildren<T>(search);
}

} // namespace Engine::Scene
