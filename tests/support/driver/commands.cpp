/*
 * Turns a line of a script into a call on the harness. RunCommand looks the first word up in a
 * table of functions that share one signature; short commands are lambdas in the table and longer
 * ones are functions above it. Arguments are read by position through ScriptLine, which throws if
 * one is missing or is not a number, so the commands do no checking of their own and ignore
 * surplus arguments.
 */
#include "core/player/player_secret.h"
#include "core/registry/accessors.h"
#include "core/registry/pool.h"
#include "engine/audio/audio_device.h"
#include "engine/records/serialize.h"
#include "support/driver/script.h"
#include "support/harness/bot/autoplay.h"
#include "support/harness/monkey.h"
#include "support/harness/sight.h"

namespace Vexlo
{
namespace
{

using Command = void (*)(Harness& game, const ScriptLine& line);

// The first argument is the cheat's name and the rest are its values, passed on as text. A name
// with spaces needs quotes: cheat "Send Test Notification" 5 gives that name and the one value 5.
void Cheat(Harness& game, const ScriptLine& line)
{
    std::vector<std::string> values;
    for (int i = 1; i < line.argumentCount(); ++i)
        values.push_back(line.Word(i));
    game.Cheat(line.Word(0), values);
}

void Monkey(Harness& game, const ScriptLine& line)
{
    // Goes to stderr, so that stdout carries nothing here but the state lines a calling program
    // may parse.
    for (const auto& [name, count] : RunMonkey(game, line.Integer(0)))
        fmt::print(stderr, "monkey met {} {}\n", name, count);
}

void Until(Harness& game, const ScriptLine& line)
{
    // The second argument is optional. It must be tested for first, since Number throws when there
    // is none.
    game.Until(line.Word(0), line.argumentCount() > 1 ? line.Number(1) : Harness::kDefaultPatience);
}

// The game is heard from here on, on the wall's clock, through SDL's driver: SDL_AUDIODRIVER=disk writes it to a file.
void Listen(Harness& game, const ScriptLine&)
{
    AudioDevice::Open();
    // Opening gives no result here, so success is checked afterwards. Real time is switched on
    // only then: a failure leaves the game on its virtual clock.
    if (!AudioDevice::isOpen())
        throw HarnessError("There is no sound device");
    game.options.isRealTime = true;
}

// Prints one JSON object on one line, so that a reader can take a line as a complete answer.
void PrintState(Harness&, const ScriptLine&)
{
    std::vector<std::string> controls;
    for (const Selectable* control : Sight::Controls())
        controls.push_back(Sight::NameOf(*control));

    Json state;
    state.Set("screens", ToJson(Sight::Screens()));
    state.Set("controls", ToJson(controls));
    state.Set("texts", ToJson(Sight::Texts()));
    // Before the player's data exist there is nothing to serialize, and the field is null.
    state.Set("player", Pool::Find<PlayerSecret>() ? ToJson(playerData()) : Json());
    fmt::print("{}\n", state.Dump());
    // Output into a pipe is buffered. Without the flush, a program that waits for this answer
    // before sending its next command would wait forever.
    std::fflush(stdout);
}

// clang-format off
const std::map<std::string_view, Command> kCommands = {
    {"autoplay", [](auto& game, auto&)    { Autoplay(game); }},
    {"cheat",  Cheat},
    {"clock",  [](auto& game, auto& line) { game.MoveClock(line.Number(0)); }},
    {"drag",   [](auto& game, auto& line) { game.Drag({line.Number(0), line.Number(1)}, line.Number(2)); }},
    {"kill",   [](auto& game, auto&)      { game.Kill(); }},
    {"level",  [](auto& game, auto& line) { StartLevel(game, line.Integer(0)); }},
    {"listen", Listen},
    {"monkey", Monkey},
    {"pause",  [](auto& game, auto&)      { game.Pause(); }},
    {"resume", [](auto& game, auto&)      { game.Resume(); }},
    {"shot",   [](auto& game, auto& line) { game.Shot(line.Word(0)); }},
    {"state",  PrintState},
    {"tap",    [](auto& game, auto& line) { game.Tap(line.Word(0)); }},
    {"type",   [](auto& game, auto& line) { game.Type(line.Rest()); }},
    {"until",  Until},
    {"wait",   [](auto& game, auto& line) { game.Wait(line.Number(0)); }},
};
// clang-format on

} // namespace

void RunCommand(Harness& harness, const ScriptLine& line)
{
    // The line must not be empty, as command() throws on a line without words. RunScript skips
    // such lines before it calls this.
    const auto command = kCommands.find(line.command());
    if (command == kCommands.end())
        throw HarnessError("There is no such command");
    // What a command throws is passed on to RunScript, which adds the line's number and text.
    command->second(harness, line);
}

} // namespace Vexlo
