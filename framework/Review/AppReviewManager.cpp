/*
 * Runs the review as a coroutine in two stages: it asks for a ticket, then launches the review
 * with it, giving up a frame at a time until each answer arrives.
 */
#include "framework/Review/AppReviewManager.h"

#include "framework/Analytics/TrackingManager.h"

namespace Zendrik
{
Task AppReviewManager::RequestReview()
{
    TrackingManager::Instance().LogEvent(TrackingEventName::APP_REVIEW_START);

    m_reviewManager = &Use<Services::StoreReview>();
    const auto request = m_reviewManager->RequestReviewFlow();
    while (!request->has_value())
        co_await NextFrame();
    // A failed request ends the routine here, after the start event and before any finish event.
    const Result<Services::ReviewTicket>& ticket = request->value();
    if (!ticket)
        co_return;

    m_playReviewInfo = *ticket;
    const auto flow = m_reviewManager->LaunchReviewFlow(*m_playReviewInfo);
    while (!flow->has_value())
        co_await NextFrame();
    m_playReviewInfo.reset();
    TrackingManager::Instance().LogEvent(TrackingEventName::APP_REVIEW_FINISH, flow->value() ? "success" : "fail");
}
} // namespace Zendrik
