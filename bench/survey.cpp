/*
 * Plays the levels in eight parallel processes and merges the peaks that they find. In each
 * process a `Surveyor` keeps one game and handles its frames through `onFrame`: it runs the frame,
 * estimates the cost from the collected batches, and draws for real only on a new record. The
 * shares send their `Survey` back as plain bytes, so that struct must stay trivially copyable.
 */
#include "survey.h"

#include "child_process.h"
#include "engine/render/render_frame.h"
#include "engine/render/renderer.h"
#include "gameplay/level/level_config.h"
#include "gameplay/level/level_controller.h"
#include "support/harness/bot/autoplay.h"
#include "watched_game.h"

#include <list>

namespace Vexlo::Bench
{
namespace
{

constexpr float kResultScreenSeconds = 2.f;

// On a tie the earlier peak stays. Shares are merged in order, so level 9 from the first share
// wins over an equal level 2 from the second.
void Raise(Peak& peak, const Peak& rival)
{
    if (rival.value > peak.value)
        peak = rival;
}

// Short of the painter's own count only by its few fixed draws.
FrameStats Weigh(const RenderFrame& frame)
{
    FrameStats stats;
    const auto countList = [&stats](const auto& list) {
        for (const DrawBatch& batch : list.batches())
            stats.CountDraw(batch.indexCount / 3);
    };
    // A batch is one draw however many instances it has: 30 copies of a 200-triangle mesh count as
    // one draw and 6000 triangles. Batches without instances are skipped.
    for (const auto& [key, batch] : frame.batches())
        if (!batch.instances.empty())
            stats.CountDraw(batch.mesh->TriangleCount(batch.level) * batch.instances.size());
    countList(frame.shadows());
    countList(frame.effects());
    for (const Overlay& overlay : frame.overlays())
        countList(*overlay.list);
    return stats;
}

// Drawing every frame would take an hour. Each is collected and weighed, and one that sets a record is really drawn.
class Surveyor
{
public:
    Surveyor()
    {
        m_Game.onFrame = [this] { Frame(); };
    }

    const Survey& survey() const { return m_Survey; }

    void Play(int level)
    {
        m_Level = level;
        m_Frames = m_Triangles = 0;
        StartLevel(m_Game, level);
        // Read before play begins, while the hole has swallowed nothing.
        Raise(m_Survey.largest, {static_cast<int>(Pool::Get<LevelController>().GetAllItems().size()), level});
        PlayToResult(m_Game);
        // Taken before the wait below, so the result screen does not dilute the average. Its
        // frames can still set the other peaks.
        Raise(m_Survey.busiest, {static_cast<int>(m_Triangles / m_Frames), level});
        m_Game.Wait(kResultScreenSeconds);
    }

private:
    void Frame()
    {
        m_Game.RunFrame();
        m_Frame.Collect();
        m_Survey.coarsenedPixels = std::max(m_Survey.coarsenedPixels, m_Frame.coarsenedPixels());
        const FrameStats weight = Weigh(m_Frame);
        ++m_Frames;
        m_Triangles += weight.triangles;
        if (weight.drawCalls <= m_Record.drawCalls && weight.triangles <= m_Record.triangles)
            return;

        // Each maximum is kept on its own. After a record of 100 draws and 50000 triangles, a
        // frame with 120 and 40000 is drawn and leaves 120 and 50000. The record holds estimates,
        // while the survey takes the counts of the real drawing.
        m_Record = {std::max(weight.drawCalls, m_Record.drawCalls), std::max(weight.triangles, m_Record.triangles)};
        const FrameStats drawn = Renderer::DrawFrame();
        Raise(m_Survey.drawCalls, {drawn.drawCalls, m_Level});
        Raise(m_Survey.triangles, {drawn.triangles, m_Level});
    }

    WatchedGame m_Game{WatchedGame::Devices::None};
    RenderFrame m_Frame;
    FrameStats m_Record;
    Survey m_Survey;
    int m_Level = 0;
    int64_t m_Frames = 0;
    int64_t m_Triangles = 0;
};

// A fixed number of shares, so that each level follows the same ones on any machine.
constexpr int kShares = 8;

Survey SurveyShare(int share)
{
    const auto levelCount = std::ssize(LoadAsset<LevelConfig>("config/levels.json").listLevelDatas);
    Surveyor surveyor;
    // Levels count from 1, so share 2 plays 3, 11, 19 and so on.
    for (int level = 1 + share; level <= levelCount; level += kShares)
        surveyor.Play(level);
    return surveyor.survey();
}

} // namespace

Survey Survey::Take()
{
    // A list builds each worker in place, as they can be neither copied nor moved. The constructor
    // forks, so the shares are already running side by side before the first `Receive` waits.
    std::list<ChildProcess> workers;
    for (int share = 0; share < kShares; ++share)
        workers.emplace_back([share](int results) { ChildProcess::Send(results, SurveyShare(share)); });

    Survey whole;
    for (ChildProcess& worker : workers)
    {
        const Survey part = worker.Receive<Survey>();
        for (const auto peak : {&Survey::drawCalls, &Survey::triangles, &Survey::busiest, &Survey::largest})
            Raise(whole.*peak, part.*peak);
        whole.coarsenedPixels = std::max(whole.coarsenedPixels, part.coarsenedPixels);
    }
    return whole;
}

} // namespace Vexlo::Bench
