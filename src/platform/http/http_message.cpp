#include "platform/http/http_message.h"

#include <fmt/format.h>

namespace Platform
{
namespace
{

bool IsUnreserved(char c)
{
    const bool isLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return isLetter || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
}

} // namespace

HttpRequest HttpRequest::Get(std::string url)
{
    HttpRequest request;
    request.url = std::move(url);
    return request;
}

HttpRequest HttpRequest::Post(std::string url, std::string contentType, std::string body)
{
    HttpRequest request = Get(std::move(url));
    request.isPost = true;
    request.headers.emplace_back("Content-Type", std::move(contentType));
    request.body = std::move(body);
    return request;
}

HttpRequest HttpRequest::PostJson(std::string url, std::string json)
{
    return Post(std::move(url), "application/json", std::move(json));
}

HttpRequest HttpRequest::PostForm(std::string url, const HttpFields& fields)
{
    std::string body;
    for (const auto& [name, value] : fields)
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", PercentEncode(name), PercentEncode(value));
    return Post(std::move(url), "application/x-www-form-urlencoded", std::move(body));
}

HttpRequest HttpRequest::PostMultipart(std::string url, std::vector<HttpFormPart> parts)
{
    HttpRequest request = Get(std::move(url));
    request.isPost = true;
    request.parts = std::move(parts);
    return request;
}

std::string PercentEncode(std::string_view text)
{
    std::string encoded;
    for (const char c : text)
        encoded += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    return encoded;
}

std::string JoinUrl(std::string_view host, std::string_view path)
{
    if (host.ends_with('/'))
        host.remove_suffix(1);
    return host.empty() ? "" : fmt::format("{}{}", host, path);
}

} // namespace Platform
