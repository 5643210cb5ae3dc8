// The profile inside the encrypted save, sealed as the game seals it: the cipher refuses any other damage. It is put
// in the data folder between a quit and the next launch, which either takes its values or sets it aside.
#include "engine/Storage/FileSystem.h"
#include "engine/Storage/Json.h"
#include "engine/Storage/SaveStore.h"
#include "framework/GameConfig/SaveSettings.h"
#include "framework/GameData/GameDataFilePath.h"
#include "framework/Manager/ProfileManager.h"
#include "tests/Fuzz/FuzzGame.h"

using namespace Fuzz;

namespace
{
using Zendrik::UserDataModel;

// What a launch keeps of the profile as it was saved, as opposed to what it counts afresh: the days, the launches,
// and the tutorial that the fuzz game passes.
UserDataModel Kept(UserDataModel profile)
{
    const UserDataModel launch;
    profile.IsTutorialSongCompleted = launch.IsTutorialSongCompleted;
    profile.CountShowDailyReward = launch.CountShowDailyReward;
    profile.FirstTimePlayGame = launch.FirstTimePlayGame;
    profile.LastTimePlay = launch.LastTimePlay;
    profile.DaysPlayed = launch.DaysPlayed;
    if (profile.Level < 0)
        profile.Level = 1; // as the game reads a level that cannot be
    return profile;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string password = *Engine::FromJson<std::string>(
        Engine::JsonMember(Engine::JsonMember(Packaged("assets/Settings.json"), "SaveStore"), "Password"));
    const std::string_view profile = Text(data, size);
    if (!Engine::FromJson<UserDataModel>(profile))
        return 0;

    // Once the game has quit: as it quits, it saves the profile that it holds.
    FuzzGame game;
    game.LaunchAtHome();
    game.Quit();
    Engine::FileSystem files(game.Data().Path());
    if (!Engine::SaveStore(files, password)
             .Save(Zendrik::GameDataFilePath::USER_DATA, Zendrik::SaveSettings::KEY, profile))
        Fail("the save could not be sealed");
    game.RelaunchAtHome();

    const UserDataModel& shown = Zendrik::ProfileManager::Instance().UserData;
    if (const auto saved = Zendrik::ProfileManager::ReadProfile(profile))
    {
        if (const std::string kept = Engine::ToJson(Kept(*saved)), found = Engine::ToJson(Kept(shown)); kept != found)
            Fail("the launch did not take the saved profile:\n" + kept + "\n" + found);
    }
    else if (!game.Data().Has(std::string(Zendrik::GameDataFilePath::USER_DATA) + ".unreadable-1") ||
             Engine::ToJson(Kept(shown)) != Engine::ToJson(Kept({})))
        Fail("a profile that cannot be read was not set aside for a new one");
    return 0;
}
