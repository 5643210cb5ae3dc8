/*
 * Plays the song list as a player would and checks what it shows, what it stores and what sounds.
 * A test boots a prepared player, changes the stored profile or draw date where it needs to, and
 * then goes home, where the list opens and reads them. From there it presses buttons and steps the
 * game's clock, and compares rows, pop-ups, sound and owned songs with what it expects. The
 * helpers look objects up in the live scenes, so they work only while the list is open. Several
 * expected values rest on the seconds that booting takes.
 */
#include "engine/UI/CanvasWalk.h"
#include "engine/UI/Text.h"
#include "engine/UI/TextBlock.h"
#include "framework/Sound/SoundManager.h"
#include "game/Screens/Home/UIUserInformation.h"
#include "game/Screens/SongList/ButtonTagFilter.h"
#include "game/Screens/SongList/QP_UISongList.h"
#include "game/Screens/SongList/QP_UITagFilter.h"
#include "game/Screens/SongList/SongRow.h"
#include "game/Screens/SongList/UIPopUpListSong.h"
#include "game/Screens/SongList/UISongListItemDailyFree.h"
#include "tests/Support/PlayerJourney.h"

#include <boost/describe/enum_to_string.hpp>

#include <map>
#include <regex>
#include <set>

using namespace Zendrik;
using namespace Zendrik::Tunefurs::UI;

namespace
{
// The song of the day that Prepare asks for. Its ID puts it between 8 and 10 in the catalogue, so
// its third place in the list is plainly a move.
constexpr int DAILY = 9;
constexpr auto SONG_LIST = "UI_PopUp_ListSong";

class SongListJourney : public PlayerJourney
{
protected:
    // A player who has finished the tutorial and, unless told otherwise, made the free first pick.
    void Prepare(const std::string& settings = "{}") { BootPastFirstPick(DAILY, settings); }

    void GoHome()
    {
        // A failed assertion here leaves GoHome alone and not the test that called it, so the test
        // runs on with the failure recorded.
        ASSERT_TRUE(Shows(SONG_LIST));
        Game().Step(0.1);
    }

    template <class T>
    static T& The()
    {
        return *Use<Scenes>().Find<T>();
    }

    // Read from the list's songs and not from its rows, so songs scrolled out of view count too,
    // in list order.
    static Ids Listed() { return IdsOf(The<QP_UISongList>().Songs()); }

    // Finds a row by the song it shows now. A song far outside the view may have no row, hence the
    // exception, which fails the test instead of handing back a wrong row.
    static QP_UISongListItem& RowOf(int id)
    {
        for (QP_UISongListItem* row : Use<Scenes>().FindAll<QP_UISongListItem>())
            if (row->Song()->ID == id)
                return *row;
        throw std::runtime_error("no row shows song " + std::to_string(id));
    }

    // What a player sees of a song's row.
    struct SeenRow
    {
        int Id = 0;    // of the song that its buttons act on
        float Top = 0; // pixels from the bottom of the screen
        std::multiset<std::string> Texts;
        int Stars = 0; // lit
        bool Plays = false;
        bool CostsAnAd = false;
    };

    // The rows wholly within the list's view, top first. A text that is cut short to fit is marked so.
    std::vector<SeenRow> RowsInView()
    {
        // Keyed by row, so that the texts met later in the walk can be added to the row they
        // belong to. This needs the walk to reach a row before the labels inside it.
        std::map<const QP_UISongListItem*, SeenRow> rows;
        Walk(*The<QP_UISongList>().Object().FindInParents<Canvas>(), [&](const CanvasNode& node) {
            // A row counts when clipping it to the visible area takes nothing away. The area is
            // grown by one pixel so that rounding at the edge does not drop a row that fits.
            const Rect bounds = node.Frame.ScreenBounds();
            if (const auto* row = node.Object->Find<QP_UISongListItem>();
                row && node.Visible.Grown(1).Overlap(bounds) == bounds)
                rows[row] = {.Id = *node.Object->Get<ListItemId>().Value, .Top = bounds.Max.y};
            Text* label = node.Object->Find<Text>();
            // Labels outside the list, or in a row that is partly hidden, find no entry here and
            // are passed over.
            const auto row = rows.find(node.Object->FindInParents<QP_UISongListItem>());
            // A label that is disabled, fully transparent or empty is nothing a player could read.
            if (row != rows.end() && label && label->IsEnabled() && node.Alpha * label->Tint.a > 0 &&
                !label->Value.empty())
                row->second.Texts.insert(label->Block().IsTruncated ? "cut short: " + label->Value : label->Value);
        });

        std::vector<SeenRow> seen;
        for (auto& [row, sight] : rows)
        {
            const UIStarDisplay& stars = *row->m_uiStar;
            // The pictures tell a lit star from an unlit one, so this checks what is drawn and not
            // the stored result.
            const auto isLit = [&](const Handle<Image>& star) { return star->Picture == stars.spriteStar; };
            sight.Stars = static_cast<int>(std::ranges::count_if(stars.imgStar, isLit));
            // The buttons are looked up by the ID they act on, so a row whose buttons belonged to
            // another song would show up as a mismatch.
            sight.Plays = FindButton("OnButtonPlay", sight.Id).has_value();
            sight.CostsAnAd = FindButton("OnButtonPlayAds", sight.Id).has_value();
            seen.push_back(std::move(sight));
        }
        // Heights count from the bottom of the screen, so the greatest comes first.
        std::ranges::sort(seen, std::ranges::greater(), &SeenRow::Top);
        return seen;
    }

