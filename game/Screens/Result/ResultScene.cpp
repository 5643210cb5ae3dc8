// The result scene, from the top: the purse, the stars, a card with the run's figures, the next songs, the buttons.
#include "engine/Particles/CanvasParticles.h"
#include "engine/Scene/Scenes.h"
#include "engine/Tween/Tween.h"
#include "framework/Manager/GameManager.h"
#include "framework/Manager/SceneID.h"
#include "framework/UI/Kit/Kit.h"
#include "framework/UI/UIBannerAutoResize.h"
#include "game/Data/CatShopDatabase.h"
#include "game/Screens/Result/CoinFlight.h"
#include "game/Screens/Result/QP_ResultController.h"
#include "game/Screens/Result/StarLanding.h"
#include "game/Screens/SongList/QP_UISongList.h"
#include "game/Screens/SongList/SongDisc.h"

namespace Zendrik::Tunefurs::UI
{
namespace
{
// Heights are measured down from the top of the column. The card ends at 416 + 424 = 840, which
// leaves 110 above the list at 950 for the list's title.
constexpr float COLUMN_WIDTH = 1080;
constexpr float CARD_TOP = 416;
constexpr float CARD_HEIGHT = 424;
constexpr float LIST_TOP = 950;
constexpr float BUTTON_BAR_HEIGHT = 204;
constexpr float BUTTON_HEIGHT = 150;
constexpr float OVERHANG = 500;

// One entry for each count from 0 to FULL_STARS. The index comes from the clamped star count, and
// a larger FULL_STARS would need another headline, or at() throws.
constexpr std::array HEADLINES{"Keep trying!", "Nice paws!", "Great run!", "Purr-fect!"}; // by stars

// What the first result and the later ones each have of their own.
struct RunPanel
{
    // The members are references, so a panel can't be made without its parts. It only carries them
    // from BuildRunPanel to the controller's handles.
    GameObject& Root;
    QP_ResultController::StarObjects Stars;
    Text& SongName;
    Text& Score;
};

Text& SongNameLabel(GameObject& panel)
{
    // Laid out against the column and not the card, though it lies over the card: its top is at
    // 416 + 86 = 502. The later panel gets two of these labels on the same spot.
    return Label(panel, "", Typo::HEADING.Left(), At::TopLeft(410, -CARD_TOP - 86).Size(590, 72));
}

RunPanel BuildRunPanel(GameObject& column, std::string headline, std::string listTitle)
{
    // The three stars run from left to right, and the middle one is larger and higher. StarSocket
    // answers the hidden star inside each socket, so activating an entry of Stars makes that star
    // land while its socket stays in view throughout.
    GameObject& panel = AddRect(column, "Run");
    GameObject& first = StarSocket(panel, 14, At::Top(-266, -108).Size(236));
    GameObject& second = StarSocket(panel, 0, At::Top(0, -26).Size(296));
    GameObject& third = StarSocket(panel, -14, At::Top(266, -108).Size(236));

    GameObject& ribbon = Picture(panel, "UI/Result/Ribbon", At::Top(0, -CARD_TOP + 66).Size(825, 150)).Object();
    Label(ribbon, std::move(headline), Typo::TITLE.Sized(74), At::Center(0, 15).Size(620, 100));
    PopIn(ribbon);

    Text& score = Label(panel, "", Typo::HUGE_TITLE.Sized(132).Colored(Palette::SUN).Left(),
                        At::TopLeft(410, -CARD_TOP - 150).Size(590, 150));
    // The title starts at 950 - 84 = 866 and is 80 high, so it ends at 946, just clear of the
    // list.
    Label(panel, std::move(listTitle), Typo::BOLD.Left(), At::TopLeft(50, -LIST_TOP + 84).Size(980, 80));
    return {panel, {first, second, third}, SongNameLabel(panel), score};
}

void BuildRunPanels(GameObject& column, QP_ResultController& result, int stars)
{
    // Both panels take up the same place in the column, so only one may be active at a time. The
    // first-result panel is switched off here and has to be switched on when the later one is
    // switched off.
    const RunPanel later = BuildRunPanel(column, HEADLINES.at(static_cast<std::size_t>(stars)), "Play next");
    result.m_inforSong = later.Root;
    result.m_vfxStar = later.Stars;
    result.m_txtSongName = later.SongName;
    result.m_txtSongNameText = SongNameLabel(later.Root);
    result.m_txtCoin = later.Score;

    const RunPanel first = BuildRunPanel(column, "Your first song!", "Pick any song. It's a gift!");
    first.Root.SetActive(false);
    result.m_inforSongForFirstTut = first.Root;
    result.m_vfxStarForFirstTut = first.Stars;
    result.m_txtSongNameForFirstTut = first.SongName;
    result.m_txtCoinForFirstTut = first.Score;
}

void BuildCard(GameObject& column, QP_ResultController& result)
{
    // The card is 1080 - 2 * 30 = 1020 wide. The perfect count takes 378 to 768 and the coin box
    // 808 to 980, with the coin icon reaching 22 out to the left of its box, to 786.
    GameObject& card = Panel(column, Palette::CREAM, At::Top(0, -CARD_TOP).Wide(30).Height(CARD_HEIGHT)).Object();
    result.Dvd = AddRecord(card, At::Left(56, -32).Size(280));

    GameObject& perfect =
        Box(card, Palette::BISCUIT, ShapeStyle::ROUND, At::BottomLeft(378, 44).Size(390, 68)).Object();
    result.m_txtPerfectCount = Label(perfect, "", Typo::BODY.Sized(38), At::Fill(20, 0, 20, 0));

    GameObject& coins = Box(card, Palette::BISCUIT, ShapeStyle::ROUND, At::BottomRight(-40, 44).Size(172, 68)).Object();
    // The flight is wired in three steps: its label here, the purse in BuildTopBar and the air in
    // BuildResultScene.
    auto& flight = Icon(coins, "Coin", At::Left(-22).Size(80)).Object().Add<CoinFlight>();
    flight.Earned = Label(coins, "", Typo::BODY.Sized(42), At::Fill(58, 0, 14, 0));
    result.m_coinFlight = flight;

    // The pill's parent is taken so that the tilt, the pulse and the handle apply to the whole
    // tag.
    GameObject& tag = *Pill(card, "New record!", Palette::CORAL, At::BottomLeft(58, -4)).Object().Parent();
    tag.Local.Rotation = Euler(0, 0, 6);
    result.m_tagNewRecord = Pulse(tag);
}

void BuildTopBar(GameObject& board, QP_ResultController& result)
{
    // Reads the handle that BuildCard sets, so the card must be built before this bar.
    CoinFlight& flight = *result.m_coinFlight;
    flight.Purse = Counter(board, "Coin", "", At::TopLeft(40, -30));
    flight.PursePill = flight.Purse->Object().Parent();
    IconButton(board, "List", Palette::SKY, Handler(result, OnButtonSong), At::TopRight(-30, -20).Size(120));

    GameObject& badge = Panel(board, Palette::SUN, At::TopLeft(24, -136).Size(140)).Object();
    // The icon must stay a direct child of the badge, because the controller finds the badge as
    // the icon's parent to show and hide it. The picture is empty until a cat is unlocked.
    result.iconNewCharacterUnlocked = Picture(badge, "", At::Fill(12));
    AlertDot(PopIn(badge));
}

// Returns its ad mark.
GameObject& NextButton(GameObject& group, QP_ResultController& result, float width)
{
    Button& next = ColorButton(group, Palette::MINT, "Next", "Next", Handler(result, OnButtonNextSong),
                               At::Size(width, BUTTON_HEIGHT));
    // The mark has to sit inside the button: SetupListSong climbs from it to the Button to hide
    // the whole of it.
    return AdMark(next.Object(), At::TopRight(16, 30)).Object();
}

// Three stars make Next the one large button; fewer give Replay as much room.
void BuildButtons(GameObject& board, QP_ResultController& result)
{
    // The list slides away under this tray, which reaches on behind a banner.
    Panel(board, Palette::CREAM, At::Bottom(0, -OVERHANG).Wide(-80).Height(OVERHANG + BUTTON_BAR_HEIGHT));
    // The tray before this is 704 high and sunk by 500, so 204 of it shows, which is the height of
    // this bar.
    GameObject& bar = Row(board, 24, At::Bottom().Height(BUTTON_BAR_HEIGHT));
    const Place square = At::Size(BUTTON_HEIGHT);
    result.m_btnHome = IconButton(bar, "Home", Palette::GRAPE, Handler(result, OnButtonHome), square).Object();

    // The buttons add up to 800 in either group, 150 + 650 when won and 420 + 380 when lost, so
    // the bar keeps its width. Both arrays below hold the won group's entry first.
    GameObject& won = Row(bar);
    GameObject& loss = Row(bar);
    result.m_btnWonGroup = won;
    result.m_btnLossGroup = loss;
    result.m_btnReplay = {
        IconButton(won, "Replay", Palette::TANGERINE, Handler(result, OnButtonReplay), square).Object(),
        ColorButton(loss, Palette::TANGERINE, "Replay", "Replay", Handler(result, OnButtonReplay),
                    At::Size(420, BUTTON_HEIGHT))
            .Object()};
    result.m_iconAds = {NextButton(won, result, 650), NextButton(loss, result, 380)};
}

// With the third star, and so not behind an ad that opens with the scene.
void RainConfetti(GameObject& canvas)
{
    constexpr float DELAY = 1;
    // The pieces start in a band 1440 wide, 40 above the top edge, so that they enter from outside
    // and cover more than the column. At 45 a second for 3 seconds about 135 fall, and the last is
    // gone some 7 seconds after the scene is built.
    auto& rain = AddRect(canvas, "Confetti", At::Top(0, 40).Size(0))
                     .Add<CanvasParticles>(
                         ParticleEffect{.Picture = "Particles/Confetti",
                                        .Colors = {Palette::SUN, Palette::MINT, Palette::SKY, Palette::CORAL, WHITE},
                                        .Rate = 45,
                                        .Duration = 3,
                                        .Life = {2, 3},
                                        .Size = {26, 44},
                                        .Box = {1440, 0, 0},
                                        .Speed = {220, 480},
                                        .Direction = {0, -1, 0},
                                        .Spread = 20,
                                        .Sway = 40,
                                        .Spin = 360});
    DelayedCall(rain, DELAY, [&rain] { rain.Play(); });
}

void BuildResultScene(GameObject& scene)
{
    // Clamped because the count picks a headline by index. The controller itself reads the count
    // from GameManager and not this value.
    const int stars = std::clamp(GameManager::Instance().Song_CurrentStar, 0, QP_ResultController::FULL_STARS);
    GameObject& canvas = SceneCanvas(scene);
    auto& result = canvas.Add<QP_ResultController>();
    result.shopDatabase = &CatShopDatabase::Instance();

    Backdrop(canvas);
    GameObject& board = BannerBoard(canvas);
    result.m_uiBanner = board.Get<UIBannerAutoResize>();
    GameObject& column = AddRect(board, "Column", At::Center().Tall().Width(COLUMN_WIDTH));
    if (stars > 0)
        Sunburst(column, Palette::CREAM.WithAlpha(0.5f), At::Top(0, 450).Size(1400));

    // The order of these calls matters. The list comes before the buttons so that their tray
    // covers it, the card before the run panels so that their text lies over it, and the card
    // before the top bar, which needs its coin flight.
    result.m_songList = AddSongList(column, At::Fill(0, LIST_TOP, 0, BUTTON_BAR_HEIGHT));
    BuildCard(column, result);
    BuildRunPanels(column, result, stars);
    BuildButtons(board, result);
    BuildTopBar(board, result);

    // Added to the canvas after the board, so that it isn't confined to the card or the column.
    result.m_coinFlight->Air = AddRect(canvas, "Air");
    if (stars == QP_ResultController::FULL_STARS)
        RainConfetti(canvas);
}

// All else in this file is local to it, so the builder is reached through this definition alone.
const SceneDefinition RESULT_SCENE(SceneID::GameResult, "GameResult", BuildResultScene);
} // namespace
} // namespace Zendrik::Tunefurs::UI
