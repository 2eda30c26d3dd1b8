#pragma once

#include "support/harness/bot/appetite.h"

namespace Vexlo
{

// Plays the level that is loaded, about as well as a practised player. It sees the whole island, but all it does is
// tilt the joystick.
class Bot
{
public:
    explicit Bot(const LevelController& level);

    // The way to tilt the stick for the coming frame; zero to stand.
    Vec2 Steer(float frameSeconds);

private:
    void Plan(const Vec2& here);
    void WatchProgress(const Vec2& here, float frameSeconds);
    bool IsDoneWithTarget() const;
    Vec2 Goal() const;
    Vec2 AroundHazards(const Vec2& here, Vec2 heading, float stride) const;

    const LevelController& m_Level;
    FloorMap m_Map;
    Appetite m_Appetite;
    std::vector<Hazard> m_Hazards;
    Morsel* m_Target = nullptr; // good until the next plan
    float m_SincePlan = INFINITY;

    // Tell that the bot is getting nowhere.
    Vec2 m_ProgressPlace{0.f};
    std::pair<int, int> m_ProgressXp;
    float m_SinceProgress = 0.f;
    // Having given up, it drives off some way, a new one each time, in case it is in a dead end.
    float m_EscapeLeft = 0.f;
    float m_EscapeAngle = 0.f;
};

} // namespace Vexlo
