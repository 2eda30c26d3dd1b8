#pragma once

namespace Vexlo::Bench
{

struct Peak
{
    int value = 0;
    int level = 0;
};

// What the bot's play of every level shows, from the level's first frame to its result screen.
struct Survey
{
    Peak drawCalls;
    Peak triangles;
    Peak busiest; // triangles in the average frame
    Peak largest; // items
    // The largest size on screen, in pixels, of a copy that the triangle budget drew coarser than its size asks.
    float coarsenedPixels = 0.f;

    // In several processes at once.
    static Survey Take();
};

} // namespace Vexlo::Bench
