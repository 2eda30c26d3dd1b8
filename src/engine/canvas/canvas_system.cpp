/*
 * Flattens the trees of all running root canvases into one list of elements, each with its
 * inherited context, sorted bottom first. Draw paints the list in that order, and hit tests read
 * it from the other end. List, atlas and draw list live in one shared state, so each Collect
 * overwrites what the last one returned.
 */
#include "engine/canvas/canvas_system.h"

#include "engine/canvas/atlas.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/painter.h"
#include "engine/render/draw_list.h"
#include "platform/log.h"
#include "platform/run_state.h"

namespace Engine::CanvasSystem
{
namespace
{

struct Canvases
{
    std::vector<Ref<Canvas>> all;
    std::vector<Entry> entries;
    Atlas atlas;
    DrawList2D drawList;
};

Canvases& state()
{
    return Platform::RunState<Canvases>();
}

template <class Visit>
void ForEachRoot(Visit visit)
{
    for (const Ref<Canvas>& canvas : state().all)
        if (canvas && canvas->isRunning() && canvas->isRoot())
            visit(*canvas);
}

// The context comes by value: what an object changes reaches its children but not its siblings.
void Walk(const SceneObject& object, CanvasContext context, std::vector<Entry>& entries)
{
    const size_t first = entries.size();
    for (int i = 0; i < object.componentCount(); ++i)
        if (auto* element = dynamic_cast<CanvasElement*>(&object.component(i)); element && element->isRunning())
        {
            element->Affect(context);
            entries.push_back({element, {}, entries.size()});
        }
    // Filled in only after every component has had its say, so an element that stands before a
    // CanvasGroup on the same object is faded too.
    for (Entry& entry : std::span(entries).subspan(first))
        entry.context = context;

    for (int i = 0; i < object.childCount(); ++i)
        if (object.child(i).activeSelf())
            Walk(object.child(i), context, entries);
}

// Tuples compare from the left: world-space canvases first (false < true), then lower sorting
// orders, then the walk, where parents precede children.
auto DepthOf(const Entry& entry)
{
    const bool isOnScreen = entry.context.root->mode() == Canvas::Mode::ScreenSpace;
    return std::tuple(isOnScreen, entry.context.sortingOrder, entry.sequence);
}

} // namespace

std::span<const Entry> Collect()
{
    std::vector<Entry>& entries = state().entries;
    entries.clear();
    ForEachRoot([&](const Canvas& root) {
        const Mat4 toScreen = root.WorldToScreen();
        Walk(root.object(), {.root = &root, .worldToScreen = toScreen, .worldToPicture = toScreen}, entries);
    });
    std::ranges::sort(entries, {}, DepthOf);
    return entries;
}

const DrawList2D& Draw()
{
    Canvases& canvases = state();
    canvases.drawList.Clear();
    // Comes before any painting, as a reset midway would drop regions that this frame already
    // uses.
    canvases.atlas.Trim();
    for (const Entry& entry : Collect())
        Platform::Log::Guarded([&] {
            Painter painter(canvases.drawList, canvases.atlas, entry.context, entry.element->object());
            entry.element->Paint(painter);
        });
    return canvases.drawList;
}

void Register(Canvas& canvas)
{
    std::erase(state().all, Ref<Canvas>());
    state().all.emplace_back(canvas);
}

void BeginFrame()
{
    // Fitting goes first, so that the pointer is tested against this frame's screen size.
    ForEachRoot([](Canvas& root) { root.FitToScreen(); });
    EventSystem::ProcessPointer();
}

} // namespace Engine::CanvasSystem
