#pragma once

#include "core/prelude.h"
#include "platform/application.h"

namespace CLI
{
class App;
}

namespace Vexlo
{

// The flags that every program that runs the game takes.
struct LaunchFlags
{
    Platform::Profile profile = Platform::Profile::Phone;
    std::string dataFolder;
    Vec2Int size{540, 960};

    // The parser writes into this record.
    void AddTo(CLI::App& parser);
    // Reads a `--size` of WIDTHxHEIGHT, and fails as the parser does on one that is malformed or out of bounds.
    static Vec2Int ParseSize(const std::string& text);
};

} // namespace Vexlo
