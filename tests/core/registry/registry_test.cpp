/*
 * Checks the ways to reach shared objects: by type through Pool, by search from a component, by
 * name, by id and as a singleton. Most of the tests turn on lifetime, such as what a lookup
 * returns after its object was replaced, removed or destroyed, and which results are remembered.
 */
#include "core/registry/base_behaviour.h"
#include "core/registry/component_map.h"
#include "core/registry/singleton.h"
#include "engine/engine_test.h"

namespace Vexlo
{
namespace
{

struct Score
{
    int points = 1;
};

struct Panel : _BaseBehaviour
{};

struct ShopPanel : Panel
{};

struct Lonely : Singleton<Lonely>
{};

using RegistryTest = EngineTest;

TEST_F(RegistryTest, AMissingRecordIsMadeAndOutlivesItsReplacement)
{
    Score& first = Pool::Get<Score>();
    first.points = 5;
    // Setting a null pointer leaves the present record in place.
    Pool::Set(std::shared_ptr<Score>());
    EXPECT_EQ(Pool::Share<Score>()->points, 5);

    // Registers the maker without touching the record; the Set below replaces it. Score has no
    // constructor, so make_shared<Score>(9) needs C++20's parenthesized aggregate initialization.
    Pool::SetCreate<Score>([] { return std::make_shared<Score>(9); });
    Pool::Set(Pool::GetCreate<Score>());
    EXPECT_EQ(Pool::Get<Score>().points, 9);
    // The reference must stay valid after the replacement.
    EXPECT_EQ(first.points, 5);
}

TEST_F(RegistryTest, AComponentIsFoundByItsOwnClassWhileItLives)
{
    Panel& panel = Scene::Create("shop").Add<ShopPanel>();
    // Filed under the object's real class, ShopPanel, although the reference is to Panel; asking
    // for Panel therefore throws.
    Pool::SetAsOwnType(panel);
    EXPECT_EQ(&Pool::Get<ShopPanel>(), &panel);
    EXPECT_THROW(Pool::Get<Panel>(), std::logic_error);

    panel.Destroy();
    RunFrames(1);
    EXPECT_EQ(Pool::Find<ShopPanel>(), nullptr);
}

TEST_F(RegistryTest, AFailedLookUpIsRememberedUntilItIsCleared)
{
    Panel& panel = Scene::Create("panel").Add<Panel>();
    EXPECT_EQ(panel.SingleFind<ShopPanel>(), nullptr);
    EXPECT_EQ(panel.SingleGetChild<ShopPanel>(), nullptr);

    ShopPanel& shop = panel.object().CreateChild("shop").Add<ShopPanel>();
    // The earlier miss still answers, even for another component and although the object now
    // exists.
    EXPECT_EQ(shop.SingleFind<ShopPanel>(), nullptr);
    panel.SingleClear<ShopPanel>();
    EXPECT_EQ(shop.SingleFind<ShopPanel>(), &shop);
    // Clearing makes SingleFind search again but leaves the remembered miss of SingleGetChild.
    EXPECT_EQ(panel.SingleGetChild<ShopPanel>(), nullptr);
}

TEST_F(RegistryTest, AValueWithoutANameGoesUnderItsTypesName)
{
    NamedValues values;
    values.SingleCreateIfNotExist<int>([] { return 3; });
    // The value is already stored under "int", so this maker's 4 is not used.
    EXPECT_EQ(values.SingleCreateIfNotExist<int>("int", [] { return 4; }), 3);
    // The name exists but holds another type, which gives null and no conversion.
    EXPECT_EQ(values.GetSingleCreate<float>("int"), nullptr);
}

TEST_F(RegistryTest, AComponentMapUsesRemovedObjectsAgain)
{
    ComponentMap<Score> map;
    const Score* removed = &map.AddNew(1);
    map.AddNew(2);
    EXPECT_THROW(map.AddNew(2), std::invalid_argument);
    EXPECT_THAT(map.GetArrayObjID(), testing::ElementsAre(1, 2));

    map.Remove(1);
    // The same address shows that the object removed with id 1 now serves id 3.
    EXPECT_EQ(&map.AddNew(3), removed);
    EXPECT_THAT(map.GetListObjID(), testing::ElementsAre(2, 3));
}

TEST_F(RegistryTest, ADestroyedSingletonDoesNotComeBack)
{
    Lonely* lonely = Lonely::Instance();
    EXPECT_EQ(lonely->object().name(), "(singleton) Lonely");
    EXPECT_EQ(Lonely::Instance(), lonely);

    lonely->object().Destroy();
    RunFrames(1);
    // After destruction Instance() returns null instead of making a new object, so callers must be
    // ready for that.
    EXPECT_EQ(Lonely::Instance(), nullptr);
}

} // namespace
} // namespace Vexlo
