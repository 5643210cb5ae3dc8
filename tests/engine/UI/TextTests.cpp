/*
 * Shapes and fits text and compares the outcome as glyph ids, not as strings. IdsOf drops the
 * placing of the glyphs, so a line that was shrunk or wrapped can be compared with the same words
 * shaped alone by GlyphsOf. The last two tests cover a label that takes its size from its text and
 * the atlas that holds glyph images.
 */
#include "engine/UI/GlyphAtlas.h"
#include "engine/UI/TextBlock.h"
#include "tests/Support/UITest.h"

using namespace Engine;

namespace
{
using TextTest = UITest;
using GlyphIds = std::vector<std::pair<int, int>>; // face and index

GlyphIds IdsOf(const ShapedLine& line)
{
    GlyphIds ids;
    for (const PlacedGlyph& glyph : line.Glyphs)
        ids.emplace_back(glyph.Id.Face, glyph.Id.Index);
    return ids;
}

GlyphIds GlyphsOf(std::string_view text)
{
    return IdsOf(Use<Typeface>().Shape(text));
}

TEST_F(TextTest, TextWrapsThenShrinksThenEndsInAnEllipsis)
{
    const struct
    {
        Vec2 Box;
        bool Wraps;
        std::vector<std::string_view> Lines;
        bool Shrunk;
        bool Truncated;
    } cases[] = {{{900, 80}, false, {"In the Hall of the Mountain"}, false, false},
                 {{520, 80}, false, {"In the Hall of the Mountain"}, true, false},
                 {{200, 80}, false, {"In the Hall…"}, true, true}, // no space before the ellipsis
                 {{420, 200}, true, {"In the Hall of", "the Mountain"}, false, false},
                 {{150, 90}, true, {"In the", "Hall of…"}, true, true}};
    for (const auto& expected : cases)
    {
        // The box width names the case, so it should differ from case to case.
        SCOPED_TRACE(expected.Box.x);
        const TextBlock block = SetText(Use<Typeface>(), "In the Hall of the Mountain",
                                        {.Size = 50, .Wraps = expected.Wraps}, expected.Box);
        std::vector<GlyphIds> lines, expectedLines;
        std::ranges::transform(block.Lines, std::back_inserter(lines), IdsOf);
        std::ranges::transform(expected.Lines, std::back_inserter(expectedLines), GlyphsOf);
        EXPECT_EQ(lines, expectedLines);
        EXPECT_EQ(block.FontSize < 50, expected.Shrunk);
        EXPECT_EQ(block.IsTruncated, expected.Truncated);
        EXPECT_LE(block.Size.x, expected.Box.x);
        EXPECT_LE(block.Size.y, expected.Box.y);
    }
}

TEST_F(TextTest, OtherScriptsComeFromTheFallBackInTheirOwnDirection)
{
    const Typeface& typeface = Use<Typeface>();
    const ShapedLine word = typeface.Shape("אב");
    ASSERT_EQ(word.Glyphs.size(), 2u);
    // Glyphs are in order from left to right, so the first letter of a right-to-left word is the
    // last glyph. Face 1 is the fallback.
    EXPECT_EQ(word.Glyphs[1].Id.Face, 1);
    EXPECT_EQ(word.Glyphs[1].Id.Index, typeface.Shape("א").Glyphs[0].Id.Index);
    EXPECT_NE(word.Glyphs[0].Id.Index, word.Glyphs[1].Id.Index);
}

TEST_F(TextTest, EachByteThatStartsNoCharacterIsDrawnAsTheReplacementGlyph)
{
    const struct
    {
        std::string_view Text;
        std::string_view SeenAs;
    } cases[] = {
        {"a\xFFz", "a\uFFFDz"},
        {"a\xE2\x82z", "a\uFFFD\uFFFDz"},                   // cut short
        {"\xC0\xAF", "\uFFFD\uFFFD"},                       // overlong
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},             // a surrogate
        {"\xF4\x90\x80\x80!", "\uFFFD\uFFFD\uFFFD\uFFFD!"}, // beyond U+10FFFF
        {"\xC3\xA9\xA9", "\u00e9\uFFFD"},                   // a stray continuation
    };
    for (const auto& test : cases)
    {
        // Printed through gtest so that bytes that are not valid UTF-8 show up escaped in the
        // message.
        SCOPED_TRACE(testing::PrintToString(std::string(test.Text)));
        EXPECT_EQ(GlyphsOf(test.Text), GlyphsOf(test.SeenAs));
    }
}

TEST_F(TextTest, AHuggingLabelFollowsItsText)
{
    auto& text = AddRect(NewCanvas(), "Label", At::Center()).Add<Text>("8");
    text.HugsWidth = text.HugsHeight = true;
    RunFrames();
    const float oneDigit = SizeOf(text.Object()).x;
    text.Value = "888";
    RunFrames();
    EXPECT_GT(oneDigit, 0);
    EXPECT_NEAR(SizeOf(text.Object()).x, 3 * oneDigit, 2);
}

TEST_F(TextTest, AFullAtlasSaysSoAndCanBeginAgain)
{
    GlyphAtlas atlas;
    const GlyphId letter = Use<Typeface>().Shape("W").Glyphs[0].Id;
    // Ten more on both sides at size 100 makes 20/100 = 0.2, as Area is measured in units of the
    // font size.
    EXPECT_NEAR(atlas.Find(letter, 100, 10).Area.Size().x - atlas.Find(letter, 100, 0).Area.Size().x, 0.2, 0.021);

    // Each size is a new entry, which fills the atlas. The lower bound ends the loop if it never
    // gets full, and the assertion then reports it.
    for (float size = 256; size > 1 && !atlas.IsFull(); --size)
        atlas.Find(letter, size, 40);
    ASSERT_TRUE(atlas.IsFull());
    atlas.Clear();
    EXPECT_FALSE(atlas.Find(letter, 256, 40).Area.IsEmpty());
}
} // namespace
