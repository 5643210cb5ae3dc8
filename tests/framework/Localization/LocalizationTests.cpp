/*
 * Looks up terms under different device languages. A given language code overrules the device: the
 * unknown "tlh" yields English, not Spanish. A missing term gives empty text, and Hebrew comes
 * back in reading order.
 */
#include "engine/Core/Device.h"
#include "framework/Localization/ScriptLocalization.h"
#include "tests/Support/ManagersTest.h"

using namespace Engine;
using namespace Zendrik;

namespace
{
using Localization = ManagersTest;

TEST_F(Localization, TermsComeInThePlayersLanguageReadyForALabelOrElseInEnglish)
{
    Install();
    Use<Device>().SystemLanguage = "es";
    EXPECT_EQ(ScriptLocalization::COIN(), "Moneda");
    EXPECT_EQ(ScriptLocalization::Get("COIN", true, 0, true, false, {}, "tlh"), "Coin");
    EXPECT_EQ(ScriptLocalization::Get("NO_SUCH_TERM"), "");

    Use<Device>().SystemLanguage = "he";
    EXPECT_EQ(ScriptLocalization::STAR(), "\u05DB\u05D5\u05DB\u05D1") << "in reading order: the label turns it round";
}
} // namespace
