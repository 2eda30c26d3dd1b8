#pragma once

#include <functional>

namespace Vexlo
{

// Calls back at a fixed rate of its own, whatever the frame rate.
class CustomFixedUpdate
{
public:
    using OnFixedUpdateCallback = std::function<void(float timeStep)>;

    // `maxAllowedTimeStep` is the real time that one update may take; the steps left over wait for the next.
    // 0 means no limit. These throw without a callback or a step above 0.
    CustomFixedUpdate(float timeStep, OnFixedUpdateCallback callback, float maxAllowedTimeStep = 0.f);
    explicit CustomFixedUpdate(OnFixedUpdateCallback callback);
    CustomFixedUpdate(OnFixedUpdateCallback callback, float stepsPerSecond, float maxAllowedTimeStep = 0.f);

    float deltaTime() const { return m_FixedTimeStep; }
    void SetDeltaTime(float seconds);
    float updateRate() const { return 1.f / m_FixedTimeStep; }
    void SetUpdateRate(float stepsPerSecond) { SetDeltaTime(1.f / stepsPerSecond); }
    float MaxAllowedTimeStep() const { return m_MaxAllowedTimeStep; }
    void SetMaxAllowedTimeStep(float seconds) { m_MaxAllowedTimeStep = seconds; }

    void Update(float aDeltaTime);
    // By the length of this frame.
    void Update();

private:
    float m_FixedTimeStep = 0.f;
    double m_Timer = 0.; // Seconds owed when negative. In a float, a tiny step would be lost beside a large debt.
    OnFixedUpdateCallback m_Callback;
    float m_MaxAllowedTimeStep;
};

} // namespace Vexlo
