/*
 * Builds the free-coins popup and pays out its reward. The builder reads the amount from a
 * database record into the popup, Start writes it on the label, and a rewarded video leads to
 * GrantCoins, so the amount shown and the amount paid come from one field.
 */
#include "game/Screens/Settings/UI_PopUp_CoinAds.h"

#include "engine/Storage/Resources.h"
#include "framework/Ads/AdsManager.h"
#include "framework/Analytics/TrackingManager.h"
#include "framework/GameData/GameDataFilePath.h"
#include "framework/Manager/ProfileManager.h"
#include "framework/Sound/SoundManager.h"
#include "framework/UI/Kit/Kit.h"

namespace Zendrik::Tunefurs
{
struct CoinAdsConfig
{
    int coinQuantity = 0;
};
// Boost.Describe sees just the members listed here, so a new field must be added to this list too
// before reflection can find it.
BOOST_DESCRIBE_STRUCT(CoinAdsConfig, (), (coinQuantity))

namespace
{
void BuildCoinAds(GameObject& root)
{
    auto& popup = root.Add<UI_PopUp_CoinAds>();
    popup.coinQuantity = RequireRecord<CoinAdsConfig>("Database/CoinAds").coinQuantity;
    auto& card = Card(root, "Free coins", Palette::TANGERINE);
    CloseButton(card, Handler(popup, OnButtonClose));

    Shape& stage = Panel(card, Palette::GRAPE, At::Wide(56).Height(570));
    stage.BottomTint = Palette::PINK;
    // The clip sits on this inner window, so it trims the 820-unit rays to the 570-unit stage,
    // while the coins are children of the stage itself and may overlap its edge.
    GameObject& window = AddRect(stage.Object(), "Window", At::Fill(6, 6, 6, 18));
    window.Add<Clip>();
    Sunburst(window, WHITE.WithAlpha(0.7f), At::Center(0, 50).Size(820));
    Bob(Icon(stage.Object(), "Coins", At::Center(0, 70).Size(350)).Object());
    auto& amount = Row(stage.Object(), 0, At::Bottom(0, 26));
    Label(amount, "+", Typo::HUGE_TITLE.Sized(110).Colored(Palette::SUN));
    popup.txtCoinReward = Label(amount, "", Typo::HUGE_TITLE.Sized(120));

    Paragraph(card, "Watch a short video and fill your purse for a new cat!");
    AdButton(card, "Watch", Handler(popup, OnButtonCoinAds));
    popup.m_confetti = Confetti(card, At::Top(0, -360));
}

const Template COIN_ADS(GameDataFilePath::UI_POPUP_COINADS, BuildCoinAds);
} // namespace

void UI_PopUp_CoinAds::Start()
{
    UIPopUp::Start();
    txtCoinReward->Value = std::to_string(coinQuantity);
}

void UI_PopUp_CoinAds::OnButtonCoinAds()
{
    SoundManager::Instance().PlayButtonSound();
    // The press itself pays nothing: the coins wait for the callback, which uses this popup's
    // members later and is therefore wrapped together with the popup.
    AdsManager::Instance().ViewRewardedVideo(Guarded(*this, [this] { GrantCoins(); }), {}, AdsManager::COIN_REWARD_HOME,
                                             true);
}

// The popup stays open after paying, so the same button can lead here again.
void UI_PopUp_CoinAds::GrantCoins()
{
    ProfileManager::Instance().CurrencyCoinEarn(coinQuantity, "coin_reward_ads", 0);
    TrackingManager::Instance().LogEvent(TrackingEventName::VIEW_ADS_TO_GET_COIN_REWARD_HOME);
    m_confetti->Play();
}

void UI_PopUp_CoinAds::TrackingShowPopup()
{
    TrackingManager::Instance().LogEvent(TrackingEventName::POPUP_COIN_ADS_SHOW);
}

void UI_PopUp_CoinAds::TrackingClosePopup()
{
    TrackingManager::Instance().LogEvent(TrackingEventName::POPUP_COIN_ADS_CLOSE);
}
} // namespace Zendrik::Tunefurs
