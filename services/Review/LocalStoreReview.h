// In place of the store's review sheet, a note of thanks slides in for a moment.
// The setting Review.Outcome is "success", "request_failure" or "launch_failure".
#pragma once

#include "services/Review/StoreReview.h"

namespace Services
{
class LocalStoreReview final : public StoreReview
{
public:
    ReviewOperation<ReviewTicket> RequestReviewFlow() override;
    ReviewOperation<> LaunchReviewFlow(ReviewTicket ticket) override;
};
} // namespace Services
