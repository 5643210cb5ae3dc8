#include "framework/Review/AppReviewManager.h"

#include "framework/Analytics/TrackingManager.h"

namespace Zendrik
{
Task AppReviewManager::RequestReview()
{
    auto& store = Use<Services::StoreReview>();
    TrackingManager::Instance().LogEvent(TrackingEventName::APP_REVIEW_START);

    const auto request = store.RequestReviewFlow();
    while (!request->has_value())
        co_await NextFrame();
    const Result<Services::ReviewTicket>& ticket = request->value();
    if (!ticket)
        co_return;

    const auto flow = store.LaunchReviewFlow(*ticket);
    while (!flow->has_value())
        co_await NextFrame();
    TrackingManager::Instance().LogEvent(TrackingEventName::APP_REVIEW_FINISH, flow->value() ? "success" : "fail");
}
} // namespace Zendrik
