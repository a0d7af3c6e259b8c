// The desktop stand-in for the in-app store: it answers later, on the main thread, with the
// outcome its settings name, and the settings' spelling of those outcomes.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/config.h"
#include "platform/desktop_purchase_store.h"
#include "platform/main_thread_queue.h"

namespace platform {
namespace {

TEST(DesktopPurchaseStore, AnswersOnALaterMainThreadTurnWithItsOutcome) {
    MainThreadQueue queue;
    DesktopPurchaseStore store(queue, PurchaseOutcome::Purchased);
    std::vector<PurchaseOutcome> answers;
    // The handlers keep a reference to the local list of answers, so the queue has to be run while
    // that list is still in scope.
    store.purchase("gems_pack_20", [&](PurchaseOutcome o) { answers.push_back(o); });
    EXPECT_TRUE(answers.empty()) << "never inside the call";
    // Changed while the first request is still waiting in the queue. That request keeps Purchased,
    // so the outcome is fixed when purchase is called and not when the answer is delivered.
    store.set_answer(PurchaseOutcome::Cancelled);
    store.purchase("gems_pack_60", [&](PurchaseOutcome o) { answers.push_back(o); });
    // The empty product id fails although the configured outcome is Cancelled at this point.
    store.purchase("", [&](PurchaseOutcome o) { answers.push_back(o); });
    queue.run_pending();
    EXPECT_EQ(answers, (std::vector<PurchaseOutcome>{PurchaseOutcome::Purchased, PurchaseOutcome::Cancelled,
                                                     PurchaseOutcome::Failed}))
        << "the outcome of the moment of asking; no product, no sale";
    // Requests are recorded in the order of asking, the failed empty one included.
    EXPECT_EQ(store.purchases(), (std::vector<std::string>{"gems_pack_20", "gems_pack_60", ""}));
}

TEST(DesktopPurchaseStore, TheSettingsFileNamesTheOutcomeAndAnythingElseCancels) {
    struct Case {
        const char* section;
        PurchaseOutcome answer;
    };
    // The spelling must match exactly: a capital letter, a number, a plain string in place of the
    // section and a missing section all fall back to Cancelled, so a mistake in the settings never
    // grants a purchase.
    for (const Case& c : {Case{R"("purchase_store": {"desktop_answer": "succeed"})", PurchaseOutcome::Purchased},
                          Case{R"("purchase_store": {"desktop_answer": "fail"})", PurchaseOutcome::Failed},
                          Case{R"("purchase_store": {"desktop_answer": "cancel"})", PurchaseOutcome::Cancelled},
                          Case{R"("purchase_store": {"desktop_answer": "Succeed"})", PurchaseOutcome::Cancelled},
                          Case{R"("purchase_store": {"desktop_answer": 1})", PurchaseOutcome::Cancelled},
                          Case{R"("purchase_store": "succeed")", PurchaseOutcome::Cancelled},
                          Case{R"("other": {})", PurchaseOutcome::Cancelled}}) {
        SCOPED_TRACE(c.section);
        // Each row is one member without its outer braces; the last becomes {"other": {}}.
        auto config = Config::parse(std::string("{") + c.section + "}");
        // All rows are valid JSON, so a parse error would be a mistake in the table. Stopping here
        // also keeps the dereference below from touching a failed result.
        ASSERT_TRUE(config.ok()) << config.error();
        EXPECT_EQ(DesktopPurchaseStore::configured_answer(*config), c.answer);
    }
}

}  // namespace
}  // namespace platform
