/*
 * Keeps per-frame updates and timers in two lists and runs them from `update`, updates first.
 * Removal only marks an entry; `sweep` erases it, at once outside a pass and otherwise when the
 * pass ends, so a running call-back is never destroyed under itself. Pausing is kept per target in
 * a separate set, shared by the target's update and timers.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace eng {
namespace {

// Frame times are floats; a timer that is due "exactly now" must not slip a frame to rounding.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

void Scheduler::scheduleUpdate(const void* target, int priority, bool paused, Callback callback) {
    // Passing false does not resume a target that is already paused; only `resumeTarget`,
    // `forgetTarget` or `unscheduleAll` lifts the pause.
    if (paused) m_paused.insert(target);
    if (UpdateEntry* existing = findUpdate(target)) {
        // With the same priority the existing entry stays and the new call-back is dropped; with
        // another, both priority and call-back are replaced.
        if (existing->priority == priority) return;
        existing->removed = true;
        m_needsSweep = true;
        if (!m_inPass) sweep();
    }
    // Searched after the sweep above, which would invalidate the iterator. Equal priorities keep
    // arrival order: adding 0 to 0, 0, 5 inserts before the 5.
    const auto at = std::upper_bound(m_updates.begin(), m_updates.end(), priority,
                                     [](int p, const UpdateEntry& entry) { return p < entry.priority; });
    // Inserting during a pass would shift entries under the running loop: append, sort at the sweep.
    UpdateEntry entry{target, priority, std::move(callback), false};
    if (m_inPass) {
        m_updates.push_back(std::move(entry));
        m_needsSweep = true;
    } else {
        m_updates.insert(at, std::move(entry));
    }
}

void Scheduler::unscheduleUpdate(const void* target) {
    if (UpdateEntry* entry = findUpdate(target)) {
        entry->removed = true;
        m_needsSweep = true;
        if (!m_inPass) sweep();
    }
}

void Scheduler::schedule(const void* target, SelectorKey key, Callback callback, float interval,
                         unsigned repeat, float delay, bool paused) {
    if (paused) m_paused.insert(target);
    if (Timer* existing = findTimer(target, key)) {
        // Only the interval changes; the running timer keeps its call-back, elapsed time, delay
        // and repeat count.
        existing->interval = std::max(0.0f, interval);
        return;
    }
    // Without a delay the first wait is one full interval: interval 2 and delay 0 first fire after
    // 2 seconds.
    Timer timer{target, key, std::move(callback), std::max(0.0f, interval), std::max(0.0f, delay),
                0.0, repeat, 0, delay > 0, false};
    m_timers.push_back(std::move(timer));
}

void Scheduler::unschedule(const void* target, SelectorKey key) {
    Timer* timer = findTimer(target, key);
    if (!timer) {
        logOnce("Scheduler: unschedule of a selector that is not scheduled");
        return;
    }
    timer->removed = true;
    m_needsSweep = true;
    if (!m_inPass) sweep();
}

bool Scheduler::isScheduled(const void* target, SelectorKey key) const {
    return const_cast<Scheduler*>(this)->findTimer(target, key) != nullptr;
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    for (UpdateEntry& entry : m_updates) {
        if (entry.target == target) entry.removed = true;
    }
    for (Timer& timer : m_timers) {
        if (timer.target == target) timer.removed = true;
    }
    m_needsSweep = true;
    if (!m_inPass) sweep();
}

void Scheduler::forgetTarget(const void* target) {
    unscheduleAllForTarget(target);
    m_paused.erase(target);
}

void Scheduler::unscheduleAll() {
    for (UpdateEntry& entry : m_updates) entry.removed = true;
    for (Timer& timer : m_timers) timer.removed = true;
    m_paused.clear();
    m_needsSweep = true;
    if (!m_inPass) sweep();
}

void Scheduler::pauseTarget(const void* target) { m_paused.insert(target); }

void Scheduler::resumeTarget(const void* target) { m_paused.erase(target); }

bool Scheduler::isTargetPaused(const void* target) const { return m_paused.count(target) != 0; }

void Scheduler::update(float dt) {
    m_inPass = true;
    // Call-backs may append (a deque keeps the running entry in place); entries added now wait
    // for the next frame, and removals are only marked until the sweep.
    const std::size_t updateCount = m_updates.size();
    for (std::size_t i = 0; i < updateCount; ++i) {
        // Checked at each entry's turn, so a call-back can still remove or pause a target that
        // comes later in this pass.
        if (m_updates[i].removed || isTargetPaused(m_updates[i].target)) continue;
        m_updates[i].callback(dt);
    }
    const std::size_t timerCount = m_timers.size();
    for (std::size_t i = 0; i < timerCount; ++i) {
        if (m_timers[i].removed || isTargetPaused(m_timers[i].target)) continue;
        fire(m_timers[i], dt);
    }
    m_inPass = false;
    if (m_needsSweep) sweep();
}

// Traced with interval 1 and frames of 0.4: the third frame reaches 1.2, the call-back receives
// 1.2 and 0.2 carries over to the next wait.
void Scheduler::fire(Timer& timer, float dt) {
    timer.elapsed += dt;
    const double due = timer.waitingForDelay ? timer.delay : timer.interval;
    if (timer.elapsed + kTimeTolerance < due) return;
    const float elapsed = static_cast<float>(timer.elapsed);
    // Keep the cadence (remainder carries over) but never fire twice in one frame.
    timer.elapsed = std::min(std::max(0.0, timer.elapsed - due), timer.interval);
    // A remainder of a whole interval is dropped, not saved up: with interval 1, a frame of 2.5
    // leaves 1.5, capped to 1 and then cleared.
    if (timer.elapsed + kTimeTolerance >= timer.interval) timer.elapsed = 0;
    timer.waitingForDelay = false;
    // Compared before counting this run: repeat 2 lets runs 0 and 1 pass and ends on the third
    // call.
    const bool last = timer.repeat != kRepeatForever && timer.timesRun >= timer.repeat;
    ++timer.timesRun;
    // Marked before the call-back runs, so `isScheduled` already says no inside it and scheduling
    // the same key there starts a new timer.
    if (last) {
        timer.removed = true;
        m_needsSweep = true;
    }
    timer.callback(elapsed);
}

Scheduler::UpdateEntry* Scheduler::findUpdate(const void* target) {
    for (UpdateEntry& entry : m_updates) {
        if (entry.target == target && !entry.removed) return &entry;
    }
    return nullptr;
}

Scheduler::Timer* Scheduler::findTimer(const void* target, SelectorKey key) {
    for (Timer& timer : m_timers) {
        if (timer.target == target && !timer.removed && timer.key == key) return &timer;
    }
    return nullptr;
}

void Scheduler::sweep() {
    m_updates.erase(std::remove_if(m_updates.begin(), m_updates.end(),
                                   [](const UpdateEntry& entry) { return entry.removed; }),
                    m_updates.end());
    // Puts entries appended during a pass in their place; stability keeps equal priorities in the
    // order they were added.
    std::stable_sort(m_updates.begin(), m_updates.end(),
                     [](const UpdateEntry& a, const UpdateEntry& b) { return a.priority < b.priority; });
    m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(), [](const Timer& timer) { return timer.removed; }),
                   m_timers.end());
    m_needsSweep = false;
}

}  // namespace eng
