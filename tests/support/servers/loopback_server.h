#pragma once

#include <httplib.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// A real HTTP server on this machine that remembers every request. It gives each the same, settable, answer, unless it
// is made with a handler of its own.
class LoopbackServer
{
public:
    struct Seen
    {
        std::string method;
        std::string target; // The path and the query, as sent.
        std::string contentType;
        std::string body;
        httplib::MultipartFormDataMap parts;
    };

    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    explicit LoopbackServer(std::string body = {}, int status = 200) : LoopbackServer(Handler())
    {
        Answer(std::move(body), status);
    }

    // A server of another kind: `serve` answers each request, on the server's threads, once it is among `Requests`.
    explicit LoopbackServer(Handler serve) : m_Serve(std::move(serve))
    {
        const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
            Serve(request, response);
        };
        m_Server.Get(".*", handler).Post(".*", handler);
        m_Port = m_Server.bind_to_any_port("127.0.0.1");
        m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
        // A server that is stopped before it runs would never end.
        while (m_Port > 0 && !m_Server.is_running())
            std::this_thread::yield();
    }

    ~LoopbackServer()
    {
        Answer("");
        m_Server.stop();
        m_Thread.join();
    }

    std::string url() const { return "http://127.0.0.1:" + std::to_string(m_Port); }

    void Answer(std::string body, int status = 200)
    {
        const std::scoped_lock lock(m_Mutex);
        m_Body = std::move(body);
        m_Status = status;
        m_IsHanging = false;
        m_Changed.notify_all();
    }

    // Promises more than the body, sends the body and closes the connection.
    static void CutShort(httplib::Response& response, std::string body)
    {
        const size_t promised = body.size() + 10;
        const auto sendPart = [body = std::move(body)](size_t, size_t, httplib::DataSink& sink) {
            sink.write(body.data(), body.size());
            return false;
        };
        response.set_content_provider(promised, "text/plain", sendPart);
    }

    // Takes requests and keeps them waiting, until the next `Answer`.
    void Hang()
    {
        const std::scoped_lock lock(m_Mutex);
        m_IsHanging = true;
    }

    // Blocks until that many requests have arrived, for half a minute at most, and gives all so far.
    std::vector<Seen> Requests(size_t atLeast = 0)
    {
        std::unique_lock lock(m_Mutex);
        m_Changed.wait_for(lock, std::chrono::seconds(30), [&] { return m_Seen.size() >= atLeast; });
        return m_Seen;
    }

private:
    void Serve(const httplib::Request& request, httplib::Response& response)
    {
        std::unique_lock lock(m_Mutex);
        m_Seen.push_back(
            {request.method, request.target, request.get_header_value("Content-Type"), request.body, request.files});
        m_Changed.notify_all();
        if (m_Serve)
        {
            lock.unlock();
            return m_Serve(request, response);
        }
        m_Changed.wait(lock, [this] { return !m_IsHanging; });
        response.status = m_Status;
        response.set_content(m_Body, "text/plain");
    }

    Handler m_Serve;
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::string m_Body;
    int m_Status = 200;
    bool m_IsHanging = false;
    std::vector<Seen> m_Seen;
    httplib::Server m_Server;
    int m_Port = 0;
    std::thread m_Thread;
};
