// The order handed to the data access when a union row is dragged elsewhere,
// checked against the full order a rotation gives; the other person of a
// link; who may be dropped as a spouse; files compared by their real path.
#include "MainDocument/Noyau/KLNoyauTablesRules.h"

#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLienIndividu.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

namespace
{

using KLNoyauTablesRules::ordreUnionsApresDeplacement;

// The unions U0 … U(n-1) as identifiers 100 … 100 + n - 1.
QList<qint64> unionsU(int n)
{
    QList<qint64> result;
    for (int i = 0; i < n; ++i)
        result << 100 + i;
    return result;
}

// The whole list once the row `from` is put between `to - 1` and `to`.
QList<qint64> rotated(QList<qint64> list, qint64 from, qint64 to)
{
    if (from < to)
        std::rotate(list.begin() + from, list.begin() + from + 1, list.begin() + to);
    else
        std::rotate(list.begin() + to, list.begin() + from, list.begin() + from + 1);
    return list;
}

// The members of `part`, in the order `whole` has them.
QList<qint64> inOrderOf(const QList<qint64> &whole, const QList<qint64> &part)
{
    QList<qint64> result;
    for (qint64 id : whole) {
        if (part.contains(id))
            result << id;
    }
    return result;
}

} // namespace

TEST(KLNoyauTablesRulesTest, DraggedUnionsHandTheRowsPassedOverWithTheMovedOneInPlace)
{
    struct Case {
        int n;
        qint64 from;
        qint64 to;
        QList<qint64> expected;
    };
    const Case cases[] = {
        { 5, 1, 4, { 102, 103, 101, 104 } }, // U1 between U3 and U4
        { 5, 1, 5, { 102, 103, 104, 101 } }, // U1 to the end
        { 5, 3, 1, { 100, 103, 101, 102 } }, // U3 between U0 and U1
        { 5, 3, 0, { 103, 100, 101, 102 } }, // U3 to the top
        { 2, 1, 0, { 101, 100 } }, // the second of two to the top
        { 3, 0, 2, { 101, 100, 102 } }, // the first one row down
        { 3, 0, 3, { 101, 102, 100 } }, // the first to the end
    };
    for (const Case &c : cases) {
        const auto ordre = ordreUnionsApresDeplacement(unionsU(c.n), c.from, c.to);
        ASSERT_TRUE(ordre.has_value()) << c.from << " to " << c.to;
        EXPECT_EQ(*ordre, c.expected) << c.from << " to " << c.to;
    }
}

TEST(KLNoyauTablesRulesTest, EveryMoveAgreesWithARotationOfTheWholeList)
{
    for (int n = 2; n <= 6; ++n) {
        const QList<qint64> unions = unionsU(n);
        for (qint64 from = 0; from < n; ++from) {
            for (qint64 to = 0; to <= n; ++to) {
                const auto ordre = ordreUnionsApresDeplacement(unions, from, to);
                if (to == from || to == from + 1) {
                    EXPECT_FALSE(ordre.has_value()) << n << ": " << from << " to " << to;
                    continue;
                }
                ASSERT_TRUE(ordre.has_value()) << n << ": " << from << " to " << to;
                const QList<qint64> whole = rotated(unions, from, to);
                // What is handed is in the new relative order, holds the
                // moved union and its new neighbours, and lists each once.
                EXPECT_EQ(*ordre, inOrderOf(whole, *ordre)) << n << ": " << from << " to " << to;
                EXPECT_TRUE(ordre->contains(unions.at(from)));
                const qsizetype at = whole.indexOf(unions.at(from));
                if (at > 0) {
                    EXPECT_TRUE(ordre->contains(whole.at(at - 1))) << n << ": " << from << " to " << to;
                }
                if (at + 1 < whole.size()) {
                    EXPECT_TRUE(ordre->contains(whole.at(at + 1))) << n << ": " << from << " to " << to;
                }
                EXPECT_EQ(QSet<qint64>(ordre->begin(), ordre->end()).size(), ordre->size());
            }
        }
    }
}

TEST(KLNoyauTablesRulesTest, RowsOutOfRangeMoveNothing)
{
    const QList<qint64> unions = unionsU(5);
    EXPECT_FALSE(ordreUnionsApresDeplacement(unions, 2, 2)) << "dropped back on its own place";
    EXPECT_FALSE(ordreUnionsApresDeplacement(unions, 2, 3));
    EXPECT_FALSE(ordreUnionsApresDeplacement(unions, -1, 3)) << "no drag started";
    EXPECT_FALSE(ordreUnionsApresDeplacement(unions, 5, 0));
    EXPECT_FALSE(ordreUnionsApresDeplacement(unions, 1, 6));
    EXPECT_FALSE(ordreUnionsApresDeplacement(unions, 1, -1));
    EXPECT_FALSE(ordreUnionsApresDeplacement({}, 0, 0));
}

TEST(KLNoyauTablesRulesTest, TheOtherPersonOfALinkIsTheEndThatIsNotTheCentrePerson)
{
    KLLienIndividu lien;
    lien.setXrefOrigine(7);
    lien.setXrefDestination(9);
    EXPECT_EQ(KLNoyauTablesRules::autreIndividuID(lien, 7), 9);
    EXPECT_EQ(KLNoyauTablesRules::autreIndividuID(lien, 9), 7);
}

TEST(KLNoyauTablesRulesTest, OnlyAPersonOfTheOtherKnownSexMayBecomeASpouse)
{
    const auto person = [](qint64 codeID, qint64 sexe) {
        KLIndividu p;
        p.setCodeID(codeID);
        p.setSexe(sexe);
        return p;
    };
    constexpr qint64 m = KLIndividu::kSexeMasculin;
    constexpr qint64 f = KLIndividu::kSexeFeminin;
    constexpr qint64 u = KLIndividu::kSexeIndetermine;
    struct Case {
        qint64 centreSexe;
        qint64 id;
        qint64 sexe;
        bool accepted;
    };
    const Case cases[] = {
        { m, 2, f, true }, { f, 2, m, true }, { m, 2, m, false }, { f, 2, f, false }, { m, 2, u, false },
        { u, 2, f, false }, { u, 2, u, false }, { m, 1, f, false }, // the centre person itself
    };
    for (const Case &c : cases) {
        EXPECT_EQ(
            KLNoyauTablesRules::peutEtreConjoint(person(1, c.centreSexe), person(c.id, c.sexe)), c.accepted)
            << char(c.centreSexe) << " with " << char(c.sexe) << " (" << c.id << ")";
    }
    EXPECT_FALSE(KLNoyauTablesRules::peutEtreConjoint(person(0, m), person(2, f))) << "no centre person";
}

TEST(KLNoyauTablesRulesTest, FilesAreTheSameByTheirRealPath)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("famille.kin"));
    QFile made(file);
    ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    made.close();
    ASSERT_TRUE(QFile::link(file, dir.filePath(QStringLiteral("lien.kin"))));

    EXPECT_TRUE(KLNoyauTablesRules::memeFichier(file, file));
    EXPECT_TRUE(KLNoyauTablesRules::memeFichier(dir.path() + QStringLiteral("/./famille.kin"), file))
        << "relative parts resolved";
    EXPECT_TRUE(KLNoyauTablesRules::memeFichier(dir.filePath(QStringLiteral("lien.kin")), file));
    EXPECT_FALSE(KLNoyauTablesRules::memeFichier(dir.filePath(QStringLiteral("autre.kin")), file));
    EXPECT_FALSE(KLNoyauTablesRules::memeFichier(QString(), file));
    EXPECT_FALSE(KLNoyauTablesRules::memeFichier(file, QString()));
}
