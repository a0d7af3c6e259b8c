/*
 * Counts each chain call, then acts on the configured answers: set_up flips the ready flag at
 * once, load and show post their answer, and the by-hand methods call the ad manager directly.
 */
#include "ads/stand_in_reward_network.h"

#include <functional>

#include "ads/ad_engine.h"
#include "platform/main_thread_queue.h"
#include "platform/services.h"

namespace game {

namespace {

// Later, on the main thread, as a network's call-back would come; never without a queue.
void answer_later(std::function<void()> answer) {
    if (platform::MainThreadQueue* queue = platform::services().main_queue) queue->post(std::move(answer));
}

}  // namespace

void StandInRewardNetwork::set_up() {
    ++m_set_up_calls;
    if (m_answers.ready_on_set_up) m_ready = true;
}

void StandInRewardNetwork::load() {
    ++m_load_calls;
    if (m_answers.load == LoadAnswer::Silent) return;
    const bool filled = m_answers.load == LoadAnswer::Fill;
    // The outcome is captured by value, so changing answers() before the task runs doesn't alter
    // this load. The ad manager is looked up when the task runs, since it may be gone by then.
    answer_later([filled] {
        if (AdEngine* ads = AdEngine::instance.get()) ads->showVideoAfterResponse(filled);
    });
}

void StandInRewardNetwork::show() {
    ++m_show_calls;
    if (m_answers.show == ShowAnswer::NoReward) return;
    answer_later([] {
        if (AdEngine* ads = AdEngine::instance.get()) ads->grant_reward();
    });
}

void StandInRewardNetwork::report_load(bool filled) {
    if (AdEngine* ads = AdEngine::instance.get()) ads->showVideoAfterResponse(filled);
}

void StandInRewardNetwork::earn_reward() {
    if (AdEngine* ads = AdEngine::instance.get()) ads->grant_reward();
}

}  // namespace game
