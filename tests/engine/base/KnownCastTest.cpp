// The remembered cast gives what dynamic_cast gives, also where the wanted class is not the first
// base and lies further into the object, and when the types asked about take turns.

#include "engine/base/KnownCast.h"

#include <gtest/gtest.h>

namespace {

struct Shape {
    virtual ~Shape() = default;
    int id = 0;
};
struct Frames {
    virtual ~Frames() = default;
    double frame = 0;
};
// Frames is the second base: its part does not start where the object does.
struct Figure final : Shape, Frames {
    char padding[24] = {};
};
struct Plain final : Shape {};

TEST(KnownCast, AgreesWithDynamicCastForEveryTypeInTurn) {
    Figure figure;
    Plain plain;
    Figure other;
    Shape* const shapes[] = {&figure, &plain, &other, &figure, &plain, &plain, &other};
    for (Shape* shape : shapes) {
        EXPECT_EQ(eng::knownCast<Frames>(shape), dynamic_cast<Frames*>(shape));
        EXPECT_EQ(eng::knownCast<Figure>(shape), dynamic_cast<Figure*>(shape));
        const Shape* seen = shape;
        EXPECT_EQ(eng::knownCast<const Frames>(seen), dynamic_cast<const Frames*>(seen));
    }
    EXPECT_NE(static_cast<void*>(eng::knownCast<Frames>(shapes[0])), static_cast<void*>(&figure));
    EXPECT_EQ(eng::knownCast<Frames>(static_cast<Shape*>(nullptr)), nullptr);
}

}  // namespace
