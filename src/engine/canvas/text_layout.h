#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/canvas/rich_text.h"
#include "engine/math/math.h"

namespace Engine
{

// Breaks a text into lines and places its characters in a box, whose bottom left corner is the origin.
class TextLayout
{
public:
    struct Settings
    {
        Vec2 box{0.f};
        Vec2 alignment{0.5f}; // 0 is left or bottom, 1 right or top
        float fontSize = 0.f;
        float minFontSize = 0.f; // shrinks as far as this to fit the box
        float lineSpacing = 1.f;
        bool wrap = false;
        bool bold = false;

        bool operator==(const Settings&) const = default;
    };

    struct Glyph
    {
        char32_t character = 0;
        TextStyle style;
        Vec2 pen{0.f}; // on the base line
        float size = 0.f;
    };

    void SetText(std::string_view text, bool readTags);
    // Costs nothing when neither the text nor the settings have changed.
    void Arrange(const Settings& settings);

    std::span<const Glyph> glyphs() const { return m_Glyphs; }
    Vec2 extent() const { return m_Extent; }
    // The font size after shrinking.
    float fontSize() const { return m_Settings.fontSize * m_Scale; }
    int lineCount() const { return static_cast<int>(m_Lines.size()); }
    // Where one more character would stand.
    Vec2 endPen() const { return m_EndPen; }

private:
    struct Line
    {
        size_t begin = 0;
        size_t end = 0;
        size_t next = 0; // where the following line begins
        float width = 0.f;
        float size = 0.f; // of its largest character
        bool splitsWord = false;
    };

    void ShrinkToFit();
    bool Fits() const;
    void BreakLines();
    Line ReadLine(size_t begin) const;
    void PlaceGlyphs();
    float SizeOf(const StyledCharacter& character) const;
    float AdvanceOf(const StyledCharacter& character) const;
    float HeightOf(const Line& line) const;

    Settings m_Settings;
    bool m_IsStale = true;
    float m_Scale = 1.f;
    Vec2 m_Extent{0.f};
    Vec2 m_EndPen{0.f};
    std::vector<StyledCharacter> m_Characters;
    std::vector<Line> m_Lines;
    std::vector<Glyph> m_Glyphs;
};

} // namespace Engine
