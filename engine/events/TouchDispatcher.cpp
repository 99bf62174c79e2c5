/*
 * Turns platform touches into delegate callbacks: window pixels go through the transform into
 * design points, and the dispatch methods take over from there. A began stores a new Touch under
 * its id and asks the handlers in sorted order, noting the id on those that claim it. Later phases
 * go through deliverToClaimers to the active handlers holding that id. Delegates may change the
 * list from a callback, so each dispatch loop walks a copy of the shared handler pointers and
 * checks the active flag, which removal clears.
 */
#include "engine/events/TouchDispatcher.h"

#include <algorithm>

#include "engine/events/TouchDelegate.h"

namespace eng {

TouchDispatcher& TouchDispatcher::shared() {
    static TouchDispatcher instance;
    return instance;
}

bool TouchDispatcher::Handler::hasClaimed(int id) const {
    return std::find(claimedTouchIds.begin(), claimedTouchIds.end(), id) != claimedTouchIds.end();
}

void TouchDispatcher::Handler::forget(int id) {
    claimedTouchIds.erase(std::remove(claimedTouchIds.begin(), claimedTouchIds.end(), id), claimedTouchIds.end());
}

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallows) {
    if (!delegate || findHandler(delegate)) return;
    m_handlers.push_back(std::make_shared<Handler>(Handler{delegate, priority, swallows, m_nextOrder++, true, {}}));
    sortHandlers();
}

// A dispatch in progress walks its own copy of the handler list and skips inactive handlers,
// so taking one out of the list here is always safe.
void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    auto it = std::find_if(m_handlers.begin(), m_handlers.end(),
                           [delegate](const HandlerPtr& h) { return h->delegate == delegate; });
    if (it == m_handlers.end()) return;
    (*it)->active = false;
    m_handlers.erase(it);
}

void TouchDispatcher::removeAllDelegates() {
    // Emptying the list is not enough: a dispatch under way still holds these handlers through its
    // copy, and the cleared flag is what makes it skip them.
    for (const HandlerPtr& h : m_handlers) h->active = false;
    m_handlers.clear();
}

void TouchDispatcher::setPriority(int priority, TouchDelegate* delegate) {
    if (HandlerPtr handler = findHandler(delegate)) {
        handler->priority = priority;
        sortHandlers();
    }
}

bool TouchDispatcher::hasDelegate(const TouchDelegate* delegate) const { return findHandler(delegate) != nullptr; }

TouchDispatcher::HandlerPtr TouchDispatcher::findHandler(const TouchDelegate* delegate) const {
    for (const HandlerPtr& h : m_handlers) {
        if (h->delegate == delegate) return h;
    }
    return nullptr;
}

void TouchDispatcher::sortHandlers() {
    std::sort(m_handlers.begin(), m_handlers.end(), [](const HandlerPtr& a, const HandlerPtr& b) {
        // std::sort does not keep equal elements in place, so the order of addition breaks ties:
        // at priority 0, order 3 stays ahead of order 5.
        return a->priority != b->priority ? a->priority < b->priority : a->order < b->order;
    });
}

void TouchDispatcher::touchBegan(int id, Point windowPixels) { dispatchBegan(id, m_windowToDesign.apply(windowPixels)); }
void TouchDispatcher::touchMoved(int id, Point windowPixels) { dispatchMoved(id, m_windowToDesign.apply(windowPixels)); }
void TouchDispatcher::touchEnded(int id, Point windowPixels) { dispatchEnded(id, m_windowToDesign.apply(windowPixels)); }
void TouchDispatcher::touchCancelled(int id, Point windowPixels) {
    dispatchCancelled(id, m_windowToDesign.apply(windowPixels));
}

Touch* TouchDispatcher::touchWithId(int id) const {
    auto it = m_touches.find(id);
    return it == m_touches.end() ? nullptr : it->second.get();
}

void TouchDispatcher::reset() {
    // Touches still down vanish without a cancel callback; m_nextOrder keeps counting, as only
    // relative order matters.
    removeAllDelegates();
    m_touches.clear();
    m_dispatchEvents = true;
    m_windowToDesign = AffineTransform::identity();
}

void TouchDispatcher::dispatchBegan(int id, Point designPoint) {
    if (!m_dispatchEvents) return;
    // The cancel reuses the stale touch's last location, so its claimers see a zero delta, and it
    // runs before the new touch takes over the id.
    if (Touch* stale = touchWithId(id)) dispatchCancelled(id, stale->getLocation());

    RefPtr<Touch> touch(new Touch());
    touch->release();  // the RefPtr holds the only reference
    touch->init(id, designPoint);
    m_touches[id] = touch;

    const std::vector<HandlerPtr> handlers = m_handlers;
    for (const HandlerPtr& handler : handlers) {
        if (!handler->active) continue;
        if (!handler->delegate->onTouchBegan(touch.get())) continue;
        // The callback may have removed its own delegate; then no claim is recorded, yet a
        // swallowing handler that answered true still ends the loop.
        if (handler->active) handler->claimedTouchIds.push_back(id);
        if (handler->swallows) break;
    }
}

void TouchDispatcher::dispatchMoved(int id, Point designPoint) { deliverToClaimers(id, designPoint, Phase::Moved); }
void TouchDispatcher::dispatchEnded(int id, Point designPoint) { deliverToClaimers(id, designPoint, Phase::Ended); }
void TouchDispatcher::dispatchCancelled(int id, Point designPoint) {
    deliverToClaimers(id, designPoint, Phase::Cancelled);
}

// Claims were settled on began (a swallower kept later delegates from claiming), so every
// claimer hears the rest of the touch.
void TouchDispatcher::deliverToClaimers(int id, Point designPoint, Phase phase) {
    auto found = m_touches.find(id);
    if (found == m_touches.end()) return;
    const RefPtr<Touch> touch = found->second;
    const bool finished = phase != Phase::Moved;
    // Erased even while dispatch is off, so touchWithId stops reporting a lifted finger; the
    // RefPtr above keeps the Touch alive for the callbacks.
    if (finished) m_touches.erase(found);
    if (!m_dispatchEvents) return;

    touch->moveTo(designPoint);
    const std::vector<HandlerPtr> handlers = m_handlers;
    for (const HandlerPtr& handler : handlers) {
        if (!handler->active || !handler->hasClaimed(id)) continue;
        // Forgotten before the callback, so a new claim on the same id made from inside it is not
        // wiped out.
        if (finished) handler->forget(id);
        switch (phase) {
            case Phase::Moved: handler->delegate->onTouchMoved(touch.get()); break;
            case Phase::Ended: handler->delegate->onTouchEnded(touch.get()); break;
            case Phase::Cancelled: handler->delegate->onTouchCancelled(touch.get()); break;
        }
    }
}

}  // namespace eng
