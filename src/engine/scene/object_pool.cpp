/*
 * Keeps a stock of prebuilt instances for each template, parked below an inactive shelf object.
 * `Prepare` fills the stock, and `Spawn` takes from it or instantiates when it is empty. `Recycle`
 * does not refill it: the object is destroyed.
 */
#include "engine/scene/object_pool.h"

#include "engine/scene/scene.h"
#include "platform/run_state.h"

#include <map>

namespace Engine::ObjectPool
{
namespace
{

struct Stock
{
    Ref<SceneObject> shelf;
    std::map<Template, std::vector<Ref<SceneObject>>> waiting;
};

Stock& stock()
{
    return Platform::RunState<Stock>();
}

// The inactive parent of the objects that are not in play.
SceneObject& Shelf()
{
    // The shelf is made on first use, and again if the reference has gone empty.
    if (!stock().shelf)
    {
        stock().shelf = Scene::Create("ObjectPool");
        stock().shelf->SetActive(false);
        Scene::KeepAcrossLoads(*stock().shelf);
    }
    return *stock().shelf;
}

SceneObject& Take(const Template& source, SceneObject* parent, const Template::Builder& place)
{
    const auto found = stock().waiting.find(source);
    if (found == stock().waiting.end() || found->second.empty())
        return Instantiate(source, parent, place);

    SceneObject& object = *found->second.back();
    found->second.pop_back();
    if (place)
        place(object);
    // Placed while still below the shelf, so the callbacks of switching on find it in position;
    // `false` keeps those local values from being recalculated.
    object.SetParent(parent, false);
    return object;
}

} // namespace

void Prepare(const Template& source, int count)
{
    std::vector<Ref<SceneObject>>& waiting = stock().waiting[source];
    // `count` is a total: with 3 waiting and a count of 5, two are built.
    while (std::ssize(waiting) < count)
        waiting.push_back(Instantiate(source, &Shelf()));
}

SceneObject& Spawn(const Template& source, SceneObject* parent)
{
    return Take(source, parent, {});
}

SceneObject& Spawn(const Template& source, SceneObject* parent, const Vec3& position, const Quat& rotation)
{
    return Take(source, parent, [&](SceneObject& object) {
        object.SetLocalPosition(position);
        object.SetLocalRotation(rotation);
    });
}

void Recycle(SceneObject& object)
{
    object.SetActive(false);
    // Destruction waits for the end of the frame, so this takes the object out of its old parent's
    // children now.
    object.SetParent(&Shelf());
    object.Destroy();
}

} // namespace Engine::ObjectPool
