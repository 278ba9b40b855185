// The add-event menus of the event panel, read from small family files: the
// sections, the customise line and the possible types, as a user sees them
// when the menu opens; and the cache that feeds them.
#include "Saisie/TypesEvenements/KLEventTypeMenuModel.h"

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Requetes/KLRequeteEvenements.h"
#include "Outils/Categories/KLStringCat.h"
#include "Saisie/TypesEvenements/KLEventTypesVocabulary.h"
#include "Saisie/TypesEvenements/KLTypesEvenementsFamily.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

namespace
{

using Kind = KLEventTypeMenuNode::Kind;

// Writes a menu line as short text, so a whole menu can be compared with strings. A heading gives
// "#title", a separator "-", an entry its type and label such as "7:census", and children follow
// in braces: type 7 with an all-labels line and one label reads "7{any,-,7,7:census}".
QString outline(const KLEventTypeMenuNode &node)
{
    // Headings, separators and the customise line are complete here. Submenus and entries go on,
    // since they may carry children.
    switch (node.kind) {
    case Kind::Heading:
        return QStringLiteral("#") + node.title;
    case Kind::Separator:
        return QStringLiteral("-");
    case Kind::Customise:
        return QStringLiteral("customise");
    case Kind::Submenu:
    case Kind::Entry:
        break;
    }
    // The all-labels mark is tested before the type number, so such a line prints "any" and its
    // type stays out of the text.
    QString text = node.kind == Kind::Submenu ? QStringLiteral("possible")
        : node.anyLabel                       ? QStringLiteral("any")
                                              : QString::number(node.entry.eventType());
    if (node.kind == Kind::Entry && !node.entry.surcharge().isEmpty())
        text += QLatin1Char(':') + node.entry.surcharge();
    // Braces appear only when there is a submenu, which keeps a final "7" apart from a "7{...}"
    // that opens.
    if (node.hasSubmenu()) {
        QStringList children;
        for (const KLEventTypeMenuNode &child : node.children)
            children << outline(child);
        text += QLatin1Char('{') + children.join(QLatin1Char(',')) + QLatin1Char('}');
    }
    return text;
}

// One string for each top-level line, so a failed comparison points at the line that differs.
QStringList outline(const KLEventTypeMenu &menu)
{
    QStringList lines;
    for (const KLEventTypeMenuNode &node : menu)
        lines << outline(node);
    return lines;
}

// Goes through the same localisation as the menu and adds the "#" of outline(), so the expected
// text holds in whatever language the tests run.
QString heading(const char *key)
{
    return QStringLiteral("#") + KLStringCat::localizedStringForKey(QLatin1String(key));
}

// The possible types of a kind: every type of the range but the major ones,
// 36, 37 and those in use, by name, then the LDS ones by name.
QString allPossible(bool indi, const QList<qint64> &inUse = {})
{
    // The expected list is worked out from KLEvenement alone, without the menu model, so the two
    // can disagree. With 7 in use, for instance, the loop leaves 7 out and the menu has to do the
    // same.
    QList<qint64> plain;
    QList<qint64> lds;
    const qint64 first = indi ? 0 : KLEvenement::kPremierTypeUnion;
    const qint64 last = indi ? KLEvenement::kDernierTypeIndividu : KLEvenement::kDernierTypeUnion;
    for (qint64 type = first; type <= last; ++type) {
        if (KLEvenement::isMajorEventType(type) || type == 36 || type == 37 || inUse.contains(type))
            continue;
        (KLEvenement::isLDSEventType(type) ? lds : plain) << type;
    }
    // The numbers come in the order of the types' names, not in numeric order, because
    // arraySortedEventTypes sorts them first.
    QStringList names;
    for (const KLEventTypeGroup &group : KLEvenement::arraySortedEventTypes(plain))
        names << QString::number(group.eventType);
    // The separator belongs to the LDS block: with no LDS type left there is no trailing "-".
    if (!lds.isEmpty()) {
        names << QStringLiteral("-");
        for (const KLEventTypeGroup &group : KLEvenement::arraySortedEventTypes(lds))
            names << QString::number(group.eventType);
    }
    return QStringLiteral("possible{") + names.join(QLatin1Char(',')) + QLatin1Char('}');
}

// Adds nothing to the family fixture; it gives these tests a suite name of their own.
class KLEventTypeMenuModelTest : public KLTypesEvenementsFamily
{
};

TEST_F(KLEventTypeMenuModelTest, AddMenuOfTheEdgeFiles)
{
    struct Case {
        const char *name;
        // Events of the person: type, label, shown.
        QList<std::tuple<qint64, QString, bool>> events;
        // The spellings accepted for the single line of the used section, not several lines. An
        // empty list means that the section, with its separator and heading, is absent.
        QStringList used;
        // Depends on whether minor events exist, not on whether they show: the case with every
        // event hidden has no used section but keeps the line, which leads to the window where
        // they can be shown again.
        bool customise;
        // The possible types without these (used or shown elsewhere).
        QList<qint64> notPossible;
    };
    const QString census = QStringLiteral("Census 1901");
    // Two results are easy to miss. A type whose events are all hidden counts as unused, so 7 is
    // back among the possible types. A lone labelled event still gives "7{7,7:Census 1901}", with
    // the bare type offered although no event is unlabelled.
    const QList<Case> cases {
        { "no minor event", { { 4, {}, true } }, {}, false, {} },
        { "a minor type whose every event is hidden", { { 7, {}, false }, { 7, census, false } }, {}, true,
            {} },
        { "one shown labelled entry, no unlabelled event", { { 7, census, true } },
            { QStringLiteral("7{7,7:Census 1901}") }, true, { 7 } },
        { "a single unlabelled type", { { 7, {}, true } }, { QStringLiteral("7") }, true, { 7 } },
        { "a hidden label beside a shown type", { { 7, {}, true }, { 7, census, false } },
            { QStringLiteral("7") }, true, { 7 } },
        { "case and accent variants are one label",
            { { 7, QStringLiteral("Recensé"), true }, { 7, QStringLiteral("RECENSE"), true } },
            { QStringLiteral("7{7,7:Recensé}"), QStringLiteral("7{7,7:RECENSE}") }, true, { 7 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new family; events left by the case before would add lines.
        resetFamily();
        const qint64 p = person(QStringLiteral("Anne"));
        for (const auto &[type, label, shown] : c.events)
            event(p, type, label, shown);
        KLEventTypesVocabulary &vocabulary = KLEventTypesVocabulary::forDocument(&doc());
        // The major types come in a fixed order, 4, 8, 12, 6, whether or not the file has events
        // of them.
        QStringList expected { heading("KL_LOC_EVENEMENTS_MAJEURS"), QStringLiteral("4"), QStringLiteral("8"),
            QStringLiteral("12"), QStringLiteral("6") };
        if (!c.used.isEmpty()) {
            expected << QStringLiteral("-") << heading("KL_LOC_EVENEMENTS_MINEURS_USED");
            // Either spelling of the folded label may stand for the group.
            expected << QStringLiteral("<used>");
        }
        if (c.customise)
            expected << QStringLiteral("-") << QStringLiteral("customise");
        expected << QStringLiteral("-") << heading("KL_LOC_EVENEMENTS_MINEURS_UNUSED")
                 << allPossible(true, c.notPossible);

        QStringList shown = outline(KLEventTypeMenuModel::menuForEvents(vocabulary, true));
        // The marker sits at index 7 when present: heading, four major types, separator, heading.
        // The real line at that index is checked against the accepted spellings and then copied
        // over the marker, so the full lists can be compared in one go.
        const qsizetype usedAt = expected.indexOf(QStringLiteral("<used>"));
        if (usedAt >= 0) {
            // Stops here if the menu is too short, since at() must not be called past the end.
            ASSERT_GT(shown.size(), usedAt);
            EXPECT_TRUE(c.used.contains(shown.at(usedAt))) << qPrintable(shown.at(usedAt));
            expected[usedAt] = shown.at(usedAt);
        }
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(KLEventTypeMenuModelTest, UnionMenuAndLabelledMajorTypes)
{
    const qint64 a = person(QStringLiteral("Anne"));
    // The union has one major event with a label and one minor event without; the person has only
    // a labelled major event. Each menu must draw on its own kind.
    const qint64 u = unionOf(a, person(QStringLiteral("Paul")));
    event(u, 61, QStringLiteral("mariage à la mairie"), true);
    event(u, 54, {}, true);
    event(a, 4, QStringLiteral("ondoiement"), true);
    KLEventTypesVocabulary &vocabulary = KLEventTypesVocabulary::forDocument(&doc());

    const QStringList unionMenu = outline(KLEventTypeMenuModel::menuForEvents(vocabulary, false));
    ASSERT_GE(unionMenu.size(), 8);
    // Indexes 0 to 4 are the major section. A label turns the major type 61 into a submenu, while
    // the major types without labels stay plain lines.
    EXPECT_EQ(unionMenu.mid(0, 5),
        (QStringList { heading("KL_LOC_EVENEMENTS_MAJEURS"), QStringLiteral("61{61,61:mariage à la mairie}"),
            QStringLiteral("68"), QStringLiteral("59"), QStringLiteral("69") }));
    EXPECT_EQ(unionMenu.mid(5, 3),
        (QStringList {
            QStringLiteral("-"), heading("KL_LOC_EVENEMENTS_MINEURS_USED"), QStringLiteral("54") }));
    EXPECT_FALSE(unionMenu.last().contains(QStringLiteral("{54"))) << "a used type is not possible too";
    EXPECT_TRUE(unionMenu.last().contains(QStringLiteral("63"))) << "the union LDS type is offered";

    const QStringList indiMenu = outline(KLEventTypeMenuModel::menuForEvents(vocabulary, true));
    EXPECT_EQ(indiMenu.at(1), QStringLiteral("4{4,4:ondoiement}"));
    // The minor event of type 54 belongs to the union and so does not bring the customise line
    // into the person menu.
    EXPECT_FALSE(indiMenu.contains(QStringLiteral("customise")));
}

TEST_F(KLEventTypeMenuModelTest, ItemOfOneType)
{
    const KLEventCoupleTypeSurcharge plain(7, QString());
    const KLEventCoupleTypeSurcharge census(7, QStringLiteral("census"));
    struct Case {
        const char *name;
        QList<KLEventCoupleTypeSurcharge> entries;
        bool allLabels;
        QString expected;
    };
    // The list passed in decides what appears: "census" alone gives no bare "7" line, unlike the
    // full menu, which adds one. A single unlabelled entry has nothing to choose between and stays
    // final even when the all-labels line is asked for.
    const QList<Case> cases {
        { "no entries", {}, false, QStringLiteral("possible") },
        { "a single unlabelled entry is final", { plain }, false, QStringLiteral("7") },
        { "even with all labels", { plain }, true, QStringLiteral("7") },
        { "labels after the type", { plain, census }, false, QStringLiteral("7{7,7:census}") },
        { "the all-labels line first", { plain, census }, true, QStringLiteral("7{any,-,7,7:census}") },
        { "a label alone", { census }, true, QStringLiteral("7{any,-,7:census}") },
    };
    for (const Case &c : cases) {
        // A fractional indentation loses its fraction: 2.7 becomes 2. The check below leaves out
        // the node made from no entries.
        const KLEventTypeMenuNode node
            = KLEventTypeMenuModel::menuItemForEventTypesArray(c.entries, 2.7, c.allLabels);
        EXPECT_EQ(outline(node), c.expected) << c.name;
        if (!c.entries.isEmpty()) {
            EXPECT_EQ(node.indentation, 2) << c.name;
        }
    }
    // One label is enough to make a submenu. The capital is in the title alone; the entry keeps
    // "census" as given, as the outlines above show.
    const KLEventTypeMenuNode labelled
        = KLEventTypeMenuModel::menuItemForEventTypesArray({ census }, 0, false);
    ASSERT_EQ(labelled.children.size(), 1);
    EXPECT_EQ(labelled.children.first().title, QStringLiteral("Census")) << "labels take a capital";
    const KLEventTypeMenuNode any
        = KLEventTypeMenuModel::menuItemForEventTypesArray({ plain, census }, 0, true);
    // The all-labels line and the bare type both have an empty label, so this flag is what tells
    // them apart.
    EXPECT_TRUE(any.children.first().anyLabel);
    EXPECT_TRUE(any.children.first().entry.surcharge().isEmpty());
}

TEST_F(KLEventTypeMenuModelTest, TheCacheFollowsTheFile)
{
    const qint64 p = person(QStringLiteral("Anne"));
    // The same reference is used to the end of the test: a change drops the lists inside the
    // object, not the object.
    KLEventTypesVocabulary &vocabulary = KLEventTypesVocabulary::forDocument(&doc());
    EXPECT_EQ(&vocabulary, &KLEventTypesVocabulary::forDocument(&doc())) << "one per document";
    // This first read fills the cache with empty lists, which the step after next relies on.
    EXPECT_TRUE(vocabulary.lists(true, true).used.isEmpty());
    EXPECT_FALSE(vocabulary.hasMinorEvents(true));

    // Written behind the cache's back: still the old lists.
    ASSERT_TRUE(klInsertEvent(doc(), 9001, p, 7, QString()));
    EXPECT_TRUE(vocabulary.lists(true, true).used.isEmpty());
    // A change the document announces drops them.
    announceChange();
    EXPECT_EQ(vocabulary.lists(true, true).used.size(), 1);
    EXPECT_TRUE(vocabulary.hasMinorEvents(true));

    // A save with undo drops them too.
    event(p, 9, {}, true, /*withUndo=*/true);
    // Types 7 and 9, one line each.
    EXPECT_EQ(vocabulary.lists(true, true).used.size(), 2);
}

} // namespace
