#include "platform/http/http.h"

#include "platform/clock.h"
#include "platform/device.h"
#include "platform/http/http_transfer.h"
#include "platform/main_thread.h"
#include "platform/run_state.h"

#include <future>
#include <map>

namespace Platform::Http
{
namespace
{

HttpResponse Failure(std::string error)
{
    return {.status = 0, .body = {}, .error = std::move(error)};
}

// The answer to a request that cannot even be sent.
std::optional<HttpResponse> Refusal(const HttpRequest& request)
{
    if (request.url.empty())
        return Failure("No address is set");
    if (!Device::isOnline())
        return Failure("The device is offline");
    return std::nullopt;
}

// A transfer on its own thread. Destroying it stops the transfer and waits for the thread.
class Worker
{
public:
    explicit Worker(HttpRequest request)
        : m_Answer(std::async(std::launch::async, PerformHttpTransfer, std::move(request), m_Stop.get_token()))
    {}
    ~Worker() { m_Stop.request_stop(); }

    bool isFinished() const { return WaitFor(0); }
    bool WaitFor(double seconds) const
    {
        return m_Answer.wait_for(std::chrono::duration<double>(seconds)) == std::future_status::ready;
    }
    void Wait() const { m_Answer.wait(); }
    // Asked too early, the answer is a time-out.
    HttpResponse TakeAnswer() { return isFinished() ? m_Answer.get() : Failure("The request timed out"); }

private:
    std::stop_source m_Stop;
    std::future<HttpResponse> m_Answer;
};

struct Transfers
{
    std::map<int, Worker> running;
    int lastId = 0;
};

using Finish = std::function<void(HttpResponse)>;

// Looks in on the transfer once a pump, so that its thread never has to touch the state of the run.
void Watch(int id, double deadline, const Finish& finish)
{
    MainThread::Post([=] {
        auto& running = RunState<Transfers>().running;
        Worker& worker = running.at(id);
        if (!worker.isFinished() && Clock::RealTime() < deadline)
            return Watch(id, deadline, finish);
        HttpResponse response = worker.TakeAnswer();
        running.erase(id);
        finish(std::move(response));
    });
}

void Start(HttpRequest request, const Finish& finish)
{
    if (const auto refusal = Refusal(request))
        return MainThread::Post([=] { finish(*refusal); });

    Transfers& transfers = RunState<Transfers>();
    const double deadline = Clock::RealTime() + request.timeout;
    transfers.running.try_emplace(++transfers.lastId, std::move(request));
    Watch(transfers.lastId, deadline, finish);
}

} // namespace

HttpCall Send(HttpRequest request, std::function<void(const HttpResponse&)> onDone)
{
    const auto outcome = std::make_shared<HttpCall::Outcome>();
    Start(std::move(request), [outcome, onDone = std::move(onDone)](HttpResponse response) {
        *outcome = std::move(response);
        if (onDone)
            onDone(**outcome);
    });
    return HttpCall(outcome);
}

HttpResponse SendAndWait(HttpRequest request)
{
    if (const auto refusal = Refusal(request))
        return *refusal;
    const double timeout = request.timeout;
    Worker worker(std::move(request));
    worker.WaitFor(timeout);
    return worker.TakeAnswer();
}

void WaitForAnswers()
{
    for (const auto& [id, worker] : RunState<Transfers>().running)
        worker.Wait();
}

} // namespace Platform::Http
