/*
 * Checks small interface pieces one by one: canvas scaling, draw batching, palette, score digits,
 * timed effects and the parsing helpers. The widget tests build objects in the fixture's scene
 * and, where time or layout matters, run frames before looking at the result. The parsing test
 * needs no scene and uses a small described enumeration and struct as its input.
 */
#include "engine/Render/Overlay.h"
#include "engine/Scene/ObjectPool.h"
#include "engine/Storage/Resources.h"
#include "framework/UI/AutoDestructor.h"
#include "framework/UI/Kit/Kit.h"
#include "framework/UI/ScoreToImage.h"
#include "framework/Utility/MainGameUtils.h"
#include "tests/Support/UITest.h"

#include <boost/describe.hpp>

using namespace Zendrik;

namespace
{
using WidgetTest = UITest;

// The values are 0 and 1, which makes 2 the first number that parsing must refuse.
BOOST_DEFINE_ENUM_CLASS(Coat, Plain, Tabby)

struct Kitten
{
    std::string Name = "Miso";
    int Age = 2;
};
// Describing the members lets them be looked up by name at run time. One is a string and the other
// is not, which the type check below relies on.
BOOST_DESCRIBE_STRUCT(Kitten, (), (Name, Age))

TEST_F(WidgetTest, TheCanvasFollowsThePhonesWidthAndTheTabletsHeight)
{
    const Canvas& canvas = ScreenCanvas(Scene(), "Canvas", 0).Get<Canvas>();
    // The phone is fitted to a width of 1080: 540 doubles, so 1200 becomes 2400. The tablet is
    // fitted to a height of 1920: 1536 * 1920 / 2048 = 1440.
    for (const auto& [screen, size] : {std::pair{Vec2(540, 1200), Vec2(1080, 2400)}, {{1536, 2048}, {1440, 1920}}})
    {
        SetScreen(static_cast<int>(screen.x), static_cast<int>(screen.y));
        // The new size is read only after frames have run.
        RunFrames();
        EXPECT_NEAR(canvas.Size().x, size.x, 0.01);
        EXPECT_NEAR(canvas.Size().y, size.y, 0.01);
        EXPECT_NEAR(MainGameUtils::canvasWidth(), size.x, 0.01);
        EXPECT_NEAR(MainGameUtils::canvasHeight(), size.y, 0.01);
    }
}

TEST_F(WidgetTest, ShapesAndTextShareOneDrawCall)
{
    GameObject& column = Column(NewCanvas());
    for (const char* caption : {"Continue", "Replay", "Exit"})
        PrimaryButton(column, caption, {});
    RunFrames();

    Overlay overlay;
    Use<UISystem>().Draw(overlay);
    // One batch for three captioned buttons means that neither the text nor the next button breaks
    // the batch.
    EXPECT_EQ(overlay.Batches().size(), 1u);
}

TEST_F(WidgetTest, TheKitsColoursAreThePalettes)
{
    using namespace Zendrik::Palette;
    auto palette = RequireRecord<std::map<std::string, Color>>("Palette");
    const std::pair<const char*, Color> colors[] = {
        {"Ink", INK},     {"Mauve", MAUVE}, {"Cream", CREAM}, {"Biscuit", BISCUIT},     {"Mint", MINT},
        {"Sun", SUN},     {"Coral", CORAL}, {"Pink", PINK},   {"Tangerine", TANGERINE}, {"Sky", SKY},
        {"Grape", GRAPE}, {"Lilac", LILAC}, {"Night", NIGHT}};
    // Indexing a name absent from the record yields a default colour, which is then compared like
    // the others. Extra names in the record go unnoticed.
    for (const auto& [name, color] : colors)
        EXPECT_EQ(palette[name], color) << name;
}

TEST_F(WidgetTest, AScoreFillsTheSlotsFromTheLeft)
{
    GameObject& row = NewCanvas();
    auto& score = row.Add<ScoreToImage>();
    // Each sprite's path is its own digit, so joining the paths of the visible slots spells the
    // number shown.
    for (int digit = 0; digit < 10; ++digit)
        score.spriteNumber[digit] = std::make_shared<Sprite>(Sprite{.Path = std::to_string(digit)});
    for (int slot = 0; slot < 4; ++slot)
        score.imgNumber.push_back(Picture(row, ""));

    // With four slots, 105 leaves one hidden, 12345 is capped at 9999 and a negative score shows
    // as 0.
    for (const auto& [value, expected] : {std::pair{105, "105"}, {12345, "9999"}, {-3, "0"}})
    {
        score.DisplayScore(value);
        std::string shown;
        for (const Handle<Image>& slot : score.imgNumber)
            shown += slot->Object().IsActive() ? slot->Picture->Path : "";
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(WidgetTest, AnEffectLastsItsWholeTimeFromItsLatestShowing)
{
    const Template spark("Tests/Spark", [](GameObject& root) { root.Add<AutoDestructor>(); });
    const Handle<GameObject> effect = Use<ObjectPool>().Spawn(spark, Scene(), Vec3(0));
    RunSeconds(1);
    effect->SetActive(false);
    effect->SetActive(true);
    // This is 2.9 s after the spawn but 1.9 s after the second showing, so the effect survives
    // only if showing it restarts the clock.
    RunSeconds(1.9);
    EXPECT_TRUE(effect->IsActive());
    RunSeconds(0.2);
    EXPECT_FALSE(effect->IsActive());

    // With this flag set, the object is destroyed when its time is up instead of being switched
    // off, so the handle becomes empty.
    effect->Get<AutoDestructor>().m_isNormalObj = true;
    effect->SetActive(true);
    RunSeconds(2.1);
    EXPECT_FALSE(effect);
}

TEST(MainGameUtils, ReadsDatesFieldsAndEnumerations)
{
    using namespace MainGameUtils;
    EXPECT_EQ(TryParseDateTime("02/28/2027"), ParseIso8601("2027-02-28T00:00:00"));
    // Empty text, a day that does not exist, a month without its leading zero and the year-first
    // order all give ZERO_DATE.
    for (const char* text : {"", "02/30/2027", "2/28/2027", "2027-02-28"})
        EXPECT_EQ(TryParseDateTime(text), ZERO_DATE) << text;
    EXPECT_EQ(ReverseStringToDateTime("2027-02-28"), TryParseDateTime("02/28/2027"));
    EXPECT_EQ(ReverseStringToDateTime(""), ZERO_DATE);

    EXPECT_EQ(GetStringParameterEqualTo<std::string>(Kitten(), "Name"), "Miso");
    // The field exists but holds an int, so asking for it as a string finds nothing.
    EXPECT_FALSE(GetStringParameterEqualTo<std::string>(Kitten(), "Age"));

    Coat coat = Coat::Plain;
    EXPECT_TRUE(TryParseEnum("tABBY", coat) && coat == Coat::Tabby);
    // Numbers are accepted as well as names in any case. The variable still holds Tabby here, so
    // Plain proves that it was written.
    EXPECT_TRUE(TryParseEnum("0", coat) && coat == Coat::Plain);
    EXPECT_FALSE(TryParseEnum("2", coat));
}
} // namespace
