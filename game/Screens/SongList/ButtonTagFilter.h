// One button of the tag filter.
#pragma once

#include "engine/Scene/Template.h"
#include "engine/UI/Text.h"
#include "framework/GameData/SongDataModel.h"

namespace Zendrik::Tunefurs::UI
{
class ButtonTagFilter final : public Component
{
public:
    static const Template TEMPLATE;

    Handle<Text> m_txtTag;
    Handle<GameObject> m_imgSelected;

    // Makes a button a third of the screen wide.
    static void FitWidth(GameObject& button);

    void SetupTag(SongTag tag, std::string displayName);
    void SetSelected(bool isSelected);
    SongTag GetTag() const { return m_tag; }

protected:
    void OnEnable() override { FitWidth(Object()); }

private:
    SongTag m_tag = SongTag::None;
};
} // namespace Zendrik::Tunefurs::UI
