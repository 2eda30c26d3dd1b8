/*
 * Holds a level as plain data: every field is public and has a default, and the only logic is two
 * getters and a set of kind queries that answer with constants. The fields carry the level's map,
 * items, recipes, durations and ground, and the RECORD line of each struct names them again. The
 * kind queries do not look at the stored Type, and the kind setters store nothing, so changing a
 * level means writing its fields directly.
 */
#pragma once

#include "engine/math/math.h"
#include "gameplay/prototype/game_settings.h"
#include "gameplay/prototype/recipe_item.h"

namespace Vexlo
{

// A level of the prototype's model. Older level assets still point at one; the game reads none of it.
struct LevelDefinition
{
    // Nothing in this struct compares Type with these strings: a level whose Type is "hard" still
    // answers false to IsHard().
    static constexpr std::string_view NORMAL_TYPE = "normal";
    static constexpr std::string_view NORMALPLUS_TYPE = "normalplus";
    static constexpr std::string_view HARD_TYPE = "hard";
    static constexpr std::string_view EXTRAHARD_TYPE = "extrahard";
    static constexpr std::string_view BREAKTIME_TYPE = "breaktime";

    struct ItemData
    {
        std::string Id;
        int Level = 0;
        int Count = 0;
        RECORD(ItemData, Id, Level, Count)
    };

    struct GroundConfig
    {
        std::string GroundJson;
        std::string GroundEditorJson;
        std::string GroundSkin;
        RECORD(GroundConfig, GroundJson, GroundEditorJson, GroundSkin)
    };

    int Id = 0;
    std::string Name;
    std::string Guid;
    int EditorVersion = 0;
    int mapSize = 0;
    Engine::Vec2 mapSize2D;
    bool mapCentered = false;
    Engine::Vec3 mapCenter;
    std::vector<GameSettings::FallingItemSetType> Sets;
    std::vector<ItemData> ItemList;
    std::vector<RecipeItem> _recipeList;
    // GetDurationInSeconds() reads this one; DurationInSecondsSave is a separate number that no
    // method here copies to or from it.
    int _durationInSeconds = 0;
    int DurationInSecondsSave = 0;
    std::string GridUsed;
    bool ForceMalusNb = false;
    // The braces set both numbers to 0; without them a std::array member of a plain int type would
    // start out indeterminate.
    std::array<int, 2> ForceMalusNbValue{};
    bool ForceMalusRepartition = false;
    int BombWeight = 0;
    int RadioactiveWeight = 0;
    int NegativeTimerWeight = 0;
    std::string Json;
    GroundConfig Ground;
    // These three repeat the names inside Ground but are stored separately, so writing one leaves
    // the other as it was.
    std::string GroundJson;
    std::string GroundEditorJson;
    std::string GroundSkin;
    bool ManuallyAssignedGroundSkin = false;
    std::vector<PhysicFallingItemType> IncludedPhysicsElementType;
    std::string Type;
    int FailNumberForActivation = 0;
    std::string EasyVersionGuid;
    std::string EasyVersionName;
    std::int64_t Seed = 0;
    int Difficulty = 0;
    int MinDuration = 0;
    int Distance = 0;
    int Xp = 0;
    int LevelMaxRecipe = 0;
    bool HandCrafted = false;
    int AITimer = 0;
    int HumanTimer = 0;
    bool Secure = false;
    // Names all fields in the order of their declaration, so a field added above has to be
    // considered here as well.
    RECORD(LevelDefinition, Id, Name, Guid, EditorVersion, mapSize, mapSize2D, mapCentered, mapCenter, Sets, ItemList,
           _recipeList, _durationInSeconds, DurationInSecondsSave, GridUsed, ForceMalusNb, ForceMalusNbValue,
           ForceMalusRepartition, BombWeight, RadioactiveWeight, NegativeTimerWeight, Json, Ground, GroundJson,
           GroundEditorJson, GroundSkin, ManuallyAssignedGroundSkin, IncludedPhysicsElementType, Type,
           FailNumberForActivation, EasyVersionGuid, EasyVersionName, Seed, Difficulty, MinDuration, Distance, Xp,
           LevelMaxRecipe, HandCrafted, AITimer, HumanTimer, Secure)

    int GetDurationInSeconds() const { return _durationInSeconds; }
    // Returns a reference into this level, so it must not outlive the level; copy the list to keep
    // it longer.
    const std::vector<RecipeItem>& GetListRecipeItem() const { return _recipeList; }

    // The prototype's level kinds were retired: no level is of any, and none can be made so.
    bool IsNormal() const { return false; }
    bool IsHard() const { return false; }
    bool IsXtraHard() const { return false; }
    bool IsBreakTime() const { return false; }
    bool IsNormalPlus() const { return false; }
    bool IsComposite() const { return false; }
    // The setters drop their argument: after SetIsHard(true), IsHard() is still false.
    void SetIsNormal(bool) {}
    void SetIsHard(bool) {}
    void SetIsXtraHard(bool) {}
    void SetIsBreakTime(bool) {}
    void SetIsNormalPlus(bool) {}
};

} // namespace Vexlo
