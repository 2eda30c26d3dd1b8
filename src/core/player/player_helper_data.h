#pragma once

#include "gameplay/config/helper_id.h"

namespace Vexlo
{

// The player's stock of in-level helpers. An id that is none of the four is ignored. Nothing here saves.
struct PlayerHelperData
{
    int numberMagnet = 0;
    int numberCompass = 0;
    int numberFrozenTime = 0;
    int numberScaleUp = 0;
    bool isCompleteMagnetTutorial = false;
    bool isCompleteCompassTutorial = false;
    bool isCompleteFrozenTimeTutorial = false;
    bool isCompleteScaleUpTutorial = false;
    RECORD(PlayerHelperData, numberMagnet, numberCompass, numberFrozenTime, numberScaleUp, isCompleteMagnetTutorial,
           isCompleteCompassTutorial, isCompleteFrozenTimeTutorial, isCompleteScaleUpTutorial)

    int GetPool(HelperId id) const;
    void ConsumeHelper(HelperId id);
    void CollectHelper(HelperId id, int number);
    void SetHelperValue(HelperId id, int number);
    static void ConsumeNumber(int& counter);

    void SetCompleteTutorial(HelperId id);
    // False for None; throws for a value outside the enumeration.
    bool IsCompleteTutorial(HelperId id) const;
};

} // namespace Vexlo
