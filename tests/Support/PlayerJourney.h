// The steps that many journeys share: being a player who has been here before, finding a song and playing it.
#pragma once

#include "tests/Support/ManagersJourney.h"

class PlayerJourney : public ManagersJourney
{
protected:
    static constexpr const char* NO_INTERSTITIALS = R"({"RemoteConfig": {"InterstitialFirstTimeShow": "100000"}})";
    static constexpr const char* EAGER_INTERSTITIALS =
        R"({"RemoteConfig": {"InterstitialFirstTimeShow": "0", "InterstitialMaxTimePlay": "1"}})";

    // Past the tutorial, its result and the free first pick of a song.
    static Zendrik::UserDataModel ReturningPlayer();

    static bool Owns(int songID);
    static int CurrentSongID();

    // With the profile as it is, but for the tutorial.
    void GoHome(const std::string& settings = "{}");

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

    // The settings' switches in reach, from the top down: music, sound and vibration.
    std::vector<Engine::Vec2> Switches();

    // Opens the result of a run of the current song, or of song 1, on that record: as if it had been played.
    void EndRun(int stars, int score = 90, int perfect = 4, int coins = 0);

    // From the pre-game menu to the result, without a miss.
    [[nodiscard]] testing::AssertionResult PlayThrough();
};
