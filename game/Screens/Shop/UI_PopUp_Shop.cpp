/*
 * Opening the shop restocks its shelf from the catalogue, selects the cat in use and centres its
 * card. From then on OnSnapToCat is the hub: the card that reaches the middle becomes catSelected,
 * is announced through Preview for trying on, and gets its button from ShowOffer. A finished ad or
 * a purchase goes through Celebrate, which sets isWaitingPlayFx and enters OnSnapToCat again for
 * the same card, so that IEPlayFx runs in place of a plain ShowOffer. While that flag is set,
 * CanUnlock turns down further ads and purchases.
 */
#include "game/Screens/Shop/UI_PopUp_Shop.h"

#include "engine/Particles/CanvasParticles.h"
#include "engine/Tween/Tween.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Carousel.h"
#include "framework/Ads/AdsManager.h"
#include "framework/Analytics/TrackingManager.h"
#include "framework/Manager/ProfileManager.h"
#include "framework/Observer/EventDispatcher.h"
#include "framework/Sound/SoundManager.h"
#include "framework/UI/UIPopUpManager.h"
#include "game/Data/CatShopDatabase.h"
#include "game/MainGame/Run/TF_GamePlay.h"
#include "game/Screens/Shop/UICatShopItem.h"

namespace Zendrik::Tunefurs
{
namespace
{
constexpr float FADE_SECONDS = 0.25f;
constexpr float SETTLE_SECONDS = 0.05f;
constexpr float UNLOCK_SECONDS = 0.5f;

bool IsUnlocked(const CatShopModel& cat)
{
    return ProfileManager::Instance().IsUnlockedCat(cat);
}

// A gift stays a surprise until it has been given.
bool IsOnShelf(const CatShopModel& cat)
{
    return IsUnlocked(cat) || (cat.Price.Type != PriceType::FirstWinGame && cat.Price.Type != PriceType::DailyReward);
}
} // namespace

void UI_PopUp_Shop::Awake()
{
    StockShelf();
    scrollSnap->Object().SetActive(true);
}

// A cat given since the shop last opened, by a gift or the daily reward, joins the shelf at its place in the catalogue.
void UI_PopUp_Shop::StockShelf()
{
    std::vector<Handle<UICatShopItem>> shelf;
    for (const CatShopModel& cat : database->ListCats)
    {
        if (!IsOnShelf(cat))
            continue;
        // Cards are matched by the address of their catalogue entry, not by ID, so the entries
        // must stay where they are in memory for as long as the cards live.
        const auto card = std::ranges::find(listCatItems, &cat, [](const auto& item) { return &item->CatModel(); });
        UICatShopItem& item = card == listCatItems.end() ? AddCard(cat) : **card;
        // Sending each card to the end in turn leaves the siblings in catalogue order, in step
        // with the indices given here.
        item.Object().SetAsLastSibling();
        item.SetIndex(static_cast<int>(shelf.size()));
        shelf.emplace_back(item);
    }
    listCatItems = std::move(shelf);
    // The first card is a fallback for when nothing has been selected yet; OnEnable replaces it if
    // the cat in use has a card.
    if (!catSelected && !listCatItems.empty())
        catSelected = listCatItems.front();
}

UICatShopItem& UI_PopUp_Shop::AddCard(const CatShopModel& cat)
{
    auto& item = UICatShopItem::TEMPLATE.Instantiate(*listContent).Get<UICatShopItem>();
    // The 0 is provisional: StockShelf sets the real index as soon as the card is returned.
    item.SetUp(0, cat);
    // The index is read when the card is pressed, not when it is made, because a later restock may
    // have renumbered it.
    item.Picked = [this, card = Handle<UICatShopItem>(item)] { scrollSnap->GoToPanel(card->Index()); };
    return item;
}

void UI_PopUp_Shop::OnEnable()
{
    UIPopUp::OnEnable();
    StockShelf();
    const int currentCat = database->CurrentCat().ID;
    for (const Handle<UICatShopItem>& item : listCatItems)
    {
        // Every card is cleared first, since the one highlighted when the shop closed need not be
        // the cat now in use. CenterSelectedCat highlights the right one.
        item->UnselectItem();
        if (item->CatModel().ID == currentCat)
            catSelected = item;
    }

    canvasGroup->Alpha = 0;
    TweenTo(*canvasGroup, canvasGroup->Alpha, 1, FADE_SECONDS);
    isWaitingPlayFx = false; // closing the shop cuts an effect short
    if (catSelected)
        StartRoutine(CenterSelectedCat());
    Preview(currentCat, true);
    // On the first opening no card has settled yet, so the three buttons are hidden until
    // OnSnapToCat chooses one.
    if (!std::exchange(m_shopOpended, true))
        HideOffers();
}

Task UI_PopUp_Shop::CenterSelectedCat()
{
    co_await NextFrame();
    catSelected->OnSelectItem();
    scrollSnap->JumpToPanel(catSelected->Index());
    co_await RealSeconds(SETTLE_SECONDS);
    // Called directly with the card that is already selected, so it skips the change of selection
    // and its preview and goes on to show the button.
    OnSnapToCat(catSelected->Index());
}

void UI_PopUp_Shop::ClosePopUp(bool hasSound, bool closeByButtonBack)
{
    UIPopUp::ClosePopUp(hasSound, closeByButtonBack);
    PostEvent(*this, TunefursEventID::OnActiveUIPopUp, PopUpActivity{.canClick = true, .animate = true});
    // A cat that was merely tried on gives way to the one in use when the shop closes.
    Preview(database->CurrentCat().ID, false);
}

// Runs when a card settles in the middle, and also from CenterSelectedCat and Celebrate for the
// card already there. In that second case the selection stays, and only the price, the lock state
// and the button or effect are brought up to date.
void UI_PopUp_Shop::OnSnapToCat(int centeredPanel, int)
{
    auto& item = scrollSnap->Panel(centeredPanel).Get<UICatShopItem>();
    const CatShopModel& cat = item.CatModel();
    const bool unlocked = IsUnlocked(cat);

    objUnlock->SetActive(unlocked);
    if (!unlocked)
    {
        for (const Handle<Text>& price : txtPrice)
            price->Value = std::to_string(cat.Price.Value);
        // The price doubles as the number of ads needed: after 2 of 5 ads this text reads "2 /"
        // and the price text reads "5".
        txtAdsWatched->Value = std::to_string(ProfileManager::Instance().GetCountAdsUnlockCat(cat.ID)) + " /";
    }

    if (catSelected.Get() != &item)
    {
        // The effect belongs to the cat that has left the middle, and must not take this one's button away.
        if (std::exchange(isWaitingPlayFx, false))
            StopAllRoutines();
        catSelected->UnselectItem();
        item.OnSelectItem();
        catSelected = item;
        Preview(cat.ID, true);
    }

    if (isWaitingPlayFx)
        StartRoutine(IEPlayFx(unlocked));
    else
        ShowOffer(item);
}

// Shows at most one of the three buttons: use for an unlocked cat, the ad button for a locked one
// priced in ads, the coin button for a locked one priced as VIP. A locked cat with another price
// type gets none.
void UI_PopUp_Shop::ShowOffer(const UICatShopItem& item)
{
    const CatShopModel& cat = item.CatModel();
    const bool unlocked = IsUnlocked(cat);
    objLock->SetActive(!unlocked && cat.Price.Type == PriceType::Ads);
    btnCoin->SetActive(!unlocked && cat.Price.Type == PriceType::VIP);
    objUse->SetActive(unlocked);
}

void UI_PopUp_Shop::HideOffers()
{
    for (const Handle<GameObject>& button : {objLock, btnCoin, objUse})
        button->SetActive(false);
}

// The profile must be updated before this is called, because the card and OnSnapToCat both read
// the new state from it. The flag has to be set before OnSnapToCat, which would otherwise show the
// offer without the effect.
void UI_PopUp_Shop::Celebrate()
{
    catSelected->RefreshView();
    isWaitingPlayFx = true;
    OnSnapToCat(catSelected->Index());
}

// If the cat is now unlocked, its old button stays for half a second under the effect and then all
// three are hidden. If more ads are needed, the ad button is offered again without a wait. The
// flag is cleared last, so presses on the ad and coin buttons have no effect until then.
Task UI_PopUp_Shop::IEPlayFx(bool unlocked)
{
    vfxAds->Play();
    if (unlocked)
    {
        co_await Seconds(UNLOCK_SECONDS);
        HideOffers();
    }
    else
        ShowOffer(*catSelected);
    isWaitingPlayFx = false;
}

// For a moment after the shop reopens, the button is still that of the cat on which it was closed.
bool UI_PopUp_Shop::CanUnlock() const
{
    return !isWaitingPlayFx && !IsUnlocked(catSelected->CatModel());
}

void UI_PopUp_Shop::OnButtonWatchAds()
{
    if (!CanUnlock())
        return;
    SoundManager::Instance().PlayButtonSound();

    // The shelf may still be gliding: the ad counts for the cat whose button was pressed.
    scrollSnap->JumpToPanel(catSelected->Index());
    AdsManager::Instance().ViewRewardedVideo(Guarded(*this, [this] { CountAd(); }), {}, AdsManager::UNLOCK_CAT);
}

void UI_PopUp_Shop::CountAd()
{
    const CatShopModel& cat = catSelected->CatModel();
    TrackingManager::Instance().LogEvent(TrackingEventName::VIEW_ADS_TO_UNLOCK_CAT);
    // The price is passed along as the number of ads at which the cat is unlocked.
    ProfileManager::Instance().CountAdsUnlockCat(cat.ID, cat.Price.Value);
    Celebrate();
}

void UI_PopUp_Shop::OnButtonBuyCoin()
{
    if (!CanUnlock())
        return;
    SoundManager::Instance().PlayButtonSound();

    auto& profile = ProfileManager::Instance();
    const CatShopModel& cat = catSelected->CatModel();
    // Having exactly the price is enough: with a price of 500, 499 coins bring up the notification
    // and 500 go through.
    if (profile.Coin() < cat.Price.Value)
        return UIPopUpManager::Instance().CreateNotificationPopUp(
            "Notification", "Not enough coins to unlock this cat!",
            [] { UIPopUpManager::Instance().DisableBlackImage(); });

    TrackingManager::Instance().LogEvent(TrackingEventName::SPEND_COIN_TO_UNLOCK_CAT);
    // The unlock comes before Celebrate so that the effect takes its unlocked branch and ends by
    // hiding the buttons.
    profile.UnlockCat(cat.ID);
    Celebrate();
    profile.SetCurrentCatID(cat.ID);
    profile.CurrencyCoinSpend(cat.Price.Value, cat.Name);
}

// Takes the cat into use and leaves the shop open. Its button goes because there is nothing left
// to choose for this cat.
void UI_PopUp_Shop::OnBtnUse()
{
    const CatShopModel& cat = catSelected->CatModel();
    ProfileManager::Instance().SetCurrentCatID(cat.ID);
    objUse->SetActive(false);
    TF_GamePlay::IsUseBall = cat.isBall;
}

void UI_PopUp_Shop::Preview(int catID, bool isInShop) const
{
    PostEvent(*this, TunefursEventID::OnPreviewCat, CatPreview{catID, isInShop});
}

void UI_PopUp_Shop::TrackingShowPopup()
{
    TrackingManager::Instance().LogEvent(TrackingEventName::POPUP_SHOP_SHOW);
}

void UI_PopUp_Shop::TrackingClosePopup()
{
    TrackingManager::Instance().LogEvent(TrackingEventName::POPUP_SHOP_CLOSE);
}
} // namespace Zendrik::Tunefurs
