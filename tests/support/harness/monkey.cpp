#include "support/harness/monkey.h"

#include "engine/canvas/selectable.h"
#include "support/harness/interruptions.h"
#include "support/harness/sight.h"

#include <random>

namespace Vexlo
{
namespace
{

// Longer than any ad, animation or time-out that takes the screen.
constexpr float kLongestBlockSeconds = 60.f;
// A random walk through the menus finds its way into a level in a few dozen actions.
constexpr int kMostActionsOutsideALevel = 3000;

class Monkey
{
public:
    // A generator of its own, so that the game's draws do not change the monkey's.
    explicit Monkey(Harness& game) : m_Game(game), m_Random(game.options.seed) {}

    void Act()
    {
        RequireAWayOn();
        const float roll = Between(0.f, 1.f);
        if (roll < 0.4f)
            TapAControl();
        else if (roll < 0.5f)
            m_Game.TapAt(AnyPixel());
        else if (roll < 0.8f)
            Drag();
        else if (roll < 0.96f)
            m_Game.Wait(Between(0.f, 1.5f));
        else
            LeaveAndComeBack(roll < 0.98f);
    }

private:
    float Between(float low, float high) { return std::uniform_real_distribution(low, high)(m_Random); }
    Vec2 AnyPixel() { return Vec2{Between(0.f, 1.f), Between(0.f, 1.f)} * Vec2(m_Game.options.size); }

    void RequireAWayOn()
    {
        m_Game.WaitUntil([] { return Sight::JoystickPoint() || !Sight::Controls().empty(); },
                         fmt::format("anything to touch on {}", fmt::join(Sight::Screens(), " ")),
                         kLongestBlockSeconds);
        m_ActionsOutsideALevel = Sight::JoystickPoint() ? 0 : m_ActionsOutsideALevel + 1;
        if (m_ActionsOutsideALevel > kMostActionsOutsideALevel)
            throw HarnessError(fmt::format("No way back into a level from {}", fmt::join(Sight::Screens(), " ")));
    }

    void TapAControl()
    {
        // Left to chance, a rewarded ad would hardly ever be watched to its end.
        if (Sight::IsShown("RewardedAd") && Between(0.f, 1.f) < 0.5f)
            return SitOutAd(m_Game);
        if (const std::vector<Selectable*> controls = Sight::Controls(); !controls.empty())
            m_Game.Tap(*controls[m_Random() % controls.size()]);
    }

    void Drag()
    {
        const Vec2 start = AnyPixel();
        const Vec2 end = AnyPixel();
        m_Game.DragFrom(start, end - start, Between(0.05f, 1.5f));
    }

    // The clock mostly jumps forward, by anything from a minute to three days.
    void LeaveAndComeBack(bool movesTheClock)
    {
        m_Game.Pause();
        if (movesTheClock)
        {
            const float minutes = std::pow(3.f * 24.f * 60.f, Between(0.f, 1.f));
            m_Game.MoveClock(Between(0.f, 1.f) < 0.9f ? minutes : -minutes);
        }
        m_Game.Resume();
        m_Game.Frame();
    }

    Harness& m_Game;
    std::mt19937_64 m_Random;
    int m_ActionsOutsideALevel = 0;
};

} // namespace

void RunMonkey(Harness& game, int actions)
{
    Monkey monkey(game);
    for (int i = 0; i < actions && !Platform::Application::isQuitRequested(); ++i)
        monkey.Act();
}

} // namespace Vexlo
