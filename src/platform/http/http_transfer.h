#pragma once

#include "platform/http/http_message.h"

#include <stop_token>

namespace Platform
{

// Carries out one exchange on the calling thread, until it ends or is stopped. The game uses Http::Send instead.
HttpResponse PerformHttpTransfer(const HttpRequest& request, const std::stop_token& stop);

} // namespace Platform
