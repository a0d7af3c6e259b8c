// CounterMachine: what every machine on an item counter shares (the second hospital's coffee
// machine and microwave, the first hospital's soup machine). A machine stands on a child of its
// counter, keeps its animator off while idle and knows the in-level screen on "UI Root"; its
// timed work "WorkingStart" is started by name by the nurse walker. It has no per-frame work.
#pragma once

#include "engine/animator.h"
#include "engine/component.h"
#include "engine/object_ref.h"

namespace game {

class ItemCounterCore;

class CounterMachine : public engine::Component {
public:
    engine::CompRef<engine::Animator> animator;  // on this object; off while idle
    engine::ObjectRef uimanagar;                 // "UI Root", the in-level screen

    static void declare(engine::TypeBuilder<CounterMachine>& t);

    void start() override;

protected:
    // The counter on the machine's parent object; null without one.
    ItemCounterCore* counter() const;
    // Its refill time in seconds; 0 without a counter.
    int counter_wait() const;
};

}  // namespace game
