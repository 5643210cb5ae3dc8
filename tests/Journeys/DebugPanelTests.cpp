/*
 * Changes settings in the debug panel by taps and typing, as a user would, and checks where the
 * new values arrive. A row is found by the name of its field, scrolled into view and tapped, and
 * text then goes to the input that the tap selected. The edits must show in the live records at
 * once, and the debug record must be on disk after the panel closes.
 */
#include "engine/Core/Input.h"
#include "engine/Core/Screen.h"
#include "framework/Debug/UIButtonGMTool.h"
#include "framework/GameConfig/SaveSettings.h"
#include "framework/GameConfig/ZKGameConfig.h"
#include "framework/Manager/GameManager.h"
#include "framework/UI/Kit/Kit.h"
#include "tests/Support/PlayerJourney.h"

using namespace Zendrik;

class DebugPanelJourney : public PlayerJourney
{
protected:
    // Scrolls to the row of that field and taps its switch or input.
    template <class Editor>
    void TapRow(std::string_view field)
    {
        for (Editor* editor : Use<Scenes>().FindAll<Editor>())
            if (const GameObject& row = *editor->Object().Parent(); row.Name == field)
            {
                const auto rows = row.Parent()->Children();
                // The distance from the first row down to this one, turned from pixels into the
                // list's units: rows at 900 and 300 with 2 pixels a unit give 300.
                row.FindInParents<ScrollView>()->JumpTo((ScreenPosition(*rows.front()).y - ScreenPosition(row).y) /
                                                        UIFrame::Of(row).PixelsPerUnit());
                Game().Step(0.5);
                const Vec2 place = ScreenPosition(editor->Object());
                // Tap counts y from the opposite edge, so on a screen 1,000 high a place at 900 is
                // tapped at 100.
                return Game().Tap({place.x, Use<Screen>().Size().y - place.y});
            }
        FAIL() << "no row for " << field;
    }

    void Retype(std::string_view field, const std::string& text)
    {
        TapRow<InputField>(field);
        // The backspaces clear an old value of up to twenty characters, which would otherwise stay
        // in front of the new text.
        Use<Input>().Type(std::string(20, '\b') + text + "\n");
        Game().StepFrame();
    }
};

TEST_F(DebugPanelJourney, EditsReachTheLiveRecordsAndClosingSavesTheDebugOne)
{
    ASSERT_TRUE(LaunchAs(ReturningPlayer()));
    auto& button = Use<Scenes>().Root().AddChild("Button").Add<UIButtonGMTool>();
    EXPECT_FALSE(button.Object().IsActive());
    button.OnButtonGMTool();
    Game().Step(1);

    TapRow<Toggle>("IsAutoPlay");
    Retype("themeName", "Snow");
    Retype("MusicTimeLatency", "0.25");
    Retype("BannerPosition", "12");
    EXPECT_TRUE(ZKGameConfig::Instance().DebugConfig.IsAutoPlay);
    EXPECT_EQ(GameManager::Instance().RemoteConfigData().MusicTimeLatency, 0.25f);
    EXPECT_EQ(GameManager::Instance().RemoteConfigData().BannerPosition, 12);

    ASSERT_TRUE(Press("OnButtonClosePopUp"));
    EXPECT_EQ(SaveSettings().LoadRecord<ZKDebugDataModel>("debug_data").ValueOr({}).themeName, "Snow");
}
