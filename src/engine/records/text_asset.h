#pragma once

#include "engine/records/json_values.h"

namespace Engine
{

// A text that belongs to a record. Its JSON form is the path of an asset file or, for a text that is itself a JSON
// object, that object in place.
class TextAsset
{
public:
    static TextAsset FromPath(std::string path);
    static TextAsset FromText(std::string text);

    // Throws AssetError when the file cannot be read.
    std::string text() const;

    friend Json WriteJson(const TextAsset& value, JsonStyle style);
    friend void ReadJson(const Json& json, TextAsset& value, JsonStyle style);

private:
    std::string m_Path;
    std::string m_Text;
};

} // namespace Engine
