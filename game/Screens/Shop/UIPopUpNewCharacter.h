// A locked cat that fills with colour, a step for each rewarded ad. Once it is full, one more ad unlocks it.
#pragma once

#include "engine/Tween/Ease.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "framework/UI/UIPopUp.h"

namespace Zendrik::Tunefurs
{
struct CatShopDatabase;

class UIPopUpNewCharacter final : public UIPopUp
{
public:
    static constexpr int FULL_PERCENT = 100;

    const CatShopDatabase* shopDatabase = nullptr;
    Handle<Image> catBg;
    Handle<Image> catFill;
    Handle<Text> txtPercent;
    Handle<GameObject> btnProgressAds;
    Handle<GameObject> btnNext;
    Handle<GameObject> btnUnlock;
    Handle<GameObject> btnNothanks;
    Handle<GameObject> fxCharacterFull;
    float tweenDuration = 0.8f;
    Ease tweenEase = Ease::InOutSine;

    // `onClose` is told whether the cat was unlocked. Without a cat to show, the popup closes at once.
    void SetUp(std::function<void(bool)> onClose);

    void OnButtonClose();
    void OnButtonProgressAds();
    void OnButtonUnlock();

private:
    void Refresh();
    Task FillTo(int percent);
    void AddProgress();
    void Unlock();
    void Finish(bool hasSound, bool unlocked);

    bool canClick = false;
    std::function<void(bool)> onClosePopUp;
};
} // namespace Zendrik::Tunefurs
