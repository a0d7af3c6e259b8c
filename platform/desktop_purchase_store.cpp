/*
 * Turns settings text into a purchase outcome, and answers purchases with the outcome held,
 * through the main-thread queue instead of inside the call.
 */
#include "platform/desktop_purchase_store.h"

#include <utility>

namespace platform {

// The match is exact, so "Cancel" gives nullopt; the fallback is left to the caller.
std::optional<PurchaseOutcome> purchase_outcome_from(std::string_view text) {
    if (text == "succeed") return PurchaseOutcome::Purchased;
    if (text == "fail") return PurchaseOutcome::Failed;
    if (text == "cancel") return PurchaseOutcome::Cancelled;
    return std::nullopt;
}

PurchaseOutcome DesktopPurchaseStore::configured_answer(const Config& config) {
    const auto section = config.raw.find("purchase_store");
    if (section == config.raw.end() || !section->is_object()) return PurchaseOutcome::Cancelled;
    const auto answer = section->find("desktop_answer");
    if (answer == section->end() || !answer->is_string()) return PurchaseOutcome::Cancelled;
    return purchase_outcome_from(answer->get<std::string>()).value_or(PurchaseOutcome::Cancelled);
}

void DesktopPurchaseStore::purchase(const std::string& product_id, Done done) {
    m_purchases.push_back(product_id);
    // Fixed now, so a later set_answer() leaves a queued purchase unchanged; the lambda also needs
    // no access to the store when it runs.
    const PurchaseOutcome outcome = product_id.empty() ? PurchaseOutcome::Failed : m_answer;
    m_main_thread.post([done = std::move(done), outcome] {
        if (done) done(outcome);
    });
}

}  // namespace platform
