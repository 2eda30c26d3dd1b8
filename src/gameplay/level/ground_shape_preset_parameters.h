#pragma once

#include "engine/records/record.h"

#include <string>

namespace Vexlo
{

// A reusable ground: the two inner records of a ground file, as plain JSON texts.
struct GroundShapePresetParameters
{
    std::string Id;
    std::string Json;
    std::string EditorJson;
    RECORD(GroundShapePresetParameters, Id, Json, EditorJson)
};

} // namespace Vexlo
