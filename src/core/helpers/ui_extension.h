#pragma once

#include "core/prelude.h"
#include "engine/tween/tween.h"

namespace Vexlo::UIExtension
{

// Pops the object in, leaves it for `time` seconds, pops it out and switches it off. Called again meanwhile, it
// starts over from the present size.
Sequence DoShowForDuration(SceneObject& part, float time);
// Shrinks the object in `time` seconds and switches it off. Does nothing when it is off already.
Sequence DoHideForDuration(SceneObject& part, float time);

// An id of this object's own: the prefix, then the instance id.
std::string GetTweenId(const SceneObject& part, std::string_view prefix);
// The same the other way round: the instance id, then the suffix.
std::string GetSuffixedTweenId(const SceneObject& part, std::string_view suffix);

} // namespace Vexlo::UIExtension
