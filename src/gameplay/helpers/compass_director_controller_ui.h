#pragma once

#include "core/registry/base_behaviour.h"

namespace Vexlo
{

class BaseItem;
class BaseItemDirectorUI;
struct TurnOnCompassDirector;

// Shows the compass's pointers for as long as it runs. It must start switched on, so as to hear the first use.
class CompassDirectorControllerUI : public _BaseBehaviour
{
public:
    static int MaxNumberDirectorUI();

    void LoadData(const std::vector<Ref<BaseItem>>& baseItems, SceneObject& holeTransform);
    void TurnOn();
    void TurnOff();
    void UpdateAllDirectorUI();

    void OnTurnOnCompassDirector(const TurnOnCompassDirector& request);
    void OnPauseGame() { m_IsPausing = true; }
    void OnResumeGame() { m_IsPausing = false; }

    void OnCreate() override;
    // Late, so that the markers do not trail behind the camera.
    void OnLateUpdate() override;

private:
    std::vector<Ref<BaseItemDirectorUI>> m_ListDirectorUI;
    float m_CoolDownTime = 0.f;
    bool m_IsPausing = false;
    std::string m_CurrentID; // Not used.
};

CompassDirectorControllerUI& BuildCompassDirector(SceneObject& parent);

} // namespace Vexlo
