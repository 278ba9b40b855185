/*
 * Feeds a small hand-made content to the writer, reads the written files back through
 * KLRefDbTestDb and compares them with the exact rows expected. The same content also serves to
 * check how professions are numbered, that the order of the input does not change the bytes of the
 * files, and that a failed write is reported. Its entries are deliberately out of order and full
 * of accents and apostrophes, since sorting, search keys and quoting are what the tests look at.
 */
#include "KLRefDbWriter.h"
#include "KLRefDbProfessions.h"
#include "KLRefDbTestDb.h"

#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace
{

KLRefDbContent smallContent()
{
    KLRefDbContent content;
    // The names are not in alphabetical order and the sexes are in lower case; the writer has to
    // sort the first and store the second as capitals.
    content.prenoms = { { QStringLiteral("Zoé"), 'f' }, { QStringLiteral("N'Golo"), 'm' },
        { QStringLiteral("Alix"), '?' } };
    // "tisserande" has no English name, and "Weaver" differs from "weaver" only in case. Both
    // French names still get a number of their own, 3 and 4, but no English row.
    content.professions
        = KLRefDbProfessions::fromTable({ { QStringLiteral("tisserand"), QStringLiteral("weaver") },
            { QStringLiteral("tisserande"), QString() },
            { QStringLiteral("maître d'école"), QStringLiteral("village schoolmaster") },
            { QStringLiteral("tisseur"), QStringLiteral("Weaver") } });
    content.searchTowns = { { QStringLiteral("Alès"), QStringLiteral("30100"), QStringLiteral("Gard"),
        QStringLiteral("Occitanie"), QStringLiteral("France") } };
    content.searchDepartements = { { QStringLiteral("Côte-d'Or"), QStringLiteral("France") },
        { QStringLiteral("Vaud"), QStringLiteral("Suisse") } };
    content.searchRegions = { QStringLiteral("Île-de-France") };
    content.pays = { { 0, QStringLiteral("FR"), QStringLiteral("France"), QStringLiteral("FRANCE"), 46, 2 } };
    // The region leaves its third code empty, while the department below fills it with 30, the
    // code that both towns refer to.
    content.lieuxAdmin1 = { { QStringLiteral("FR"), QStringLiteral("76"), QString(),
        QStringLiteral("Occitanie"), QStringLiteral("OCCITANIE"), 43.6, 2.4 } };
    content.lieuxAdmin2 = { { QStringLiteral("FR"), QStringLiteral("76"), QStringLiteral("30"),
        QStringLiteral("Gard"), QStringLiteral("GARD"), 44, 4.2 } };
    // Nîmes comes before Alès here, so numbering by search name has to swap them.
    content.communes
        = { { QStringLiteral("Nîmes"), QStringLiteral("NIMES"), QStringLiteral("30000"), QStringLiteral("FR"),
                QStringLiteral("76"), QStringLiteral("30"), 43.83, 4.36, QStringLiteral("FR:30189") },
              { QStringLiteral("Alès"), QStringLiteral("ALES"), QStringLiteral("30100"), QStringLiteral("FR"),
                  QStringLiteral("76"), QStringLiteral("30"), 44.12, 4.08, QStringLiteral("FR:30007") } };
    content.listePays = { { QStringLiteral("FR"), QStringLiteral("France"), QStringLiteral("France") } };
    content.exceptions = { { QStringLiteral("St"), QStringLiteral("Saint") } };
    return content;
}

TEST(KLRefDbProfessions, ShareOneIdentifierBetweenTheTwoLanguagesOfAProfession)
{
    const QList<KLRefDbProfession> rows = smallContent().professions;
    QStringList shown;
    // The number is filled in first and the two texts together after it, so a percent sign in a
    // text would not be taken for a place marker.
    for (const KLRefDbProfession &row : rows)
        shown.append(QStringLiteral("%1 %2 %3").arg(row.ind).arg(row.locale, row.profession));
    // Numbered in the order of the French search keys; an English name that is
    // already listed, and an empty one, are left out.
    EXPECT_EQ(shown,
        (QStringList { QStringLiteral("1 fr maître d'école"), QStringLiteral("1 en village schoolmaster"),
            QStringLiteral("2 fr tisserand"), QStringLiteral("2 en weaver"),
            QStringLiteral("3 fr tisserande"), QStringLiteral("4 fr tisseur") }));
}

TEST(KLRefDbWriter, StoresTheFormsTheProgramReads)
{
    QTemporaryDir dir;
    QString error;
    const KLRefDbContent content = smallContent();
    ASSERT_TRUE(KLRefDbWriter::writeDataKinloom(dir.filePath(QStringLiteral("a.sqlite")), content, &error))
        << error.toStdString();
    ASSERT_TRUE(KLRefDbWriter::writeDataLieux(dir.filePath(QStringLiteral("b.sqlite")), content, &error))
        << error.toStdString();
    // Once the write has succeeded, no file with the .part suffix may remain beside the finished
    // one.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("a.sqlite.part"))));

    const KLRefDbTestDb names = KLRefDbTestDb::open(dir.filePath(QStringLiteral("a.sqlite")));
    // The stored first name has its apostrophe doubled, "N''Golo", while its search key keeps a
    // single one, "N'GOLO". The expected strings show the stored text itself and not SQL quoting.
    // The ids follow the sorted names: Alix 1, Golo's row 2, Zoé 3.
    EXPECT_EQ(names.rows(QStringLiteral("SELECT * FROM Prenoms ORDER BY ind")),
        (QList<QVariantList> { { 1, QStringLiteral("Alix"), QStringLiteral("?"), QStringLiteral("ALIX") },
            { 2, QStringLiteral("N''Golo"), QStringLiteral("M"), QStringLiteral("N'GOLO") },
            { 3, QStringLiteral("Zoé"), QStringLiteral("F"), QStringLiteral("ZOE") } }));
    // For professions the apostrophe is doubled in the search key as well, unlike in the key of a
    // first name.
    EXPECT_EQ(names.rows(QStringLiteral(
                  "SELECT profession, Recherche FROM Professions WHERE ind = 1 AND locale = 'fr'")),
        (QList<QVariantList> { { QStringLiteral("maître d''école"), QStringLiteral("MAITRE D''ECOLE") } }));
    EXPECT_EQ(names.rows(QStringLiteral("SELECT * FROM Communes")),
        (QList<QVariantList> { { 1, QStringLiteral("Alès"), QStringLiteral("30100"), QStringLiteral("Gard"),
            QStringLiteral("Occitanie"), QStringLiteral("France"), QStringLiteral("ALES"), 1,
            QStringLiteral("ALES") } }));
    // Departments keep a single apostrophe in both forms, and their search forms are in lower case
    // with the accents kept.
    EXPECT_EQ(names.rows(QStringLiteral("SELECT * FROM Departement")),
        (QList<QVariantList> { { QStringLiteral("Côte-d'Or"), QStringLiteral("côte-d'or"),
                                   QStringLiteral("France"), QStringLiteral("france") },
            { QStringLiteral("Vaud"), QStringLiteral("vaud"), QStringLiteral("Suisse"),
                QStringLiteral("suisse") } }));
    EXPECT_EQ(names.rows(QStringLiteral("SELECT * FROM Region")),
        (QList<QVariantList> { { QStringLiteral("Île-de-France"), QStringLiteral("île-de-france") } }));

    const KLRefDbTestDb places = KLRefDbTestDb::open(dir.filePath(QStringLiteral("b.sqlite")));
    // ALES sorts before NIMES, so Alès gets id 1 although it was given second.
    EXPECT_EQ(places.rows(QStringLiteral("SELECT id, nom FROM communes ORDER BY id")),
        (QList<QVariantList> { { 1, QStringLiteral("Alès") }, { 2, QStringLiteral("Nîmes") } }))
        << "towns numbered in the order of their search names";
    // LIKE ignores ASCII case, so the small 'al%' has to find the key ALES.
    EXPECT_EQ(places.value(QStringLiteral("SELECT count(*) FROM communes WHERE nomUCD LIKE 'al%'")), 1);
    EXPECT_EQ(places.rows(QStringLiteral("SELECT * FROM exceptions")),
        (QList<QVariantList> { { QStringLiteral("St"), QStringLiteral("Saint") } }));
}

TEST(KLRefDbWriter, WritesTheSameFileForTheSameRowsInAnyOrder)
{
    QTemporaryDir dir;
    QString error;
    KLRefDbContent content = smallContent();
    ASSERT_TRUE(KLRefDbWriter::writeDataLieux(dir.filePath(QStringLiteral("1.sqlite")), content, &error))
        << error.toStdString();
    ASSERT_TRUE(KLRefDbWriter::writeDataKinloom(dir.filePath(QStringLiteral("3.sqlite")), content, &error))
        << error.toStdString();
    // Reversing after the first two files are written gives the writer the same rows in another
    // order. The lists reversed are those with more than one entry whose order the writer has to
    // settle itself.
    std::reverse(content.communes.begin(), content.communes.end());
    std::reverse(content.prenoms.begin(), content.prenoms.end());
    std::reverse(content.searchDepartements.begin(), content.searchDepartements.end());
    ASSERT_TRUE(KLRefDbWriter::writeDataLieux(dir.filePath(QStringLiteral("2.sqlite")), content, &error))
        << error.toStdString();
    ASSERT_TRUE(KLRefDbWriter::writeDataKinloom(dir.filePath(QStringLiteral("4.sqlite")), content, &error))
        << error.toStdString();
    // A file that cannot be read gives an empty array, which is why the first file is checked to
    // be non-empty before the comparisons.
    const auto bytes = [&](const char *name) {
        QFile file(dir.filePath(QLatin1String(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    EXPECT_FALSE(bytes("1.sqlite").isEmpty());
    // Comparing bytes is stricter than comparing rows: it also covers the ids given to the rows
    // and the layout of the file.
    EXPECT_EQ(bytes("1.sqlite"), bytes("2.sqlite"));
    EXPECT_EQ(bytes("3.sqlite"), bytes("4.sqlite"));
}

TEST(KLRefDbWriter, LeavesNoFileWhenTheTargetCannotBeWritten)
{
    QString error;
    // The parent folder does not exist, so the writer can create neither the database nor a
    // partial file there. It has to return false and fill in the error text.
    EXPECT_FALSE(KLRefDbWriter::writeDataKinloom(
        QStringLiteral("/nonexistent/folder/a.sqlite"), smallContent(), &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
