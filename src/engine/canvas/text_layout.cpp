/*
 * Text goes in through SetText, which parses it into styled characters and marks the layout stale.
 * Arrange then breaks those characters into lines, repeats this at smaller scales until they fit
 * or the smallest size is reached, and finally turns them into positioned glyphs. ReadLine finds
 * one line at a time without changing any state, while BreakLines collects the lines and their
 * common extent. The glyphs, extent and end pen describe the last arranged text, so Arrange has to
 * follow SetText before they are read.
 */
#include "engine/canvas/text_layout.h"

#include <algorithm>

#include "engine/canvas/font.h"

namespace Engine
{
namespace
{

constexpr float kShrinkStep = 0.95f;
// Canvas units; keeps a box that was sized from the text itself from seeming too small by a rounding error.
constexpr float kSlack = 0.01f;

} // namespace

void TextLayout::SetText(std::string_view text, bool readTags)
{
    ParseRichText(text, readTags, m_Characters);
    m_IsStale = true;
}

void TextLayout::Arrange(const Settings& settings)
{
    if (!m_IsStale && settings == m_Settings)
        return;
    m_IsStale = false;
    m_Settings = settings;
    ShrinkToFit();
    PlaceGlyphs();
}

void TextLayout::ShrinkToFit()
{
    m_Scale = 1.f;
    BreakLines();
    // Both sizes count as at least 1, which rules out a division by zero. Sizes of 20 and 40 give
    // 0.5; a minimum at or above the font size gives 1 or more, so nothing shrinks.
    const float smallest = std::max(m_Settings.minFontSize, 1.f) / std::max(m_Settings.fontSize, 1.f);
    while (m_Scale > smallest && !Fits())
    {
        // The last step lands exactly on the smallest scale, which ends the loop even if the text
        // still does not fit.
        m_Scale = std::max(m_Scale * kShrinkStep, smallest);
        BreakLines();
    }
}

// A word split across lines counts as not fitting, so the text shrinks before it settles for a
// broken word.
bool TextLayout::Fits() const
{
    // A single line may use the room above its capitals and below its base line, which is mostly empty.
    const float height = m_Lines.size() == 1 ? m_Lines.front().size * Font::kCapHeight : m_Extent.y;
    return m_Extent.x <= m_Settings.box.x + kSlack && height <= m_Settings.box.y + kSlack &&
           std::ranges::none_of(m_Lines, &Line::splitsWord);
}

void TextLayout::BreakLines()
{
    m_Lines.clear();
    m_Extent = Vec2(0.f);
    // The `<=` gives an empty text one line, and a text ending in a line break an empty last line:
    // for "a\n" the second line begins at 2, the text's size.
    for (size_t begin = 0; begin <= m_Characters.size(); begin = m_Lines.back().next)
    {
        Line& line = m_Lines.emplace_back(ReadLine(begin));
        if (line.begin == line.end)
            line.size = fontSize();
        m_Extent = Vec2(std::max(m_Extent.x, line.width), m_Extent.y + HeightOf(line));
    }
}

TextLayout::Line TextLayout::ReadLine(size_t begin) const
{
    Line line{.begin = begin, .end = begin, .next = begin + 1};
    std::optional<Line> upToLastSpace;
    for (; line.end < m_Characters.size(); ++line.end, ++line.next)
    {
        const StyledCharacter& current = m_Characters[line.end];
        if (current.character == '\n')
            break;
        // Copied before the space is added, so a line broken here leaves the space out of its
        // width, while `next` already points past it.
        if (current.character == ' ')
            upToLastSpace = line;

        const float width = line.width + AdvanceOf(current);
        // A line takes at least one character however narrow the box is; otherwise `next` would
        // equal `begin` and BreakLines would never finish.
        if (m_Settings.wrap && width > m_Settings.box.x + kSlack && line.end > begin)
            return upToLastSpace.value_or(Line{begin, line.end, line.end, line.width, line.size, true});
        line.width = width;
        line.size = std::max(line.size, SizeOf(current));
    }
    return line;
}

void TextLayout::PlaceGlyphs()
{
    m_Glyphs.clear();
    // The y axis points up, so this is the upper edge of the first line. A box 100 high with an
    // extent of 40, centred, gives 70.
    float top = (m_Settings.box.y - m_Extent.y) * m_Settings.alignment.y + m_Extent.y;
    for (const Line& line : m_Lines)
    {
        // Capitals and digits sit in the very middle of their line, so that a label looks centred on its button.
        const float baseLine = top - (HeightOf(line) + line.size * Font::kCapHeight) / 2.f;
        m_EndPen = Vec2((m_Settings.box.x - line.width) * m_Settings.alignment.x, baseLine);
        for (const StyledCharacter& current : std::span(m_Characters).subspan(line.begin, line.end - line.begin))
        {
            Glyph glyph{current.character, current.style, m_EndPen, SizeOf(current)};
            glyph.style.bold |= m_Settings.bold;
            // Spaces and control characters make no glyph but still move the pen.
            if (current.character > ' ')
                m_Glyphs.push_back(glyph);
            m_EndPen.x += AdvanceOf(current);
        }
        top -= HeightOf(line);
    }
}

float TextLayout::SizeOf(const StyledCharacter& character) const
{
    return character.style.size.value_or(m_Settings.fontSize) * m_Scale;
}

float TextLayout::AdvanceOf(const StyledCharacter& character) const
{
    const bool bold = character.style.bold || m_Settings.bold;
    return Font::Get().Advance(std::max(character.character, U' '), bold) * SizeOf(character);
}

float TextLayout::HeightOf(const Line& line) const
{
    return line.size * Font::kLineHeight * m_Settings.lineSpacing;
}

} // namespace Engine
