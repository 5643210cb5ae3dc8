/*
 * Builds the play scene's canvas in code and wires it to its controllers. The HUD controller is
 * attached to the canvas first; Build then makes three layers, one for the menu, one for the run
 * and one shared by both, and stores each piece in the controller's handles. Button presses go
 * straight to the controller's methods, which later switch the layers and fill in the texts and
 * pictures left empty here.
 */
#include "game/MainGame/Hud/PlayScreen.h"

#include "engine/Animation/Animator.h"
#include "engine/Particles/CanvasParticles.h"
#include "engine/Render/Camera.h"
#include "engine/Storage/Resources.h"
#include "framework/Manager/ProfileManager.h"
#include "framework/UI/Kit/Kit.h"
#include "framework/UI/UIBannerAutoResize.h"
#include "game/MainGame/Hud/DragHint.h"
#include "game/MainGame/Hud/FlexiblePosition.h"
#include "game/MainGame/Hud/SpriteNumberDisplay.h"
#include "game/MainGame/Hud/UIMainGameController.h"
#include "game/MainGame/Run/TF_GamePlay.h"
#include "game/MainGame/Themes/ObjectFx.h"
#include "game/Screens/PreGame/UIMenuHome.h"
#include "game/Screens/SongList/SongRow.h"

namespace Zendrik::Tunefurs
{
namespace
{
// The burst goes off whenever its object is enabled, so a hidden object needs only SetActive to
// sparkle. A sparkle lives 0.55 s at most, well within the 2 s after which the controller gives a
// text effect back to its pool.
ParticleEffect Sparkles(int count, Vec2 birthplace)
{
    return {.Picture = "Particles/Sparkle",
            .Colors = {WHITE, Palette::SUN},
            .Burst = count,
            .Life = {0.3f, 0.55f},
            .Size = {34, 64},
            .EndScale = 0.2f,
            .Box = {birthplace, 0},
            .Speed = {250, 520},
            .Drag = 5,
            .Spin = 200,
            .PlayOnEnable = true};
}

const Template TEXT_FX("Prefabs/Ingame/TextFx", [](GameObject& root) {
    SetPlace(root, At::Center().Size(0));
    root.Add<CanvasParticles>(Sparkles(5, {380, 60}));
    root.Add<ObjectFx>();
});

// The whole screen as a button whose press goes on as the drag that steers.
GameObject& TouchToRun(GameObject& parent, std::string prompt, ButtonHandler onPress)
{
    Button& button = BareButton(parent, std::move(onPress));
    button.ClicksOnPress = true;
    Pulse(Label(button.Object(), std::move(prompt), Typo::TITLE, At::Center(0, -130)).Object());
    return button.Object();
}
} // namespace

// Makes the HUD's pieces, and hands each to the controller.
class HudBuilder
{
public:
    HudBuilder(GameObject& canvas, TF_GamePlay& gamePlay, Camera& mainCamera)
        : m_canvas(canvas), m_hud(canvas.Add<UIMainGameController>())
    {
        m_hud.gamePlay = gamePlay;
        m_hud.mainCam = mainCamera;
    }

