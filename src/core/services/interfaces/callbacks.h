#pragma once

#include <functional>

namespace Vexlo
{

// Any of these may be empty.
using Callback = std::function<void()>;
using ResultCallback = std::function<void(bool success)>;

template <class... Parameters, class... Args>
void SafeInvoke(const std::function<void(Parameters...)>& callback, Args&&... args)
{
    if (callback)
        callback(std::forward<Args>(args)...);
}

} // namespace Vexlo
