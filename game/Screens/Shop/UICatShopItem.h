// One cat's card on the shop's shelf.
#pragma once

#include "engine/Core/Callback.h"
#include "engine/Core/Math.h"
#include "engine/Scene/Template.h"
#include "engine/UI/Image.h"
#include "engine/UI/Shape.h"
#include "engine/UI/Text.h"
#include "framework/Namespace.h"

namespace Zendrik::Tunefurs
{
struct CatShopModel;

class UICatShopItem final : public Component
{
public:
    static constexpr Vec2 SIZE{340, 470};
    static const Template TEMPLATE;

    Handle<Image> imgBg;
    Handle<Image> imgIcon;
    Handle<Shape> _imageBgrMask;
    SpriteRef defaultBg;
    SpriteRef unlockedBg;
    SpriteRef selectedBg;
    Handle<GameObject> objLock;
    Handle<GameObject> objSelected;
    Handle<Text> _nameText;
    Handle<GameObject> _main;

    Action Picked; // the card was tapped

    void SetUp(int panelIndex, const CatShopModel& cat);
    const CatShopModel& CatModel() const { return *catModel; }
    int Index() const { return index; }
    void SetIndex(int panelIndex) { index = panelIndex; } // when the shelf gains a card before this one

    void OnSelectItem();
    void UnselectItem();

    // Opens the lock, if the cat has been unlocked.
    void RefreshView();
    void PlayAnimUnlock();

    void OnButtonPick() { Picked(); }

private:
    static constexpr Color colorLock{0.367f, 0.367f, 0.367f, 1};

    void Pose(const SpriteRef& background, float iconScale, float lift);
    void ShowAsUnlocked();

    int index = 0;
    const CatShopModel* catModel = nullptr;
    bool isUnlocked = false;
};
} // namespace Zendrik::Tunefurs
