#pragma once
#include <array>
#include <climits>
#include <cstring>
#include <deque>
#include <functional>
#include <unordered_set>

namespace eng {

/// Repeat count meaning "until unscheduled".
constexpr unsigned kRepeatForever = UINT_MAX - 1;

/// Identity of one scheduled call-back of a target: the bytes of a member-function pointer,
/// so that `unschedule(&Enemy::walk)` finds what `schedule(&Enemy::walk, ...)` registered.
struct SelectorKey {
    std::array<unsigned char, 2 * sizeof(void*)> bytes{};

    template <class T>
    static SelectorKey of(void (T::*selector)(float)) {
        static_assert(sizeof(selector) <= sizeof(SelectorKey::bytes), "member pointer too large");
        SelectorKey key;
        std::memcpy(key.bytes.data(), &selector, sizeof(selector));
        return key;
    }
    bool operator==(const SelectorKey& other) const { return bytes == other.bytes; }
};

/// Calls targets back as time advances: a per-frame `update` ordered by priority (lower first),
/// and timed selectors with an interval, a repeat count and an initial delay.
///
/// Targets are identities only (never dereferenced), so a call-back may unschedule anything,
/// including itself, or destroy its own target: the lists are swept after the frame's pass.
/// Entries added during a pass first run on the next frame. Time is in seconds.
class Scheduler {
public:
    using Callback = std::function<void(float dt)>;

    /// Per-frame call `callback(dt)`; one per target (a second call only changes the priority).
    void scheduleUpdate(const void* target, int priority, bool paused, Callback callback);
    void unscheduleUpdate(const void* target);

    /// Calls `callback(elapsed)` every `interval` seconds (0 = every frame) after a first wait of
    /// `delay`; `repeat` is how many more calls follow the first (0 = once, kRepeatForever = no end).
    /// Scheduling a key the target already has updates that timer's interval instead.
    void schedule(const void* target, SelectorKey key, Callback callback, float interval, unsigned repeat,
                  float delay, bool paused);
    /// Logs once and does nothing when the key is not scheduled for the target.
    void unschedule(const void* target, SelectorKey key);
    bool isScheduled(const void* target, SelectorKey key) const;
    /// Timers and the update of the target go; its paused state stays.
    void unscheduleAllForTarget(const void* target);
    /// Forgets the target entirely: its entries and its paused state (a dying target calls it).
    void forgetTarget(const void* target);
    void unscheduleAll();

    /// A paused target's update and timers neither run nor count time.
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    /// One frame: updates by priority, then timers in the order they were scheduled.
    void update(float dt);

private:
    struct UpdateEntry {
        const void* target;
        int priority;
        Callback callback;
        bool removed;
    };
    struct Timer {
        const void* target;
        SelectorKey key;
        Callback callback;
        double interval;
        double delay;
        double elapsed;
        unsigned repeat;
        unsigned timesRun;
        bool waitingForDelay;
        bool removed;
    };

    void fire(Timer& timer, float dt);
    UpdateEntry* findUpdate(const void* target);
    Timer* findTimer(const void* target, SelectorKey key);
    void sweep();

    std::deque<UpdateEntry> m_updates;  // sorted by priority, stable
    std::deque<Timer> m_timers;         // in scheduling order
    std::unordered_set<const void*> m_paused;
    bool m_inPass = false;
    bool m_needsSweep = false;
};

}  // namespace eng
