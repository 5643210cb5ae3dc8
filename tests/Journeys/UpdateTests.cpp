/*
 * Checks when the update pop-up appears, whether it can be dismissed and which address its button
 * opens. The version and address settings are mostly given at launch; the last test sets one
 * afterwards and creates its pop-up by hand. Addresses are read back from the headless device,
 * which records them.
 */
#include "framework/ForceUpdate/ZKCoreForceUpdate.h"
#include "framework/GameData/GameDataFilePath.h"
#include "framework/Manager/GameManager.h"
#include "framework/UI/UIPopUpManager.h"
#include "tests/Support/PlayerJourney.h"

#include <gmock/gmock.h>

using namespace Zendrik;
using testing::ElementsAre;

class UpdateJourney : public PlayerJourney
{
protected:
    static constexpr auto POPUP = "UI_PopUp_ForceUpdate";

    // The cast is unchecked, so the device in use must be the headless one.
    static const std::vector<std::string>& Opened() { return static_cast<HeadlessDevice&>(Use<Device>()).OpenedUrls; }
};

TEST(CompareVersion, ComparesNumbersOverThePartsThatBothHave)
{
    // Parts compare as numbers, so 10 beats 9, and 1.2 equals 1.2.5 because the third part is
    // ignored. A part that is empty, not a number or too large ranks below the numbers here, but
    // an earlier part decides first: 2.x still beats 1.0.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"1.2.10", "1.2.9", 1}, {"1.2", "1.2.5", 0}, {"2", "10", -1},   {"1.x", "1.0", -1},
        {"2.x", "1.0", 1},      {"", "1.0", -1},     {"1.", "1.0", -1}, {"99999999999", "1", -1}};
    for (const auto& [first, second, order] : cases)
        EXPECT_EQ(ZKCoreForceUpdate::CompareVersion(first, second), order) << first << " against " << second;
}

TEST_F(UpdateJourney, AMinimumVersionLeavesNoWayPastInAnyScene)
{
    ASSERT_TRUE(LaunchAs(ReturningPlayer(), R"({"RemoteConfig": {"WUpdateMinVersion": "99"}})"));
    ASSERT_TRUE(Shows(POPUP));
    ASSERT_TRUE(Game().Play(1));
    ASSERT_TRUE(Reaches("MainGame"));
    Game().Step(1);
    // Neither changing scene, the back key nor pressing the button may remove the pop-up.
    Game().Back();
    ASSERT_TRUE(Press("OnButtonUpdate"));
    Game().Step(1);

    EXPECT_EQ(Game().Scene(), "MainGame");
    // The scene's own buttons must be out of reach too, not just the cancel button missing.
    EXPECT_THAT(Game().Buttons(), ElementsAre(testing::Field(&ReachableButton::Name, "OnButtonUpdate")));
    EXPECT_THAT(Opened(), ElementsAre("market://details?id=com.zendrik.tunefurs"));
}

TEST_F(UpdateJourney, ATargetVersionCanBePutOff)
{
    // The target is above the game's version and the minimum below it, so the update is offered
    // but not forced.
    Launch(R"({"RemoteConfig": {"WUpdateTargetVersion": "99", "WUpdateMinVersion": "0.1"},
               "ZKGameConfig": {"W_Core_ForceUpdate_URL_Android": "https://store.example"}})");
    ASSERT_TRUE(Press("OnButtonUpdate"));
    // Pressing update left the pop-up open, so it can still be cancelled.
    ASSERT_TRUE(Press("OnButtonCancel"));
    EXPECT_FALSE(IsShown(POPUP));
    EXPECT_THAT(Opened(), ElementsAre("https://store.example"));
}

TEST_F(UpdateJourney, ANewGameIsForcedWhateverTheVersion)
{
    Launch(R"({"RemoteConfig": {"WUpdateNewGame": "https://sequel.example"}})");
    ASSERT_TRUE(Press("OnButtonUpdate"));
    // The address of a new game is enough to take the cancel button away, with no version set.
    EXPECT_FALSE(FindButton("OnButtonCancel"));
    EXPECT_THAT(Opened(), ElementsAre("https://sequel.example"));
}

TEST_F(UpdateJourney, TheInvitationOpensTheNewGameAndCloses)
{
    ASSERT_TRUE(LaunchAs(ReturningPlayer()));
    // Set after the launch, so that the forced pop-up does not come up first.
    GameManager::Instance().RemoteConfigData().WUpdateNewGame = "https://sequel.example";
    UIPopUpManager::Instance().CreatePopUp(GameDataFilePath::UI_POPUP_UPDATE_GAME);
    ASSERT_TRUE(Press("OnButtonUpdate"));
    EXPECT_THAT(Opened(), ElementsAre("https://sequel.example"));
    // One press both opens the address and closes the invitation.
    EXPECT_EQ(Analytics().Count("popup_update_game_close"), 1);
}
