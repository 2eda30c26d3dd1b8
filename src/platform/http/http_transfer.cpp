/*
 * Runs one HTTP exchange through libcurl and blocks the caller until it ends or is stopped. A
 * Transfer sets its options while being constructed; Run then drives the easy handle through
 * Exchange, while OnData gathers the reply, and turns the outcome into an HttpResponse. Curl keeps
 * pointers into the request and the Transfer, so both must stay in place until Run returns, which
 * moves the response out.
 */
#include "platform/http/http_transfer.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <memory>

namespace Platform
{
namespace
{

constexpr long kMaxRedirects = 5;
constexpr int kPollMilliseconds = 1000;

template <typename T, auto Release>
struct Releaser
{
    void operator()(T* handle) const { Release(handle); }
};

template <typename T, auto Release>
using Owned = std::unique_ptr<T, Releaser<T, Release>>;

class Transfer
{
public:
    explicit Transfer(const HttpRequest& request) : m_Request(request)
    {
        SetAddress();
        SetHeaders();
        if (request.isPost)
            SetBody();
        Set(CURLOPT_WRITEFUNCTION, &Transfer::OnData);
        Set(CURLOPT_WRITEDATA, this);
    }

    HttpResponse Run(const std::stop_token& stop)
    {
        const CURLcode result = Exchange(stop);
        curl_easy_getinfo(m_Easy.get(), CURLINFO_RESPONSE_CODE, &m_Response.status);
        // This tells only that curl got the whole reply: a 404 leaves it true but still sets the
        // error, since 404 / 100 is 4, while 204 / 100 is 2 and passes.
        m_Response.isComplete = result == CURLE_OK;
        if (result == CURLE_WRITE_ERROR)
            m_Response.error = "The reply is too long";
        else if (result != CURLE_OK)
            m_Response.error = curl_easy_strerror(result);
        else if (m_Response.status / 100 != 2)
            m_Response.error = fmt::format("HTTP status {}", m_Response.status);
        return std::move(m_Response);
    }

private:
    // The curl call is variadic and converts nothing, so a value must already have the type its
    // option reads, such as 1L for a long.
    template <typename Value>
    void Set(CURLoption option, Value value)
    {
        curl_easy_setopt(m_Easy.get(), option, value);
    }

    void SetAddress()
    {
        Set(CURLOPT_URL, m_Request.url.c_str());
        Set(CURLOPT_DEFAULT_PROTOCOL, "https");
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // An exchange that starts on https, or without a scheme, cannot be redirected down to
        // plain http.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, m_Request.url.starts_with("http://") ? "http,https" : "https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L); // Stopping must not wait for a name look-up.
    }

    void SetHeaders()
    {
        for (const auto& [name, value] : m_Request.headers)
            m_Headers.reset(curl_slist_append(m_Headers.release(), fmt::format("{}: {}", name, value).c_str()));
        Set(CURLOPT_HTTPHEADER, m_Headers.get());
    }

    void SetBody()
    {
        if (!m_Request.parts.empty())
            return SetMultipartBody();
        // The explicit size lets the body contain zero bytes. Curl reads the request's own buffer,
        // not a copy.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_Request.body.size()));
        Set(CURLOPT_POSTFIELDS, m_Request.body.data());
    }

    void SetMultipartBody()
    {
        m_Form.reset(curl_mime_init(m_Easy.get()));
        for (const HttpFormPart& part : m_Request.parts)
        {
            curl_mimepart* section = curl_mime_addpart(m_Form.get());
            curl_mime_name(section, part.name.c_str());
            curl_mime_data(section, part.content.data(), part.content.size());
            if (!part.fileName.empty())
                curl_mime_filename(section, part.fileName.c_str());
        }
        Set(CURLOPT_MIMEPOST, m_Form.get());
    }

    // A multi handle is used for the single transfer because its wait can be interrupted.
    CURLcode Exchange(const std::stop_token& stop)
    {
        const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
        // Declared after the multi handle, so it is destroyed first and waits out a running
        // wake-up. A wake-up sent before the poll makes that poll return at once.
        const std::stop_callback wake(stop, [&multi] { curl_multi_wakeup(multi.get()); });
        curl_multi_add_handle(multi.get(), m_Easy.get());
        int count = 0;
        while (curl_multi_perform(multi.get(), &count) == CURLM_OK && count > 0 && !stop.stop_requested())
            curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);

        // Removing the handle invalidates the message, so its result is copied first. A transfer
        // stopped midway has no message and counts as aborted.
        const CURLMsg* finished = curl_multi_info_read(multi.get(), &count);
        const CURLcode result = finished ? finished->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(multi.get(), m_Easy.get());
        return result;
    }

    static std::size_t OnData(char* data, std::size_t, std::size_t length, void* self)
    {
        auto& transfer = *static_cast<Transfer*>(self);
        // With a limit of 1000 and 900 held, a chunk of 200 is refused whole, and returning 0
        // makes curl fail with a write error. Exactly 1000 passes.
        if (transfer.m_Response.body.size() + length > transfer.m_Request.maxReplySize)
            return 0;
        transfer.m_Response.body.append(data, length);
        return length;
    }

    const HttpRequest& m_Request;
    HttpResponse m_Response;
    Owned<curl_slist, curl_slist_free_all> m_Headers;
    Owned<curl_mime, curl_mime_free> m_Form;
    // Declared last, so it is destroyed first, before the headers and the form it points to.
    Owned<CURL, curl_easy_cleanup> m_Easy{curl_easy_init()};
};

} // namespace

HttpResponse PerformHttpTransfer(const HttpRequest& request, const std::stop_token& stop)
{
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    return Transfer(request).Run(stop);
}

} // namespace Platform
