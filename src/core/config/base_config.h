#pragma once

#include "core/modules/editor_asset_helper.h"
#include "core/registry/accessors.h"
#include "core/registry/named_values.h"
#include "engine/records/json_values.h"

namespace Vexlo
{

// The base of the configurations that want the named values and the accessors of the behaviours.
struct BaseConfig : NamedValues
{
    // In the editor, writes a configuration back to its asset; in the game it does nothing. Needs serialize.h.
    template <std::derived_from<BaseConfig> Config>
    static void SetDirtyAndSave(const Config& changed, std::string_view assetName)
    {
        EditorAssetHelper::SetDirtyAndSave(assetName, ToJson(changed, JsonStyle::Asset));
    }
};

} // namespace Vexlo
