#pragma once

#include "gameplay/level/level_controller.h"
#include "gameplay/level/level_data_so.h"
#include "support/fixtures/game_test.h"

namespace Vexlo
{

class GameplayTimer;

// The real game, playing a level that the test has made.
class LevelTest : public GameTest, public Trackable
{
protected:
    // Past every tutorial and every unlock.
    static constexpr int kLevel = 33;
    static constexpr const char* kBerry = "food_80";

    // A bare floor with the hole at the origin and 20 seconds to swallow two berries, which lie out of the way.
    static LevelDataSO TwoBerries();
    static void Place(LevelDataSO& level, const std::string& id, const Vec3& position);

    // Makes it the level that is played at any number, and starts it.
    void Play(const LevelDataSO& asset);
    // Starts the countdown, as the player's first move does.
    void Nudge();
    // Puts the hole under the place until what lay there has fallen in.
    void SwallowAt(const Vec3& position);
    // As if that had just fallen in.
    static void Report(const std::string& itemId, int xp = 1);

    static LevelController& level();
    static GameplayTimer& timer();

    static inline const Vec3 kFirstBerry{6.f, 0.f, 6.f};
    static inline const Vec3 kSecondBerry{-6.f, 0.f, 6.f};
};

} // namespace Vexlo
