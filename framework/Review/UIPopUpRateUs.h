// Asks for stars, or for a few words. Four or five stars lead on to the store's review.
#pragma once

#include "framework/UI/UIPopUp.h"

namespace Zendrik
{
class UIPopUpRateUs final : public UIPopUp
{
public:
    int starRate = -1; // pressed last

    void OnButtonStar(int index);
    void OnButtonNever();
    void OnButtonCancel();
    void OnButtonSubmit();
    void OnReviewChanged(const std::string& str) { m_contentReview = str; }

private:
    void TrackingShowPopup() override;
    void TrackingClosePopup() override;

    std::string m_contentReview;
};
} // namespace Zendrik
