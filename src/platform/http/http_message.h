#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform
{

using HttpFields = std::vector<std::pair<std::string, std::string>>;

// One section of a multipart form; with a file name it is an upload.
struct HttpFormPart
{
    std::string name;
    std::string content;
    std::string fileName = {};
};

struct HttpRequest
{
    static HttpRequest Get(std::string url);
    static HttpRequest Post(std::string url, std::string contentType, std::string body);
    static HttpRequest PostJson(std::string url, std::string json);
    static HttpRequest PostForm(std::string url, const HttpFields& fields);
    static HttpRequest PostMultipart(std::string url, std::vector<HttpFormPart> parts);

    std::string url;
    bool isPost = false;
    HttpFields headers;
    std::string body;
    std::vector<HttpFormPart> parts;      // When there are any, they are the body.
    double timeout = 20;                  // Seconds of real time for the whole exchange.
    std::size_t maxReplySize = 8'000'000; // Bytes; a longer reply is an error.
};

struct HttpResponse
{
    long status = 0; // 0 when nothing came back.
    std::string body;
    std::string error; // Empty only for a complete answer with a 2xx status.
    // The whole answer arrived, whatever its status. A transfer that failed after the status (closed before the
    // promised length, or longer than the limit) leaves a status and part of a body, and is no answer.
    bool isComplete = false;

    bool isOk() const { return error.empty(); }
};

// Escapes every byte but letters, digits and "-._~", so that the text is safe as a query value.
std::string PercentEncode(std::string_view text);

// A host setting joined with a path. A host that is not set gives no address, and a request to none fails.
std::string JoinUrl(std::string_view host, std::string_view path);

} // namespace Platform
