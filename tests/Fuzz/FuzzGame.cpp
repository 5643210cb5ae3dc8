/*
 * Runs the game frame by frame through the driver and turns whatever goes wrong into Fail. Waiting
 * is done in game time by RunUntil, which gives up after a deadline. Launches share one data
 * folder, so what one of them saves or caches is there for the next, while the settings file is
 * written anew each time. PlayChart works out with the game's own reader what should become of a
 * chart, then plays it and compares; it leaves the game either at home or on the failed loading
 * scene, and the next call can start from both.
 */
#include "tests/Fuzz/FuzzGame.h"

#include "engine/Audio/Vorbis.h"
#include "engine/Net/Http.h"
#include "engine/Scene/Scenes.h"
#include "engine/Storage/Json.h"
#include "engine/Storage/Paths.h"
#include "engine/UI/Text.h"
#include "framework/Manager/GameManager.h"
#include "framework/Manager/ProfileManager.h"
#include "framework/Manager/SceneID.h"
#include "framework/Manager/ZKSceneManager.h"
#include "framework/UI/UIPopUpNotification.h"
#include "game/MainGame/Level/ChartReader.h"
#include "game/MainGame/Run/TF_GamePlay.h"
#include "tests/Fuzz/ExpectLevel.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <filesystem>
#include <fstream>