    // Each row once, top first, dragged into view down to the end of the list.
    std::vector<SeenRow> ScrollThroughRows()
    {
        std::vector<SeenRow> seen;
        const RecyclingList& list = *The<QP_UISongList>().m_scroller;
        // Starting from minus infinity lets the first pass run even at position 0. The loop ends
        // once a drag has moved the list by no more than 1, which means the end is reached.
        for (float before = -INFINITY; list.Position() > before + 1; Drag({0.5f, 0.72f}, {0.5f, 0.6f}))
        {
            before = list.Position();
            // Views before and after a drag can overlap, so a row is kept the first time it is
            // wholly in view. As each view is read top first, the result stays in list order.
            for (SeenRow& row : RowsInView())
                if (std::ranges::find(seen, row.Id, &SeenRow::Id) == seen.end())
                    seen.push_back(std::move(row));
        }
        return seen;
    }

    // Returns a vector and not a single tag, so that a test also notices when the tag chosen
    // before is still marked.
    static std::vector<SongTag> MarkedTags()
    {
        std::vector<SongTag> tags;
        for (const ButtonTagFilter* button : Use<Scenes>().FindAll<ButtonTagFilter>())
            if (button->m_imgSelected->IsActive())
                tags.push_back(button->GetTag());
        return tags;
    }
};

TEST_F(SongListJourney, TheFirstPickIsFreeAndTheNextCostsAnAd)
{
    Prepare();
    // Prepare has made the first pick already. Taking it back before going home lets the list open
    // with the free pick still to come.
    Profile().UserData.IsFirstUnlockedSong = false;
    GoHome();
    EXPECT_FALSE(FindButton("OnButtonPlayAds"));
    ASSERT_TRUE(Press("OnButtonPlay", 4));
    ASSERT_TRUE(Reaches("MainGame"));
    EXPECT_EQ(Manager().CurrentSong->ID, 4);

    Game().Step(0.1);
    Game().Back();
    GoHome();
    // Song 4 now has the plain play button since it is owned, while song 5 has come to cost an ad.
    EXPECT_TRUE(FindButton("OnButtonPlay", 4));
    // Song 5 is sixth in the list, behind the daily song, and has to be scrolled to before it can
    // be pressed.
    The<QP_UISongList>().m_scroller->JumpTo(600);
    ASSERT_TRUE(Press("OnButtonPlayAds", 5));
    // Pressing the button must not give the song away: it is owned only once the ad has been
    // watched.
    EXPECT_EQ(Profile().UserData.ListSongOwned, Ids{4});
    ASSERT_TRUE(WatchAd());
    ASSERT_TRUE(Reaches("MainGame"));
    EXPECT_EQ(Manager().CurrentSong->ID, 5);

    // A new boot shows that both songs were stored and not just held in memory.
    Boot();
    EXPECT_EQ(Profile().UserData.ListSongOwned, (Ids{4, 5}));
}

TEST_F(SongListJourney, WithoutAnAdTheSongStaysLocked)
{
    Prepare(R"({"Ads": {"Outcome": "no_fill"}})");
    GoHome();
    ASSERT_TRUE(Press("OnButtonPlayAds", 4));
    // The second pop-up comes on top of the list when no ad can be had. Waiting for it makes sure
    // the attempt is over before the checks that nothing was unlocked.
    ASSERT_TRUE(RunUntil([&] { return Game().PopUps().size() == 2; }));
    EXPECT_EQ(Game().Scene(), "MenuHome");
    EXPECT_EQ(Profile().UserData.ListSongOwned, Ids{});
}

TEST_F(SongListJourney, TheDailySongIsThirdAndPlaysWithoutBeingOwned)
{
    // It was drawn this morning, and so stays the daily song past midnight.
    m_options.Now = ParseIso8601("2027-01-05T23:59:50");
    Prepare();
    // Set after booting and before the list opens, so that the row is set up with this date.
    Stored().SetString("daily_song_date_check", "2027-01-05T06:00:00");
    GoHome();
    EXPECT_EQ(Listed(), (Ids{1, 2, DAILY, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16}));

    const Text& countdown = *The<UISongListItemDailyFree>().m_txtTime;
    // The draw lasts 24 hours, to 06:00:00. The clock has reached 23:59:53 by now, which leaves
    // 06:00:07, and the row shows one second fewer.
    EXPECT_EQ(countdown.Value, "Refresh in: 06:00:06");
    // Takes the clock past midnight to 00:00:08. The countdown just loses 15 seconds and the daily
    // song stays.
    Game().Step(15);
    EXPECT_EQ(countdown.Value, "Refresh in: 05:59:51");
    EXPECT_EQ(Listed()[2], DAILY);

    ASSERT_TRUE(Press("OnButtonPlay", DAILY));
    ASSERT_TRUE(Reaches("MainGame"));
    EXPECT_EQ(Manager().CurrentSong->ID, DAILY);
    EXPECT_EQ(Profile().UserData.ListSongOwned, Ids{});
}

TEST_F(SongListJourney, WhenTheDailySongChangesTheRowTakesTheNewOne)
{
    m_options.Now = ParseIso8601("2027-01-05T10:00:00");
    Prepare();
    // One day after this draw is 10:00:10, ten seconds after the boot.
    Stored().SetString("daily_song_date_check", "2027-01-04T10:00:10");
    GoHome();
    // Moves the list off its start, so that a jump back to the top at the change would be seen.
    The<QP_UISongList>().m_scroller->JumpTo(100);
    const Text* countdown = The<UISongListItemDailyFree>().m_txtTime.Get();
    EXPECT_EQ(countdown->Value, "Refresh in: 00:00:06");

    // The clock goes from 10:00:03 to 10:00:13, three seconds past the change.
    Game().Step(10);
    const int daily = Manager().Music_GetRandomDailySong();
    EXPECT_NE(daily, DAILY);
    Ids expected;
    // The new song is not fixed, so the order is built around it: the IDs 1 to 16 without it, then
    // the song put in at index 2. For 7 that gives 1, 2, 7, 3 and so on.
    for (int id = 1; id <= 16; ++id)
        if (id != daily)
            expected.push_back(id);
    expected.insert(expected.begin() + 2, daily);
    EXPECT_EQ(Listed(), expected);
    // Looked up again, since the rows may have been set up anew at the change.
    countdown = The<UISongListItemDailyFree>().m_txtTime.Get();
    EXPECT_EQ(countdown->Value, "Refresh in: 23:59:56");
    EXPECT_EQ(The<QP_UISongList>().m_scroller->Position(), 100) << "the list stays where the player left it";
}

TEST_F(SongListJourney, TheDailyCountdownKeepsToTheClockOnScreenAndInTheBackground)
{
    // The song changes at 10:40:10. The clock tells whole seconds, the row the whole seconds surely left: one fewer.
    m_options.Now = ParseIso8601("2027-01-05T10:00:00");
    Prepare();
    Stored().SetString("daily_song_date_check", "2027-01-04T10:40:10");
    GoHome();
    // Waits for a known second, so the numbers below do not depend on how long booting took.
    // Exactly 40 minutes are left, shown as 00:39:59.
    ASSERT_TRUE(RunUntil([] { return ToIso8601(Use<WallClock>().Now()) == "2027-01-05T10:00:10"; }));
    const Text& countdown = *The<UISongListItemDailyFree>().m_txtTime;
    EXPECT_EQ(countdown.Value, "Refresh in: 00:39:59");

    Game().Step(600);
    EXPECT_EQ(countdown.Value, "Refresh in: 00:29:59");

    Game().Background();
    // The clock goes from 10:10:10 to 10:40:05 in the background. Five seconds are left, so the
    // row shows four.
    Game().Step(1795);
    Game().Foreground();
    // The row gets a single frame in the foreground to catch up with the time that passed.
    Game().StepFrame();
    EXPECT_EQ(countdown.Value, "Refresh in: 00:00:04");
    EXPECT_EQ(Listed()[2], DAILY);
}

TEST_F(SongListJourney, TheDailyRowTakesTheDrawDateAgainOnlyOnceItsChangeHasCome)
{
    m_options.Now = ParseIso8601("2027-01-05T10:00:00");
    Prepare();
    Stored().SetString("daily_song_date_check", "2027-01-04T10:02:10");
    GoHome();
    const Text& countdown = *The<UISongListItemDailyFree>().m_txtTime;
    EXPECT_EQ(countdown.Value, "Refresh in: 00:02:06");
    // A row of its own, which no list sets up again at the change.
    auto& single =
        *DAILY_SONG_ROW.Instantiate(The<Tunefurs::UIPopUpListSong>().Object()).Find<UISongListItemDailyFree>();
    single.SetUp(Manager().GetSongData(DAILY), nullptr, 3);

    // Written behind the rows' backs rather than by a draw, which could only come at the change.
    Stored().SetString("daily_song_date_check", "2027-01-05T09:00:00");
    // Both rows keep counting to 10:02:10, the change they were set up with, although the stored
    // date now says otherwise.
    Game().Step(60);
    EXPECT_EQ(countdown.Value, "Refresh in: 00:01:06");
    EXPECT_EQ(single.m_txtTime->Value, "Refresh in: 00:01:06");

    // The clock reaches 10:02:13, past the old change. The rows now count to 09:00:00 the next
    // day, which is 22:57:47 away and shown as one second fewer.
    Game().Step(70);
    EXPECT_EQ(Listed()[2], DAILY) << "still the daily song by the date now stored";
    EXPECT_EQ(The<UISongListItemDailyFree>().m_txtTime->Value, "Refresh in: 22:57:46");
    EXPECT_EQ(single.m_txtTime->Value, "Refresh in: 22:57:46");
}

TEST_F(SongListJourney, APressOnARowStartsItsPreviewAndASecondStopsIt)
{
    Prepare();
    GoHome();
    const SoundManager& sound = SoundManager::Instance();
    // The home screen is already playing song 1, so its row starts out as the one listened to.
    EXPECT_EQ(RowOf(1).Status(), UISongStatus::Listening);

    ASSERT_TRUE(Press("OnButtonListening", 4));
    // The old row is released at once and does not wait for the new preview to arrive.
    EXPECT_EQ(RowOf(1).Status(), UISongStatus::Normal);
    EXPECT_EQ(RowOf(4).Status(), UISongStatus::Downloading);
    // Status and sound are awaited together, as the download takes some frames.
    ASSERT_TRUE(RunUntil([&] { return RowOf(4).Status() == UISongStatus::Listening && sound.IsSongPlaying(); }));
    EXPECT_EQ(sound.CurrentSongIDLoaded(), 4);

    ASSERT_TRUE(Press("OnButtonListening", 4));
    Game().Step(0.2);
    EXPECT_FALSE(sound.IsSongPlaying());
    EXPECT_EQ(RowOf(4).Status(), UISongStatus::Normal);
}

TEST_F(SongListJourney, APreviewThatCannotBeDownloadedStopsSpinning)
{
    // A storage address that leads nowhere makes the download fail, and the row has to leave the
    // downloading state by itself.
    Prepare(R"({"ZKGameConfig": {"URLStorages": ["file:///nowhere"]}})");
    GoHome();
    ASSERT_TRUE(Press("OnButtonListening", 4));
    Game().Step(0.5);
    EXPECT_EQ(RowOf(4).Status(), UISongStatus::Normal);
}

TEST_F(SongListJourney, ATagNarrowsTheListButKeepsTheDailySong)
{
    Prepare();
    GoHome();
    EXPECT_EQ(MarkedTags(), std::vector{SongTag::None});

    // The second button, which is the lowest tag of the catalogue.
    Game().Tap({270, FindButton("OnTagButtonClicked")->y});
    EXPECT_EQ(MarkedTags(), std::vector{SongTag::Hot});
    // The daily song takes third place among the songs of the tag.
    EXPECT_EQ(Listed(), (Ids{1, 3, DAILY, 14, 16}));

    The<QP_UITagFilter>().OnTagButtonClicked(SongTag::Jazz);
    // With a single song besides it there is no third place, so the daily song comes last.
    EXPECT_EQ(Listed(), (Ids{8, DAILY}));

    Profile().UnlockSong(*Manager().GetSongData(DAILY));
    // Choosing the same tag again filters anew. Once owned, the daily song no longer gets its
    // extra place and has to match the tag like the others, which it does not.
    The<QP_UITagFilter>().OnTagButtonClicked(SongTag::Jazz);
    EXPECT_EQ(Listed(), Ids{8});
}

TEST_F(SongListJourney, OverARunItClosesAndComesBackWithAllSongs)
{
    Prepare();
    GoHome();
    // At home the back key leaves the list open, as the press on a row after it shows.
    Game().Back();
    EXPECT_FALSE(FindButton("OnButtonClosePopUp"));
    ASSERT_TRUE(Press("OnButtonPlay", 1));

    ASSERT_TRUE(Press("OnButtonListSong"));
    // Leaves a filter set on closing, to prove that the reopened list does not keep it.
    The<QP_UITagFilter>().OnTagButtonClicked(SongTag::Jazz);
    ASSERT_TRUE(Press("OnButtonClosePopUp"));
    ASSERT_TRUE(Press("OnButtonListSong"));
    EXPECT_EQ(MarkedTags(), std::vector{SongTag::None});
    EXPECT_EQ(Listed().size(), 16u);
}

TEST_F(SongListJourney, APreviewThatIsStillLoadingWhenTheListClosesNeverPlays)
{
    Prepare();
    GoHome();
    ASSERT_TRUE(Press("OnButtonPlay", 1));
    ASSERT_TRUE(Press("OnButtonListSong"));
    Game().Step(0.5);

    // Both handlers are called directly with no frame between them, so the list closes before the
    // preview can have loaded. The second that follows gives a late download time to arrive.
    RowOf(DAILY).OnButtonListening();
    The<Tunefurs::UIPopUpListSong>().OnButtonClosePopUp();
    Game().Step(1);
    EXPECT_FALSE(SoundManager::Instance().IsSongPlaying());
}

TEST_F(SongListJourney, TheGiftOpensInALaunchThatHasNotBeenHome)
{
    Boot();
    // The gift is offered from the second launch on. The tutorial is still to be done, so this
    // launch goes to the play scene and never passes through home.
    Boot();
    ASSERT_TRUE(Reaches("MainGame"));
    Profile().SetIsTutorialSongCompleted(true);
    ASSERT_TRUE(Game().Play(1));

    ASSERT_TRUE(Press("OnButtonListSong"));
    ASSERT_TRUE(Press("OnDailyRewardButtonClick"));
    EXPECT_TRUE(Shows("UI_PopUp_DailyReward", 1));
}

TEST_F(SongListJourney, RowsAndHeaderShowWhatThePlayerHasWon)
{
    Prepare();
    Profile().SaveSongDataMusic({.SongID = 2, .HighScore = 480, .HighStar = 3});
    GoHome();
    EXPECT_EQ(RowOf(2).m_txtScore->Value, "480");
    // Three stars bring the endless mode tag. Song 1 has no result, so it shows neither tag nor
    // score.
    EXPECT_TRUE(RowOf(2).m_tagEndlessMode->IsActive());
    EXPECT_FALSE(RowOf(1).m_tagEndlessMode->IsActive());
    EXPECT_FALSE(RowOf(1).m_scoreObject->IsActive());

    // Earned while the header is on screen, so it has to follow the change. The stars add up over
    // songs: 3 for song 2 and 2 for song 1 make 5.
    Profile().CurrencyCoinEarn(25, "test");
    Profile().SaveSongDataMusic({.SongID = 1, .HighStar = 2});
    EXPECT_EQ(The<Purrkeys::UIUserInformation>().m_txtCoin->Value, "25");
    EXPECT_EQ(The<Purrkeys::UIUserInformation>().m_txtStar->Value, "5");
    ASSERT_TRUE(Press("OnButtonCoin"));
    EXPECT_TRUE(Shows("UI_PopUp_CoinAds"));
}

TEST_F(SongListJourney, EachRowShowsItsSongAsTheCatalogueHasItWithWhatThePlayerHasWonOfIt)
{
    constexpr int BOUGHT = 5;
    Prepare();
    const SongList& catalogue = Manager().Music_GetListSong();
    // A song without a result, and every count of stars, each with a score of its own.
    const auto starsOf = [](int id) { return id % 4; };
    // The ID makes each score unlike the others: song 5 has one star and 105, song 7 has three and
    // 307, song 8 has neither.
    const auto scoreOf = [&](int id) { return starsOf(id) * 100 + id; };
    for (const SongRef& song : catalogue)
        if (starsOf(song->ID) > 0)
            Profile().SaveSongDataMusic(
                {.SongID = song->ID, .HighScore = scoreOf(song->ID), .HighStar = starsOf(song->ID)});
    Profile().UnlockSong(*Manager().GetSongData(BOUGHT));
    GoHome();

    const std::vector<SeenRow> rows = ScrollThroughRows();
    for (std::size_t place = 1; place <= rows.size(); ++place)
    {
        const SeenRow& row = rows[place - 1];
        const SongDataModel& song = *Manager().GetSongData(row.Id);
        SCOPED_TRACE(song.Name);
        // A multiset ignores the order of the labels but still fails on a missing, extra or
        // doubled text. A name that is cut short carries a prefix and so fails as well.
        std::multiset<std::string> expected{std::to_string(place), song.Name, song.Author,
                                            boost::describe::enum_to_string(song.Difficult, "")};
        if (starsOf(song.ID) > 0)
            expected.insert(std::to_string(scoreOf(song.ID)));
        if (song.ID == DAILY)
        {
            // What the countdown says is for the daily journeys; here, only that it is shown.
            const auto countdown = std::ranges::find_if(row.Texts, [](const std::string& text) {
                return std::regex_match(text, std::regex(R"(Refresh in: \d\d:\d\d:\d\d)"));
            });
            expected.insert({"Free today", countdown == row.Texts.end() ? "a countdown" : *countdown});
        }
        EXPECT_EQ(row.Texts, expected);
        EXPECT_EQ(row.Stars, starsOf(song.ID));
        // Being the song of the day or being bought lifts the ad from a song priced in ads. A row
        // must have one of the two play buttons and not both.
        const bool costsAnAd = song.Price.IsType(PriceType::Ads) && song.ID != DAILY && song.ID != BOUGHT;
        EXPECT_EQ(row.CostsAnAd, costsAnAd);
        EXPECT_EQ(row.Plays, !costsAnAd);
    }

    // The loop above checks just the rows it was given and would pass with none. Both lists are
    // sorted because the daily song is out of its catalogue place.
    Ids seen, listed = IdsOf(catalogue);
    for (const SeenRow& row : rows)
        seen.push_back(row.Id);
    std::ranges::sort(seen);
    std::ranges::sort(listed);
    EXPECT_EQ(seen, listed) << "each song of the catalogue has one row";
}

TEST_F(SongListJourney, TheDailyRewardIsOfferedOverTheListFromTheSecondLaunch)
{
    Prepare();
    Profile().SetCurrentCatID(12345);
    GoHome();
    EXPECT_EQ(Game().PopUps(), std::vector<std::string>{SONG_LIST});
    EXPECT_FALSE(FindButton("OnDailyRewardButtonClick"));

    Launch();
    GoHome();
    // The reward lies on top and is named first, so the close button below closes it and leaves
    // the list, whose own button then brings it back.
    EXPECT_EQ(Game().PopUps(), (std::vector<std::string>{"UI_PopUp_DailyReward", SONG_LIST}));
    ASSERT_TRUE(Press("OnButtonClosePopUp"));
    ASSERT_TRUE(Press("OnDailyRewardButtonClick"));
    EXPECT_TRUE(IsShown("UI_PopUp_DailyReward"));
}

TEST_F(SongListJourney, TenThousandSongsNeedOnlyTheRowsInView)
{
    Prepare();
    // Swapped in before home opens, since the list takes its songs from the manager then.
    Manager().ListSong = Catalogue(10'000, 3);
    GoHome();
    RecyclingList& list = *The<QP_UISongList>().m_scroller;
    for (const float position : {1'000.0f, 1'000'000.0f, 3'000'000.0f})
    {
        list.JumpTo(position);
        Game().StepFrame();
    }
    // The last song can be pressed, so the jumps did reach the end, and the limit on rows below is
    // not met by an empty list.
    EXPECT_TRUE(FindButton("OnButtonPlayAds", 10'000));
    EXPECT_LE(list.Object().Children().size(), 9u);
}
} // namespace
