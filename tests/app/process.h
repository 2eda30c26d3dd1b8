#pragma once

#include "support/harness/temporary_folder.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace Vexlo
{

// Asks until the answer is yes. It gives up only after so long that no load on the machine can be the reason.
bool Eventually(const std::function<bool()>& condition);

// The folder that holds bin/ and share/.
std::filesystem::path BuildFolder();

// Empty when there is no such file.
std::string ReadWhole(const std::filesystem::path& file);

// A running program whose output is kept. It never outlives this object or the test.
class Process
{
public:
    // Changes to the test's own environment. An empty value removes the variable.
    using Environment = std::map<std::string, std::string>;

    explicit Process(std::vector<std::string> command, const Environment& environment = {});
    ~Process();

    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    bool HasEnded();
    // The exit status as a shell gives it. Throws when the program does not end.
    int Wait();
    // Sends SIGTERM first.
    int Terminate();

    std::string output() const { return ReadWhole(m_Folder.path() / "output"); }
    std::string errors() const { return ReadWhole(m_Folder.path() / "errors"); }

private:
    [[noreturn]] void Become(std::vector<std::string>& command, const Environment& environment) const;

    TemporaryFolder m_Folder;
    pid_t m_Id = 0;
    std::optional<int> m_Status;
};

} // namespace Vexlo
