#pragma once

#include "engine/records/json.h"
#include "platform/http/http_message.h"

namespace Vexlo::EditorAssetHelper
{

// Asks the sheet relay for a spreadsheet. It answers with a JSON list of rows, each a list of texts.
Platform::HttpRequest GetWebRequestCsvFromAuthUrl(const std::string& sheetUrl);

// In the editor, writes the asset back to its file, such as "config/sound.json". In the game it does nothing.
void SetDirtyAndSave(std::string_view assetName, const Engine::Json& asset);

} // namespace Vexlo::EditorAssetHelper
