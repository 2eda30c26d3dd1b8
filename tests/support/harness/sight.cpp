/*
 * Answers what the interface shows by going through the elements that CanvasSystem collects,
 * afresh at each call; only class names are kept between calls. Names are resolved by Matches and
 * IsWithin, which call each other to climb the object tree one part of the path at a time. Whether
 * a control can be pressed is decided in PressPoint, on which FindControl, Controls, HasAnyControl
 * and IsShown all rest.
 */
#include "support/harness/sight.h"

#include "core/screens/screen_ui.h"
#include "engine/base/type_name.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/joystick.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/input/screen.h"

namespace Vexlo::Sight
{
namespace
{

// Pixels. A popup's buttons are smaller than this at the very start of its scale-in.
constexpr float kSmallestTarget = 10.f;

const std::string& ClassOf(const Component& component)
{
    // Names are asked for at every frame of a wait, and demangling is slow.
    static std::unordered_map<const std::type_info*, std::string> s_Names;
    // One lookup both finds and inserts. References into an unordered_map outlive a rehash, so the
    // one returned stays good as more classes are added.
    const auto [entry, isNew] = s_Names.try_emplace(&typeid(component));
    if (isNew)
        entry->second = TypeName(typeid(component));
    return entry->second;
}

// Compares the component's own class, not its bases: an object with a ScreenHome does not answer
// to "ScreenUI" on that account.
bool AnswersTo(const SceneObject& object, std::string_view word)
{
    for (int i = 0; i < object.componentCount(); ++i)
        if (ClassOf(object.component(i)) == word)
            return true;
    return object.name() == word;
}

bool IsWithin(const SceneObject* object, std::string_view name);

bool Matches(const SceneObject& object, std::string_view name)
{
    // Splits at the last slash, so the object itself is tested first. For "ScreenLevelWin/btnNext"
    // it must answer to "btnNext", and some object above it, at whatever distance, to
    // "ScreenLevelWin".
    const size_t slash = name.rfind('/');
    if (slash == std::string_view::npos)
        return AnswersTo(object, name);
    return AnswersTo(object, name.substr(slash + 1)) && IsWithin(object.parent(), name.substr(0, slash));
}

bool IsWithin(const SceneObject* object, std::string_view name)
{
    // The object itself counts as within. The climb ends with false at the null parent of a root.
    return object && (Matches(*object, name) || IsWithin(object->parent(), name));
}

// The running elements of that kind, the topmost first.
template <class T>
std::vector<T*> Elements()
{
    std::vector<T*> found;
    for (const CanvasSystem::Entry& entry : CanvasSystem::Collect())
        if (T* element = dynamic_cast<T*>(entry.element))
            found.push_back(element);
    std::ranges::reverse(found);
    return found;
}

bool IsOnScreen(const Text& text, const CanvasContext& context)
{
    // An element without a clip is measured against the whole screen.
    const Rect visible = context.clip.value_or(Rect{Vec2(0.f), Screen::size()});
    const bool isDrawn = !text.text().empty() && text.alpha() * context.tint.a > 0.f;
    return isDrawn && text.rectTransform().screenRect().Overlaps(visible);
}

} // namespace

std::vector<SceneObject*> Find(std::string_view name)
{
    std::vector<SceneObject*> found;
    std::unordered_set<SceneObject*> seen;
    // Elements share ancestors, so the climb stops at the first object already seen: everything
    // above it was visited then. This also keeps duplicates out of the result.
    for (const CanvasElement* element : Elements<CanvasElement>())
        for (SceneObject* object = &element->object(); object && seen.insert(object).second; object = object->parent())
            if (Matches(*object, name))
                found.push_back(object);
    return found;
}

std::optional<Vec2> PressPoint(const Selectable& control)
{
    const Vec2 size = control.rectTransform().screenRect().size();
    if (!control.IsUsable() || std::min(size.x, size.y) < kSmallestTarget)
        return std::nullopt;
    return EventSystem::FindPressPoint(control);
}

Selectable* FindControl(std::string_view name)
{
    Selectable* below = nullptr;
    for (Selectable* control : Elements<Selectable>())
    {
        // The cheaper test on names comes first, and the press point is sought only for controls
        // that pass it.
        if (!IsWithin(&control->object(), name) || !PressPoint(*control))
            continue;
        if (Matches(control->object(), name))
            return control;
        // Keeps the first, and so topmost, control below the name, but goes on looking: a control
        // that answers to the name itself wins even when it lies further down.
        below = below ? below : control;
    }
    return below;
}

std::vector<Selectable*> Controls()
{
    std::vector<Selectable*> controls = Elements<Selectable>();
    std::erase_if(controls, [](const Selectable* control) { return !PressPoint(*control); });
    return controls;
}

bool HasAnyControl()
{
    const auto isPressable = [](const Selectable* control) { return PressPoint(*control).has_value(); };
    return std::ranges::any_of(Elements<Selectable>(), isPressable);
}

std::string NameOf(const Selectable& control)
{
    const ScreenUI* screen = control.object().GetInParent<ScreenUI>();
    // A control on the screen's own object gets its plain name, since "Screen/name" asks for an
    // object with the screen strictly above it.
    const bool isBelowScreen = screen && &screen->object() != &control.object();
    return isBelowScreen ? ClassOf(*screen) + "/" + control.object().name() : control.object().name();
}

bool IsShown(std::string_view name)
{
    return std::ranges::any_of(Find(name), [](const SceneObject* object) {
        // A screen is judged by its own state and a control by whether it can be pressed; for
        // other objects, being found is enough.
        if (const ScreenUI* screen = object->Get<ScreenUI>())
            return screen->IsShow();
        const Selectable* control = object->Get<Selectable>();
        return !control || PressPoint(*control);
    });
}

std::vector<std::string> Screens()
{
    std::vector<std::string> classes;
    for (const Canvas* canvas : Elements<Canvas>())
        if (canvas->isRoot())
            for (const ScreenUI* screen : canvas->object().GetAllInChildren<ScreenUI>())
                if (screen->IsShow())
                    classes.push_back(ClassOf(*screen));
    return classes;
}

std::vector<std::string> Texts(std::string_view name)
{
    std::vector<std::string> texts;
    // Reads the collection directly because the clip and tint are needed, so the texts come in its
    // order, not topmost first.
    for (const auto& [element, context, sequence] : CanvasSystem::Collect())
        if (const auto* text = dynamic_cast<const Text*>(element); text && IsOnScreen(*text, context))
            if (name.empty() || IsWithin(&text->object(), name))
                texts.push_back(text->text());
    return texts;
}

std::optional<Vec2> JoystickPoint()
{
    const std::vector<Joystick*> joysticks = Elements<Joystick>();
    return joysticks.empty() ? std::nullopt : EventSystem::FindPressPoint(*joysticks.front());
}

} // namespace Vexlo::Sight
