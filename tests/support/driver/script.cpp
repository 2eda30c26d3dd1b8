/*
 * Reads scripts and runs them line by line. ScriptLine splits a line into words and converts them
 * on request, and RunScript passes it to RunCommand until the script ends or the game does. Errors
 * are thrown and gain the number and text of their line on the way out.
 */
#include "support/driver/script.h"

#include <charconv>
#include <iomanip>
#include <sstream>

namespace Vexlo
{
namespace
{

template <class T>
T ParseNumber(const std::string& word)
{
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word has to be used up: as an integer, "3.5" stops at the point and is refused.
    // "nan" and "inf" do parse as float, hence the last test.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        throw HarnessError(word + " is not a number of the right kind");
    return value;
}

void RequireNoException(Harness& harness)
{
    if (const auto exceptions = harness.TakeLog(Log::Level::Exception); !exceptions.empty())
        throw HarnessError("The game logged an exception: " + exceptions.front());
}

} // namespace

ScriptLine::ScriptLine(const std::string& text)
{
    std::istringstream words(text);
    // The # is looked for only where a word begins, so tap a#b keeps its argument whole, and tap a
    // # b has just one. At the end of the text the extraction fails and ends the loop.
    for (std::string word; (words >> std::ws).peek() != '#' && words >> std::quoted(word);)
        m_Words.push_back(word);
}

const std::string& ScriptLine::Word(int index) const
{
    if (index >= argumentCount())
        throw HarnessError("An argument is missing");
    // Word 0 is the command, so argument 0 is word 1.
    return m_Words[index + 1];
}

float ScriptLine::Number(int index) const
{
    return ParseNumber<float>(Word(index));
}

int ScriptLine::Integer(int index) const
{
    return ParseNumber<int>(Word(index));
}

std::string ScriptLine::Rest() const
{
    // Joined with single spaces: quotes and runs of spaces outside them are lost. A line with only
    // a command gives an empty text.
    return fmt::format("{}", fmt::join(m_Words.begin() + 1, m_Words.end(), " "));
}

void RunScript(Harness& harness, std::istream& script)
{
    std::string text;
    // Blank lines and comments count too, so the number matches the one an editor shows.
    for (int number = 1; harness.isRunning() && std::getline(script, text); ++number)
    {
        try
        {
            if (const ScriptLine line(text); !line.isEmpty())
                RunCommand(harness, line);
        }
        catch (const std::exception& error)
        {
            throw HarnessError(fmt::format("line {} ({}): {}", number, text, error.what()));
        }
        // The game may ask to quit in the middle of a script; the remaining lines are then not
        // run.
        if (harness.isRunning() && Platform::Application::isQuitRequested())
            break;
    }
    harness.Quit();
    // Checked after quitting, so that an exception logged while the game closes fails the script
    // as well.
    RequireNoException(harness);
}

} // namespace Vexlo
