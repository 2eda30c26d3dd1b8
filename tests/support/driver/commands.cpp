#include "support/driver/script.h"

namespace Vexlo
{
namespace
{

using Command = void (*)(Harness& game, const ScriptLine& line);

// clang-format off
const std::map<std::string_view, Command> kCommands = {
    {"clock",  [](auto& game, auto& line) { game.MoveClock(line.Number(0)); }},
    {"kill",   [](auto& game, auto&)      { game.Kill(); }},
    {"pause",  [](auto& game, auto&)      { game.Pause(); }},
    {"resume", [](auto& game, auto&)      { game.Resume(); }},
    {"wait",   [](auto& game, auto& line) { game.Wait(line.Number(0)); }},
};
// clang-format on

} // namespace

void RunCommand(Harness& harness, const ScriptLine& line)
{
    const auto command = kCommands.find(line.command());
    if (command == kCommands.end())
        throw HarnessError("There is no such command");
    command->second(harness, line);
}

} // namespace Vexlo