    // The controller's OnEnable and Start use these handles directly, so the pieces have to be in
    // place before those run.
    PlayScreen Build()
    {
        auto& menuLayer = AddRect(m_canvas, "PreGame");
        auto& menu = menuLayer.Add<UIMenuHome>();
        auto& start = TouchToRun(menuLayer, "Drag to start", Handler(m_hud, OnButtonStartGame));
        auto& board = BannerBoard(menuLayer);
        // The tutorial shows no banner, and its card needs the room.
        board.Get<UIBannerAutoResize>().m_isAutoResize = ProfileManager::Instance().IsTutorialSongCompleted();
        m_hud.m_txtLife = Counter(board, "Heart", "", At::TopLeft(30, -36).Size(220, 84));
        m_hud.m_uiMenuHome = menuLayer;
        m_hud.m_uiMenu = BuildMenuButtons(board, menu);
        BuildStatusBar(board);

        m_hud.m_uiGamePlay = AddRect(m_canvas, "InRun");
        // Both full-screen buttons come from the same helper: this one resumes a halted run, the
        // one in the menu layer starts it. The controller shows it in ActiveButtonResume and hides
        // it again in OffStatusBar.
        m_hud.m_btnResume = TouchToRun(*m_hud.m_uiGamePlay, "Drag to go on", Handler(m_hud, OnButtonResumeGame));
        auto& inRun = SafeArea(*m_hud.m_uiGamePlay);
        BuildProgress(inRun);
        BuildQuality(inRun);
        BuildCounters(inRun);
        m_hud.m_btnPause =
            IconButton(inRun, "Pause", Palette::GRAPE, Handler(m_hud, OnButtonPause), At::TopRight(-30, -30)).Object();

        // The hint is seen both before the run and in it.
        auto& shared = AddRect(m_canvas, "Shared");
        // The controller also switches the hint itself, apart from the fade of its layer: on in
        // Start and ActiveButtonResume, off in OffStatusBar.
        m_hud.m_handTut = DragHint(shared);
        m_hud.m_handTut->Add<FlexiblePosition>();

        menu.anim = menuLayer.Add<Animator>();
        // One bool drives both states: setting "hide" fades the layers out over 0.2 s, clearing it
        // brings them back. This changes their alpha and leaves them active.
        auto& shown = menu.anim->AddState("shown").OnBool("hide", false).BlendIn(0.2f);
        auto& hidden = menu.anim->AddState("hidden").OnBool("hide", true).BlendIn(0.2f);
        // The hint lies outside the menu layer, so its layer needs a CanvasGroup of its own to
        // fade together with the menu.
        for (GameObject* layer : {&menuLayer, &shared})
        {
            float& alpha = layer->Add<CanvasGroup>().Alpha;
            shown.Value(alpha, {1});
            hidden.Value(alpha, {0});
        }
        return {m_hud, menu, start};
    }

private:
    void BuildStatusBar(GameObject& board)
    {
        auto& bar = AddRect(board, "StatusBar", At::Top(0, -150).Wide(60).Height(220));
        m_hud.m_statusBar = bar;
        m_hud.m_txtSongName = Label(bar, "", Typo::TITLE.Sized(96), At::Top().Wide().Height(130));

        auto& badge = AddRect(bar, "Difficulty", At::Bottom().Size(280, 80));
        // The panels lie on one another, and SetUpStatusBar shows the one whose index equals the
        // song's difficulty. The colors must therefore stand in the order of that enum's values.
        for (const Color color : UI::DIFFICULTY_COLORS)
            m_hud.difficultyPanels.emplace_back(Panel(badge, color, At::Fill()).Object());
        m_hud.m_txtDifficulty = Label(badge, "", Typo::BOLD.Sized(44), At::Fill(16, 0, 16, 10));
    }

    void BuildProgress(GameObject& layer)
    {
        // The pictures stay empty here because SetUpStatusBar takes them from the current theme.
        const auto slicedImage = [](GameObject& parent, const Place& place) -> Image& {
            Image& image = Picture(parent, "", place);
            image.Mode = ImageMode::Sliced;
            image.Border = 16;
            return image;
        };
        m_hud.m_slideRoot = slicedImage(layer, At::Top(0, -62).Size(460, 32));
        auto& bar = m_hud.m_slideRoot->Object();
        m_hud.m_slideFill = slicedImage(bar, At::Fill());
        m_hud.m_sliChallengeScore = bar.Add<Slider>();
        // The slider serves as a progress bar: the controller sets its value, and a drag must not.
        m_hud.m_sliChallengeScore->Interactable = false;
        m_hud.m_sliChallengeScore->FillRect = m_hud.m_slideFill->Object().Get<RectTransform>();

        for (std::size_t i = 0; i < m_hud.m_imgStarNormal.size(); ++i)
        {
            // On the bar, 460 wide, i = 0, 1 and 2 give x of about -77, 77 and 230: the ends of
            // its thirds, with the last star on the right edge. The 3 has to agree with the number
            // of stars.
            const Place place = At::Center(460 * (static_cast<float>(i + 1) / 3 - 0.5f), 2);
            auto& shine = PopIn(Sunburst(bar, Palette::SUN, place.Size(190)).Object());
            shine.Add<CanvasParticles>(Sparkles(14, {20, 20}));
            // Switched off until ProcessShowStar reaches this star; enabling it then also sets off
            // the sparkles.
            shine.SetActive(false);
            m_hud.m_objStarChallenge[i] = shine;
            m_hud.m_imgStarNormal[i] = Picture(bar, "", place);
        }

        const TextStyle digits = Typo::HUGE_TITLE.Sized(124);
        // The same digits twice, the ink copy 8 units lower as a shadow. The controller writes
        // both together, so they must share size and style.
        m_hud.m_txtScoreFade = Label(layer, "0", digits.Colored(Palette::INK), At::Top(0, -118).Size(480, 150));
        m_hud.m_txtScore = Label(layer, "0", digits, At::Top(0, -110).Size(480, 150));
    }

