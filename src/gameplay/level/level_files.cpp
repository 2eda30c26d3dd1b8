/*
 * Keeps ground tiles grouped by id in a list rather than a map, so that the order survives
 * reading, adding and writing.
 */
#include "gameplay/level/level_files.h"

#include "engine/records/serialize.h"

#include <algorithm>

namespace Vexlo::OriginalLevel
{

// An id seen before keeps its group's place; a new id goes to the end.
void GroundElements::Add(const std::string& id, const GroundElement& element)
{
    const auto group = std::ranges::find(groups, id, &Group::id);
    if (group == groups.end())
        groups.push_back({id, {element}});
    else
        group->elements.push_back(element);
}

Engine::Json WriteJson(const GroundElements& value, Engine::JsonStyle style)
{
    Engine::Json::Object members;
    for (const GroundElements::Group& group : value.groups)
        members.emplace_back(group.id, Engine::ToJson(group.elements, style));
    return members;
}

void ReadJson(const Engine::Json& json, GroundElements& value, Engine::JsonStyle style)
{
    // Reading replaces what the value held, so a reused one does not mix two files.
    value.groups.clear();
    for (const auto& [id, elements] : json.AsObject())
        value.groups.push_back({id, Engine::FromJson<std::vector<GroundElement>>(elements, style)});
}

} // namespace Vexlo::OriginalLevel
