/*
 * Reads JSON assets and checks their fields; a parse error gains the file's path here, while
 * Require's error names just the field.
 */
#include "engine/records/asset.h"

namespace Engine
{

void Require(bool holds, std::string_view field, std::string_view problem)
{
    if (!holds)
        throw JsonError(std::string(problem), std::string(field));
}

Json LoadJsonAsset(std::string_view path)
{
    try
    {
        return Json::Parse(Platform::Assets::ReadText(path));
    }
    catch (const JsonError& error)
    {
        throw AssetError(path, error.what());
    }
}

} // namespace Engine
