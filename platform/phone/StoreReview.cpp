/*
 * Issues numbered tickets and takes each back at most once: a launch succeeds only with a number
 * still in the list of unused ones. Both calls return an operation that is already done.
 */
#include "platform/phone/StoreReview.h"

#include "platform/base/Log.h"
#include "platform/phone/Device.h"

namespace kavrel {
namespace {

std::shared_ptr<const ReviewOperation> Done(ReviewError error, ReviewTicket ticket = {}) {
    return std::make_shared<ReviewOperation>(ReviewOperation{true, error, ticket});
}

}  // namespace

std::shared_ptr<const ReviewOperation> StoreReview::Request() {
    if (!Device::Facts().isOnline) return Done(ReviewError::RequestFailed);
    StoreReview& store = World::Get<StoreReview>();
    // The first number is 1, so a default ticket, with number 0, never matches.
    return Done(ReviewError::NoError, {store.m_unusedTickets.emplace_back(++store.m_lastTicket)});
}

std::shared_ptr<const ReviewOperation> StoreReview::Launch(ReviewTicket ticket) {
    StoreReview& store = World::Get<StoreReview>();
    if (std::erase(store.m_unusedTickets, ticket.number) == 0) return Done(ReviewError::LaunchFailed);
    Log::Info("A phone would show the store's review sheet now");
    return Done(ReviewError::NoError);
}

}  // namespace kavrel
