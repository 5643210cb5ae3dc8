// The profile inside the encrypted save, sealed as the game seals it: the cipher refuses any other damage. A profile
// that reads is shown on the home scene of a new launch.
#include "engine/Storage/Json.h"
#include "engine/Storage/SaveStore.h"
#include "framework/GameConfig/SaveSettings.h"
#include "framework/GameData/GameDataFilePath.h"
#include "framework/GameData/UserDataModel.h"
#include "tests/Fuzz/FuzzGame.h"

using namespace Fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view profile = Text(data, size);
    if (!Engine::FromJson<Zendrik::UserDataModel>(profile))
        return 0;
    FuzzGame game;
    game.LaunchAtHome();
    if (!Engine::Use<Engine::SaveStore>().Save(Zendrik::GameDataFilePath::USER_DATA, Zendrik::SaveSettings::KEY,
                                               profile))
        Fail("the save could not be sealed");
    game.RelaunchAtHome();
    return 0;
}