namespace Fuzz
{
namespace
{
// Seconds of the audio once decoded, or none. A target plays one audio under every chart, so the last is kept.
double LengthOf(std::string_view audio)
{
    static std::string last;
    static double length = 0;
    // The bytes themselves are compared, so the same audio in another buffer is not decoded again.
    // Audio that cannot be decoded is remembered too, with length 0.
    if (audio != last)
    {
        const auto samples = Engine::DecodeVorbis(audio);
        length = samples ? samples->Length() : 0;
        last = audio;
    }
    return length;
}
} // namespace

std::string Packaged(std::string_view file)
{
    // Found beside the executable, so the working directory does not matter.
    const std::string path = Engine::ExecutableFolder() + "/" + std::string(file);
    std::ifstream stream(path, std::ios::binary);
    if (!stream)
        Fail("no file " + path);
    return {std::istreambuf_iterator<char>(stream), {}};
}

void Fail(std::string_view what)
{
    fmt::print(stderr, "\n{}\n", what);
    std::abort();
}

FuzzGame::FuzzGame()
{
    m_options.DataFolder = m_data.Path();
    // A fixed time, so that an input meets the same date whenever it is run again.
    m_options.Now = Engine::ParseIso8601("2027-01-05T10:00:00");
}

FuzzGame::~FuzzGame() = default;

FuzzGame& FuzzGame::AtHome(const std::string& settings)
{
    // Each call makes another game, so a target keeps the reference in a static.
    auto* game = new FuzzGame;
    game->LaunchAtHome(settings);
    return *game;
}

void FuzzGame::Launch(const std::string& settings)
{
    // The old game has to be gone before another starts on the same data folder; assigning
    // `m_driver` at the end would leave both alive for a while.
    Quit();
    // Kept as given, without the server's address, which is merged in afresh at each launch.
    m_settings = settings;
    std::string merged = settings;
    // The merged result is used unchecked, so `settings` must be valid JSON.
    if (m_server)
        merged = *Engine::MergeJson(
            settings, fmt::format(R"({{"ZKGameConfig": {{"URLStorages": ["file://{}"]}}}})", m_server->Path()));
    m_options.SettingsFile = m_scratch.Write("settings.json", merged);
    auto driver = Drive::Driver::Launch(m_options);
    if (!driver)
        Fail("the game did not start: " + driver.Error());
    m_driver = *std::move(driver);
}

void FuzzGame::LaunchAtHome(const std::string& settings)
{
    Launch(settings);
    Game().StepFrame();
    Zendrik::ProfileManager::Instance().SetIsTutorialSongCompleted(true);
    RunUntil([&] { return Game().Scene() == "MenuHome"; }, "the home scene", 40);
}

void FuzzGame::RelaunchAtHome()
{
    // A copy, because Launch assigns to `m_settings` while it still reads its argument.
    LaunchAtHome(std::string(m_settings));
    Game().Step(1);
}

bool FuzzGame::TryToPlay(int song, double seconds)
{
    if (!Game().Play(song))
        return false;
    // RunUntil tests its condition before it steps, so without this frame a button or popup from
    // before could end the wait at once.
    Game().StepFrame();
    RunUntil(
        [&] { return FindButton("OnButtonStartGame") || FindButton("OnButtonReload") || !Game().PopUps().empty(); },
        "a run, or a word on why there is none");
    const auto start = FindButton("OnButtonStartGame");
    if (start)
        Game().Tap(*start);
    // Also runs when there was no start button, so the screen that says why gets its frames too;
    // the return value tells the two apart.
    SteerFor(seconds);
    return start.has_value();
}

bool FuzzGame::PlayCached(std::string_view chart, std::string_view audio, double seconds, int song)
{
    // Both files must be in place before the song is played, since the game reads them from the
    // cache.
    m_data.Write(CachedSong(".json", song), chart);
    m_data.Write(CachedSong(".ogg", song), audio);
    return TryToPlay(song, seconds);
}

void FuzzGame::PlayChart(std::string_view chart, std::string_view audio, double seconds)
{
    // One that is no chart at all fails the loading scene, which drops it and offers to load it again or to go home;
    // one that cannot be played is dropped and reported by the run, and its message leads home.
    const auto isNotLoaded = [&] { return Game().Scene() == "LoadingScene" && FindButton("OnButtonBack"); };
    // The title tells a refusal from other notifications, which use the same popup.
    const auto isReported = [&] {
        const auto* notice = Engine::Use<Engine::Scenes>().Find<Zendrik::UIPopUpNotification>();
        return !Game().PopUps().empty() && Game().PopUps().front() == "UI_PopUp_Notification" && notice &&
               notice->m_txtTitle->Value == "Oops!";
    };

    // Taken from the running game, so that the reader called here applies the same limit as the
    // game does.
    const float minDuration = Zendrik::GameManager::Instance().RemoteConfigData().Gameplay_MinDuration;
    const auto read = Zendrik::Tunefurs::ReadChartToPlay(chart, minDuration);
    // A chart that the reader accepts is refused all the same where its notes outlast the audio.
    const Engine::Result<> heard =
        read ? Zendrik::Tunefurs::CheckWithinAudio(*read, LengthOf(audio)) : Engine::Result<>();
    const std::string file = CachedSong(".json");
    // Set only when the chart before this one failed the loading scene and the game was left
    // there.
    const std::optional<Engine::Vec2> reload = isNotLoaded() ? FindButton("OnButtonReload") : std::nullopt;
    m_data.Write(file, chart);
    m_data.Write(CachedSong(".ogg"), audio);
    // Trying again after a chart that was no chart is as a player would, and cheaper than a way home and back.
    if (reload)
        Game().Tap(*reload);
    else if (!Game().Play(SERVER_SONG))
        Fail("the server song cannot be played");
    // After a reload the scene may still be the failed one of the last chart. The file just
    // written disappears only once the game has dealt with this chart, so its absence marks a new
    // failure.
    RunUntil([&] { return FindButton("OnButtonStartGame") || isReported() || (isNotLoaded() && !m_data.Has(file)); },
             "a run, or a word on why there is none");

    if (const auto start = FindButton("OnButtonStartGame"))
    {
        if (!read)
            Fail("a chart that the reader refuses became a level: " + read.Error());
        if (!heard)
            Fail("a chart that outlasts its audio became a level: " + heard.Error());
        // Compared as JSON, which shows a difference in any field that is written out, and also a
        // level built from some other chart.
        if (Engine::ToJson(Zendrik::GameManager::Instance().CurrentSongMusicData) != Engine::ToJson(*read))
            Fail("the level was not built from the cached chart");
        ExpectLevelOf(*read);
        RoadWatch road(*read);
        // Looks before the start is tapped, so that the fish laid in advance are counted first and
        // in order.
        road.Look();
        // A chart is accepted only where a player could win it, and the finger can do no more than a player's.
        const int lives = Zendrik::ProfileManager::Instance().LifeAmount();
        Game().Tap(*start);
        SteerFor(seconds, [&] { road.Look(); });
        if (Zendrik::ProfileManager::Instance().LifeAmount() != lives ||
            Zendrik::Tunefurs::TF_GamePlay::CurrentState == Zendrik::Tunefurs::TF_GamePlay::GameState::GameOver)
            Fail(fmt::format("the steering finger lost a life on a chart that the reader accepts, by {} notes",
                             Zendrik::Tunefurs::TF_GamePlay::NumTileTaked));
        return GoHome();
    }
    // No run started, which is right only if the reader or the audio check refused the chart. An
    // unreadable chart leaves `heard` a success, so both have to be asked.
    if (read && heard)
        Fail(fmt::format("an accepted chart did not become a level, in the scene {} under {}", Game().Scene(),
                         fmt::join(Game().PopUps(), ", ")));
    // The loading scene failed and the wait has already seen the chart dropped. The game stays
    // there, for the next call to tap reload.
    if (!isReported())
        return;
    if (m_data.Has(file))
        Fail(fmt::format("a chart refused as {} was kept in the cache", read ? heard.Error() : read.Error()));
    // The audio has to go only when the chart outlasts it; for a chart that cannot be read,
    // `heard` holds and the audio is not looked at.
    if (!heard && m_data.Has(CachedSong(".ogg")))
        Fail("the audio that a chart outlasts was kept in the cache");
    Game().Tap(*FindButton("OnButtonClosePopUp"));
    ArriveHome();
}

void FuzzGame::SteerFor(double seconds, const std::function<void()>& eachFrame)
{
    Game().Steer(true);
    // `eachFrame` sees the state after every single frame, so a fish that is on the road for even
    // one frame's end is not missed.
    for (const double end = Game().Clock() + seconds; Game().Clock() < end;)
    {
        Game().StepFrame();
        if (eachFrame)
            eachFrame();
    }
    Game().Steer(false);
}

void FuzzGame::Serve(std::string_view file, std::string_view bytes)
{
    if (!m_server)
    {
        m_server.emplace();
        // Links the packaged songs instead of copying them, so what lies under Music/ is the
        // packaged folder itself. Done once, when the first file is served.
        std::filesystem::create_directory_symlink(Engine::ExecutableFolder() + "/storage/Music", *m_server / "Music");
    }
    m_server->Write(file, bytes);
}

std::string FuzzGame::CachedSong(std::string_view extension, int song)
{
    // The name comes from the catalogue of the running game, so a game must be launched and `song`
    // be in its list. A download name of Twinkle gives Music/Twinkle.json.
    return "Music/" + Zendrik::GameManager::Instance().GetSongData(song)->SongNameDownload + std::string(extension);
}

void FuzzGame::GoHome()
{
    Zendrik::ZKSceneManager::Instance().LoadScene(Zendrik::SceneID::MenuHome);
    ArriveHome();
}

void FuzzGame::ArriveHome()
{
    RunUntil([&] { return Game().Scene() == "MenuHome"; }, "the home scene");
    // Home plays the last song, and may fetch its chart: what the cache holds is left to the next input alone.
    RunUntil([] { return !Engine::Use<Engine::Http>().IsTransferInFlight(); }, "the end of the downloads at home");
    // RunUntil may return without a step, so this makes sure of one frame after the transfers are
    // seen to have ended.
    Game().StepFrame();
}

void FuzzGame::RunUntil(const std::function<bool()>& condition, std::string_view what, double seconds)
{
    // The condition is tested before the deadline, so one that already holds costs no frame, and
    // one that comes true in the last frame still counts.
    for (const double deadline = Game().Clock() + seconds; !condition(); Game().StepFrame())
        if (Game().Clock() > deadline)
            Fail(fmt::format("no {} after {} s of play, in the scene {}", what, seconds, Game().Scene()));
}

std::optional<Engine::Vec2> FuzzGame::FindButton(std::string_view handler)
{
    for (const Engine::ReachableButton& button : Game().Buttons())
        if (button.Name == handler)
            return button.Position;
    return std::nullopt;
}
} // namespace Fuzz
