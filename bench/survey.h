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

    // In several processes at once.
    static Survey Take();
};

} // namespace Vexlo::Bench
