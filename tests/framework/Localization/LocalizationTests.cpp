#include "engine/Core/Device.h"
#include "framework/Localization/RightToLeft.h"
#include "framework/Localization/ScriptLocalization.h"
#include "tests/Support/ManagersTest.h"

using namespace Engine;
using namespace Zendrik;

namespace
{
// By their codes, since an editor would show the letters themselves in an order of its own.
const std::string ALEF = "\u05D0", BET = "\u05D1", GIMEL = "\u05D2", ARABIC_BA = "\u0628";

using Localization = ManagersTest;

TEST_F(Localization, TermsComeInThePlayersLanguageReadyForALabelOrElseInEnglish)
{
    Install();
    Use<Device>().SystemLanguage = "es";
    EXPECT_EQ(ScriptLocalization::COIN(), "Moneda");
    EXPECT_EQ(ScriptLocalization::Get("COIN", true, 0, true, false, {}, "tlh"), "Coin");
    EXPECT_EQ(ScriptLocalization::Get("NO_SUCH_TERM"), "");

    Use<Device>().SystemLanguage = "he";
    EXPECT_EQ(ScriptLocalization::Get("STAR", false), "\u05DB\u05D5\u05DB\u05D1");
    EXPECT_EQ(ScriptLocalization::STAR(), "\u05D1\u05DB\u05D5\u05DB");
}

TEST(RightToLeft, EachLineIsTurnedRoundButItsNumbersAndLatinWordsAreNot)
{
    const struct
    {
        std::string Text;
        std::string Shown;
        int MaxLineLength = 0;
        bool KeepDigits = true;
    } cases[] = {
        {"¡Sí (12)!", "¡Sí (12)!", 3},
        {ALEF + BET + " 12.5 " + GIMEL + "!", "!" + GIMEL + " 12.5 " + BET + ALEF},
        {ALEF + " (First Steps)", "(First Steps) " + ALEF},
        {ALEF + BET + "\n\n" + GIMEL + ALEF, BET + ALEF + "\n\n" + ALEF + GIMEL},
        {ALEF + " " + BET + " " + GIMEL + ALEF, BET + " " + ALEF + "\n" + ALEF + GIMEL, 4},
        {ARABIC_BA + " 19", "19 " + ARABIC_BA},
        {ARABIC_BA + " 19", "\u0661\u0669 " + ARABIC_BA, 0, false},
    };
    for (const auto& test : cases)
        EXPECT_EQ(ToDisplayOrder(test.Text, test.MaxLineLength, test.KeepDigits), test.Shown) << &test - cases;
}
} // namespace