    void BuildQuality(GameObject& layer)
    {
        auto& sparkles = AddRect(layer, "Sparkles");
        m_hud._fxTextPool.SetTransform(sparkles);
        // The controller keeps a pointer, which stays valid because the template has static
        // storage.
        m_hud.m_fxText = &TEXT_FX;

        auto& indicator = AddRect(layer, "Quality", At::Top(0, -270).Size(500, 200));
        m_hud.m_imgQuality = Picture(indicator, "", At::Top());
        m_hud.m_sprPerfect = LoadSprite("UI/Hud/Perfect");
        m_hud.m_sprGreat = LoadSprite("UI/Hud/Great");
        m_hud.m_sprMissing = LoadSprite("UI/Hud/Miss");
        m_hud.m_txtCountPerfect = Label(indicator, "", Typo::BOLD, At::Bottom());

        auto& streak = indicator.Add<SpriteNumberDisplay>();
        streak.numberSprites = RequireRecord<NumberSprites>("UI/Hud/NumberSprites");
        // Without a container the display adds no digits at all.
        streak.container = Row(indicator, -12, At::Bottom(0, 4));
        m_hud.spriteNumberDisplay = streak;

        auto& fade = indicator.Add<CanvasGroup>();
        auto& animator = indicator.Add<Animator>();
        // The indicator stays invisible until the first trigger. "pop" then scales it up past its
        // size and back in 0.22 s and hands over to "linger", whose equal keys hold it opaque
        // before the last one fades it out.
        animator.AddState("hidden").Value(fade.Alpha, {0});
        animator.AddState("pop", 0.22f)
            .OnTrigger(std::string(UIMainGameController::ANIM_QUALITY_TRIGGER))
            .Scale(indicator, {0.8f, 1.14f, 1})
            .Value(fade.Alpha, {1})
            .Then("linger");
        animator.AddState("linger", 1.2f).Linear().Value(fade.Alpha, {1, 1, 1, 1, 0});
        m_hud.m_animPerfect = animator;
    }

    void BuildCounters(GameObject& layer)
    {
        m_hud.m_txtCoin = Counter(layer, "Coin", "0", At::TopLeft(30, -136).Size(220, 84));
        // Laid into the counter's pill, so the spot that coins fly to moves along with the pill.
        m_hud.coinTarget = AddRect(*m_hud.m_txtCoin->Object().Parent(), "CoinTarget", At::Left().Size(84));
        ParticleEffect glint = Sparkles(5, {30, 30});
        // OnCollectCoin plays this one. Left on, it would also go off when the pill is shown at
        // the start of the run.
        glint.PlayOnEnable = false;
        m_hud.m_hitCoinFx = m_hud.coinTarget->Add<CanvasParticles>(glint);

        m_hud.txtImmortalCooldown = Counter(layer, "Clock", "", At::Bottom(0, 200).Size(200, 96));
        // Hidden until CountDownProtection shows the whole pill, and hidden again by it at the
        // end.
        PopIn(*m_hud.txtImmortalCooldown->Object().Parent()).SetActive(false);
        m_hud._fps = Label(layer, "", Typo::CAPTION, At::BottomLeft()).Object();
    }

    GameObject& m_canvas;
    UIMainGameController& m_hud;
};

PlayScreen BuildPlayScreen(GameObject& scene, TF_GamePlay& gamePlay, Camera& mainCamera)
{
    // The builder is a temporary and ends here; the references returned are to objects and
    // components of the canvas, not to parts of the builder.
    return HudBuilder(SceneCanvas(scene), gamePlay, mainCamera).Build();
}
} // namespace Zendrik::Tunefurs
