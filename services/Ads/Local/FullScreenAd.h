// A house ad that covers the game until it is closed. A rewarded one counts down to its reward.
#pragma once

#include "engine/Core/Callback.h"
#include "engine/Scene/Component.h"

namespace Engine
{
class Image;
class Shape;
class Text;
} // namespace Engine

namespace Services
{
struct HouseAd;

enum class FullScreenKind
{
    Interstitial,
    Rewarded,
    AppOpen
};

class FullScreenAd final : public Engine::Component
{
public:
    FullScreenAd(FullScreenKind kind, float rewardSeconds) : Kind(kind), m_rewardSeconds(rewardSeconds) {}

    const FullScreenKind Kind;
    Engine::Action OnClicked;
    Engine::Action OnRewardEarned;
    Engine::Action OnClosed;

    void Build(const HouseAd& ad);
    void CloseAd();

    bool HasEarnedReward() const { return m_hasEarnedReward; }

private:
    void BuildCloseButton(Engine::GameObject& board);
    void BuildRewardBar(Engine::GameObject& board);
    void Update() override;
    void ShowCountdown();
    void EarnReward();

    float m_rewardSeconds;
    float m_secondsWatched = 0;
    bool m_hasEarnedReward = false;

    Engine::Handle<Engine::Shape> m_rewardFill;
    Engine::Handle<Engine::Text> m_rewardText;
    Engine::Handle<Engine::Image> m_gift;
    Engine::Handle<Engine::Shape> m_closeButton;
};
} // namespace Services
