// The loading scene: the logo, the song that is coming, a bar along which a cat chases a fish, and the failure panel.
#include "framework/Manager/GameManager.h"
#include "framework/Manager/ZKSceneManager.h"
#include "framework/Textures/Music_TextureStoreManager.h"
#include "framework/UI/Kit/Kit.h"
#include "game/Screens/SongList/SongDisc.h"
#include "game/Startup/LoadingSceneController.h"
#include "game/Startup/TitleArt.h"

namespace Zendrik::Tunefurs
{
namespace
{
// Keeps its object over the end of a bar's fill.
class BarRunner final : public Component
{
public:
    // Must be set before the first LateUpdate, which reads it unchecked.
    Handle<Slider> Bar;

protected:
    // Runs after the ordinary updates, so it sees the value the bar was given in this frame. The
    // value serves directly as an anchor, a share of the bar's width: at 0.5 the object stands in
    // the middle.
    void LateUpdate() override
    {
        auto& rect = Object().Get<RectTransform>();
        rect.AnchorMin.x = rect.AnchorMax.x = Bar->Value;
    }
};

// Needs a song, which the caller has checked. The record sticks out 90 to the left of the plate
// and is 290 wide, so it ends at 200; the texts start at 230 to stay clear of it.
void AddComingSong(GameObject& parent, const SongRef& song)
{
    GameObject& plate = Panel(parent, Palette::CREAM, At::Center(40, -200).Size(780, 200)).Object();
    UI::AddRecord(plate, At::Left(-90, 6).Size(290)).Picture =
        Music_TextureStoreManager::Instance().GetSongCover(song, 0, true);
    Label(plate, song->Name, Typo::HEADING.Left(), At::Fill(230, 28, 36, 92));
    Label(plate, song->Author, Typo::CAPTION.Left(), At::Fill(230, 104, 36, 42));
    PopIn(plate);
}

Slider& AddChase(GameObject& parent)
{
    Slider& bar = ProgressBar(parent, Palette::SUN, At::Center(-24, -520).Size(760, 60));
    Icon(bar.Object(), "Fish", At::Right(70, 4).Size(110));
    // Has no size of its own, so the cat centred on it has its middle at the end of the fill.
    // BarRunner moves the anchors only, and the 12 of height stays.
    GameObject& runner = AddRect(bar.Object(), "Runner", At::Left(0, 12).Size(0));
    runner.Add<BarRunner>().Bar = bar;
    Wiggle(Icon(runner, "Cat", At::Center().Size(130)).Object(), 8);
    return bar;
}

GameObject& AddProgressPanel(LoadingSceneController& controller, GameObject& canvas)
{
    GameObject& panel = AddRect(canvas, "Loading");
    AddLogo(panel);
    const SongRef& song = GameManager::Instance().CurrentSong;
    // A current song is not enough: GameInitializer sets one on the way to the home scene too.
    // Only when the main game is next is the song really coming; otherwise the parade fills the
    // space.
    if (song && ZKSceneManager::Instance().NewTargetScene == SceneID::MainGame)
        AddComingSong(panel, song);
    else
        AddParade(panel);
    controller.m_slider = AddChase(panel);

    const ButtonHandler cancel = Handler(controller, OnButtonCancelDownload);
    controller.m_btnCancelDownload = QuietButton(panel, "Cancel", cancel, At::Center(0, -680).Size(380, 124)).Object();
    // Starts hidden. The controller holds the handle by which the button can be shown.
    PopIn(*controller.m_btnCancelDownload, 0.25f).SetActive(false);
    return panel;
}

// Built together with the progress panel and kept inactive, so that showing it after a failure
// needs no further loading. Both of its buttons report to the controller, which decides what to do
// next.
GameObject& AddFailurePanel(LoadingSceneController& controller, GameObject& canvas)
{
    GameObject& panel = AddRect(canvas, "LoadingFailed");
    GameObject& card = Card(panel, "Oh no!", Palette::CORAL);
    Picture(card, "UI/Title/Tangled", At::Size(560, 360));
    Label(card, "The song could not be loaded", Typo::HEADING.Sized(52), At::Wide(50));
    Label(card, "Check your connection and try again.", Typo::CAPTION.Sized(40), At::Wide(50));
    ColorButton(card, Palette::MINT, "Replay", "Reload", Handler(controller, OnButtonReload));
    QuietButton(card, "Back", Handler(controller, OnButtonBack));
    panel.SetActive(false);
    return panel;
}

// The controller comes first, since the panels bind their buttons to it and the progress panel
// fills its slider and cancel button. Both panels share one canvas, and at the start only the
// progress panel is active.
void BuildLoadingScene(GameObject& scene)
{
    auto& controller = scene.AddChild("LoadingSceneController").Add<LoadingSceneController>();
    GameObject& canvas = SceneCanvas(scene);
    Backdrop(canvas);
    controller.m_objLoading = AddProgressPanel(controller, canvas);
    controller.m_objLoadingFailed = AddFailurePanel(controller, canvas);
}

const SceneDefinition LOADING_SCENE(SceneID::LoadingScene, "LoadingScene", BuildLoadingScene);
} // namespace
} // namespace Zendrik::Tunefurs
