// The platform's in-app store: buys a product with real money. The answer comes through a
// call-back on the main thread at a later frame, never inside the call. Only Purchased means
// the player paid; a failed or cancelled purchase must grant nothing.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class PurchaseOutcome { Purchased, Failed, Cancelled };

class PurchaseStore {
public:
    using Done = std::function<void(PurchaseOutcome)>;

    virtual ~PurchaseStore() = default;
    virtual void purchase(const std::string& product_id, Done done) = 0;
};

// "succeed", "fail" or "cancel", as settings and scripts name an outcome.
std::optional<PurchaseOutcome> purchase_outcome_from(std::string_view text);

}  // namespace platform
