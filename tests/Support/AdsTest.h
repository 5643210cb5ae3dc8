// The ads policy and its back end on the local network, with analytics running.
#pragma once

#include "ads/Core/ZKAdsSettings.h"
#include "engine/UI/RectTransform.h"
#include "framework/Ads/AdsManager.h"
#include "framework/Analytics/FirebaseManager.h"
#include "framework/Manager/GameManager.h"
#include "services/Ads/Local/LocalAdNetwork.h"
#include "services/Analytics/Analytics.h"
#include "tests/Support/ManagersTest.h"

class AdsTest : public ManagersTest
{
protected:
    using Remote = Zendrik::RemoteConfigDataModel;
    using Kind = Services::FullScreenKind;

    // By then both SDKs have started and every unit has had its first answer.
    static constexpr double SETTLED = 3;

    static Zendrik::AdsManager& Policy() { return Zendrik::AdsManager::Instance(); }
    static Services::LocalAdSettings& Network() { return Engine::Use<Services::LocalAdNetwork>().Settings; }

    static void Configure(const Remote& remote)
    {
        Zendrik::GameManager::Instance().UpdateNewRemoteconfig(remote, false);
    }

    // No time has passed when this returns.
    void StartAds(const Remote& remote = {}, std::string_view outcome = "reward",
                  const std::function<void(Zendrik::ZKAdsSettings&)>& changeUnits = {})
    {
        Install();
        Network().Outcome = outcome;
        if (changeUnits)
            changeUnits(*Zendrik::ZKAdsSettings::Instance());
        CollectAnalytics();
        Policy().InitConsent(false);
        Configure(remote);
    }

    // Without the fetch, which would replace the test's remote values.
    static void CollectAnalytics()
    {
        Engine::Use<Services::Analytics>().EnableCollection();
        Zendrik::FirebaseManager::IsInitSuccess = true;
    }

    static std::optional<Kind> Covering()
    {
        const auto* ad = Engine::Use<Services::LocalAdNetwork>().Covering();
        return ad ? std::optional(ad->Kind) : std::nullopt;
    }

    static void CloseAd()
    {
        ASSERT_TRUE(Press("CloseAd"));
        RunSeconds(0.2);
    }

    // The pixels of each banner or rectangle that is on screen.
    static std::vector<Engine::Rect> AdViews()
    {
        std::vector<Engine::Rect> views;
        for (const auto& object : Engine::Use<Engine::Scenes>().PersistentRoot().Children())
            if (object->Name == "AdView" && object->IsActive())
                views.push_back(Engine::UIFrame::Of(*object->Children()[0]->Children()[0]).ScreenBounds());
        return views;
    }
};
