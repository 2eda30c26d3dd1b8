#pragma once

#include "engine/records/record.h"

#include <string>

namespace Vexlo
{

// The keys and tokens of this build, from config/keys.json.
struct Keys
{
    // These three lock the saved game: change one, and every existing save reads as empty.
    std::string entryNamePassPhrase; // 32 lower-case hexadecimal digits.
    std::string cipherPassPhrase;    // The same.
    std::string derivationSalt;      // 16 hexadecimal digits.

    // 32 printable ASCII characters, shared with the tools that read support files.
    std::string supportFileKey;

    std::string attributionTokenAndroid;
    std::string attributionTokenIos;

    std::string sheetRelayToken;
    int testersCodeNumber = 0; // The testers' code of the day is worked out from it: see docs/testing.md.

    // In lower case. Typed as a gift code, it opens the log viewer; empty switches that off.
    std::string logViewerAccessCode;

    RECORD(Keys, entryNamePassPhrase, cipherPassPhrase, derivationSalt, supportFileKey, attributionTokenAndroid,
           attributionTokenIos, sheetRelayToken, testersCodeNumber, logViewerAccessCode)

    void Validate() const;
};

const Keys& keys();

} // namespace Vexlo
