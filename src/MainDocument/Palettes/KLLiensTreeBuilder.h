#pragma once

#include "Outils/Controls/KLNode.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

#include <array>
#include <memory>

class KLIndividu;
class MyDocument;

// The outline of the links palette: under the centre person, eleven groups
// of relatives (grandparents, parents, parents-in-law, uncles and aunts,
// spouses, siblings, cousins, children, nephews and nieces, grandchildren,
// other links), each with its members, each member with his or her spouses,
// and under every person the person links and event roles that tie that
// person to the centre person.
//
// Node types: 0 spacer after a group, 1 title, role header, separator or
// the empty root, 2 person (codeID of the person), 3 event role and 4 person
// link (codeID of the link row).
class KLLiensTreeBuilder
{
public:
    enum NodeType { kSpacer = 0, kTitle = 1, kPerson = 2, kRole = 3, kLink = 4 };
    static constexpr int kGroupCount = 11;
    // A group's list entry that ends a sub-list.
    static constexpr qint64 kEndOfSubList = -1;

    struct Group {
        const char *titleKey;
        const char *expansionKey;
    };
    // The groups in order of display.
    static const std::array<Group, kGroupCount> &groups();

    struct Colours {
        QColor gray = QColor::fromRgbF(0.25, 0.25, 0.25);
        QColor title = QColor::fromRgbF(0.4, 0.4, 0.4);
        QColor black = Qt::black;
    };

    struct Tree {
        // The invisible holder of the root row: its only child is the centre
        // person (or the empty root without one).
        std::unique_ptr<KLNode> holder;
        // The title node of each group, in the order of groups(); null
        // without a centre person.
        std::array<KLNode *, kGroupCount> titles {};
        // The root row; it stays valid while its holder lives, wherever the
        // holder has been moved.
        KLNode *rootRow = nullptr;
        KLNode *root() const { return rootRow; }
    };

    KLLiensTreeBuilder(MyDocument *document, QImage marker);
    KLLiensTreeBuilder(MyDocument *document, QImage marker, Colours colours);

    // The whole tree for the centre person (0: none).
    Tree build(qint64 centreID) const;

    // The members of each group, in the order of groups(), -1 closing a
    // sub-list between two families; missing relatives leave no entry and
    // nothing is deduplicated.
    std::array<QList<qint64>, kGroupCount> memberLists(const KLIndividu &centre) const;

    // The index in groups() of a title node of the tree, -1 for any other node.
    static int groupIndexOfTitle(const Tree &tree, const KLNode *node);

    // Appends the identifier unless it is 0.
    static void addMember(QList<qint64> &list, qint64 codeID);
    // " (year)", or nothing for 0.
    static QString correctionDate(int year);

private:
    struct Context;
    void addGroup(Context &context, KLNode *title, const QList<qint64> &list, bool halfSiblingColour,
        bool showConjoints) const;
    void addSpouses(Context &context, KLNode *title, const KLIndividu &member, bool showConjoints,
        bool &marked, const QColor &colour) const;
    void addLinkRows(Context &context, KLNode *under, const KLIndividu &person, const QString &prefix,
        bool italic, bool &marked) const;
    void addRoleBlock(Context &context, KLNode *under, const KLIndividu &owner, const KLIndividu &witness,
        const KLIndividu &named, const KLIndividu &unionPerson, const QString &prefix,
        const QString &rowFormat, bool italic, bool &marked) const;
    QString unionSuffix(qint64 ownerID, qint64 personID) const;

    MyDocument *m_document = nullptr;
    QImage m_marker;
    Colours m_colours;
};
