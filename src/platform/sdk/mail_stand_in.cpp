/*
 * Opens a mail draft through xdg-email, with a dialog to fall back on. Compose waits for the
 * configured answer and then launches the command; an error, a refused launch and the handler
 * given to the launch all lead to the same dialog. The callbacks hold copies of the mail, as they
 * can outlive the caller's.
 */
#include "platform/sdk/mail_stand_in.h"

#include "platform/desktop.h"
#include "platform/native_dialog.h"
#include "platform/run_state.h"

#include <fmt/format.h>

namespace Platform
{
namespace
{

bool HasAttachment(const Mail& mail)
{
    // With an error code, a path that cannot be examined counts as no attachment instead of
    // throwing.
    std::error_code ignored;
    return is_regular_file(mail.attachment, ignored);
}

Desktop::Command MailCommand(const Mail& mail)
{
    Desktop::Command command{"xdg-email", "--utf8", "--subject", mail.subject, "--body", mail.body};
    if (HasAttachment(mail))
        command.insert(command.end(), {"--attach", absolute(mail.attachment).string()});
    // An address with a leading dash would be read as an option, so the draft then has no
    // recipient.
    if (!mail.to.empty() && !mail.to.starts_with('-'))
        command.push_back(mail.to);
    return command;
}

void ExplainByHand(const Mail& mail)
{
    std::string text = "No mail program could be opened.";
    if (!mail.to.empty())
        text += fmt::format(" Please write to {}.", mail.to);
    if (HasAttachment(mail))
        text += fmt::format(" The file to attach is:\n{}", absolute(mail.attachment).string());
    NativeDialogs::Show({.title = mail.annotation, .text = std::move(text), .buttons = {{"btnCloseMail", "OK"}}});
}

} // namespace

MailComposer& MailComposer::Get()
{
    return RunState<MailStandIn>();
}

void MailStandIn::Compose(const Mail& mail)
{
    compose.Answer([mail](const SdkError& error) {
        if (error || !Desktop::Launch(MailCommand(mail), [mail] { ExplainByHand(mail); }))
            ExplainByHand(mail);
    });
}

} // namespace Platform
