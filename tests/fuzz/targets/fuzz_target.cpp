/*
 * Maps the names of the targets to functions that make them, so that listing the names starts no
 * game.
 */
#include "fuzz/targets/fuzz_target.h"

namespace Vexlo::Fuzz
{
namespace
{

// Gives a plain reader the shape of a maker. As a template argument the reader needs no capture,
// so Plain<ReadCsv> fits the map's function pointer.
template <auto read>
Target Plain()
{
    return read;
}

} // namespace

const std::map<std::string, Target (*)()>& Makers()
{
    static const std::map<std::string, Target (*)()> kMakers = {
        {"csv", Plain<ReadCsv>},
        {"entry", Plain<ReadEncipheredEntry>},
        {"gift_code", MakeGiftCodeTarget},
        {"level", MakeLevelTarget},
        {"records", Plain<ReadRecords>},
        {"remote", MakeRemoteValuesTarget},
        {"rich_text", Plain<ReadRichText>},
        {"save", Plain<StartFromSave>},
        {"settings", Plain<ReadSettingsFile>},
        {"zip", Plain<ReadZip>},
    };
    return kMakers;
}

} // namespace Vexlo::Fuzz
