/*
 * Takes the rating popup through its stars, its feedback field and its two refusals, and checks
 * what the profile remembers and what analytics receives. The fixture reaches the popup through
 * the settings and leaves it open, so a test calls Open again only once something has closed it.
 */
#include "engine/Core/Input.h"
#include "engine/Core/Screen.h"
#include "engine/Scene/Scenes.h"
#include "engine/Storage/Settings.h"
#include "engine/UI/InputField.h"
#include "engine/UI/RectTransform.h"
#include "tests/Support/PlayerJourney.h"

#include <gmock/gmock.h>

using namespace Zendrik;
using testing::ElementsAre;

class RateUsJourney : public PlayerJourney
{
protected:
    static constexpr auto POPUP = "UI_PopUp_RateUs";

    void SetUp() override
    {
        ASSERT_TRUE(LaunchAs(ReturningPlayer()));
        ASSERT_TRUE(Game().Play(1));
        ASSERT_TRUE(Press("OnButtonSetting"));
        Open();
    }

    void Open()
    {
        ASSERT_TRUE(Press("OnBtnRate"));
        Game().Step(1);
        ASSERT_TRUE(IsShown(POPUP));
    }

    void Give(int stars)
    {
        // The star buttons share one name, so they are told apart by their place from left to
        // right: Give(3) taps the button at index 2.
        auto buttons = Game().Buttons();
        std::erase_if(buttons, [](const auto& button) { return button.Name != "OnButtonStar"; });
        std::ranges::sort(buttons, {}, [](const auto& button) { return button.Position.x; });
        Game().Tap(buttons.at(stars - 1).Position);
        Game().Step(3);
        EXPECT_FALSE(IsShown(POPUP));
    }
};

TEST_F(RateUsJourney, OnlyFourStarsOrMoreLeadToTheStoreWhichMayFail)
{
    Give(3);
    EXPECT_FALSE(UserData().IsRated);
    for (const std::string outcome : {"request_failure", "launch_failure", "success"})
    {
        ASSERT_TRUE(Use<Settings>().Merge(R"({"Review": {"Outcome": ")" + outcome + R"("}})"));
        Open();
        Give(4);
    }
    EXPECT_TRUE(UserData().IsRated);
    // The first rating sent is that of the three stars given before the loop.
    EXPECT_EQ(Analytics().Params("popup_rate_rating").front(), "{id:'3'}");
    EXPECT_EQ(Analytics().Count("app_review_start"), 3);
    // Three reviews start but two finish: one of the two failures ends without a finish event.
    EXPECT_THAT(Analytics().Params("app_review_finish"), ElementsAre("{id:'fail'}", "{id:'success'}"));
}

TEST_F(RateUsJourney, FeedbackMustBeTypedBeforeItIsSent)
{
    // With nothing typed yet, submitting leaves the popup open.
    ASSERT_TRUE(Press("OnButtonSubmit"));
    EXPECT_TRUE(IsShown(POPUP));
    ASSERT_TRUE(Press("OnButtonClosePopUp"));
    Game().Step(0.5);

    const Vec2 field = ScreenPosition(Use<Scenes>().Find<InputField>()->Object());
    // The two y axes run in opposite directions: on a screen 960 high, a field at y 200 is tapped
    // at y 760.
    Game().Tap({field.x, Use<Screen>().Size().y - field.y});
    Use<Input>().Type("More fish");
    ASSERT_TRUE(Press("OnButtonSubmit"));
    EXPECT_FALSE(IsShown(POPUP) || UserData().IsRated);
    EXPECT_EQ(Analytics().Count("popup_rate_review"), 1);
}

TEST_F(RateUsJourney, CancelAsksAgainAnotherTimeAndNeverDoesNot)
{
    ASSERT_TRUE(Press("OnButtonCancel"));
    EXPECT_FALSE(UserData().IsRated);
    Open();
    ASSERT_TRUE(Press("OnButtonNever"));
    EXPECT_TRUE(UserData().IsRated);
    EXPECT_EQ(Analytics().Count("popup_rate_close_review"), 1);
    // Both refusals count as a close, while popup_rate_close_review is sent for one of them.
    EXPECT_EQ(Analytics().Count("popup_rate_close"), 2);
}
