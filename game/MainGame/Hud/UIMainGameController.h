// The play scene's on-screen layer: the buttons that start, pause and resume the run, and what shows how it goes.
#pragma once

#include "engine/Core/Callback.h"
#include "engine/Core/ClassWide.h"
#include "engine/Render/Sprite.h"
#include "framework/Singleton/SimplePool.h"

#include <array>

namespace Engine
{
// Forward declarations are enough here, as these types appear in this header only behind handles
// and references; code that uses their members must include their own headers.
class Animator;
class Camera;
class Canvas;
class CanvasParticles;
class Image;
class Slider;
class Text;
} // namespace Engine

namespace Zendrik
{
class ObjectFx;
}

namespace Zendrik::Tunefurs
{
class SpriteNumberDisplay;
class TF_GamePlay;

class UIMainGameController final : public Component
{
public:
    static constexpr std::string_view ANIM_QUALITY_TRIGGER = "play";

    // Where collected coins fly, in the world.
    static inline Vec3& UICoinPosition = ClassWide(Vec3(0));

    void OnButtonStartGame();
    void OnButtonPause();
    // The pause pop-up calls this after closing itself, through the handle given to its SetUp, so
    // the HUD must still exist then.
    void OnButtonContinue();
    void OnButtonResumeGame();

    void ActiveButtonResume(bool isFromStateDie);
    void HideTextQuality();
    void ProcessShowStar(int currentStar);
    void SetUpCoinTarget(Vec3 catPosition);
    void ActiveCoinCollectedBar();
    void ImmortalCooldown(float time, Action onCooldownFinished);
    // Does nothing, so a caller may pass either value without changing the HUD.
    void DisplayEndlessMode(bool) {}

    static Vec3 WorldToUISpace(const Canvas& canvas, Vec3 worldPosition);

private:
    // Lets the builder fill the private handles below, for which the class has no setters.
    friend class HudBuilder;

    int ExecutionOrder() const override { return 10; } // its banner comes after the scene has hidden the last one
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void SetUpStatusBar();
    void OffStatusBar();
    void DisplayStarProgress();
    void DisplayQuality();
    void ShowQuality(const SpriteRef& sprite);
    void OnCollectCoin();
    void OnChangedLifeAmount();
    Task ShowProgressAfterAFrame();
    // Both parameters come by value: a coroutine keeps its own copy of such parameters, so the
    // callback outlasts the call that started the wait.
    Task CountDownProtection(float time, Action onFinished);

    Handle<TF_GamePlay> gamePlay;
    Handle<Camera> mainCam;

    Handle<GameObject> m_uiGamePlay;
    Handle<GameObject> m_uiMenuHome;
    Handle<GameObject> m_uiMenu;
    Handle<GameObject> m_btnPause;
    Handle<GameObject> m_btnResume;
    Handle<GameObject> m_handTut;
    Handle<GameObject> _fps;

    Handle<GameObject> m_statusBar;
    Handle<Text> m_txtSongName;
    Handle<Text> m_txtDifficulty;
    std::vector<Handle<GameObject>> difficultyPanels; // by SongDifficult

    Handle<Text> m_txtScore;
    Handle<Text> m_txtScoreFade; // its shadow
    Handle<Slider> m_sliChallengeScore;
    Handle<Image> m_slideRoot;
    Handle<Image> m_slideFill;
    // This array and the next have three entries each, so a star's index runs from 0 to 2 in both.
    std::array<Handle<Image>, 3> m_imgStarNormal;
    std::array<Handle<GameObject>, 3> m_objStarChallenge;

    Handle<Animator> m_animPerfect;
    Handle<Image> m_imgQuality;
    SpriteRef m_sprPerfect;
    SpriteRef m_sprGreat;
    SpriteRef m_sprMissing;
    Handle<Text> m_txtCountPerfect;
    Handle<SpriteNumberDisplay> spriteNumberDisplay;
    SimplePool<ObjectFx> _fxTextPool;
    // Not owned, and null until it is set: the template it points to must outlive this component's
    // use of it.
    const Template* m_fxText = nullptr;

    Handle<GameObject> coinTarget;
    Handle<Text> m_txtCoin;
    Handle<CanvasParticles> m_hitCoinFx;
    Handle<Text> m_txtLife;
    Handle<Text> txtImmortalCooldown;

    float _preScore = 0;
    // Starts at -1, not 0, so that even a first score of 0 differs from it.
    int _preScoreInt = -1;
    // Held in double, as a float clock grows coarse: from 4096 up, its steps are already 1/2048.
    double m_nextTimeShowAnimPerfect = 0;
    double _preTimePlayFxText = 0;
    bool _isContinueFromStateDie = false;
};
} // namespace Zendrik::Tunefurs
