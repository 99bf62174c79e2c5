// The remembered lookup answers as getChildByTag does while the children change under it.

#include "engine/core/TagLookup.h"

#include <gtest/gtest.h>

#include "engine/base/RefPtr.h"
#include "engine/core/Node.h"

namespace {

using eng::Node;
using eng::RefPtr;

// Carried by several children at once, so that the checks turn on which of them comes first in z
// order.
constexpr int kMarker = 111;

TEST(TagLookup, FollowsTheChildrenAsTheyComeGoMoveAndAreRetagged) {
    RefPtr<Node> parent(Node::create());
    eng::TagLookup lookup(kMarker);
    EXPECT_EQ(lookup.childOf(*parent), nullptr);

    Node* late = Node::create();
    parent->addChild(late, 5, kMarker);
    Node* early = Node::create();
    parent->addChild(early, 1, kMarker);
    Node* other = Node::create();
    parent->addChild(other, 0, 7);
    EXPECT_EQ(lookup.childOf(*parent), early);

    parent->reorderChild(early, 9);  // behind the other marker now
    EXPECT_EQ(lookup.childOf(*parent), parent->getChildByTag(kMarker));
    EXPECT_EQ(lookup.childOf(*parent), late);

    // Retagging changes neither the list of children nor its order, yet the new first match at z 0
    // must win over the remembered one.
    other->setTag(kMarker);
    EXPECT_EQ(lookup.childOf(*parent), other);
    other->setTag(7);
    late->removeFromParent();
    EXPECT_EQ(lookup.childOf(*parent), early);

    RefPtr<Node> elsewhere(Node::create());
    // An answer remembered for one parent must not leak to another.
    EXPECT_EQ(lookup.childOf(*elsewhere), nullptr);
}

}  // namespace
