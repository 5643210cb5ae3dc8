// Sends the player to the store. It lies over every scene, and a forced one cannot be dismissed.
#pragma once

#include "engine/Scene/GameObject.h"
#include "engine/UI/Text.h"
#include "framework/Namespace.h"

namespace Zendrik
{
class UIPopUpForceUpdate final : public Component
{
public:
    Handle<GameObject> m_btnCancel;
    Handle<Text> m_txtMessage;

    void Setup(bool isForceUpdate, std::string urlNewGame);
    void OnButtonUpdate();
    void OnButtonCancel() { Object().SetActive(false); }

private:
    void Awake() override { Object().KeepAcrossScenes(); }

    std::string m_urlNewGame;
};

// The card that the update popups share, with its picture.
GameObject& UpdateCard(GameObject& root);
} // namespace Zendrik
