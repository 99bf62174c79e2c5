#pragma once
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace eng {

/// One finger on the screen, from its first contact to its lift. Locations are design points
/// (origin bottom-left, y up); the dispatcher converts from window pixels before anyone sees them.
class Touch : public Ref {
public:
    Touch() = default;
    bool init(int id, Point start);

    /// The platform's pointer id; stays the same for the finger's whole life.
    int getId() const { return m_id; }
    Point getLocation() const { return m_location; }
    /// Where the finger was before the latest move (equals the location before the first move).
    Point getPreviousLocation() const { return m_previous; }
    /// Where the finger first came down.
    Point getStartLocation() const { return m_start; }
    /// How far the latest move went, in design points.
    Point getDelta() const { return m_location - m_previous; }

    /// Records a new location; the old one becomes the previous location.
    void moveTo(Point location);

private:
    int m_id = 0;
    Point m_start;
    Point m_previous;
    Point m_location;
};

}  // namespace eng
