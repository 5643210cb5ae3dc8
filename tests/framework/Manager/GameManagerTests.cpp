/*
 * Drives the game manager through whole launches and checks song choice, the daily song, search,
 * haptics and the back key. Boot or BootAt starts a launch, after which a test may swap in a small
 * catalogue; booting again within a test shows what was saved. Songs are compared as lists of IDs,
 * so order counts as much as content.
 */
#include "services/Phone/Haptics.h"
#include "tests/Support/ManagersJourney.h"

using namespace Zendrik;

namespace
{
using GameManagerTest = ManagersJourney;

TEST_F(GameManagerTest, TheNextSongsPutLockedOnesFirstAndPromoteOneThatIsUnplayed)
{
    // In the second case, count 3 takes the locked songs 4, 6 and 7, skipping the daily 5, and the
    // owned but unplayed 3 goes in front, making four. The result can thus be one longer than the
    // count. The daily song is put first only when no such owned song is left.
    const struct
    {
        const char* Name;
        int Songs, Free, Current, Daily, Count;
        Ids Played, Expected;
        int DailyReported;
    } cases[] = {
        {"all owned", 12, 12, 3, 0, 10, {}, {2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1}, -1},
        {"an owned song beats the daily one", 8, 3, 1, 5, 3, {2}, {3, 4, 6, 7}, -1},
        {"the daily song", 8, 3, 1, 5, 3, {2, 3}, {5, 4, 6, 7}, 5},
        {"the daily song is moved, not doubled", 4, 2, 1, 4, 4, {2}, {4, 3, 2, 1}, 4},
        {"the daily song was just played", 8, 3, 5, 5, 3, {1, 2, 3}, {4, 6, 7}, -1},
        {"after the last song comes the first", 4, 4, 4, 0, 2, {1, 2, 3}, {1, 2}, -1},
        {"a count of 0 still gives a locked song", 4, 1, 1, 0, 0, {}, {2}, -1},
    };
    Boot();
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.Name);
        Manager().ListSong = Catalogue(test.Songs, test.Free);
        MakeDailySong(test.Daily);
        // The cases share one profile, so the songs played in the previous case have to go first.
        Profile().UserData.ListMusicData.clear();
        for (const int id : test.Played)
            Profile().SaveSongDataMusic({.SongID = id, .HighestPerfectQuantity = 1});

        // From another copy of the catalogue, as after a download.
        const SongRef current = Catalogue(test.Songs, test.Free).GetSongData(test.Current);
        // Passed along to be filled in: it stays -1 unless the daily song is the one put forward.
        int daily = -1;
        EXPECT_EQ(IdsOf(Manager().Music_GetRandomSongResult(current, test.Count, daily)), test.Expected);
        EXPECT_EQ(daily, test.DailyReported);
    }
}

TEST_F(GameManagerTest, TheSongToUnlockIsNeitherOwnedNorCurrentNorDaily)
{
    Boot();
    // Song 1 is owned, 2 is current and 3 is the daily one, which leaves 4. Once that is unlocked
    // there is no candidate, and the result is null.
    Manager().ListSong = Catalogue(4, 1);
    MakeDailySong(3);
    const SongRef current = Catalogue(4, 1).GetSongData(2);
    EXPECT_EQ(Manager().Music_GetNextSongUnlock(current)->ID, 4);
    Profile().UnlockSong(*Manager().GetSongData(4));
    EXPECT_EQ(Manager().Music_GetNextSongUnlock(current), nullptr);
}

TEST_F(GameManagerTest, TheDailySongLastsForTwentyFourHours)
{
    BootAt("2027-01-05T23:00:00");
    const int first = Manager().Music_GetRandomDailySong();
    EXPECT_FALSE(Profile().IsOwnSong(*Manager().GetSongData(first)));
    // Unlocking does not end the song's day, as the check at 22:59 shows. It also makes the later
    // inequality certain, because a new draw takes a song that is not owned.
    Profile().UnlockSong(*Manager().GetSongData(first));

    BootAt("2027-01-06T22:59:00");
    EXPECT_EQ(Manager().Music_GetRandomDailySong(), first);
    BootAt("2027-01-06T23:00:00");
    EXPECT_NE(Manager().Music_GetRandomDailySong(), first);

    BootAt("2027-01-09T10:00:00");
    // With all three songs owned there is nothing to draw, and the answer is 0.
    Manager().ListSong = Catalogue(3, 3);
    EXPECT_EQ(Manager().Music_GetRandomDailySong(), 0);
}

