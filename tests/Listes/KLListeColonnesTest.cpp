#include "Listes/KLListeColonnes.h"

#include <gtest/gtest.h>

#include <QSet>

namespace
{

bool toutes(qint64)
{
    return true;
}

} // namespace

TEST(KLListeColonnes, SharesOfTheTableWidthAndBack)
{
    const QStringList entrees = KLListeColonnes::entreesForColonnes({ { 12, 200 }, { 13, 600 } }, 800);
    EXPECT_EQ(entrees, QStringList({ QStringLiteral("12-25.000000"), QStringLiteral("13-75.000000") }));
    EXPECT_EQ(KLListeColonnes::colonnesForEntrees(entrees, 400, toutes),
        QList<KLListeColonne>({ { 12, 100 }, { 13, 300 } }));

    // Kept as a float: a third of the width.
    EXPECT_EQ(KLListeColonnes::entreesForColonnes({ { 5, 100 } }, 300),
        QStringList { QStringLiteral("5-33.333332") });
    // A table without width gives shares of 0, never a division by zero.
    EXPECT_EQ(
        KLListeColonnes::entreesForColonnes({ { 5, 100 } }, 0), QStringList { QStringLiteral("5-0.000000") });
}

TEST(KLListeColonnes, EntriesThatDoNotReadOrCannotShowAreDropped)
{
    const QSet<qint64> offertes { 11, 12, 13 };
    const QStringList entrees { QStringLiteral("7"), QStringLiteral("99-10.000000"),
        QStringLiteral("12-20.000000"), QStringLiteral("abc-10"), QStringLiteral("13-beaucoup"),
        QStringLiteral("11-250"), QStringLiteral("13--5"), QStringLiteral("11-nan"), QString(),
        QStringLiteral("12-30.000000") };
    const QList<KLListeColonne> colonnes = KLListeColonnes::colonnesForEntrees(
        entrees, 1000, [&](qint64 type) { return offertes.contains(type); });
    // "13--5" splits into "13", "" and "5": its share does not read. A column
    // named again is shown once, where it first stands.
    EXPECT_EQ(colonnes, QList<KLListeColonne>({ { 12, 200 }, { 11, 1000 } }));
}

TEST(KLListeColonnes, CheckBoxColumnsByListKind)
{
    struct Case {
        int typeListe;
        qint64 typeColonne;
        bool caseACocher;
    };
    const Case cases[] = { { 1, 32, true }, { 2, 32, true }, { 3, 32, true }, { 1, 5, false }, { 6, 5, true },
        { 6, 32, false }, { 4, 10, true }, { 5, 10, true }, { 4, 5, false }, { 7, 10, false },
        { 7, 32, false } };
    for (const Case &c : cases)
        EXPECT_EQ(KLListeColonnes::estColonneCaseACocher(c.typeListe, c.typeColonne), c.caseACocher)
            << c.typeListe << " " << c.typeColonne;
}
