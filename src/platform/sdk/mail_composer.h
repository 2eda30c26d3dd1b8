#pragma once

#include <filesystem>
#include <string>

namespace Platform
{

struct Mail
{
    std::string to;
    std::string subject;
    std::string body;
    std::filesystem::path attachment;
    std::string annotation; // The heading of whatever the system shows on the way to the mail program.
};

// Opens a draft in the player's mail program; the player sends it.
class MailComposer
{
public:
    static MailComposer& Get();
    virtual ~MailComposer() = default;

    virtual void Compose(const Mail& mail) = 0;
};

} // namespace Platform
