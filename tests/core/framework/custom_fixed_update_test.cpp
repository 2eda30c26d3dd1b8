/*
 * Counts the fixed steps that uneven updates lead to, on a virtual clock that each step moves on
 * to use up the budget.
 */
#include "core/framework/custom_fixed_update.h"

#include "engine/engine_test.h"
#include "platform/clock.h"

namespace Vexlo
{
namespace
{

using CustomFixedUpdateTest = Engine::EngineTest;

TEST_F(CustomFixedUpdateTest, BanksSpareTimeAndCarriesDebtPastItsBudget)
{
    Platform::Clock::UseVirtual(Platform::DateTime::FromParts(2026, 1, 5));
    int steps = 0;
    CustomFixedUpdate stepper(0.01f, [&](float) {
        ++steps;
        Platform::Clock::Advance(1);
    });
    stepper.Update(0.035f);
    stepper.Update(0.004f);
    EXPECT_EQ(steps, 4);

    stepper.SetMaxAllowedTimeStep(0.5f);
    stepper.Update(0.02f);
    EXPECT_EQ(steps, 5);
    stepper.Update(0.f);
    stepper.Update(0.f);
    // The total of 0.059 seconds needs six steps of 0.01. The budget stopped the last timed update
    // after one, so the sixth comes in an update that adds no time, and no seventh follows.
    EXPECT_EQ(steps, 6);
}

} // namespace
} // namespace Vexlo
