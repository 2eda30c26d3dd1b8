#pragma once

namespace Platform::Log
{

// Keeps messages off the terminal while it lives; listeners still hear them. What it has held is dropped with it,
// unless it has been released. One at a time.
class Hold
{
public:
    Hold();
    ~Hold();

    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

    // Prints what was held, and holds no more.
    void Release();
};

} // namespace Platform::Log
