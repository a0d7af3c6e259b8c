// The desktop stand-in for the in-app store. No money changes hands on the desktop, so every
// purchase answers with the outcome it was told to give (the settings file's
// "purchase_store.desktop_answer", "cancel" when unset): a build can try the paid road, its
// failure and its cancellation without a phone. It keeps the products asked for.
#pragma once

#include <string>
#include <vector>

#include "platform/config.h"
#include "platform/main_thread_queue.h"
#include "platform/purchase_store.h"

namespace platform {

class DesktopPurchaseStore : public PurchaseStore {
public:
    DesktopPurchaseStore(MainThreadQueue& main_thread, PurchaseOutcome answer)
        : m_main_thread(main_thread), m_answer(answer) {}

    // An empty product id is no product: it fails.
    void purchase(const std::string& product_id, Done done) override;

    // The outcome the settings file names; "cancel" when it names none or an unknown one.
    static PurchaseOutcome configured_answer(const Config& config);

    void set_answer(PurchaseOutcome answer) { m_answer = answer; }
    PurchaseOutcome answer() const { return m_answer; }
    const std::vector<std::string>& purchases() const { return m_purchases; }

private:
    MainThreadQueue& m_main_thread;
    PurchaseOutcome m_answer;
    std::vector<std::string> m_purchases;
};

}  // namespace platform
