// The play scene: the cat, the road and the stage around them, the referee, and the HUD.
#include "engine/Particles/ParticleSystem.h"
#include "engine/Scene/Scenes.h"
#include "framework/Manager/SceneID.h"
#include "game/MainGame/Cat/CatController.h"
#include "game/MainGame/Cat/CatMovementController.h"
#include "game/MainGame/Hud/PlayScreen.h"
#include "game/MainGame/Hud/UIMainGameController.h"
#include "game/MainGame/Hud/UIPopUpContinue.h"
#include "game/MainGame/Level/LevelLoader.h"
#include "game/MainGame/Road/RoadMainGameManager.h"
#include "game/MainGame/Run/MainGameSceneManager.h"
#include "game/MainGame/Run/PoolContainer.h"
#include "game/MainGame/Run/SpeedGameController.h"
#include "game/MainGame/Run/TF_GamePlay.h"
#include "game/MainGame/Stage/CameraController.h"
#include "game/MainGame/Stage/Stage.h"
#include "game/MainGame/Templates/RoadLook.h"
#include "game/MainGame/Templates/RoadTemplates.h"
#include "game/MainGame/Zones/Boxes.h"
#include "game/MainGame/Zones/Finish.h"
#include "game/Screens/PreGame/UIMenuHome.h"

namespace Zendrik::Tunefurs
{
namespace
{
// It plays whenever it is shown.
GameObject& AddHiddenEffect(GameObject& scene, std::string name, std::vector<ParticleEffect> layers)
{
    // The flag goes on the first layer alone, and front() needs one to exist, so the list must not
    // be empty.
    layers.front().PlayOnEnable = true;
    GameObject& effect = AddParticles(scene, std::move(name), layers).Object();
    // Hidden from the outset, so that nothing plays until whoever holds the object activates it.
    effect.SetActive(false);
    return effect;
}

// Both layers come as a burst, one ring and 36 stars, unlike the shower below, which is given a
// rate.
GameObject& AddThemeChangeEffect(GameObject& scene)
{
    return AddHiddenEffect(scene, "ChangeThemeFx",
                           {{.Picture = "Particles/Ring",
                             .Burst = 1,
                             .Life = {0.6f, 0.6f},
                             .Size = {2, 2},
                             .EndScale = 14,
                             .Offset = {0, 0.05f, 0},
                             .FadeOut = 0.7f,
                             .Flat = true},
                            {.Picture = "Particles/Star",
                             .Colors = RoadPaint::Rainbow(),
                             .Burst = 36,
                             .Life = {0.5f, 0.9f},
                             .Size = {0.3f, 0.6f},
                             .EndScale = 0.3f,
                             .Offset = {0, 1.2f, 0.5f},
                             .Speed = {8, 16},
                             .Spread = 110,
                             .Drag = 3.5f,
                             .Spin = 300}});
}

// A shower over the road ahead, for the cat to run out through.
GameObject& AddEndGameEffect(GameObject& scene)
{
    return AddHiddenEffect(scene, "VfxEndGame",
                           {{.Picture = "Particles/Confetti",
                             .Colors = RoadPaint::Rainbow(),
                             .Rate = 420,
                             .Life = {2, 2.6f},
                             .Size = {0.3f, 0.5f},
                             .Offset = {0, 7, 80},
                             .Box = {10, 3, 160},
                             .Speed = {2, 3.5f},
                             .Direction = {0, -1, 0},
                             .Spread = 20,
                             .Sway = 0.4f,
                             .Spin = 400,
                             .FadeIn = 0.1f,
                             .FadeOut = 0.1f}});
}

// Links road and cat both ways. The finish line and the coin road hang on the container, so that
// positions set in level distances travel with it. roadManager is still empty on return, and
// PoolContainer::Init uses it, so no level may be loaded until the caller has filled it in.
PoolContainer& AddRoad(GameObject& scene, CatController& cat)
{
    auto& road = scene.AddChild("PoolContainer").Add<PoolContainer>();
    road.finishLine = AddFinishLine(road.Trans());
    road.finishCoinRoad = AddFinishCoinRoad(road.Trans());
    road.finishCoinRoad->poolContainer = road;
    road.catMovementController = cat.mover;
    cat.poolContainer = road;
    return road;
}

// Puts the referee and its speed controller on one object and closes the links that run both ways.
// camController and m_uiController stay empty here, because the stage and the HUD are built later,
// and the HUD needs the referee first.
TF_GamePlay& AddReferee(GameObject& scene, PoolContainer& road, CatController& cat)
{
    GameObject& object = scene.AddChild("GamePlay");
    auto& referee = object.Add<TF_GamePlay>();
    referee.poolContainer = road;
    referee.cat = cat;
    cat.gamePlay = referee;
    referee.m_speedController = object.Add<SpeedGameController>();
    referee.m_speedController->m_gameController = referee;
    referee.changeThemeFx = AddThemeChangeEffect(scene);
    referee.vfxEndGame = AddEndGameEffect(scene);
    referee.boxStartMusic = AddBoxStartMusic(scene).Object();

    EndBoxTrigger& endBox = AddEndBoxTrigger(scene);
    endBox.gamePlay = referee;
    endBox.poolContainer = road;
    referee.endBoxTrigger = endBox.Object();
    return referee;
}

// The order follows what the builders take: the road wants the cat's mover, the referee wants road
// and cat, the stage wants the road, and the HUD wants the referee and the stage's camera. Links
// back to something made later are filled in afterwards.
void BuildMainGameScene(GameObject& scene)
{
    CatController& cat = AddCat(scene);
    PoolContainer& road = AddRoad(scene, cat);
    TF_GamePlay& referee = AddReferee(scene, road, cat);

    const Stage stage = BuildStage(scene, road, cat.Trans());
    road.roadManager = stage.RoadManager;
    referee.camController = stage.CameraFollow;

    const PlayScreen ui = BuildPlayScreen(scene, referee, stage.MainCamera);
    referee.m_uiController = referee.m_speedController->m_uiController = ui.Hud;
    cat.mover->m_btnStartGame = ui.StartButton;

    // Comes last, because the manager's Start goes straight to the loader, the menu and the road
    // through the links set here and above.
    GameObject& flow = scene.AddChild("MainGameSceneManager");
    auto& manager = flow.Add<MainGameSceneManager>();
    manager.m_gameController = referee;
    manager.m_uiController = ui.Hud;
    manager.m_uiMenuHome = ui.Menu;
    // A plain pointer and not a handle, so the template has to outlive the scene.
    manager.uiPopUpContinue = &CONTINUE_POPUP;
    manager.m_levelLoader = flow.Add<LevelLoader>();
    manager.m_levelLoader->gamePlay = referee;
}

// Exists for its constructor, which runs during static initialisation and is given the builder as
// a function, not a built scene.
const SceneDefinition MAIN_GAME(SceneID::MainGame, "MainGame", BuildMainGameScene);
} // namespace
} // namespace Zendrik::Tunefurs
