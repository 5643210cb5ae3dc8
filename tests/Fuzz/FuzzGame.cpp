#include "tests/Fuzz/FuzzGame.h"

#include "engine/Storage/Json.h"
#include "engine/Storage/Paths.h"
#include "framework/Manager/GameManager.h"
#include "framework/Manager/ProfileManager.h"
#include "framework/Manager/SceneID.h"
#include "framework/Manager/ZKSceneManager.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

namespace Fuzz
{
std::string Packaged(std::string_view file)
{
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
    m_options.Now = Engine::ParseIso8601("2027-01-05T10:00:00");
}

FuzzGame::~FuzzGame() = default;

FuzzGame& FuzzGame::AtHome(const std::string& settings)
{
    auto* game = new FuzzGame;
    game->LaunchAtHome(settings);
    return *game;
}

void FuzzGame::Launch(const std::string& settings)
{
    Quit();
    m_settings = settings;
    std::string merged = settings;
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
    LaunchAtHome(std::string(m_settings));
    Game().Step(1);
}

bool FuzzGame::TryToPlay(int song, double seconds)
{
    if (!Game().Play(song))
        return false;
    Game().StepFrame();
    RunUntil(
        [&] { return FindButton("OnButtonStartGame") || FindButton("OnButtonReload") || !Game().PopUps().empty(); },
        "a run, or a word on why there is none");
    const auto start = FindButton("OnButtonStartGame");
    if (start)
        Game().Tap(*start);
    Game().Steer(true);
    Game().Step(seconds);
    Game().Steer(false);
    return start.has_value();
}

bool FuzzGame::PlayCached(std::string_view chart, std::string_view audio, double seconds)
{
    m_data.Write(CachedSong(".json"), chart);
    m_data.Write(CachedSong(".ogg"), audio);
    return TryToPlay(SERVER_SONG, seconds);
}

void FuzzGame::Serve(std::string_view file, std::string_view bytes)
{
    if (!m_server)
    {
        m_server.emplace();
        std::filesystem::create_directory_symlink(Engine::ExecutableFolder() + "/storage/Music", *m_server / "Music");
    }
    m_server->Write(file, bytes);
}

std::string FuzzGame::CachedSong(std::string_view extension)
{
    return "Music/" + Zendrik::GameManager::Instance().GetSongData(SERVER_SONG)->SongNameDownload +
           std::string(extension);
}

void FuzzGame::GoHome()
{
    Zendrik::ZKSceneManager::Instance().LoadScene(Zendrik::SceneID::MenuHome);
    RunUntil([&] { return Game().Scene() == "MenuHome"; }, "the home scene");
}

void FuzzGame::RunUntil(const std::function<bool()>& condition, std::string_view what, double seconds)
{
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
