#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/events/Touch.h"

namespace eng {

class TouchDelegate;

/// Routes touches to targeted delegates. Delegates are asked in priority order (lower first;
/// equal priorities in order of addition). A delegate claims a touch by answering true on
/// began and from then on hears that touch's moves and its end or cancel. A swallowing
/// claimer keeps the touch from later delegates; a non-swallowing one lets them see it too.
///
/// Delegates are not owned. Adding, removing or re-prioritising during a dispatch is safe: a
/// removed delegate hears nothing more, and an added one first hears the next touch event.
class TouchDispatcher {
public:
    static TouchDispatcher& shared();

    /// Adding a delegate that is already registered is ignored.
    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallows);
    /// Unknown delegates are ignored. The delegate's claimed touches are forgotten silently.
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();
    void setPriority(int priority, TouchDelegate* delegate);
    bool hasDelegate(const TouchDelegate* delegate) const;
    std::size_t delegateCount() const { return m_handlers.size(); }

    /// While off, all input is dropped (scene transitions turn it off). Touches that end while
    /// off are forgotten without telling their claimers.
    void setDispatchEvents(bool dispatch) { m_dispatchEvents = dispatch; }
    bool isDispatchEvents() const { return m_dispatchEvents; }

    /// Maps window pixels (origin top-left, y down) to design points (origin bottom-left, y up).
    /// The host sets it whenever the window size changes; identity until then.
    void setWindowToDesign(const AffineTransform& windowToDesign) { m_windowToDesign = windowToDesign; }
    const AffineTransform& getWindowToDesign() const { return m_windowToDesign; }

    /// Platform input, in window pixels.
    void touchBegan(int id, Point windowPixels);
    void touchMoved(int id, Point windowPixels);
    void touchEnded(int id, Point windowPixels);
    void touchCancelled(int id, Point windowPixels);

    /// The same input already in design points (tests, hosts that convert themselves).
    /// A began for an id that is still down cancels the stale touch first; moves and ends of
    /// unknown ids are ignored.
    void dispatchBegan(int id, Point designPoint);
    void dispatchMoved(int id, Point designPoint);
    void dispatchEnded(int id, Point designPoint);
    void dispatchCancelled(int id, Point designPoint);

    /// The touch with this id that is currently down, or null.
    Touch* touchWithId(int id) const;

    /// Back to the start: no delegates, no touches down, dispatch on, identity window transform.
    void reset();

private:
    struct Handler {
        TouchDelegate* delegate;
        int priority;
        bool swallows;
        unsigned long order;
        bool active;
        std::vector<int> claimedTouchIds;

        bool hasClaimed(int id) const;
        void forget(int id);
    };
    using HandlerPtr = std::shared_ptr<Handler>;
    enum class Phase { Moved, Ended, Cancelled };

    void deliverToClaimers(int id, Point designPoint, Phase phase);
    void sortHandlers();
    HandlerPtr findHandler(const TouchDelegate* delegate) const;

    std::vector<HandlerPtr> m_handlers;
    std::map<int, RefPtr<Touch>> m_touches;
    AffineTransform m_windowToDesign;
    unsigned long m_nextOrder = 0;
    bool m_dispatchEvents = true;
};

}  // namespace eng
