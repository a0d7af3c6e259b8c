// Quitting never waits on the network: a transfer or mail held in a host-name look-up (which
// libcurl lets go only once the look-up ends, after up to the resolver's 5 s) does not hold up
// the service's destruction. The look-up is held by a stand-in for getaddrinfo that this test
// program puts in front of the C library's for names under ".held-lookup.test" alone.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <mutex>
#include <netdb.h>
#include <thread>

#include <gtest/gtest.h>

#include "engine/wall_clock.h"
#include "platform/curl_http_client.h"
#include "platform/short_join_thread.h"
#include "platform/smtp_mail_sender.h"
#include "platform_test_support.h"

namespace {

constexpr const char* HELD_SUFFIX = ".held-lookup.test";

struct HeldLookups {
    std::mutex mutex;
    std::condition_variable changed;
    int waiting = 0;
    bool released = false;
};

HeldLookups& held() {
    static HeldLookups h;
    return h;
}

bool is_held_name(const char* node) {
    size_t n = node ? std::strlen(node) : 0, k = std::strlen(HELD_SUFFIX);
    return n > k && std::strcmp(node + n - k, HELD_SUFFIX) == 0;
}

}  // namespace

extern "C" int getaddrinfo(const char* node, const char* service, const struct addrinfo* hints,
                           struct addrinfo** res) {
    if (is_held_name(node)) {
        auto& h = held();
        std::unique_lock lock(h.mutex);
        ++h.waiting;
        h.changed.notify_all();
        // Bounded, so a broken test cannot hang the run.
        h.changed.wait_for(lock, std::chrono::seconds(10), [&] { return h.released; });
        --h.waiting;
        h.changed.notify_all();
        return EAI_NONAME;
    }
    using Real = int (*)(const char*, const char*, const struct addrinfo*, struct addrinfo**);
    static auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "getaddrinfo"));
    return real(node, service, hints, res);
}

namespace {

using namespace platform;

class NetworkShutdown : public ::testing::Test {
protected:
    void SetUp() override {
        std::lock_guard lock(held().mutex);
        held().released = false;
    }
    // Ends the held look-ups and waits until every worker that was let go has ended too, so
    // nothing of this test runs on into the next one.
    void TearDown() override {
        {
            std::lock_guard lock(held().mutex);
            held().released = true;
            held().changed.notify_all();
        }
        for (int i = 0; i < 400 && ShortJoinThread::running_unjoined() > 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        EXPECT_EQ(ShortJoinThread::running_unjoined(), 0);
    }

    static bool wait_until_held() {
        std::unique_lock lock(held().mutex);
        return held().changed.wait_for(lock, std::chrono::seconds(5), [] { return held().waiting > 0; });
    }
    static int still_held() {
        std::lock_guard lock(held().mutex);
        return held().waiting;
    }
};

TEST_F(NetworkShutdown, TheHttpClientGoesWithoutWaitingForAHeldLookUp) {
    MainThreadQueue queue;
    bool called = false;
    {
        CurlHttpClient client(queue);
        client.get(std::string("http://ads") + HELD_SUFFIX + "/sdk/reward.aspx", [&](const HttpResult&) { called = true; });
        ASSERT_TRUE(wait_until_held());
    }
    // Destruction returned while the look-up is still held: it did not wait it out.
    EXPECT_EQ(still_held(), 1);
    EXPECT_EQ(ShortJoinThread::running_unjoined(), 1);
    queue.run_pending();
    EXPECT_FALSE(called);
}

TEST_F(NetworkShutdown, TheMailSenderGoesWithoutWaitingForAHeldLookUp) {
    ::setenv("WARDSHIFT_TEST_HELD_MAIL_PASSWORD", "secret", 1);
    MailSettings settings;
    settings.server = std::string("mail") + HELD_SUFFIX;
    settings.account = "support@example.invalid";
    settings.password_env = "WARDSHIFT_TEST_HELD_MAIL_PASSWORD";
    engine::WallClock clock;
    MainThreadQueue queue;
    bool called = false;
    {
        SmtpMailSender sender(settings, queue, clock);
        sender.send({settings.account, settings.account, "Merlowe/Android", "hello"},
                    [&](const engine::Result<void>&) { called = true; });
        ASSERT_TRUE(wait_until_held());
    }
    EXPECT_EQ(still_held(), 1);
    queue.run_pending();
    EXPECT_FALSE(called);
}

TEST_F(NetworkShutdown, AnIdleClientIsJoinedAtOnce) {
    MainThreadQueue queue;
    { CurlHttpClient client(queue); }
    engine::WallClock clock;
    { SmtpMailSender sender(MailSettings{}, queue, clock); }
    EXPECT_EQ(ShortJoinThread::running_unjoined(), 0);
}

}  // namespace
