#pragma once

// Shipped JSON files, read strictly: a slip in a tuning file is reported at load instead of being played with.

#include "engine/records/serialize.h"
#include "platform/assets.h"

namespace Engine
{

// A shipped file is missing or malformed. The message names the file and, where there is one, the field.
using AssetError = Platform::Assets::Error;

// For a record's Validate: `Require(speed > 0, "speed", "must be above 0")`.
void Require(bool holds, std::string_view field, std::string_view problem);

// Paths are relative to the assets folder: "config/sound.json". These throw AssetError.
Json LoadJsonAsset(std::string_view path);

template <class T>
T LoadAsset(std::string_view path)
{
    try
    {
        return FromJson<T>(LoadJsonAsset(path), JsonStyle::Asset);
    }
    catch (const JsonError& error)
    {
        throw AssetError(path, error.what());
    }
}

// The text that LoadAsset reads back, for tools that write assets.
template <class T>
std::string ToAssetText(const T& value)
{
    return ToJson(value, JsonStyle::Asset).DumpPretty();
}

} // namespace Engine
