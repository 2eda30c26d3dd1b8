#pragma once

// The records of the ground file and the items file, member for member. What a file must hold is optional here, so
// that the reader can tell a missing member from a zero.

#include "engine/records/record.h"
#include "gameplay/level/placement.h"

namespace Vexlo::OriginalLevel
{

// World x and z.
struct GroundPosition
{
    float x = 0.f;
    float y = 0.f;
    RECORD(GroundPosition, x, y)
};

struct GroundScale
{
    float x = 0.f;
    float y = 0.f;
    RECORD(GroundScale, x, y)
};

struct GroundElement
{
    std::optional<GroundPosition> p;
    float r = 0.f; // Degrees about the up axis.
    std::optional<GroundScale> s;
    RECORD(GroundElement, p, r, s)
};

// Tiles by tile id, in the order of the file, which is the order they are built in.
struct GroundElements
{
    struct Group
    {
        std::string id;
        std::vector<GroundElement> elements;
    };

    // Adds the element to the group of that id, starting the group if need be.
    void Add(const std::string& id, const GroundElement& element);

    std::vector<Group> groups;
};

Engine::Json WriteJson(const GroundElements& value, Engine::JsonStyle style);
void ReadJson(const Engine::Json& json, GroundElements& value, Engine::JsonStyle style);

struct GroundJsonData
{
    std::string presetId;
    std::optional<GroundElements> elts;
    RECORD(GroundJsonData, presetId, elts)
};

struct GroundEditorData
{
    std::optional<GroundElements> elts;
    RECORD(GroundEditorData, elts)
};

struct GroundRoot
{
    std::optional<GroundJsonData> GroundJson;
    std::optional<GroundEditorData> GroundEditorJson;
    std::string GroundSkin; // Not used: the theme comes from the level asset.
    RECORD(GroundRoot, GroundJson, GroundEditorJson, GroundSkin)
};

struct ItemData
{
    std::optional<Position> pos;
    std::optional<Rotation> rot;
    std::optional<Scale> scale;
    bool sk = false; // Starts kinematic.
    std::optional<std::string> cont;
    int oLvl = 0;
    RECORD(ItemData, pos, rot, scale, sk, cont, oLvl)
};

struct InstantiateData
{
    std::string itemId;
    std::vector<ItemData> itemData;
    RECORD(InstantiateData, itemId, itemData)
};

struct Root
{
    std::vector<OriginalLevel::InstantiateData> InstantiateData;
    RECORD(Root, InstantiateData)
};

} // namespace Vexlo::OriginalLevel
