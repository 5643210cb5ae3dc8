/*
 * Drives the pop-up manager through a scene and checks which buttons can be reached, which
 * callbacks ran and whether the dimmer is up. Both templates build the same card and differ only
 * in name. Each card's button is named after its root, so the result of Reachable tells which
 * pop-up is on top.
 */
#include "framework/UI/Kit/Screens.h"
#include "framework/UI/UIPopUp.h"
#include "framework/UI/UIPopUpManager.h"
#include "tests/Support/UITest.h"

using namespace Zendrik;

namespace
{
struct CountingPopUp final : UIPopUp
{
    void UpdateView() override { Calls += "view "; }
    void TrackingShowPopup() override { Calls += "show "; }
    void TrackingClosePopup() override { Calls += "close "; }

    // Callbacks in the order they ran, each followed by a space, so one comparison checks both
    // order and count.
    std::string Calls;
};

class PopUpTest : public UITest
{
protected:
    static UIPopUpManager& Manager()
    {
        // The canvas is built only while no manager exists, so later calls in a test reach the
        // same manager and the pop-ups already open in it.
        if (!UIPopUpManager::TryInstance())
            SceneCanvas(Scene());
        return UIPopUpManager::Instance();
    }

    static CountingPopUp& Show(const Template& kind, bool dimmed = false, bool boardFull = false)
    {
        return Manager().CreatePopUp<CountingPopUp>(kind, PopUpAppearType::None, 0, Vec3(0), true, dimmed, boardFull);
    }

    void Build(GameObject& root)
    {
        root.Add<CountingPopUp>();
        NewButton(Card(root, "Title"), root.Name, At::Size(300));
    }

    // The appear test asks for this template by its path alone, so it is needed there although
    // that test never mentions the member.
    const Template m_first{"Tests/First", [this](GameObject& root) { Build(root); }};
    const Template m_second{"Tests/Second", [this](GameObject& root) { Build(root); }};
};

TEST_F(PopUpTest, APopUpIsMadeOnceAndComesToTheTopWheneverItIsAskedFor)
{
    CountingPopUp& first = Show(m_first);
    Show(m_second);
    RunSeconds(0.5);
    EXPECT_EQ(Reachable(), Names{"Second"});

    // Asking for a pop-up that is open but covered returns the same object and raises it without
    // running its callbacks again.
    EXPECT_EQ(&Show(m_first), &first);
    EXPECT_EQ(Reachable(), Names{"First"});
    EXPECT_EQ(first.Calls, "view show ");

    Manager().CloseNewestPopUp();
    EXPECT_EQ(Reachable(), Names{"Second"});
    // A closed pop-up is reused too, but this time its view and show callbacks run again.
    EXPECT_EQ(&Show(m_first), &first);
    EXPECT_EQ(first.Calls, "view show close view show ");
}

TEST_F(PopUpTest, TheDimmerStaysUntilTheLastPopUpHasGone)
{
    CountingPopUp& dimmed = Show(m_first, true);
    CountingPopUp& plain = Show(m_second);
    // The pop-up that asked for the dimmer goes first; the dimmer must outlive it because another
    // is still open.
    dimmed.ClosePopUp(false, false);
    GameObject& stranger = NewObject();
    // An object that the manager never opened must be left active.
    Manager().DisablePopUp(&stranger);
    EXPECT_TRUE(stranger.IsActive());
    EXPECT_TRUE(Manager().m_objBlackBG->IsActive());

    plain.ClosePopUp(false, false);
    EXPECT_FALSE(Manager().m_objBlackBG->IsActive());
    EXPECT_FALSE(Manager().IsAnyPopupActive());
}

TEST_F(PopUpTest, ANotificationCoversEvenAFullBoardAndRunsItsActionWhenClosed)
{
    Show(m_first, false, true);
    int confirmed = 0;
    Manager().CreateNotificationPopUp("Failed", "No video", {});
    RunSeconds(0.1);
    // Arrives 0.1 s after the first notification and replaces it: a single close below uncovers
    // the first pop-up.
    Manager().CreateNotificationPopUp("Failed", "Still no video", [&] { ++confirmed; });
    RunSeconds(0.5);
    EXPECT_EQ(Reachable(), Names{"OnButtonClosePopUp"});
    EXPECT_EQ(Manager().ShownPopUps().front()->Local.Scale, Vec3(1));

    Manager().CloseNewestPopUp();
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(Reachable(), Names{"First"});
}

TEST_F(PopUpTest, AppearAnimationsOnATablet)
{
    SetScreen(1536, 2048);
    const struct
    {
        PopUpAppearType Type;
        Vec2 StartPosition;
        float StartScale;
    } cases[] = {{PopUpAppearType::MoveDownToUp, {0, -1000}, 0.75f},
                 {PopUpAppearType::MoveUpToDown, {0, 1500}, 0.75f},
                 {PopUpAppearType::ScaleSmallToBig, {0, 0}, 0.525f},
                 {PopUpAppearType::ScaleFromButton, {300, 500}, 0.2f}};
    for (const auto& expected : cases)
    {
        // A reference, so the checks after the wait read the moved transform. Nothing closes the
        // pop-up between cases, so each request must also restart it from its own start position.
        const Transform& local =
            Manager().CreatePopUp("Tests/First", expected.Type, 0.4f, {300, 500, 0}, false, false, false).Local;
        EXPECT_EQ(Vec2(local.Position), expected.StartPosition);
        EXPECT_FLOAT_EQ(local.Scale.x, expected.StartScale);
        // Slightly longer than the 0.4 s animation, so the end state is reached.
        RunSeconds(0.45);
        EXPECT_EQ(local.Position, Vec3(0));
        EXPECT_FLOAT_EQ(local.Scale.x, 0.75f);
    }
}
} // namespace
