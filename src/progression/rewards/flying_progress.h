#pragma once

#include "core/registry/base_behaviour.h"
#include "engine/routines/routine.h"
#include "engine/scene/template.h"
#include "progression/rewards/reward_progress_model.h"

namespace Vexlo
{

class RewardPopup;

// A home widget whose bar is filled by what was won since it last looked: each star or treasure flies in from the
// middle of the screen, and a full bar completes the tier.
class FlyingProgress : public _BaseBehaviour
{
public:
    // Flies in `number` pieces, which take the bar on from `start`. A flight under way is dropped.
    void CollectObject(int number, int start, int target);

    // Also ends the widget's listening on the feature bus.
    void OnDisable() override;

protected:
    struct Route
    {
        Template flyer;
        Ref<SceneObject> holder;
        Ref<SceneObject> destination;
        float leadIn = 0.f; // Seconds before the first piece; at least a frame passes.
    };

    virtual Route route() const = 0;
    // The saved count towards `m_CurrentProgressModel`.
    virtual int count() const = 0;
    virtual RewardPopup& rewardPopup() const = 0;
    virtual void UpdateProcessText(int value, int target) = 0;
    // Advances the record by one tier and pays it.
    virtual void HandleCompleteProgress() = 0;

    // Brings the bar up to the count, and completes a tier that has been reached.
    void UpdateCount();
    // The next update shows its count without a flight, as the first one does.
    void StartOver();

    RewardProgressModel m_CurrentProgressModel;

private:
    std::string TWEEN_COLLECT_ITEM() const;
    Routine IEFlight(int number, int target);
    void Launch(int target);
    void Land(int target);
    void StopFlight();
    void CompleteIfReached();

    int m_LastProcess = 0; // The count that the bar is on its way to.
    int m_Landed = 0;      // The count that it shows now.
    bool m_IsInit = false;
    RoutineHandle m_Flight;
};

} // namespace Vexlo
