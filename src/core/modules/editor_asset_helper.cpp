/*
 * Builds the relay request for a spreadsheet, which the caller has to send, and writes a JSON
 * asset back to its file in the editor.
 */
#include "core/modules/editor_asset_helper.h"

#include "core/config/keys.h"
#include "core/config/servers.h"
#include "platform/application.h"
#include "platform/assets.h"

#include <fstream>

namespace Vexlo::EditorAssetHelper
{

Platform::HttpRequest GetWebRequestCsvFromAuthUrl(const std::string& sheetUrl)
{
    const Engine::Json body =
        Engine::Json::Object{{"token", keys().sheetRelayToken}, {"sheetUrl", sheetUrl}, {"format", "jsonarray"}};
    return Platform::HttpRequest::PostJson(Platform::JoinUrl(servers().sheetRelayHost, "/google-middle-man"),
                                           body.Dump());
}

void SetDirtyAndSave(std::string_view assetName, const Engine::Json& asset)
{
    if (!Platform::Application::isEditor())
        return;
    std::ofstream file(Platform::Assets::Path(assetName));
    // The flush is part of the test, so an error that shows up only when the buffer is written out
    // is reported too, as is a file that did not open.
    if (!(file << asset.DumpPretty() << std::flush))
        throw Platform::Assets::Error(assetName, "the file cannot be written");
}

} // namespace Vexlo::EditorAssetHelper
