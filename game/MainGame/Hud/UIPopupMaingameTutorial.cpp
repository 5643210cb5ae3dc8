/*
 * Builds the tutorial card, with its three tips and the drag hint, and closes it from Update as
 * soon as a touch begins, on the card or off it.
 */
#include "game/MainGame/Hud/UIPopupMaingameTutorial.h"

#include "engine/Core/Input.h"
#include "engine/Core/Services.h"
#include "engine/Scene/Template.h"
#include "framework/GameData/GameDataFilePath.h"
#include "framework/UI/Kit/Kit.h"
#include "game/MainGame/Hud/DragHint.h"

namespace Zendrik::Tunefurs
{
namespace
{
GameObject& Tip(GameObject& list, std::string_view icon, std::string text)
{
    auto& tip = AddRect(list, "Tip", At::Size(760, 104));
    Icon(tip, icon, At::Left().Size(104));
    // The margin of 132 clears the 104-wide icon and leaves 28 between it and the text.
    Label(tip, std::move(text), Typo::BODY.Left(), At::Fill(132, 0, 0, 0));
    return tip;
}

void BuildTutorialPopUp(GameObject& root)
{
    auto& popup = root.Add<UIPopupMaingameTutorial>();

    auto& card = Panel(root, Palette::CREAM, At::Center(0, 250).Size(880, 500)).Object();
    PopIn(card);
    Label(card, "How to play", Typo::TITLE.Colored(Palette::SUN), At::Top(0, 52));
    auto& tips = Column(card, 20, At::Center(0, -6));
    // Braced initialisers are evaluated from left to right, so the rows join the column in the
    // order written here.
    popup.txtTip = {Tip(tips, "Hand", "Hold and drag to steer"), Tip(tips, "Fish", "Eat every fish to the beat"),
                    Tip(tips, "Star", "Reach the finish for 3 stars")};

    // It lies exactly over the HUD's own hint, and moves with it.
    popup.handObj = DragHint(root);
}

const Template TUTORIAL_POPUP(GameDataFilePath::UI_POPUP_TUT, BuildTutorialPopUp);
} // namespace

void UIPopupMaingameTutorial::Update()
{
    if (Use<Input>().TouchBegan())
        ClosePopUp(false, false);
}
} // namespace Zendrik::Tunefurs
