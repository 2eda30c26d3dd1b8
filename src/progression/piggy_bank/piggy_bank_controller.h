#pragma once

#include "core/lifecycle/controller.h"

namespace Vexlo
{

// The piggy bank fills with every won level and is emptied by a purchase. Its state is in the player's record.
class PiggyBankController final : public FeatureController, public IEventStart
{
public:
    bool IsUnlock() const;
    bool IsMaxCoinEarned() const;

    // Banks one won level.
    void UpdateCoinEndGame();
    // Pays the banked coins to the player.
    void ResetProcess();
    // Counts a visit to the home tab, and tells whether the popup should come up by itself.
    bool NoteHomeVisit();

    void BehaviourStart() override;

private:
    void Deposit(int coins);
    bool IsReminderDue() const;
};

} // namespace Vexlo
