/*
 * Starts a program by fork and exec, with its output sent to files in a temporary folder, and
 * follows it to its end. The child goes into Become and does not come back; the parent keeps the
 * process id. Wait, Terminate and the destructor learn of the end through HasEnded, which stores
 * the status.
 */
#include "app/process.h"

#include "platform/files.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Vexlo
{
namespace
{

constexpr std::chrono::minutes kPatience{5};
constexpr std::chrono::milliseconds kPollInterval{50};
constexpr int kCannotRunStatus = 127;
constexpr int kSignalStatusBase = 128;

void Redirect(int descriptor, const std::filesystem::path& file)
{
    // dup2 leaves close-on-exec off on the copy, so the redirected stream survives execvp while
    // the descriptor from open does not.
    dup2(open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR), descriptor);
}

} // namespace

bool Eventually(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(kPollInterval);
    }
    return true;
}

std::filesystem::path BuildFolder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

std::string ReadWhole(const std::filesystem::path& file)
{
    return Platform::ReadFile(file).value_or("");
}

// m_Folder is declared before m_Id, so it exists before the fork and both processes use the same
// path.
Process::Process(std::vector<std::string> command, const Environment& environment) : m_Id(fork())
{
    if (m_Id < 0)
        throw std::runtime_error("Cannot start " + command.front());
    if (m_Id == 0)
        Become(command, environment);
}

Process::~Process()
{
    // Gently first, so that an X server takes its socket with it.
    if (HasEnded() || (kill(m_Id, SIGTERM) == 0 && Eventually([this] { return HasEnded(); })))
        return;
    kill(m_Id, SIGKILL);
    waitpid(m_Id, nullptr, 0);
}

bool Process::HasEnded()
{
    // A child can be reaped only once, so a stored status ends the calls to waitpid. Death by
    // SIGKILL, signal 9, reads as 128 + 9 = 137.
    if (int status = 0; !m_Status && waitpid(m_Id, &status, WNOHANG) == m_Id)
        m_Status = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalStatusBase + WTERMSIG(status);
    return m_Status.has_value();
}

int Process::Wait()
{
    if (!Eventually([this] { return HasEnded(); }))
        throw std::runtime_error("A program does not end. It said: " + errors());
    return *m_Status;
}

int Process::Terminate()
{
    // Once the child is reaped its id may pass to another process, so no signal is sent then.
    if (!HasEnded())
        kill(m_Id, SIGTERM);
    return Wait();
}

void Process::Become(std::vector<std::string>& command, const Environment& environment) const
{
    // This setting outlasts execvp, so the program is told to end even if the test dies without
    // running the destructor.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    Redirect(STDOUT_FILENO, m_Folder.path() / "output");
    Redirect(STDERR_FILENO, m_Folder.path() / "errors");
    for (const auto& [name, value] : environment)
        value.empty() ? unsetenv(name.c_str()) : setenv(name.c_str(), value.c_str(), true);

    std::vector<char*> words;
    for (std::string& word : command)
        words.push_back(word.data());
    words.push_back(nullptr);
    execvp(words.front(), words.data());
    perror(words.front());
    // _exit leaves out the exit handlers and stream buffers that the child copied from the test at
    // the fork.
    _exit(kCannotRunStatus);
}

} // namespace Vexlo
