// The steps that many journeys share: being a player who has been here before, playing a song, sitting through an ad.
#pragma once

#include "framework/GameData/UserDataModel.h"
#include "tests/Support/JournalReader.h"
#include "tests/Support/Journey.h"

class PlayerJourney : public Journey
{
protected:
    static constexpr const char* NO_INTERSTITIALS = R"({"RemoteConfig": {"InterstitialFirstTimeShow": "100000"}})";

    // Past the tutorial, its result and the free first pick of a song.
    static Zendrik::UserDataModel ReturningPlayer();

    static Zendrik::UserDataModel& Profile();
    static bool Owns(int songID);
    static int CurrentSongID();
    JournalReader Analytics() const;

    // Both end on the home scene, with the daily reward left unclaimed.
    [[nodiscard]] testing::AssertionResult LaunchAs(Zendrik::UserDataModel profile,
                                                    const std::string& settings = NO_INTERSTITIALS);
    [[nodiscard]] testing::AssertionResult Relaunch(const std::string& settings = NO_INTERSTITIALS);

    // Drags the list in the lower half of the screen until that button is within reach.
    [[nodiscard]] testing::AssertionResult ScrollTo(std::string_view handler, std::optional<int> song = {});

    // Touches the screen, moves the finger and lifts it at rest. Both points are shares of the screen's size.
    void Drag(Engine::Vec2 from, Engine::Vec2 to);

    // Waits for that song's pre-game menu.
    [[nodiscard]] testing::AssertionResult IsAboutToPlay(int songID);

    // From a song list to that song's pre-game menu.
    [[nodiscard]] testing::AssertionResult Pick(int songID);

    // From the pre-game menu to the result, without a miss.
    [[nodiscard]] testing::AssertionResult PlayThrough();

    // Waits for a full-screen ad, and closes it once it has run to its end.
    [[nodiscard]] testing::AssertionResult WatchAd();
};
