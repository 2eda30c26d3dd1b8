#include "tools/levels/bake/island.h"

namespace Vexlo
{
namespace
{

// A hole 0.7 across keeps its middle 0.35 from the border, so its opening reaches up to the border and no further: at a
// straight wall, and round the bend of an outer corner, where the floor is rounded off and the cell's corner is not
// floor.
TEST(IslandTest, ASmallHoleReachesUpToTheBorderRoundTheBends)
{
    const Island island({"...", "...", ".@."}, MapEditor::Load());
    constexpr float kRadius = 0.35f;
    const std::pair<Vec2, bool> cases[] = {
        {{5.7f, 0.f}, true},   // 0.3 from the wall
        {{5.5f, 5.5f}, true},  // 0.09 inside the bend
        {{5.7f, 5.7f}, false}, // 0.2 beyond the bend, and 0.3 from either wall
    };
    for (const auto& [place, isWithinReach] : cases)
        EXPECT_EQ(island.IsWithinReach(island.center() + place, kRadius, kRadius), isWithinReach)
            << place.x << ", " << place.y;
}

} // namespace
} // namespace Vexlo