TEST_F(GameManagerTest, RecentSongsAreNewestFirstWithoutRepeatsAndAtMostThirty)
{
    Boot();
    for (const int id : {5, 7, 5})
        Manager().SaveRecentlyPlayedSong(id);
    Boot();
    EXPECT_EQ(IdsOf(Manager().Music_GetListRecentlySongPlayed()), (Ids{5, 7}));

    // These 29 songs and song 5 fill the thirty places and push out 7. Only 5 is listed because
    // the catalogue has no songs with the new IDs.
    for (int id = 100; id < 129; ++id)
        Manager().SaveRecentlyPlayedSong(id);
    EXPECT_EQ(IdsOf(Manager().Music_GetListRecentlySongPlayed()), Ids{5});
}

TEST_F(GameManagerTest, SongsAreFoundByWordsAndTags)
{
    Boot();
    EXPECT_EQ(IdsOf(Manager().Music_SearchSong("BEETHOVEN")), (Ids{1, 9}));
    EXPECT_EQ(IdsOf(Manager().Music_SearchSong("FÜR")), Ids{9});
    EXPECT_EQ(IdsOf(Manager().Music_SearchSong("")), Ids{});
    EXPECT_EQ(IdsOf(Manager().Music_SearchSong(SongTag::Christmas)), (Ids{2, 7}));
    EXPECT_EQ(IdsOf(Manager().Music_GetListSong(0)), Ids{1});
    EXPECT_EQ(GameManager::ParseStringToListTag("Pop_Rock_FNF"),
              (std::vector{SongTag::Pop, SongTag::Rock, SongTag::FNF}));
    EXPECT_EQ(GameManager::ParseStringToListTag("Pop_Bad_Rock"), std::vector{SongTag::Pop}); // stops at the first
    EXPECT_EQ(GameManager::ParseStringToListTag("Pop_rock"), std::vector{SongTag::Pop});
    EXPECT_EQ(GameManager::ParseStringToListTag("Pop__Rock"), std::vector{SongTag::Pop});
    EXPECT_EQ(ToStringDisplay(SongTag::Vocals), "Kpop");
    EXPECT_EQ(ToStringDisplay(SongTag::HipHop), "HipHop");
}

TEST_F(GameManagerTest, NoteHapticsFollowTheRemoteValueAndTheSwitch)
{
    using Services::HapticStrength;
    Boot();
    const auto& motor = dynamic_cast<Services::LocalHaptics&>(Use<Services::Haptics>());
    // Returns running totals for light, medium and heavy, so each expected triple differs from the
    // one before by the latest pulse alone.
    const auto pulsesAfter = [&](GameManager::VibrateNoteType note) {
        Manager().CustomTriggerVibration(note);
        return Ids{motor.Count(HapticStrength::Light), motor.Count(HapticStrength::Medium),
                   motor.Count(HapticStrength::Heavy)};
    };
    EXPECT_EQ(pulsesAfter(GameManager::VibrateNoteType::CirleNote), (Ids{1, 0, 0}));
    Manager().RemoteConfigData().UseNewVibration = true;
    EXPECT_EQ(pulsesAfter(GameManager::VibrateNoteType::CirleNote), (Ids{1, 1, 0}));
    EXPECT_EQ(pulsesAfter(GameManager::VibrateNoteType::ButtonNote), (Ids{1, 1, 1}));
    EXPECT_FALSE(Manager().ChangeViabrtionSetting());
    EXPECT_EQ(pulsesAfter(GameManager::VibrateNoteType::NormalNote), (Ids{1, 1, 1}));

    Boot();
    EXPECT_FALSE(Manager().IsVibration());
}

struct BackListener : Tracked
{
    void First() { Heard += '1'; }
    void Second() { Heard += '2'; }

    std::string Heard;
};

TEST_F(GameManagerTest, TheBackKeyRunsTheNewestLivingActionOnce)
{
    Boot();
    BackListener listener;
    Manager().AddButtonBackAction({listener, &BackListener::First});
    Manager().AddButtonBackAction({listener, &BackListener::Second});
    {
        // This listener is destroyed at the closing brace while its action is the newest. The
        // first press must pass over it and run Second.
        BackListener gone;
        Manager().AddButtonBackAction({gone, &BackListener::First});
    }
    // Each press uses up one action, so the third finds none and the text stays "21".
    for (const char* heard : {"2", "21", "21"})
    {
        Game().Back();
        EXPECT_EQ(listener.Heard, heard);
    }
}
} // namespace
