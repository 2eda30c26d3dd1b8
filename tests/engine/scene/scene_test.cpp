/*
 * Takes scene objects through their lives and checks which callbacks run, in what order, and when
 * destruction takes effect. Recorder adds a word to the fixture's trace for each callback, while
 * Scripted runs whatever function a test puts in. Tests change the scene, run frames and then read
 * the trace; Take also empties it, so the next check sees only newer calls. The later tests cover
 * fixed-step catch-up, reparenting, scene loads and pooling.
 */
#include "engine/engine_test.h"
#include "engine/loop/time.h"
#include "engine/scene/object_pool.h"

using testing::ElementsAre;

namespace Engine
{
namespace
{

class Recorder : public Component
{
public:
    explicit Recorder(std::string& trace) : m_Trace(trace) {}

private:
    void OnCreate() override { m_Trace += "create "; }
    void OnEnable() override { m_Trace += "enable "; }
    void OnStart() override { m_Trace += "start "; }
    void OnFixedUpdate() override { m_Trace += "fixed "; }
    void OnUpdate() override { m_Trace += "update "; }
    void OnLateUpdate() override { m_Trace += "late "; }
    void OnDisable() override { m_Trace += "disable "; }
    void OnDestroy() override { m_Trace += "destroy "; }

    std::string& m_Trace;
};

struct Scripted : Component
{
    void OnCreate() override { onCreate(); }
    void OnUpdate() override { onUpdate(); }
    void OnDestroy() override { onDestroy(); }

    std::function<void()> onCreate = [] {};
    std::function<void()> onUpdate = [] {};
    std::function<void()> onDestroy = [] {};
};

class SceneTest : public EngineTest
{
protected:
    std::string Take() { return std::exchange(trace, {}); }

    std::string trace;
};

TEST_F(SceneTest, CallbacksComeInOrderFromFirstActivationToTheFramesEnd)
{
    SceneObject& parent = Scene::Create("parent");
    parent.SetActive(false);
    const Ref<Recorder> recorder = parent.CreateChild("child").Add<Recorder>(trace);
    Loop::RunFrame(Time::kFixedDeltaTime);
    EXPECT_EQ(Take(), "");

    parent.SetActive(true);
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(Take(), "create enable disable enable ");

    // Destruction waits for the frame's end: the Ref still holds here, and the object gets its
    // start and updates before disable and destroy.
    parent.Destroy();
    EXPECT_TRUE(recorder);
    Loop::RunFrame(Time::kFixedDeltaTime);
    EXPECT_EQ(Take(), "start fixed update late disable destroy ");
    EXPECT_THROW(recorder->enabled(), EmptyRefError);
}

TEST_F(SceneTest, AFailingCallbackIsLoggedAndTheFrameGoesOn)
{
    // Using the empty Ref throws; the error must neither leave RunFrames nor cost the other object
    // its update.
    Scene::Create("faulty").Add<Scripted>().onUpdate = [] { Ref<SceneObject>()->Destroy(); };
    Scene::Create("sound").Add<Recorder>(trace);
    RunFrames(1);
    EXPECT_THAT(TakeExceptions(), ElementsAre(testing::HasSubstr("SceneObject")));
    EXPECT_THAT(trace, testing::EndsWith("update late "));
}

TEST_F(SceneTest, AnObjectThatSwitchesItselfOffWhenCreatedStartsOnlyWhenItIsBackOn)
{
    const Template gate("gate", [this](SceneObject& object) {
        // The object goes off in its own OnCreate, before its child is created, so the child gets
        // no callback until the object is back on.
        object.Add<Scripted>().onCreate = [&object] { object.SetActive(false); };
        object.CreateChild("behind").Add<Recorder>(trace);
    });
    SceneObject& object = Instantiate(gate);
    RunFrames(2);
    EXPECT_EQ(Take(), "");

    object.SetActive(true);
    RunFrames(1);
    EXPECT_THAT(trace, testing::StartsWith("create enable start "));
}

TEST_F(SceneTest, AChildThatADyingParentMovesAwayLivesOnAndIsDestroyedOnce)
{
    SceneObject& parent = Scene::Create("parent");
    SceneObject& child = parent.CreateChild("child");
    // The child is disabled along with its parent, then enabled again as a root, hence a trace
    // that ends in disable, enable without destroy.
    parent.Add<Scripted>().onDestroy = [&child] { child.SetParent(nullptr); };
    child.Add<Recorder>(trace);
    parent.Destroy();
    RunFrames(1);
    EXPECT_THAT(Take(), testing::EndsWith("disable enable "));

    child.Destroy();
    RunFrames(1);
    EXPECT_THAT(Take(), testing::EndsWith("update late disable destroy "));
}

TEST_F(SceneTest, ALongFrameCatchesUpOnlyFiveSteps)
{
    // At 0.02 s a step, 30 s would need 1500 steps; five run, and game time moves by just 0.1 s.
    Loop::RunFrame(30.f);
    EXPECT_NEAR(Time::time(), 5 * Time::kFixedDeltaTime, 1e-6);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacementAndRefusesALoop)
{
    SceneObject& parent = Scene::Create("parent");
    parent.SetPositionAndRotation({1, 2, 3}, FromEuler({0, 90, 0}));
    parent.SetLocalScale(2.f);
    SceneObject& child = Scene::Create("child");
    child.SetPositionAndRotation({5, 2, 3}, FromEuler({10, 20, 30}));

    child.SetParent(&parent);
    // The child lies 4 units along world x. The parent's quarter turn makes that local z, and its
    // scale of 2 halves it to 2.
    EXPECT_LT(glm::distance(child.localPosition(), Vec3(0, 0, 2)), 1e-5f);
    EXPECT_LT(glm::distance(child.eulerAngles(), Vec3(10, 20, 30)), 1e-3f);
    EXPECT_EQ(child.lossyScale(), Vec3(1.f));

    // The local offset of 2 now counts in full, which puts the child at x = 1 + 2 = 3.
    parent.SetLocalScale(1.f);
    EXPECT_LT(glm::distance(child.position(), Vec3(3, 2, 3)), 1e-5f);
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

TEST_F(SceneTest, LoadingASceneSparesOnlyTheKeptObjects)
{
    const Ref<SceneObject> kept = Scene::Create("kept");
    const Ref<SceneObject> dropped = Scene::Create("dropped");
    Scene::KeepAcrossLoads(*kept);
    Scene::Load([this] { Scene::Create("next").Add<Recorder>(trace); });
    RunFrames(1);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
    // No start appears, because the new scene is built during the frame, after that frame's starts
    // have run.
    EXPECT_EQ(Take(), "create enable ");
}

TEST_F(SceneTest, APooledObjectStartsAsItsTemplateDid)
{
    const Template crate("crate", [](SceneObject& object) { object.CreateChild("lid"); });
    SceneObject& holder = Scene::Create("holder");
    ObjectPool::Prepare(crate, 1);
    const Ref<SceneObject> used = ObjectPool::Spawn(crate, &holder);
    EXPECT_TRUE(used->activeInHierarchy());
    used->SetLayer(3);
    used->child(0).SetActive(false);
    ObjectPool::Recycle(*used);
    EXPECT_EQ(holder.childCount(), 0);

    const SceneObject& next = ObjectPool::Spawn(crate, &holder);
    RunFrames(1);
    // A Ref from before Recycle ends up empty instead of leading to the object's next user, and
    // the layer and lid changes are gone too.
    EXPECT_FALSE(used);
    EXPECT_EQ(next.layer(), 0);
    EXPECT_TRUE(next.child(0).activeInHierarchy());
}

} // namespace
} // namespace Engine
