// The store's in-app review: a ticket is requested, and the review is launched with it. A service.
#pragma once

#include "engine/Core/Result.h"
#include "engine/Core/Services.h"

namespace Services
{
// Empty until the operation ends, in a later frame.
template <class T = void>
using ReviewOperation = std::shared_ptr<std::optional<Engine::Result<T>>>;

enum class ReviewTicket
{
};

class StoreReview
{
public:
    virtual ~StoreReview() = default;

    virtual ReviewOperation<ReviewTicket> RequestReviewFlow() = 0;
    virtual ReviewOperation<> LaunchReviewFlow(ReviewTicket ticket) = 0;
};
} // namespace Services
