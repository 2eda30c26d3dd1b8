/*
 * Checks how Text turns marked-up strings into glyphs and fits them into its rectangle. The tests
 * change the string or the size on one element and read Layout again, so they also show that the
 * layout follows such changes.
 */
#include "engine/canvas/canvas_test.h"
#include "engine/canvas/text.h"

namespace Engine
{
namespace
{

using CanvasText = CanvasTest;

std::u32string Letters(Text& text)
{
    std::u32string letters;
    for (const TextLayout::Glyph& glyph : text.Layout().glyphs())
        letters += glyph.character;
    return letters;
}

TEST_F(CanvasText, TagsNestAndAnythingElseIsShownAsWritten)
{
    Text& text =
        Make<Text>(root, {}, {1000, 200}, "<color=red>a<size=20><color=#00f><b>b</b></color>c</size></color>d");
    ASSERT_EQ(Letters(text), U"abcd");
    const auto glyphs = text.Layout().glyphs();
    EXPECT_EQ(glyphs[1].style.color, Color::Hex(0x0000FF));
    EXPECT_TRUE(glyphs[1].style.bold);
    // Closing the inner colour returns to the enclosing red, and the size opened outside it still
    // holds.
    EXPECT_EQ(glyphs[2].style.color, Color::Hex(0xFF0000));
    EXPECT_EQ(glyphs[2].size, 20.f);
    // Outside the tags a glyph carries no colour of its own.
    EXPECT_FALSE(glyphs[3].style.color);

    // A closing tag without an opening one, an unknown tag and unreadable values all stay as text.
    // The last string ends after two bytes of a three-byte character, which become a single
    // U+FFFD.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"1<2", U"1<2"},
        {"</b><u>", U"</b><u>"},
        {"<size=x><color=>", U"<size=x><color=>"},
        {"é∞\xE2\x88", U"é∞\uFFFD"},
    };
    for (const auto& [written, shown] : cases)
    {
        text.SetText(written);
        EXPECT_EQ(Letters(text), shown) << written;
    }
}

TEST_F(CanvasText, WrapsAtSpacesAndShrinksUntilItFits)
{
    Text& text = Make<Text>(root, {}, {300, 400}, "Collect every item\nnow");
    text.wrap = true;
    // The newline makes one break, so the words before it wrap once.
    EXPECT_EQ(text.Layout().lineCount(), 3);
    EXPECT_EQ(text.Layout().fontSize(), text.fontSize);

    text.rectTransform().SetSizeDelta({300, 90});
    // Three lines at full size are too high for 90, so the font shrinks.
    EXPECT_LT(text.Layout().fontSize(), text.fontSize);
    EXPECT_LE(text.Layout().extent().y, 90.f);

    text.rectTransform().SetSizeDelta({300, 400});
    text.SetText("Congratulations!");
    EXPECT_EQ(text.Layout().lineCount(), 1) << "a word shrinks rather than breaks";
    EXPECT_LE(text.Layout().extent().x, 300.f);
}

} // namespace
} // namespace Engine
