/*
 * Keeps timed lines in one list per run and adds them to each drawn frame as segments. Both adding
 * and drawing reach the list through `Current`, which first drops what has expired.
 */
#include "engine/render/debug_lines.h"

#include <vector>

#include "engine/loop/time.h"
#include "engine/render/line_renderer.h"
#include "engine/render/render_frame.h"
#include "platform/run_state.h"

namespace Engine::DebugLines
{
namespace
{

constexpr float kWidthInPixels = 2.f;

struct Line
{
    Vec3 from;
    Vec3 to;
    Color color;
    double shownUntil;
};

struct Lines
{
    std::vector<Line> all;
    double prunedAt = 0.0;
};

// Pruned on adding too, since a game without a picture never draws.
std::vector<Line>& Current()
{
    Lines& lines = Platform::RunState<Lines>();
    const double now = Time::unscaledTime();
    // Prunes once for each new time. The comparison is strict, so a line added at 10.0 with no
    // duration stays while the time is 10.0.
    if (std::exchange(lines.prunedAt, now) != now)
        std::erase_if(lines.all, [now](const Line& line) { return line.shownUntil < now; });
    return lines.all;
}

} // namespace

void Add(const Vec3& from, const Vec3& to, const Color& color, float duration)
{
    Current().push_back({from, to, color, Time::unscaledTime() + duration});
}

void Clear()
{
    Current().clear();
}

void Draw(RenderFrame& frame)
{
    for (const Line& line : Current())
    {
        // World units, judged at the middle: at 50 pixels a unit, 2 pixels make 0.04.
        const float width = kWidthInPixels / frame.view().PixelsPerUnit((line.from + line.to) / 2.f);
        AddLineSegment(frame, line.from, line.to, width, line.color);
    }
}

} // namespace Engine::DebugLines
