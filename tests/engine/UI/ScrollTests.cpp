/*
 * Drives a recycling list and a carousel with swipes, taps and the wheel, then reads their
 * positions, the clicks and the rows that can be touched. The list asks the fixture for its row
 * count, heights and cells, and the fixture writes each row's data index into its ListItemId,
 * which is how a test tells which rows are in view. Position grows as the finger moves up.
 */
#include "engine/UI/Carousel.h"
#include "engine/UI/RecyclingList.h"
#include "tests/Support/UITest.h"

using namespace Engine;

namespace
{
// A list that is 1000 high in the middle of the screen, of rows that are 200 high.
class ListTest : public UITest, ListDataSource
{
protected:
    ListTest()
    {
        m_list.Object().Add<Clip>();
        m_list.DataSource = this;
        // Calls back into the overrides below, so it has to come after DataSource is set and in
        // the body, when m_count and m_row are ready.
        m_list.ReloadData();
    }

    static std::vector<int> RowsInReach()
    {
        std::vector<int> rows;
        for (const ReachableButton& button : Use<UISystem>().ReachableButtons())
            rows.push_back(*button.ItemId);
        // Sorted so that the result doesn't depend on the order in which buttons are reported.
        std::ranges::sort(rows);
        return rows;
    }

    int m_count = 10000;
    const Template m_row{"Tests/Row",
                         [this](GameObject& row) { NewButton(row, "Row", At::Fill()), row.Add<ListItemId>(); }};
    RecyclingList& m_list = AddRect(NewCanvas(), "List", At::Size(1000)).Add<RecyclingList>();

private:
    int GetNumberOfCells(RecyclingList&) override { return m_count; }
    float GetCellViewSize(RecyclingList&, int) override { return 200; }
    GameObject* GetCellView(RecyclingList& list, int dataIndex, int) override
    {
        GameObject& row = list.GetCellView(m_row);
        // The cell may have served another row before, so its index is written anew each time.
        row.Get<ListItemId>().Value = dataIndex;
        return &row;
    }
};

TEST_F(ListTest, KeepsOnlyTheRowsInView)
{
    EXPECT_EQ(RowsInReach(), (std::vector{0, 1, 2, 3, 4}));
    // Half of row 5000 is scrolled out, which brings half of a sixth row into view.
    m_list.JumpTo(200 * 5000 + 100);
    EXPECT_EQ(RowsInReach(), (std::vector{5000, 5001, 5002, 5003, 5004, 5005}));
    m_list.ReloadData(1);
    EXPECT_EQ(RowsInReach(), (std::vector{9995, 9996, 9997, 9998, 9999}));
    // Six rows were the most in view at once, and no more objects than that exist for the 10000
    // rows.
    EXPECT_EQ(m_list.Object().Children().size(), 6u);

    for (const std::vector<int>& rows : {std::vector{0, 1}, std::vector<int>{}})
    {
        m_count = static_cast<int>(rows.size());
        m_list.ReloadData();
        RunFrames();
        EXPECT_EQ(RowsInReach(), rows);
    }
}

TEST_F(ListTest, ADragThatScrollsIsNotAClickButATrembleIs)
{
    Swipe({540, 900}, {540, 1200}, 10, 30);
    RunSeconds(1);
    // The finger travels 300 and the list stays 300 on, so this swipe ends without a fling.
    EXPECT_NEAR(m_list.Position(), 300, 1);
    EXPECT_EQ(m_clicks, Names{});

    Swipe({540, 900}, {545, 910}, 2);
    EXPECT_EQ(m_clicks, Names{"Row"});
}

TEST_F(ListTest, AFlingGlidesOnUntilAFingerCatchesIt)
{
    Swipe({540, 700}, {540, 1200}, 8);
    RunSeconds(0.2);
    // The finger covered 500; the rest is glide.
    EXPECT_GT(m_list.Position(), 900);

    Tap({540, 900});
    const float caught = m_list.Position();
    RunSeconds(0.5);
    EXPECT_EQ(m_list.Position(), caught);
    // A tap that stops a gliding list is used up by that and clicks no row.
    EXPECT_EQ(m_clicks, Names{});
}

TEST_F(ListTest, SpringsBackFromBeyondItsEndAndFollowsTheWheel)
{
    Swipe({540, 1300}, {540, 600}, 8);
    EXPECT_LT(m_list.Position(), -100);
    RunSeconds(1);
    EXPECT_EQ(m_list.Position(), 0);

    Use<Input>().TurnWheel(-2, {540, 900});
    RunSeconds(1);
    EXPECT_EQ(m_list.Position(), 440);
}

using CarouselTest = UITest;

TEST_F(CarouselTest, ComesToRestOnAPanelAndReportsEachThatPasses)
{
    auto& carousel = AddRect(NewCanvas(), "Carousel", At::Wide().Height(400)).Add<Carousel>(300.0f);
    for (int i = 0; i < 4; ++i)
        AddRect(carousel.Object(), "Panel", At::Size(280));
    std::vector<int> centered;
    carousel.PanelCentered.Add(carousel, [&](int panel, int) { centered.push_back(panel); });

    Swipe({800, 960}, {600, 960}, 10, 30);
    RunSeconds(1);
    EXPECT_EQ(ScreenPosition(carousel.Panel(1)), Vec2(540, 960));

    Swipe({900, 960}, {300, 960}, 4);
    RunSeconds(1);
    carousel.GoToPanel(2);
    RunSeconds(1);
    // The first swipe of 200 settles on the nearest panel, as panels are 300 apart. The fast one
    // passes 2 on its way to 3, and GoToPanel reports as well.
    EXPECT_EQ(centered, (std::vector{1, 2, 3, 2}));
}
} // namespace
