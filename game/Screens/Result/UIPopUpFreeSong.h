// Follows a result's interstitial. It counts that ad, and gives a song away for every third.
#pragma once

#include "engine/UI/Image.h"
#include "framework/GameData/SongDataModel.h"
#include "framework/UI/UIPopUp.h"

#include <array>

namespace Zendrik::Tunefurs::UI
{
class QP_ResultController;
class QP_UISongListItem;

class UIPopUpFreeSong final : public UIPopUp
{
public:
    static constexpr int ADS_PER_SONG = 3;

    Handle<QP_UISongListItem> m_songItem;
    std::array<Handle<Image>, ADS_PER_SONG> m_imgTicks;
    std::array<SpriteRef, 2> m_sprTick; // empty, filled
    Handle<Image> m_imgPercent;
    Handle<GameObject> m_btnClaim;

    void SetUp(QP_ResultController& resultController, const SongRef& song);

private:
    void TrackingShowPopup() override;
    void TrackingClosePopup() override;
    void ShowProgress();

    Handle<QP_ResultController> m_resultController;
    int m_timeWatchAd = 0; // with the one just closed
};
} // namespace Zendrik::Tunefurs::UI
