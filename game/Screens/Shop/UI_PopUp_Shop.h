// The cat shop. The card in the middle of its shelf is tried on by the play scene's cat, and can be bought with coins,
// earned with ads or taken into use.
#pragma once

#include "framework/UI/UIPopUp.h"

#include <array>

namespace Engine
{
class CanvasGroup;
class CanvasParticles;
class Carousel;
class Text;
} // namespace Engine

namespace Zendrik::Tunefurs
{
class UICatShopItem;
struct CatShopDatabase;
struct CatShopModel;

class UI_PopUp_Shop final : public UIPopUp
{
public:
    const CatShopDatabase* database = nullptr;
    Handle<GameObject> listContent;
    Handle<Carousel> scrollSnap;
    Handle<CanvasGroup> canvasGroup;
    Handle<CanvasParticles> vfxAds;
    Handle<GameObject> objLock; // the button that costs an ad
    Handle<GameObject> btnCoin;
    Handle<GameObject> objUse;
    Handle<GameObject> objUnlock;
    std::array<Handle<Text>, 2> txtPrice; // on objLock and on btnCoin
    Handle<Text> txtAdsWatched;

    void ClosePopUp(bool hasSound, bool closeByButtonBack) override;
    void OnSnapToCat(int centeredPanel, int selectedPanel = 0);

    void OnButtonWatchAds();
    void OnButtonBuyCoin();
    void OnBtnUse();
    void OnButtonClose() { ClosePopUp(true, false); }

private:
    void Awake() override;
    void OnEnable() override;
    void TrackingShowPopup() override;
    void TrackingClosePopup() override;

    void StockShelf();
    UICatShopItem& AddCard(const CatShopModel& cat);
    Task CenterSelectedCat();
    Task IEPlayFx(bool unlocked);
    void ShowOffer(const UICatShopItem& item);
    void HideOffers();
    bool CanUnlock() const;
    void CountAd();
    void Celebrate();
    void Preview(int catID, bool isInShop) const;

    std::vector<Handle<UICatShopItem>> listCatItems;
    Handle<UICatShopItem> catSelected;
    bool isWaitingPlayFx = false;
    bool m_shopOpended = false;
};
} // namespace Zendrik::Tunefurs
