#pragma once

#include "platform/sdk/analytic_params.h"

#include <filesystem>

namespace Platform
{

// Where a stand-in writes down what it would have sent: "<name>.jsonl" in the data folder, one call to a line.
// A full file becomes "<name>.old.jsonl", so the two together hold the most recent calls.
class Journal
{
public:
    static constexpr std::uintmax_t kMaxSize = 512 * 1024; // Bytes.

    explicit Journal(std::string name) : m_Name(std::move(name)) {}

    // Writes {"time", "call", the details..., "params"}. A journal that cannot be written says so once.
    void Append(std::string_view call, const AnalyticParams& details = {}, const AnalyticParams& params = {});

private:
    void Write(const std::string& line) const;

    std::string m_Name;
    bool m_HasWarned = false;
};

} // namespace Platform
