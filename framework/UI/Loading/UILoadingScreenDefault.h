// "Loading..." over a spinner, for at most ten seconds. It runs in real time, so it moves while the game is paused.
#pragma once

#include "engine/UI/Text.h"
#include "framework/UI/Loading/UILoadingScreenBase.h"

namespace Zendrik
{
class UILoadingScreenDefault final : public UILoadingScreenBase
{
public:
    static constexpr float MAX_TIME_LOADING = 10;
    static constexpr float TIME_ANIMATION_STEP = 0.3f;
    static constexpr char TEXT_LOADING[] = "Loading";

    static void Build(GameObject& root);

    Handle<Text> m_txtLoading;
    Handle<GameObject> m_loadingCircle;

    void Show(Action onClose, float timeCountdownShow, bool isDisplayTimeClose) override;

private:
    void Update() override;

    std::size_t m_dotLoadingText = 0;
    float m_timeCount = 0;
    float m_totalTimeWait = 0;
};
} // namespace Zendrik
