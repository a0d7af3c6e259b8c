// StandInRewardNetwork: a rewarded-video network without an ad package behind it, for the
// desktop game and the tests. It can be told how to answer: ready at once or only when told,
// a load that fills, fails or never reports, and a show that earns the reward or not. Its
// answers reach the ad manager through the platform's main-thread queue, so they arrive at a
// later frame like a real network's; without a queue it never answers on its own. A test can
// also answer by hand (finish_set_up, report_load, earn_reward) at any moment.
#pragma once

#include "ads/reward_network.h"

namespace game {

class StandInRewardNetwork : public RewardNetwork {
public:
    enum class LoadAnswer { Fill, Fail, Silent };
    enum class ShowAnswer { Reward, NoReward };

    struct Answers {
        bool ready_on_set_up = true;
        LoadAnswer load = LoadAnswer::Fill;
        ShowAnswer show = ShowAnswer::Reward;
    };

    StandInRewardNetwork() = default;
    explicit StandInRewardNetwork(Answers answers) : m_answers(answers) {}

    void set_up() override;
    bool is_ready() const override { return m_ready; }
    void load() override;
    void show() override;

    // By hand, at once.
    void finish_set_up() { m_ready = true; }
    void report_load(bool filled);
    void earn_reward();

    Answers& answers() { return m_answers; }
    int set_up_calls() const { return m_set_up_calls; }
    int load_calls() const { return m_load_calls; }
    int show_calls() const { return m_show_calls; }

private:
    Answers m_answers;
    bool m_ready = false;
    int m_set_up_calls = 0;
    int m_load_calls = 0;
    int m_show_calls = 0;
};

}  // namespace game
