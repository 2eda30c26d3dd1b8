#include "core/framework/custom_fixed_update.h"

#include "engine/loop/time.h"
#include "platform/clock.h"

namespace Vexlo
{
namespace
{

constexpr float kDefaultStep = 0.01f;
constexpr float kShortestStep = 0.000001f;

} // namespace

CustomFixedUpdate::CustomFixedUpdate(float timeStep, OnFixedUpdateCallback callback, float maxAllowedTimeStep)
    : m_Callback(std::move(callback)), m_MaxAllowedTimeStep(maxAllowedTimeStep)
{
    if (!m_Callback)
        throw std::invalid_argument("CustomFixedUpdate needs a valid callback");
    if (timeStep <= 0.f)
        throw std::invalid_argument("TimeStep needs to be greater than 0");
    SetDeltaTime(timeStep);
}

CustomFixedUpdate::CustomFixedUpdate(OnFixedUpdateCallback callback)
    : CustomFixedUpdate(kDefaultStep, std::move(callback))
{}

CustomFixedUpdate::CustomFixedUpdate(OnFixedUpdateCallback callback, float stepsPerSecond, float maxAllowedTimeStep)
    : CustomFixedUpdate(1.f / stepsPerSecond, std::move(callback), maxAllowedTimeStep)
{}

void CustomFixedUpdate::SetDeltaTime(float seconds)
{
    m_FixedTimeStep = std::max(kShortestStep, seconds);
}

void CustomFixedUpdate::Update(float aDeltaTime)
{
    const double start = Platform::Clock::RealTime();
    const auto hasBudget = [&] {
        return m_MaxAllowedTimeStep <= 0.f || Platform::Clock::RealTime() - start < m_MaxAllowedTimeStep;
    };
    for (m_Timer -= aDeltaTime; m_Timer < 0. && hasBudget(); m_Timer += m_FixedTimeStep)
        m_Callback(m_FixedTimeStep);
}

void CustomFixedUpdate::Update()
{
    Update(Engine::Time::deltaTime());
}

} // namespace Vexlo
