#pragma once

#include "platform/sdk/mail_composer.h"
#include "platform/sdk/stand_in.h"

namespace Platform
{

// Goes through the desktop's xdg-email. Where that does not work, a dialog with the button "btnCloseMail"
// tells the player where the attachment is.
class MailStandIn final : public MailComposer
{
public:
    void Compose(const Mail& mail) override;

    StandInBehaviour compose;
};

} // namespace Platform
