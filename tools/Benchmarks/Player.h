// A launch of the game for a player who is past the tutorial, never runs out of lives and is shown no ads.
#pragma once

#include "framework/GameData/SongDataModel.h"
#include "framework/GameData/SongMusicDataModel.h"
#include "tests/Support/TemporaryFolder.h"
#include "tools/Driver/Driver.h"

namespace Bench
{
class Player
{
public:
    static constexpr int FPS = 60;

    // Under that remote minimum note duration, or the built-in one.
    explicit Player(std::optional<float> remoteMinDuration = {});

    Drive::Driver& Game() { return *m_game; }

    // Returns once the steering finger has set off.
    void Begin(Zendrik::SongRef song, bool isEndless = false);

    // Throws when a song that should have ended has not.
    bool IsRunning() const;

    // Throws when that takes a minute of game time.
    void Reach(std::string_view scene);

    // With the most notes to the second.
    Zendrik::SongRef DensestSong() const;

    // Of evenly spaced notes, with a click at each as its audio, lying in the download cache.
    Zendrik::SongRef MakeSong(int noteCount);
    static SongMusicDataModel EvenChart(int noteCount);

    // Written with the note duration `slot`, and as crowded as the game accepts at the one that it is `played` at, with
    // the audio of that song, lying in the download cache.
    Zendrik::SongRef MakeCrowdedSong(float seconds, const Zendrik::SongDataModel& audio, float slot, float played);

    // That chart file, as it is written, with the audio of that song, lying in the download cache.
    Zendrik::SongRef CacheChart(const std::string& chart, const Zendrik::SongDataModel& audio, int songID);

private:
    // Listed as `model` is, under another name.
    Zendrik::SongRef CacheSong(const std::string& chart, const Zendrik::SongDataModel& model, const std::string& audio,
                               int songID);

    void RunUntil(std::string_view goal, const std::function<bool()>& condition);

    TemporaryFolder m_data;
    std::unique_ptr<Drive::Driver> m_game;
    std::optional<double> m_deadline;
    float m_remoteMinDuration;
};
} // namespace Bench
