// The real game on a data folder of its own, played as a player would: by the buttons that can be reached.
// Each of these fixtures adds to the one before it: Journey, ManagersJourney, PlayerJourney, RunJourney.
#pragma once

#include "tests/Support/JournalReader.h"
#include "tests/Support/TemporaryFolder.h"
#include "tools/Driver/Driver.h"

#include <gtest/gtest.h>

class Journey : public testing::Test
{
protected:
    Journey();

    // Quits the running game, if there is one, and starts it on the same data folder with `m_options`.
    // `settings` is JSON to merge over the built-in settings.
    void Launch(const std::string& settings = "{}");
    void Quit() { m_driver.reset(); }
    Drive::Driver& Game() { return *m_driver; }

    // Each of these runs frames until its condition holds, and fails if that takes more than `seconds`.
    [[nodiscard]] testing::AssertionResult RunUntil(const std::function<bool()>& condition, double seconds = 15);
    [[nodiscard]] testing::AssertionResult Reaches(std::string_view scene, double seconds = 15);
    [[nodiscard]] testing::AssertionResult Shows(std::string_view popUp, double seconds = 15);
    [[nodiscard]] testing::AssertionResult Offers(std::string_view handler, double seconds = 15);
    [[nodiscard]] testing::AssertionResult ShowsAd(std::string_view kind, double seconds = 15);

    // Stops at the first step that fails.
    using Step = std::function<testing::AssertionResult()>;
    [[nodiscard]] static testing::AssertionResult InTurn(std::initializer_list<Step> steps);

    // What a part of a test run in another process hands back: the failure of its steps, or else `text` once they
    // have all been taken.
    static Engine::Result<std::string> Reported(const testing::AssertionResult& done,
                                                const std::function<std::string()>& text);

    // Waits for the button of that handler to be within reach and to stand still, and taps it.
    [[nodiscard]] testing::AssertionResult Press(std::string_view handler, std::optional<int> song = {});

    // Waits for a full-screen ad of that kind, and closes it once it has run to its end.
    [[nodiscard]] testing::AssertionResult WatchAd(std::string_view kind = "rewarded");

    // For a flow that writes more than one file, from what is in the data folder now. It is run once whole, to number
    // the files that it writes; then, for each write in turn, once more from the same start, and the process is ended
    // with SIGKILL just after that write has landed. Each time, `check` launches the game on what is left and looks.
    // The flow launches the game itself. A kill between two writes of one change leaves what a kill after the first
    // leaves, so these are all the states that a kill can leave.
    void KillAfterEachWrite(const Step& flow, const std::function<void()>& check);

    std::optional<Engine::Vec2> FindButton(std::string_view handler, std::optional<int> song = {});
    bool IsShown(std::string_view popUp);

    // Every touch of the steering finger since the launch. A touch outside the window, or a second one handed to the
    // same frame, fails the test: the finger can do no more than a player's.
    const std::vector<Drive::SteeredTouch>& SteeredTouches() const { return m_steered; }

    // Over all launches.
    JournalReader Analytics() const { return JournalReader::OfAnalytics(m_data); }
    JournalReader Attribution() const { return JournalReader::OfAttribution(m_data); }

    TemporaryFolder m_data;
    Drive::Options m_options;
    Engine::Action m_beforeFirstFrame; // the moment for a test to change a built-in resource

private:
    std::string Situation();
    void Check(const Drive::SteeredTouch& touch);

    TemporaryFolder m_scratch;
    std::vector<Drive::SteeredTouch> m_steered; // heard until the game has gone
    bool m_isSteeringFaulty = false;            // told once
    std::unique_ptr<Drive::Driver> m_driver;
};
