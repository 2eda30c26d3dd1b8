#pragma once

#include "engine/audio/instrument.h"
#include "engine/audio/notation.h"
#include "engine/audio/samples.h"
#include "engine/audio/sound_recipe.h"

#include <vector>

namespace Engine
{

// A recipe that has been checked, with its notes read and its instruments found. Making one is quick;
// `Render` does the slow work, cannot fail and may run on any thread.
class Score
{
public:
    // Throws JsonError naming the field that is wrong.
    Score(SoundRecipe recipe, const InstrumentList& instruments);

    float seconds() const { return m_Recipe.step * m_Recipe.steps; }

    Samples Render() const;

private:
    struct Line
    {
        SoundTrack track;
        Instrument instrument;
        Phrase phrase;
    };

    void Mix(Samples& samples, const Line& line) const;

    SoundRecipe m_Recipe;
    std::vector<Line> m_Lines;
};

} // namespace Engine
