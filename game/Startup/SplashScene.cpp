// The start-up scene: the logo, and the components that are there from the first frame.
#include "framework/Analytics/ZK_MMPManager.h"
#include "framework/GameConfig/ZKGameConfig.h"
#include "framework/Manager/ZKDeeplinkManager.h"
#include "framework/Manager/ZKSceneManager.h"
#include "framework/Sound/SoundManager.h"
#include "framework/UI/Kit/Kit.h"
#include "game/Screens/DailyReward/DailyRewardController.h"
#include "game/Screens/Fit/UIFixNotch.h"
#include "game/Startup/GameInitializer.h"
#include "game/Startup/LogViewer.h"
#include "game/Startup/TitleArt.h"

namespace Zendrik::Tunefurs
{
namespace
{
// Each has an object of its own, which it takes along to the scenes that follow.
template <class... Managers>
void AddManagers(GameObject& scene)
{
    (scene.AddChild(std::string(TypeName<Managers>())).template Add<Managers>(), ...);
}

void BuildSplashScene(GameObject& scene)
{
    AddManagers<ZKGameConfig, ZKSceneManager, SoundManager, ZKDeeplinkManager, Analytics::ZK_MMPManager>(scene);
    UI::AddUIFixNotchManager(scene);
    DailyReward::AddDailyRewardController(scene);
    scene.AddChild("GameInitializer").Add<GameInitializer>().m_reporter = AddLogViewer(scene);

    GameObject& canvas = SceneCanvas(scene);
    Backdrop(canvas);
    PopIn(AddLogo(canvas));
    PopIn(AddParade(canvas), 0.2f);
}

const SceneDefinition SPLASH_SCENE(SceneID::SplashScreen, "SplashScreen", BuildSplashScene);
} // namespace
} // namespace Zendrik::Tunefurs
