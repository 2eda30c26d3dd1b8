#pragma once

#include "engine/records/record.h"

#include <string>

namespace Vexlo
{

// The servers that the game talks to, from config/servers.json. All ship empty: a request to an empty address
// fails without leaving the machine. A host, such as "https://example.com", gets its path from `Platform::JoinUrl`.
struct Servers
{
    std::string helperHost;         // Server time and gift codes.
    std::string analyticsHost;      // The maker's own event collector.
    std::string locationUrl;        // Answers a GET with the caller's country as JSON.
    std::string remoteConfigSource; // A web address or a file that holds one JSON object.
    std::string sheetRelayHost;     // Reads spreadsheets for the testers' tools.
    std::string spreadsheetHost;    // Where the relay finds them.
    std::string testersSheetUrl;    // The sheet that lists the testers' advertising ids.
    std::string testSheetUrl;       // Any sheet, for trying the relay.

    RECORD(Servers, helperHost, analyticsHost, locationUrl, remoteConfigSource, sheetRelayHost, spreadsheetHost,
           testersSheetUrl, testSheetUrl)
};

// Read on first use. Changes last for this run.
Servers& servers();

} // namespace Vexlo
