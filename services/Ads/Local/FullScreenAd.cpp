/*
 * Lays out a full-screen ad and runs it until it is closed. Build puts everything under one
 * object, with a GameCover that holds the game, so all motion and counting here go by real time.
 * For a rewarded ad, Update adds up the seconds watched until EarnReward fires once. The owner
 * learns of taps, the reward and the closing through the three public actions, which are read only
 * when they fire and so may be set after Build.
 */
#include "services/Ads/Local/FullScreenAd.h"

#include "engine/Core/Time.h"
#include "engine/Tween/Tween.h"
#include "engine/UI/Canvas.h"
#include "services/Ads/Local/GameCover.h"
#include "services/Ads/Local/HouseAd.h"

#include <fmt/core.h>

namespace Services
{
using namespace HouseStyle;

namespace
{
constexpr float HERO_HEIGHT = 250; // of the picture's centre above the screen's
constexpr Vec2 REWARD_BAR{760, 124};

// Each call starts again from 0.8, so a tap on the picture can replay it. Game time stands still
// under the cover, hence the real time.
void PopIn(GameObject& object, float delay)
{
    object.Local.Scale = Vec3(0.8f);
    ScaleTo(object, Vec3(1), 0.4f).SetEase(Ease::OutBack).SetDelay(delay).UseRealTime();
}

// Rings that swell like sound from a speaker, and trinkets that float around the picture.
void BuildHalo(GameObject& board)
{
    for (const float diameter : {1500.0f, 1180.0f, 900.0f})
    {
        const Place place = At::Center(0, HERO_HEIGHT).Size(diameter);
        Animate(Box(board, WHITE.WithAlpha(0.11f), {.Radius = ShapeStyle::ROUND}, place).Object(),
                [diameter](Transform& local, float seconds) {
                    // The phase depends on the diameter, 3 radians for the ring of 900 and 5 for
                    // that of 1500, so the swell travels outwards. The scale stays within 2.5% of
                    // 1.
                    local.Scale = Vec3(1 + 0.025f * std::sin(4 * seconds - diameter / 300));
                });
    }

    struct Trinket
    {
        std::string_view Icon;
        Vec2 Position;
        float Size;
        float Tilt;
    };
    constexpr Trinket TRINKETS[] = {{"Note", {-385, 560}, 150, 14}, {"Star", {370, 600}, 130, -12},
                                    {"Fish", {425, 200}, 150, -24}, {"Coin", {-440, 190}, 105, 0},
                                    {"Star", {-170, 705}, 70, 20},  {"Note", {385, -40}, 100, -16},
                                    {"Heart", {-365, -45}, 105, 16}};
    for (const Trinket& trinket : TRINKETS)
        Animate(Icon(board, trinket.Icon, At::Center().Size(trinket.Size)).Object(),
                [trinket](Transform& local, float seconds) {
                    // The x position doubles as the phase, which keeps the trinkets from bobbing
                    // in unison. The pose sets the whole position, so the icon itself is simply
                    // placed at the centre.
                    const float wave = std::sin(2 * seconds + trinket.Position.x);
                    local.Position = {trinket.Position.x, trinket.Position.y + 14 * wave, 0};
                    local.Rotation = Euler(0, 0, trinket.Tilt + 6 * wave);
                });
}

GameObject& BuildCaptionCard(GameObject& board, const HouseAd& ad)
{
    GameObject& card = Raised(board, CREAM, 64, At::Center(0, -370).Size(940, 340)).Object();
    Words(Raised(card, CORAL, ShapeStyle::ROUND, At::Top(0, 52).Size(520, 108)).Object(), ad.Kicker, OUTLINED.Sized(50),
          At::Fill(30, 0, 30, 12));
    Words(card, ad.Title, PLAIN.Sized(92), At::Top(0, -76).Wide(50).Height(120));
    Words(card, ad.Line, PLAIN.Sized(46).Colored(MAUVE), At::Top(0, -200).Wide(44).Height(80));
    return card;
}
} // namespace

void FullScreenAd::Build(const HouseAd& ad)
{
    // Comes first because its Awake gives the object the canvas on which the rest is drawn.
    Object().Add<GameCover>();
    // The wash fills the whole object, while the board on top of it is fitted to the safe area.
    Wash(Object(), ad);
    GameObject& board = AddRect(Object(), "Board");
    board.Add<SafeAreaFitter>();

    BuildHalo(board);
    GameObject& picture = Medallion(board, ad, 660, At::Center(0, HERO_HEIGHT));
    PopIn(picture, 0);
    OnTap(picture, [this, &picture] {
        PopIn(picture, 0);
        OnClicked();
    });
    PopIn(BuildCaptionCard(board, ad), 0.08f);

    AdTag(board, 76, At::TopLeft(44, -68));
    BuildCloseButton(board);
    if (Kind == FullScreenKind::Rewarded)
        BuildRewardBar(board);
    else
        Words(board, "Waiting for you in Tunefurs", OUTLINED.Sized(56), At::Center(0, -700).Size(900, 100));
}

void FullScreenAd::BuildCloseButton(GameObject& board)
{
    // An app-open ad gets a wide button with words, the others a square one with a cross. It works
    // from the start in a rewarded ad too, so the player can leave without the reward.
    const bool isWorded = Kind == FullScreenKind::AppOpen;
    const Place place = At::TopRight(-40, -40).Size(isWorded ? 520 : 132, 132);
    m_closeButton = Raised(board, isWorded ? MINT : MAUVE, ShapeStyle::ROUND, place);

    GameObject& button = m_closeButton->Object();
    button.Add<Button>(Handler(*this, CloseAd)).TouchMargin = 24;
    if (isWorded)
        Words(button, "Back to the game", OUTLINED.Sized(48), At::Fill(30, 0, 30, 12));
    else
        Icon(button, "Close", At::Center(0, 5).Size(76));
}

void FullScreenAd::BuildRewardBar(GameObject& board)
{
    const Place place = At::Center(20, -700).Size(REWARD_BAR.x, REWARD_BAR.y);
    GameObject& bar = Box(board, INK, {.Radius = ShapeStyle::ROUND}, place).Object();
    m_rewardFill = Box(bar, SUN, {.Radius = ShapeStyle::ROUND, .Lip = 10, .Gloss = 0.5f}, At::Left(9, 0).Size(0));
    m_rewardText = Words(bar, "", OUTLINED.Sized(56), At::Fill(110, 0, 40, 6));
    m_gift = Icon(bar, "Gift", At::Left(-56, 10).Size(176));
    // Sizes the fill, created with size 0, and sets the text before the first update.
    ShowCountdown();
}

void FullScreenAd::Update()
{
    if (Kind != FullScreenKind::Rewarded || m_hasEarnedReward)
        return;
    m_secondsWatched += Time::RealDelta();
    ShowCountdown();
    if (m_secondsWatched >= m_rewardSeconds)
        EarnReward();
}

void FullScreenAd::ShowCountdown()
{
    // Leaves a margin of 9 on each side, so the fill is 742 by 106 at most. It starts as a circle
    // 106 wide: after 2 of 5 seconds it is 106 + 0.4 * 636 = 360.4 wide, and the text says 3.
    const Vec2 full = REWARD_BAR - 18.0f;
    // With a reward time of 0 the comparison fails at once, which gives 1 and avoids a division by
    // zero.
    const float progress = m_secondsWatched < m_rewardSeconds ? m_secondsWatched / m_rewardSeconds : 1;
    m_rewardFill->Object().Get<RectTransform>().SizeDelta = {Lerp(full.y, full.x, progress), full.y};
    m_rewardText->Value = fmt::format("Reward in {}", std::ceil(m_rewardSeconds - m_secondsWatched));
}

void FullScreenAd::EarnReward()
{
    // Ends the counting in Update, so the reward is reported once.
    m_hasEarnedReward = true;
    m_rewardText->Value = "Reward earned!";
    m_rewardFill->Tint = m_closeButton->Tint = MINT;
    for (GameObject* object : {&m_gift->Object(), &m_closeButton->Object()})
        ScaleTo(*object, Vec3(1.14f), 0.4f)
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::FOREVER, LoopType::Yoyo)
            .UseRealTime();
    OnRewardEarned();
}

void FullScreenAd::CloseAd()
{
    // The button and a timer of the network can both ask to close; the second request ends here,
    // so OnClosed is called once.
    if (!Object().IsActiveSelf())
        return;
    // Disabling the object also disables its GameCover, which lets the game's time and sound go on
    // before OnClosed is called.
    Object().SetActive(false);
    Object().Destroy();
    OnClosed();
}
} // namespace Services
