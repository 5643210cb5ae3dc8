// Once the remote configuration is in, holds this build's version against the ones it names and asks for an update.
#pragma once

#include "engine/Scene/Component.h"
#include "framework/Namespace.h"

#include <string_view>

namespace Zendrik
{
class ZKCoreForceUpdate final : public Component
{
public:
    static constexpr auto LOG_TAG = "[ForceUpdate]";
    static constexpr auto GAME_POPUP_PATH = "UI/UI_PopUp_ForceUpdate";
    static constexpr auto TEMPLATE_POPUP_PATH = "UI/ZK_UI_PopUp_ForceUpdate"; // for a game that has none of its own

    static void Init();
    static void OnInitCompleted();

    // 1, 0 or -1, over the parts that both have. A part that is not a number gives -1, which never asks for an update.
    static int CompareVersion(std::string_view v1, std::string_view v2);

    Task IECheckUpdate();
    Task IECreateForceUpdatePopup();

private:
    void Awake() override { StartRoutine(IECheckUpdate()); }
};
} // namespace Zendrik
