// Every golden file of the GEDCOM import that imports goes out and comes back
// whole: the import of its export holds the same persons, unions, events
// (same date, same sort value), notes, citations, sources and media as the
// first import, each union with its own children, compared by natural keys. With dates converted to the
// Gregorian calendar, the texts of dates may change, never their days.

#include "Imports-Exports/Exports/GEDCOM/KLGedcomGoldenImports.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <algorithm>
#include <tuple>

namespace
{

using RoundTripCase = std::tuple<std::string, bool>;

class KLExportGedcomGoldenRoundTripTest : public KLShippedFamilyFileFixture,
                                          public ::testing::WithParamInterface<RoundTripCase>
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
    }

    // The records by natural key, each event's sort value with it; with
    // converted dates the text of a date is left out.
    static QStringList records(const std::shared_ptr<KLDatabase> &db, bool gregorian)
    {
        QStringList lines = KLGedcomImportDump::dump(db);
        for (QString &line : lines) {
            // The date of an event, and of a person's main birth or death.
            const bool main = line.startsWith(QLatin1String("MAIN "));
            if (gregorian && (main || line.startsWith(QLatin1String("EVEN ")))) {
                const int date = main ? 3 : 2;
                line = line.section(QLatin1Char('|'), 0, date - 1) + QStringLiteral("|<date>|")
                    + line.section(QLatin1Char('|'), date + 1);
            }
            // Known loss: the web address of a source's repository has no
            // line in GEDCOM 5.5.
            if (line.startsWith(QLatin1String("SOUR "))) {
                QStringList fields = line.split(QLatin1Char('|'));
                if (fields.size() == 10)
                    fields[8] = QStringLiteral("<url>");
                line = fields.join(QLatin1Char('|'));
            }
        }
        const QStringList sorts = KLGedcomImportDump::rows(db,
            QStringLiteral("SELECT EventType, %1, printf('%.6f', DateTri) FROM Evenements")
                .arg(gregorian ? QStringLiteral("''") : QStringLiteral("DateGed")),
            3);
        for (const QString &sort : sorts)
            lines << QStringLiteral("SORT ") + sort;
        // Each union with its own children: two unions of the same partners
        // keep theirs apart.
        const QString name = QStringLiteral(
            "ifnull((SELECT n.Nom || ', ' || p.Prenoms FROM Individus p LEFT JOIN Noms n ON n.CodeID = "
            "p.CodeNom WHERE p.CodeID = %1), '-')");
        const QStringList children = KLGedcomImportDump::rows(db,
            QStringLiteral("SELECT %1, %2, ifnull((SELECT group_concat(c, ' + ') FROM (SELECT %3 AS c FROM "
                           "Individus k WHERE k.CodeUnionParents = u.CodeID ORDER BY c)), '') FROM Unions u")
                .arg(name.arg(QStringLiteral("u.Epoux")), name.arg(QStringLiteral("u.Epouse")),
                    name.arg(QStringLiteral("k.CodeID"))),
            3);
        for (const QString &family : children)
            lines << QStringLiteral("CHIL ") + family;
        std::sort(lines.begin(), lines.end());
        return lines;
    }
};

// The lines of one list missing from the other, counted as a multiset.
QStringList missing(const QStringList &from, QStringList in)
{
    QStringList out;
    for (const QString &line : from) {
        if (const qsizetype at = in.indexOf(line); at >= 0)
            in.removeAt(at);
        else
            out << line;
    }
    return out;
}

TEST_P(KLExportGedcomGoldenRoundTripTest, TheImportOfTheExportHoldsTheSameRecords)
{
    const auto &[file, gregorian] = GetParam();
    KLUserDefaults::standardUserDefaults().setBool(gregorian, QStringLiteral("ExpGedDatesGregorien"));
    const QString path = KLGedcomGoldenImports::folder() + QString::fromStdString(file);
    if (!KLGedcomGoldenImports::importInto(familyDocument(), path))
        GTEST_SKIP() << file << " is refused by the import";
    const QStringList first = records(familyConnection(), gregorian);

    const QString exported = root.filePath(QStringLiteral("export.ged"));
    const auto written = KLGedcomGoldenImports::exportTo(familyDocument(), exported);
    ASSERT_TRUE(written.ok()) << qPrintable(written.error().detail);
    MyDocument second;
    ASSERT_TRUE(second.createFamilyFile(url(root.filePath(QStringLiteral("Second.kmw")))));
    ASSERT_TRUE(KLGedcomGoldenImports::importInto(second, exported).has_value());
    const QStringList again = records(second.connection(), gregorian);
    second.close();

    EXPECT_EQ(missing(first, again), QStringList())
        << "lost on the way:\n"
        << qPrintable(missing(first, again).join(QLatin1Char('\n'))) << "\nadded on the way:\n"
        << qPrintable(missing(again, first).join(QLatin1Char('\n')));
    EXPECT_EQ(missing(again, first), QStringList());
}

INSTANTIATE_TEST_SUITE_P(GoldenFiles, KLExportGedcomGoldenRoundTripTest,
    ::testing::Combine(::testing::ValuesIn(KLGedcomGoldenImports::files()), ::testing::Bool()),
    [](const ::testing::TestParamInfo<RoundTripCase> &info) {
        return KLGedcomGoldenImports::testName(std::get<0>(info.param))
            + (std::get<1>(info.param) ? "_gregorian" : "_as_stored");
    });

} // namespace
