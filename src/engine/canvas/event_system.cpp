/*
 * Turns the pointer's state in each frame into down, held, up and click calls on one handler at a
 * time. A press goes to the nearest running handler on or above the topmost element hit. It stays
 * there until the finger lifts, except that it may pass to a handler further up once, when the
 * finger first strays past the threshold. The pressed handler and the press position are kept from
 * frame to frame.
 */
#include "engine/canvas/event_system.h"

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/screen_mapping.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "platform/log.h"
#include "platform/run_state.h"

namespace Engine::EventSystem
{
namespace
{

// A share of the screen's width. A finger that strays less than this is still tapping.
constexpr float kDragThreshold = 0.02f;

struct Routing
{
    bool isEnabled = true;
    Ref<PointerHandler> pressed;
    Vec2 pressPosition;
    bool isDragging = false;
};

Routing& state()
{
    return Platform::RunState<Routing>();
}

bool Catches(const CanvasSystem::Entry& entry, const Vec2& pixel)
{
    const CanvasContext& context = entry.context;
    if (!entry.element->catchesPointer() || !context.hasRaycaster || !context.blocksRaycasts)
        return false;
    if (context.clip && !context.clip->Contains(pixel))
        return false;
    const auto local = ScreenMapping(context.worldToScreen * entry.element->object().worldMatrix()).ToLocal(pixel);
    return local && entry.element->rectTransform().rect().Contains(*local);
}

PointerHandler* HandlerOnOrAbove(const SceneObject* object)
{
    for (; object; object = object->parent())
        if (PointerHandler* handler = object->Get<PointerHandler>(); handler && handler->isRunning())
            return handler;
    return nullptr;
}

void EndPress()
{
    // The state is emptied before the call, so an EndPress reached from inside OnPointerUp finds
    // no press and does not repeat it.
    if (const Ref<PointerHandler> pressed = std::exchange(state().pressed, nullptr))
        pressed->OnPointerUp();
}

void GivePressTo(PointerHandler* handler, const PointerEvent& event)
{
    EndPress();
    state().pressed = handler;
    if (handler)
        handler->OnPointerDown(event);
}

void OfferDrag(const PointerEvent& event)
{
    // Climbs from the pressed handler to the first that wants the drag. If none does, the press
    // stays put; otherwise the old handler gets an up without a click, and the taker a down.
    PointerHandler* taker = state().pressed.get();
    while (taker && !taker->WantsDrag(event))
        taker = HandlerOnOrAbove(taker->object().parent());
    if (taker && state().pressed != taker)
        GivePressTo(taker, event);
}

void ContinuePress(const PointerEvent& event)
{
    Routing& routing = state();
    // On a screen 1080 pixels wide the finger must stray more than 21.6 pixels. The flag stays set
    // until the next press, so the drag is offered once.
    if (!routing.isDragging && glm::distance(event.position, event.pressPosition) > kDragThreshold * Screen::size().x)
    {
        routing.isDragging = true;
        OfferDrag(event);
    }
    // Read from the state again, since OfferDrag may have changed the handler.
    routing.pressed->OnPointerHeld(event);
}

void Lift(const Vec2& position)
{
    // Copied because EndPress empties the state. The click follows the up, and comes only if the
    // finger lifts over the same handler.
    const Ref<PointerHandler> pressed = state().pressed;
    EndPress();
    if (pressed && pressed == HandlerAt(position))
        pressed->OnPointerClick();
}

void Route()
{
    Routing& routing = state();
    const Vec2 position = Input::pointerPosition();
    // Routing switched off, or a handler that no longer runs, ends the press without a click.
    if (!routing.isEnabled || (routing.pressed && !routing.pressed->isRunning()))
        EndPress();

    if (routing.isEnabled && Input::wasPointerPressed())
    {
        routing.pressPosition = position;
        routing.isDragging = false;
        GivePressTo(HandlerAt(position), {position, position});
    }
    else if (routing.pressed)
    {
        // The frame of the release also gives a held call, so the handler gets the final position
        // before its up.
        ContinuePress({position, routing.pressPosition});
        if (!Input::isPointerHeld())
            Lift(position);
    }
}

} // namespace

bool enabled()
{
    return state().isEnabled;
}

void SetEnabled(bool isEnabled)
{
    state().isEnabled = isEnabled;
}

SceneObject* HitTest(const Vec2& pixel)
{
    if (!Rect{Vec2(0.f), Screen::size()}.Contains(pixel))
        return nullptr;
    const auto entries = CanvasSystem::Collect();
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
        if (Catches(*entry, pixel))
            return &entry->element->object();
    return nullptr;
}

PointerHandler* HandlerAt(const Vec2& pixel)
{
    return HandlerOnOrAbove(HitTest(pixel));
}

std::optional<Vec2> FindPressPoint(const PointerHandler& handler)
{
    if (!enabled() || !handler.isRunning())
        return std::nullopt;
    const Rect area = handler.rectTransform().screenRect();
    // Nine points, row by row: for an area from 0 to 100, (50, 50), (20, 50), (80, 50), then (50,
    // 20) and so on. Each try is a full hit test that collects the entries anew.
    for (const float y : {0.5f, 0.2f, 0.8f})
        for (const float x : {0.5f, 0.2f, 0.8f})
            if (Vec2 pixel = glm::mix(area.min, area.max, Vec2(x, y)); HandlerAt(pixel) == &handler)
                return pixel;
    return std::nullopt;
}

void ProcessPointer()
{
    Platform::Log::Guarded(Route);
}

} // namespace Engine::EventSystem
