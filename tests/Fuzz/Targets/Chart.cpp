// A chart from the server. One that the reader accepts becomes a level, played for a few seconds by the steering
// finger.
#include "framework/Manager/GameManager.h"
#include "game/MainGame/Level/ChartReader.h"
#include "tests/Fuzz/FuzzGame.h"

using namespace Fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzGame& game = FuzzGame::AtHome();
    static const std::string audio = Packaged("assets/SoundFX/Continued.ogg");
    const std::string_view chart = Text(data, size);
    const float minDuration = Zendrik::GameManager::Instance().RemoteConfigData().Gameplay_MinDuration;
    if (!Zendrik::Tunefurs::ReadChart(chart, minDuration))
        return 0;
    if (!game.PlayCached(chart, audio, 2))
        Fail("an accepted chart did not become a level");
    game.GoHome();
    return 0;
}
