// The index answers the bot's searches as a walk of the tree would, also after the tree changed
// under it: nodes added, removed or reordered, a whole new tree, a node that dies.

#include "Classes/bot/TreeIndex.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/RefPtr.h"

namespace {

using eng::Node;
using eng::RefPtr;

// Two kinds to look for; a Lesson is also a Panel, as a final layer is also a layer.
class Panel : public Node {};
class Lesson final : public Panel {};
class Card final : public Node {};

template <class T>
T* addTo(Node& parent, int z = 0, int tag = eng::kTagInvalid) {
    auto* child = new T();
    parent.addChild(child, z, tag);
    child->release();
    return child;
}

std::vector<int> tagsOf(const std::vector<Card*>& cards) {
    std::vector<int> tags;
    for (const Card* card : cards) tags.push_back(card->getTag());
    return tags;
}

TEST(TreeIndex, FindsTheFirstInChildOrderAsTheTreeStandsNow) {
    RefPtr<Node> root(Node::create());
    Node* left = addTo<Node>(*root, 0);
    Node* right = addTo<Node>(*root, 1);
    Panel* deep = addTo<Panel>(*addTo<Node>(*left));
    Lesson* lesson = addTo<Lesson>(*right);
    TreeIndex& index = TreeIndex::shared();

    EXPECT_EQ(index.firstIn<Panel>(root.get()), deep);
    EXPECT_EQ(index.firstIn<Lesson>(root.get()), lesson);
    EXPECT_EQ(index.firstIn<Panel>(right), lesson);  // the search stays under the node asked about
    EXPECT_EQ(index.firstIn<Card>(root.get()), nullptr);
    EXPECT_EQ(index.firstIn<Panel>(nullptr), nullptr);

    // A reorder adds and removes nothing, yet the walk meets the lesson first now.
    root->reorderChild(left, 2);
    EXPECT_EQ(index.firstIn<Panel>(root.get()), lesson);
    EXPECT_EQ(index.firstIn<Panel>(lesson), lesson);  // the node itself counts

    lesson->removeFromParent();
    EXPECT_EQ(index.firstIn<Lesson>(root.get()), nullptr);
    EXPECT_EQ(index.firstIn<Panel>(root.get()), deep);
    Card* card = addTo<Card>(*right);
    EXPECT_EQ(index.firstIn<Card>(root.get()), card);
}

TEST(TreeIndex, ListsAParentsChildrenOfAKindInChildOrder) {
    RefPtr<Node> map(Node::create());
    const int zs[] = {3, -1, 3, 0};
    for (int tag = 0; tag < 4; ++tag) addTo<Card>(*map, zs[tag], tag);
    addTo<Card>(*addTo<Node>(*map, 1));  // a grandchild is not a child
    addTo<Panel>(*map, 2);
    TreeIndex& index = TreeIndex::shared();

    EXPECT_EQ(tagsOf(index.childrenOf<Card>(*map)), (std::vector<int>{1, 3, 0, 2}));
    map->reorderChild(map->getChildByTag(0), 3);  // the last of its z now
    EXPECT_EQ(tagsOf(index.childrenOf<Card>(*map)), (std::vector<int>{1, 3, 2, 0}));
    EXPECT_EQ(index.childrenOf<Lesson>(*map).size(), 0u);
}

TEST(TreeIndex, ForgetsATreeThatDiedAndLearnsTheOneAskedAboutNext) {
    TreeIndex& index = TreeIndex::shared();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // Each round's tree may take the memory of the last one's: the answer is still this tree's.
        RefPtr<Node> root(round == 1 ? static_cast<Node*>(new Lesson()) : new Node());
        root->release();
        Card* card = round == 2 ? addTo<Card>(*root) : nullptr;
        EXPECT_EQ(index.firstIn<Lesson>(root.get()), round == 1 ? root.get() : nullptr);
        EXPECT_EQ(index.firstIn<Card>(root.get()), card);
    }
}

}  // namespace
