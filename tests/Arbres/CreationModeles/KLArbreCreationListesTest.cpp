/*
 * Builds the theme menus from small hand-made lists and compares them as text. Each builder adds
 * headings and separators around the themes it is given; the classic and fan builders also return
 * a row number that lets a caller tell the sections apart later. That number only holds for the
 * menu it came with, so the two travel together in one result.
 */
#include "Arbres/CreationModeles/KLArbreCreationListes.h"

#include <gtest/gtest.h>

namespace Listes = KLArbreCreationListes;

namespace
{

KLMenuItemDescription theme(const char *nom)
{
    KLMenuItemDescription item;
    item.title = QString::fromLatin1(nom);
    item.representedObject = item.title;
    return item;
}

// The list as text: titles, "-" for a separator, "(x)" for a heading.
QStringList shown(const KLMenuDescription &menu)
{
    QStringList out;
    // The kind is tested first, so a separator is shown as "-" whatever its enabled flag says.
    for (const KLMenuItemDescription &item : menu)
        out << (item.kind == KLMenuItemDescription::Kind::Separator ? QStringLiteral("-")
                : item.enabled                                      ? item.title
                                                                    : QStringLiteral("(%1)").arg(item.title));
    return out;
}

} // namespace

TEST(KLArbreCreationListesTest, TheClassicListHasBothSectionsAndTellsWhereDescendanceBegins)
{
    const Listes::ListeClassique liste = Listes::listeClassique({ theme("A1"), theme("A2") }, { theme("D1") },
        QStringLiteral("Ascendance"), QStringLiteral("Descendance"));
    EXPECT_EQ(
        shown(liste.menu), (QStringList { "(Ascendance)", "A1", "A2", "-", "-", "(Descendance)", "D1" }));
    // Row 5 is the second heading: one heading, two themes and two separators fill rows 0 to 4.
    // Row 1 lies before it and gives type 0, row 6 lies after it and gives 17.
    EXPECT_EQ(liste.bascule, 5);
    EXPECT_EQ(liste.menu[0].indentation, 10);
    EXPECT_EQ(liste.menu[5].indentation, 10);
    EXPECT_EQ(Listes::typePourIndexClassique(1, liste.bascule), 0);
    EXPECT_EQ(Listes::typePourIndexClassique(6, liste.bascule), 17);
    // Here the argument is the choice between the two sections, 0 or 1, and not a menu row.
    EXPECT_EQ(Listes::typeArbreClassique(0), 0);
    EXPECT_EQ(Listes::typeArbreClassique(1), 17);
}

TEST(KLArbreCreationListesTest, TheFanListEndsItsBuiltInThemesAtItsSeparator)
{
    struct Case {
        const char *name;
        KLMenuDescription themes;
        QStringList expected;
        qint64 index;
    };
    // Without user themes the returned index is the size of the menu, 5, so every row counts as
    // lying before it. With user themes it is the row of the separator between the two groups, 4,
    // and not that of the one under "Nouveau".
    for (const Case &c : {
             Case { "no user themes", { theme("Demi"), theme("Plein") },
                 { "Nouveau", "-", "(Resources)", "Demi", "Plein" }, 5 },
             Case { "user themes", { theme("Demi"), KLMenuItemDescription::separator(), theme("Mien") },
                 { "Nouveau", "-", "(Resources)", "Demi", "-", "(App Support)", "Mien" }, 4 },
         }) {
        const Listes::ListeEventail liste
            = Listes::listeEventail(c.themes, QStringLiteral("Resources"), QStringLiteral("App Support"));
        EXPECT_EQ(shown(liste.menu), c.expected) << c.name;
        EXPECT_EQ(liste.indexOfSeparator, c.index) << c.name;
        // "Nouveau" carries no representedObject, which distinguishes it from the theme entries
        // built above.
        EXPECT_TRUE(liste.menu[0].representedObject.isEmpty()) << c.name;
    }
    EXPECT_EQ(shown(Listes::listeGraphique({ theme("T") }, QStringLiteral("Hors écran"))),
        (QStringList { "Nouveau", "-", "(Hors écran)", "T" }));
}
