// Runs the store's in-app review, and reports its start and its end.
#pragma once

#include "framework/Namespace.h"
#include "framework/Singleton/SingletonMono.h"
#include "services/Review/StoreReview.h"

namespace Zendrik
{
class AppReviewManager final : public SingletonMono<AppReviewManager>
{
public:
    void StartRequestReview() { StartRoutine(RequestReview()); }

private:
    Task RequestReview();

    Services::StoreReview* m_reviewManager = nullptr;
    std::optional<Services::ReviewTicket> m_playReviewInfo; // while the review is open
};
} // namespace Zendrik
