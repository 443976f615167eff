#pragma once

#include <memory>

#include "platform/scene/World.h"

namespace kavrel {

enum class ReviewError { NoError, RequestFailed, LaunchFailed };

/// Allows one showing of the review sheet.
struct ReviewTicket {
    int number = 0;
};

/// Wait until it `isDone`, then read the rest.
struct ReviewOperation {
    bool isDone = false;
    ReviewError error = ReviewError::NoError;
    ReviewTicket ticket;
};

/// The store's in-app review. A desktop has no store: it answers at once, and only logs the sheet.
class StoreReview final : public System {
public:
    /// Fails while the device is offline.
    static std::shared_ptr<const ReviewOperation> Request();
    /// Fails for a ticket that was used already, or never issued.
    static std::shared_ptr<const ReviewOperation> Launch(ReviewTicket ticket);

private:
    std::vector<int> m_unusedTickets;
    int m_lastTicket = 0;
};

}  // namespace kavrel
