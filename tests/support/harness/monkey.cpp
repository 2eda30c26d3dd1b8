#include "support/harness/monkey.h"

#include "engine/canvas/selectable.h"
#include "engine/physics/physics.h"
#include "gameplay/level/level_controller.h"
#include "support/harness/bot/bot.h"
#include "support/harness/count_check.h"
#include "support/harness/interruptions.h"
#include "support/harness/sight.h"
#include "support/harness/thumb.h"

#include <random>

namespace Vexlo
{
namespace
{

// Longer than any ad, animation or time-out that takes the screen.
constexpr float kLongestBlockSeconds = 60.f;
// A random walk through the menus finds its way into a level in a few dozen actions.
constexpr int kMostActionsOutsideALevel = 3000;
// Left to chance, hardly a level would be won or last until its time is up. These are shares of the actions in one.
constexpr float kShareOfGoodPlay = 0.012f;
constexpr float kShareOfIdling = 0.002f;
constexpr float kLongestSpellSeconds = 90.f;

bool IsInPlay()
{
    const auto* level = Pool::Find<LevelController>();
    return level && level->CurrentState() == LevelController::State::Play && Physics::autoSimulation();
}

class Monkey
{
public:
    // A generator of its own, so that the game's draws do not change the monkey's.
    explicit Monkey(Harness& game) : m_Game(game), m_Random(game.options.seed) {}

    void Act()
    {
        RequireAWayOn();
        NoteWhatIsShown();
        const float roll = IsInPlay() ? Between(0.f, 1.f) : 1.f;
        if (roll < kShareOfGoodPlay)
            PlayWell();
        else if (roll < kShareOfGoodPlay + kShareOfIdling)
            m_Game.TryWaitUntil([] { return !IsInPlay(); }, kLongestSpellSeconds);
        else
            Fumble();
        RequireNoNegativeCount();
    }

    const MonkeyTrail& trail() const { return m_Trail; }

private:
    void Fumble()
    {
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

    float Between(float low, float high) { return std::uniform_real_distribution(low, high)(m_Random); }
    Vec2 AnyPixel() { return Vec2{Between(0.f, 1.f), Between(0.f, 1.f)} * Vec2(m_Game.options.size); }

    void RequireAWayOn()
    {
        m_Game.WaitUntil([] { return Sight::JoystickPoint() || Sight::HasAnyControl(); },
                         fmt::format("anything to touch on {}", fmt::join(Sight::Screens(), " ")),
                         kLongestBlockSeconds);
        m_ActionsOutsideALevel = Sight::JoystickPoint() ? 0 : m_ActionsOutsideALevel + 1;
        if (m_ActionsOutsideALevel > kMostActionsOutsideALevel)
            throw HarnessError(fmt::format("No way back into a level from {}", fmt::join(Sight::Screens(), " ")));
    }

    void NoteWhatIsShown()
    {
        for (const std::string& screen : Sight::Screens())
            ++m_Trail[screen];
    }

    void PlayWell()
    {
        Bot bot(Pool::Get<LevelController>());
        const float frameSeconds = 1.f / static_cast<float>(m_Game.options.fps);
        for (float left = Between(0.f, kLongestSpellSeconds); left > 0.f && IsInPlay(); left -= frameSeconds)
        {
            Thumb::Push(bot.Steer(frameSeconds));
            m_Game.Frame();
        }
        Thumb::Lift();
        m_Game.Frame();
    }

    void TapAControl()
    {
        // Left to chance, a rewarded ad would hardly ever be watched to its end.
        if (Sight::IsShown("RewardedAd") && Between(0.f, 1.f) < 0.5f)
            return SitOutAd(m_Game);
        const std::vector<Selectable*> controls = Sight::Controls();
        if (controls.empty())
            return;
        Selectable& control = *controls[m_Random() % controls.size()];
        ++m_Trail[Sight::NameOf(control)];
        m_Game.Tap(control);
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
    MonkeyTrail m_Trail;
};

} // namespace

MonkeyTrail RunMonkey(Harness& game, int actions)
{
    Monkey monkey(game);
    for (int i = 0; i < actions && !Platform::Application::isQuitRequested(); ++i)
        monkey.Act();
    return monkey.trail();
}

} // namespace Vexlo
