// The real game on a data folder of its own, for the fuzz targets: each hands what a reader accepts on to the game
// as a player would meet it. A game that stops offering a way on is a fault, and aborts as a crash would.
#pragma once

#include "tests/Support/TemporaryFolder.h"
#include "tools/Driver/Driver.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Fuzz
{
// The input as text, as the game reads a file.
inline std::string_view Text(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// A file of the assets, or of what a storage server serves ("storage/Music/Twinkle.json").
std::string Packaged(std::string_view file);

class FuzzGame
{
public:
    static constexpr int SERVER_SONG = 4; // one that is downloaded, so that its chart and audio are read from the cache

    FuzzGame();
    ~FuzzGame();

    // One game for the whole run of a target, at home. It is never destroyed: the libraries have ended by then.
    static FuzzGame& AtHome(const std::string& settings = "{}");

    // Starts the game on the same data folder, `settings` merged over the built-in ones.
    void Launch(const std::string& settings = "{}");

    // Likewise, and waits for the home scene past the tutorial.
    void LaunchAtHome(const std::string& settings = "{}");
    // Quits, launches again with the same settings, and stays a second at home, where the profile is shown.
    void RelaunchAtHome();

    void Quit() { m_driver.reset(); }
    Drive::Driver& Game() { return *m_driver; }
    const TemporaryFolder& Data() const { return m_data; }

    // Either the run starts and the steering finger plays it for `seconds`, or the player is told why not and has
    // a button to press. True if the run started.
    bool TryToPlay(int song, double seconds = 3);

    // A server song's chart and audio are put in the cache, and it is played.
    bool PlayCached(std::string_view chart, std::string_view audio, double seconds = 3, int song = SERVER_SONG);

    // Likewise: a chart that the reader accepts, and that ends within the audio, becomes the level, played for
    // `seconds`, and the game goes home; another is dropped from the cache, with the audio that it outlasts, and the
    // player is told and offered a way on.
    void PlayChart(std::string_view chart, std::string_view audio, double seconds = 2);

    // From wherever the game is, as the home button of the pause popup leads, until what home starts has settled.
    void GoHome();

    // A file of the storage server, which serves the songs of storage/ besides. It is used from the next launch.
    void Serve(std::string_view file, std::string_view bytes);

    // The path in the data folder of a server song's chart (".json") or audio (".ogg").
    std::string CachedSong(std::string_view extension, int song = SERVER_SONG);

    // Runs frames until `condition` holds; after `seconds` of game time it is a hang.
    void RunUntil(const std::function<bool()>& condition, std::string_view what, double seconds = 20);

    std::optional<Engine::Vec2> FindButton(std::string_view handler);

private:
    void ArriveHome();
    // With the finger that follows the notes; `eachFrame` runs after each.
    void SteerFor(double seconds, const std::function<void()>& eachFrame = {});

    TemporaryFolder m_data;
    TemporaryFolder m_scratch;
    std::optional<TemporaryFolder> m_server;
    Drive::Options m_options;
    std::unique_ptr<Drive::Driver> m_driver;
    std::string m_settings;
};

// Ends the process as a crash does, so that the fuzzer keeps the input.
[[noreturn]] void Fail(std::string_view what);
} // namespace Fuzz
