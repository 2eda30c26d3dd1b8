#pragma once

#include "platform/http/http_message.h"

#include <functional>
#include <memory>
#include <optional>

namespace Platform
{

// A request under way, for a routine to wait on. Dropping it does not stop the request.
class HttpCall
{
public:
    using Outcome = std::optional<HttpResponse>;

    explicit HttpCall(std::shared_ptr<const Outcome> outcome) : m_Outcome(std::move(outcome)) {}

    bool isDone() const { return m_Outcome->has_value(); }
    const HttpResponse& response() const { return m_Outcome->value(); }

private:
    std::shared_ptr<const Outcome> m_Outcome;
};

// Requests run on threads of their own, and each ends exactly once, in a later pump of the main thread's queue.
namespace Http
{

HttpCall Send(HttpRequest request, std::function<void(const HttpResponse&)> onDone = {});

// For a command-line tool, which has no frames to wait in. It runs no other task of the main thread.
HttpResponse SendAndWait(HttpRequest request);

// Blocks until every server has answered; the next pump then delivers the answers.
// For runs on the virtual clock, where a time-out would otherwise overtake a real server.
void WaitForAnswers();

} // namespace Http
} // namespace Platform
