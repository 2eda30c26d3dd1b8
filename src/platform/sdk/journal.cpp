/*
 * Appends one line of JSON to a journal file, first moving aside a file that would grow too large.
 * Without a data folder a call does nothing. A failing file operation is logged, not passed to the
 * caller.
 */
#include "platform/sdk/journal.h"

#include "platform/application.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/log.h"

#include <utility>

namespace Platform
{
namespace
{

std::string Line(std::string_view call, const AnalyticParams& details, const AnalyticParams& params)
{
    AnalyticParams fields{{"time", Clock::UtcNow().ToIso8601()}, {"call", std::string(call)}};
    fields.SetAll(details);
    // Dropping the final brace leaves room for the nested object: {"time":"T","call":"load"}
    // becomes {"time":"T","call":"load","params":{}}.
    std::string unclosed = fields.ToJsonText();
    unclosed.pop_back();
    return fmt::format("{},\"params\":{}}}\n", unclosed, params.ToJsonText());
}

} // namespace

void Journal::Append(std::string_view call, const AnalyticParams& details, const AnalyticParams& params)
{
    if (Application::dataFolder().empty())
        return;
    try
    {
        Write(Line(call, details, params));
    }
    catch (const std::system_error& error)
    {
        if (!std::exchange(m_HasWarned, true))
            Log::Warning("Cannot write the {} journal: {}", m_Name, error.what());
    }
}

void Journal::Write(const std::string& line) const
{
    const auto path = Application::dataFolder() / (m_Name + ".jsonl");
    FileOperations files;
    // Tested before writing: 524,200 bytes plus a line of 100 exceed 524,288, so that line starts
    // a new file.
    if (exists(path) && file_size(path) + line.size() > kMaxSize)
        files.Rename(path, Application::dataFolder() / (m_Name + ".old.jsonl"));
    files.Write(files.OpenForAppend(path), line);
}

} // namespace Platform
