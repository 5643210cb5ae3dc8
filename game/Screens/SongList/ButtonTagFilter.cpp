/*
 * Builds one pill-shaped button of the tag filter and keeps the tag it stands for. Its owner sets
 * tag and label with SetupTag and turns the highlight on or off with SetSelected.
 */
#include "game/Screens/SongList/ButtonTagFilter.h"

#include "framework/UI/Kit/Kit.h"
#include "framework/Utility/MainGameUtils.h"

namespace Zendrik::Tunefurs::UI
{
namespace
{
void BuildTagButton(GameObject& root)
{
    SetPlace(root, At::Size(360, 120));
    auto& tag = root.Add<ButtonTagFilter>();
    GameObject& face = *LookOf(BareButton(root, {})).Face;

    const Place pill = At::Fill(0, 12, 0, 12);
    Box(face, WHITE.WithAlpha(0.16f), ShapeStyle::ROUND, pill);
    // The pink pill lies exactly over the faint one, so selecting means showing this object and
    // deselecting uncovers the one beneath.
    Shape& selected = Panel(face, Palette::PINK, pill);
    selected.Style.Radius = ShapeStyle::ROUND;
    selected.Style.Gloss = 0.8f;
    tag.m_imgSelected = PopIn(selected.Object());
    tag.m_txtTag = Label(face, "", Typo::BOLD.Sized(44), At::Fill(24, 12, 24, 18));
}
} // namespace

const Template ButtonTagFilter::TEMPLATE("Prefabs/UI_ButtonTagFilter", BuildTagButton);

// Only the width changes: on a canvas 1080 wide the button becomes 360, and its height stays as
// built.
void ButtonTagFilter::FitWidth(GameObject& button)
{
    button.Get<RectTransform>().SizeDelta.x = MainGameUtils::canvasWidth() / 3;
}

void ButtonTagFilter::SetupTag(SongTag tag, std::string displayName)
{
    m_tag = tag;
    // The tag is stored even when there is no label to write on.
    if (m_txtTag)
        m_txtTag->Value = std::move(displayName);
}

void ButtonTagFilter::SetSelected(bool isSelected)
{
    if (m_imgSelected)
        m_imgSelected->SetActive(isSelected);
}
} // namespace Zendrik::Tunefurs::UI
