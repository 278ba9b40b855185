/*
 * Builds a small tree and checks its links in both directions, father to children and back, then
 * the values each node was given.
 */
#include "Outils/Controls/KLNode.h"

#include <gtest/gtest.h>

namespace
{

TEST(KLNode, ChildrenKeepTheOrderTheyWereCreatedIn)
{
    // Only the root is held here; it has no father, so its index is -1.
    auto root
        = std::make_unique<KLNode>(QStringLiteral("Links"), nullptr, QImage(), 0, 0, QColor(), false, false);
    EXPECT_EQ(root->father(), nullptr);
    EXPECT_TRUE(root->children().empty());
    EXPECT_EQ(root->indexInFather(), -1);

    // The constructor adds the node to its father's children, which own it. The plain pointers are
    // only for looking and must not be deleted.
    auto *first
        = new KLNode(QStringLiteral("Witness"), root.get(), QImage(), 2, 11, QColor(Qt::red), true, false);
    auto *second
        = new KLNode(QStringLiteral("Godparent"), root.get(), QImage(), 3, 12, QColor(), false, true);
    auto *grandchild = new KLNode(QStringLiteral("Event"), first, QImage(), 4, 13, QColor(), false, false);

    // Stops the test here if a child is missing, before the list is indexed.
    ASSERT_EQ(root->children().size(), 2u);
    EXPECT_EQ(root->children()[0].get(), first);
    EXPECT_EQ(root->children()[1].get(), second);
    EXPECT_EQ(second->indexInFather(), 1);
    EXPECT_EQ(grandchild->father(), first);
    EXPECT_EQ(first->children().back().get(), grandchild);

    EXPECT_EQ(first->stringValue(), QStringLiteral("Witness"));
    EXPECT_EQ(first->typeNode(), 2);
    EXPECT_EQ(first->codeID(), 11);
    EXPECT_EQ(first->colorString(), QColor(Qt::red));
    EXPECT_TRUE(first->enGras());
    EXPECT_FALSE(first->enItalique());
    EXPECT_TRUE(second->enItalique());
}

}
