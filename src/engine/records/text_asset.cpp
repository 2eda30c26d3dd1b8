/*
 * Keeps a text either as a path or as its own content; a non-empty m_Path marks the first kind.
 */
#include "engine/records/text_asset.h"

#include "platform/assets.h"

namespace Engine
{

TextAsset TextAsset::FromPath(std::string path)
{
    TextAsset asset;
    asset.m_Path = std::move(path);
    return asset;
}

TextAsset TextAsset::FromText(std::string text)
{
    TextAsset asset;
    asset.m_Text = std::move(text);
    return asset;
}

std::string TextAsset::text() const
{
    return m_Path.empty() ? m_Text : Platform::Assets::ReadText(m_Path);
}

Json WriteJson(const TextAsset& value, JsonStyle)
{
    // Parsing the text first writes it as an object in place, not as a quoted string.
    return value.m_Path.empty() ? Json::Parse(value.m_Text) : Json(value.m_Path);
}

void ReadJson(const Json& json, TextAsset& value, JsonStyle)
{
    value = json.IsObject() ? TextAsset::FromText(json.Dump()) : TextAsset::FromPath(json.AsString());
}

} // namespace Engine
