// Timed routines: C++20 coroutines owned by a component.
//
//     engine::Routine Door::open_slowly() {
//         show_frame(1);
//         co_await engine::wait(0.5);      // half a second of game time (follows the time scale)
//         show_frame(2);
//         co_await engine::next_frame();   // resumes next frame, even at time scale 0
//     }
//
// Calling a routine runs its body at once, inside the caller, up to its first wait; hand the
// returned Routine to Component::start_routine() so the world resumes it. A routine belongs to
// the component whose member it is (or that started it) and ends with its object's
// deactivation or removal.
#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/types.h"

namespace engine {

class Component;

enum class WaitKind { None, GameTime, Frame, RealTime, Until };

struct RoutinePromiseBase {
    Component* owner = nullptr;
    WaitKind wait_kind = WaitKind::None;
    Seconds wait_seconds = 0;
    std::function<bool()> until;
};

class [[nodiscard]] Routine {
public:
    struct promise_type : RoutinePromiseBase {
        promise_type() = default;
        // Member routines know their component from the implicit object parameter; others
        // (lambdas, free functions) get the component that starts them.
        template <class... A>
        explicit promise_type(Component& self, A&&...) { owner = &self; }

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : m_handle(h) {}
    Routine(Routine&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { reset(); m_handle = std::exchange(o.m_handle, {}); }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(m_handle); }
    bool done() const { return !m_handle || m_handle.done(); }
    Handle release() { return std::exchange(m_handle, {}); }

private:
    void reset() {
        if (m_handle) m_handle.destroy();
        m_handle = {};
    }
    Handle m_handle;
};

namespace detail {
struct WaitAwaiter {
    WaitKind kind;
    Seconds seconds;
    std::function<bool()> until;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept {
        auto& p = h.promise();
        p.wait_kind = kind;
        p.wait_seconds = seconds;
        p.until = std::move(until);
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// N seconds of game time; frozen while the time scale is 0. Resumes no earlier than next frame.
inline detail::WaitAwaiter wait(Seconds s) { return {WaitKind::GameTime, s, {}}; }
// One frame, whatever the time scale.
inline detail::WaitAwaiter next_frame() { return {WaitKind::Frame, 0, {}}; }
// N seconds of real time, whatever the time scale.
inline detail::WaitAwaiter wait_real(Seconds s) { return {WaitKind::RealTime, s, {}}; }
// Checks `condition` once a frame (from next frame on) and resumes when it holds.
inline detail::WaitAwaiter wait_until(std::function<bool()> condition) {
    return {WaitKind::Until, 0, std::move(condition)};
}

}  // namespace engine
