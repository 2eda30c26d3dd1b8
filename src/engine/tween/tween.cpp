/*
 * Creates tweens that need no scene object and passes questions about ids to the shared
 * `TweenRunner`. `Value` wraps a plain function as a property, and `DelayedCall` is a `Value` that
 * moves nothing and calls back on completion.
 */
#include "engine/tween/tween.h"

#include "engine/tween/curves.h"
#include "engine/tween/tween_runner.h"

namespace Engine
{
namespace
{

TweenRunner::Filter HasId(std::string_view id)
{
    // The filter holds only a view of the id, so it must be used up before the caller's string
    // goes.
    return [id](const Animation& animation) { return !id.empty() && animation.settings.id == id; };
}

} // namespace

Tween::Tween(TweenOwner owner, TweenProperty property, TweenCurve curve, float seconds)
    : TweenOptions(
          std::make_shared<PropertyAnimation>(std::move(owner), std::move(property), std::move(curve), seconds))
{}

Tween Tween::From(TweenValue start)
{
    // The cast holds because every `Tween` with an animation was built around a
    // `PropertyAnimation`.
    if (const auto running = animation())
        static_cast<PropertyAnimation&>(*running).StartFrom(start);
    return *this;
}

Tween Tween::Value(TweenOwner owner, float from, float to, float seconds, std::function<void(float)> apply)
{
    // There is nothing to read back, so the getter answers with `from`.
    TweenProperty number{[from] { return from; },
                         [apply = std::move(apply)](TweenValue value) { apply(value.AsFloat()); }};
    return {std::move(owner), std::move(number), Curves::Straight(to), seconds};
}

Tween Tween::DelayedCall(TweenOwner owner, float seconds, std::function<void()> callback)
{
    return Value(std::move(owner), 0.f, 1.f, seconds, [](float) {}).OnComplete(std::move(callback));
}

int Tween::Kill(std::string_view id)
{
    return TweenRunner::Get().Kill(HasId(id));
}

void Tween::KillAll()
{
    TweenRunner::Get().Kill([](const Animation&) { return true; });
}

bool Tween::IsTweening(std::string_view id)
{
    return TweenRunner::Get().Count(HasId(id)) > 0;
}

void Tween::SetCapacity(int tweeners, int sequences)
{
    TweenRunner::Get().Reserve(std::max(tweeners + sequences, 0));
}

} // namespace Engine
