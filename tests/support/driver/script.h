#pragma once

#include "support/harness/harness.h"

#include <iosfwd>

namespace Vexlo
{

// One line of a script: the command's name, then its arguments.
class ScriptLine
{
public:
    // Words are split at spaces, except inside double quotes. A word that starts with # begins a comment.
    explicit ScriptLine(const std::string& text);

    bool isEmpty() const { return m_Words.empty(); }
    const std::string& command() const { return m_Words.at(0); }
    int argumentCount() const { return static_cast<int>(m_Words.size()) - 1; }

    // Arguments count from 0. These throw when there is no such argument.
    const std::string& Word(int index) const;
    float Number(int index) const;
    int Integer(int index) const;
    // All the arguments as one text.
    std::string Rest() const;

private:
    std::vector<std::string> m_Words;
};

void RunCommand(Harness& harness, const ScriptLine& line);

// Runs the script and quits the game. Throws at the first command that fails, or at the end if the game has
// logged an exception.
void RunScript(Harness& harness, std::istream& script);

} // namespace Vexlo
