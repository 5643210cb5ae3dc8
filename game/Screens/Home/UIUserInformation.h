// The header with the player's coins and stars.
#pragma once

#include "engine/Scene/Template.h"
#include "engine/UI/Place.h"
#include "engine/UI/Text.h"
#include "framework/Namespace.h"

namespace Zendrik::Purrkeys
{
class UIUserInformation final : public Component
{
public:
    static constexpr float HEIGHT = 140;

    Handle<Text> m_txtCoin;
    Handle<Text> m_txtStar;
    Handle<GameObject> m_btnGMTool;
    const Template* m_prefGMTool = nullptr;

    void OnButtonCoin();
    void OnButtonGMTool();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCoinUpdate();
    void OnStarUpdate();
};

// Along the top of `board`: it takes the left 830 units, and leaves the right corner to the screen.
UIUserInformation& AddUserHeader(GameObject& board);
} // namespace Zendrik::Purrkeys
