/*
 * Brings a launched game to a state worth measuring and makes songs to measure it with. The
 * constructor launches into a temporary folder and runs frames up to the first playable scene;
 * Begin then starts a song and sets the deadline that IsRunning checks. Waiting goes through
 * RunUntil, which runs frames until a condition holds and gives up by the game's clock, not the
 * wall's. Made songs are written to the download folder and returned without entering the
 * catalogue, ready for Begin.
 */
#include "tools/Benchmarks/Player.h"

#include "engine/Storage/FileSystem.h"
#include "engine/Storage/Resources.h"
#include "framework/GameConfig/RemoteConfigDataModel.h"
#include "framework/Manager/GameManager.h"
#include "framework/Manager/ProfileManager.h"
#include "game/MainGame/Level/ChartReader.h"
#include "game/MainGame/Level/TF_GameConfig.h"
#include "game/MainGame/Run/TF_GamePlay.h"
#include "tests/Support/ClickTrack.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>

namespace Bench
{
using namespace Zendrik;
using namespace Zendrik::Tunefurs;

namespace
{
constexpr double PATIENCE = 60; // seconds
constexpr int LIVES = 1'000'000;

std::string ReadSongFile(const SongDataModel& song, const char* extension)
{
    const std::string file = "Music/" + song.SongNameDownload + extension;
    const auto& resources = Use<Resources>();
    // Bundled songs are read from the resources, downloaded ones from the storage folder, which is
    // also where CacheSong puts the made ones.
    return *(song.IsLocal ? resources.ReadBytes(file) : FileSystem(resources.StorageFolder()).Read(file));
}
} // namespace

Player::Player(std::optional<float> remoteMinDuration)
    : m_remoteMinDuration(remoteMinDuration.value_or(RemoteConfigDataModel().Gameplay_MinDuration))
{
    Drive::Options options;
    options.DataFolder = m_data.Path();
    // Doubled braces are the formatter's escape for single ones. A floor of 2.5 adds a
    // RemoteConfig object whose Gameplay_MinDuration is the string 2.5; without a floor nothing is
    // added and the built-in value holds.
    const std::string remote =
        remoteMinDuration ? fmt::format(R"(, "RemoteConfig": {{"Gameplay_MinDuration": "{}"}})", *remoteMinDuration)
                          : "";
    options.SettingsFile = m_data.Write("settings.json", R"({"Ads": {"Outcome": "no_fill"})" + remote + "}");
    auto game = Drive::Driver::Launch(options);
    if (!game)
        throw std::runtime_error(game.Error());
    m_game = *std::move(game);

    // The launch itself runs no frame, so the profile is changed after the frames that bring up
    // this scene.
    Reach("MainGame");
    ProfileManager::Instance().SetIsTutorialSongCompleted(true);
    ProfileManager::Instance().SetLifeAmount(LIVES);
}

void Player::Begin(SongRef song, bool isEndless)
{
    // The steering finger is taken off so that it does not mix with the tap on the start button;
    // it comes back once the run is on.
    m_game->Steer(false);
    GameManager::Instance().PlaySongWithMode(std::move(song));
    // The game may already be in MainGame, as it is after the constructor. Waiting for the loading
    // scene first keeps the next wait from being met by the old scene.
    Reach("LoadingScene");
    Reach("MainGame");
    m_game->Step(1);

    TF_GamePlay::IsEndLessMode = isEndless;
    // The condition does the tapping itself: it is asked again after each frame, so a button that
    // is not reachable yet is tapped as soon as it is, and a tap without effect is repeated.
    RunUntil("the start of the run", [this] {
        const auto buttons = m_game->Buttons();
        if (const auto start = std::ranges::find(buttons, "OnButtonStartGame", &ReachableButton::Name);
            start != buttons.end())
            m_game->Tap(start->Position);
        return TF_GamePlay::IsPlaying();
    });
    m_game->Steer(true);
    // A song gets its own length and a minute more: begun at 10 s with 120 s to play, it has until
    // 190 s. An endless run has no deadline.
    m_deadline = isEndless ? std::nullopt : std::optional(m_game->Clock() + TF_GamePlay::TimeAllSong + PATIENCE);
}

bool Player::IsRunning() const
{
    if (m_deadline && m_game->Clock() > *m_deadline)
        throw std::runtime_error("The song did not end");
    return m_game->Scene() == "MainGame";
}

void Player::Reach(std::string_view scene)
{
    RunUntil(scene, [&] { return m_game->Scene() == scene; });
}

void Player::RunUntil(std::string_view goal, const std::function<bool()>& condition)
{
    // The condition is tested before the first frame, so a goal already met costs no game time.
    for (const double deadline = m_game->Clock() + PATIENCE; !condition(); m_game->StepFrame())
        if (m_game->Clock() > deadline)
            throw std::runtime_error("Never reached " + std::string(goal));
}

SongRef Player::DensestSong() const
{
    // Density is the note count over the end of the last note: 300 notes ending at 120 s make 2.5
    // a second.
    return std::ranges::max(GameManager::Instance().Music_GetListSong(), {}, [](const SongRef& song) {
        const auto notes = FromJson<SongMusicDataModel>(ReadSongFile(*song, ".json"))->eventList;
        return static_cast<float>(notes.size()) / notes.back().EndTime;
    });
}

SongRef Player::MakeSong(int noteCount)
{
    const SongMusicDataModel chart = EvenChart(noteCount);
    std::vector<float> clicks;
    std::ranges::transform(chart.eventList, std::back_inserter(clicks), &EventNoteData::StartTime);
    // The id follows the note count, so charts of different lengths made here get files of their
    // own: 200 notes become song 1200, in files named Made1200.
    return CacheSong(ToJson(chart), *GameManager::Instance().Music_GetListSong().front(), EncodeClickTrack(clicks),
                     1000 + noteCount);
}

SongMusicDataModel Player::EvenChart(int noteCount)
{
    constexpr float SPACING = 0.175f; // seconds
    SongMusicDataModel chart{.DurationNote = SPACING, .TilePerSecond = 1 / SPACING};
    for (int index = 0; index < noteCount; ++index)
    {
        const float time = static_cast<float>(index) * SPACING;
        // Each note fills half its slot: index 2 starts at 0.35 s and ends at 0.4375 s.
        chart.eventList.emplace_back(time, time + SPACING / 2, false, std::sin(time), index, true, TileType::Normal, 1);
    }
    return chart;
}

// As many notes and spikes in sight as a chart may hold, every note a main note with its cushion, and the spikes
// along the edges, out of the cat's way.
SongRef Player::MakeCrowdedSong(float seconds, const SongDataModel& audio, float slot, float played)
{
    const TF_GameConfig& config = TF_GameConfig::Instance();
    // The road in sight, counted in note sizes, times the seconds that one takes: 16 sizes at 0.4
    // s each make 6.4 s.
    const float secondsInSight = config.SightDistance / config.SizeNoteZ * played;
    // A number of notes spans one gap fewer, hence the minus one. The gap is stretched by a
    // thousandth so that rounding does not push the chart over a limit.
    const float noteGap = std::max(secondsInSight / (MOST_NOTES_IN_SIGHT - 1), SHORTEST_NOTE_GAP) * 1.001f;
    const float spikeGap = secondsInSight / (MOST_SPIKES_IN_SIGHT - 1) * 1.001f;
    const float noteLength = std::min(noteGap / 2, 0.1f); // the first note lies that much further away

    SongMusicDataModel chart{.DurationNote = slot, .TilePerSecond = 1 / slot};
    for (int index = 0; static_cast<float>(index) * noteGap < seconds; ++index)
    {
        const float time = static_cast<float>(index) * noteGap;
        chart.eventList.emplace_back(time, time + noteLength, false, 1.5f * std::sin(time), index, true,
                                     TileType::Normal, 1);
    }
    // Spikes start one note length late and alternate between the two edges, beginning at -3.
    for (int index = 0; static_cast<float>(index) * spikeGap < seconds; ++index)
        chart.obstacleList.push_back({static_cast<float>(index) * spikeGap + noteLength, index % 2 ? 3.0f : -3.0f});

    // The game's own reader judges the chart before it is cached. The gaps were worked out for the
    // duration it should be played at, so a chart that comes out at another one would not be as
    // crowded as intended, and is refused.
    const auto accepted = ReadChartToPlay(ToJson(chart), m_remoteMinDuration);
    if (!accepted)
        throw std::runtime_error("The crowded chart is refused: " + accepted.Error());
    if (accepted->DurationNote != played)
        throw std::runtime_error(
            fmt::format("The crowded chart plays at {} s, not {} s", accepted->DurationNote, played));
    return CacheChart(ToJson(chart), audio, 2000);
}

SongRef Player::CacheChart(const std::string& chart, const SongDataModel& audio, int songID)
{
    return CacheSong(chart, audio, ReadSongFile(audio, ".ogg"), songID);
}

SongRef Player::CacheSong(const std::string& chart, const SongDataModel& model, const std::string& audio, int songID)
{
    // A copy is changed, so the song it is modelled on keeps its own id and files.
    SongDataModel song = model;
    song.ID = songID;
    song.SongNameDownload = "Made" + std::to_string(songID);
    // Marks the song as downloaded, so its files are looked for in the storage folder, where they
    // are written below.
    song.IsLocal = false;

    auto& files = Use<FileSystem>();
    const std::string file = "Music/" + song.SongNameDownload;
    if (!files.Write(file + ".json", chart) || !files.Write(file + ".ogg", audio))
        throw std::runtime_error("Cannot write " + file);
    return std::make_shared<const SongDataModel>(song);
}
} // namespace Bench
