// Round trips through the GEDCOM import: the family exported with
// everything on and imported into an empty family file gives the same
// records by natural keys, but for the known losses; exporting the import
// gives the first export again, pointers renumbered.

#include "Imports-Exports/Exports/GEDCOM/KLExportGedcomTestSupport.h"
#include "Imports-Exports/Imports/GEDCOM/KLGedcomImportDump.h"
#include "Imports-Exports/Imports/GEDCOM/KLImportGedcom.h"

#include <QHash>

namespace
{

// Pointers renumbered by first appearance, kind by kind.
QString renumbered(const QString &text)
{
    QHash<QString, QString> names;
    QHash<QChar, int> counts;
    QString out;
    static const QRegularExpression pointer(QStringLiteral("@([A-Z])(\\d+)@"));
    qsizetype last = 0;
    for (auto it = pointer.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        out += QStringView(text).mid(last, m.capturedStart() - last);
        QString &name = names[m.captured(0)];
        if (name.isEmpty()) {
            const QChar kind = m.captured(1).at(0);
            name = QStringLiteral("@%1%2@").arg(kind).arg(++counts[kind]);
        }
        out += name;
        last = m.capturedEnd();
    }
    out += QStringView(text).mid(last);
    return out;
}

class KLExportGedcomRoundTripTest : public KLExportGedcomFixture
{
protected:
    // Imports the file into a new family file; its dump.
    QStringList importInto(MyDocument &document, const QString &name, const QString &file)
    {
        EXPECT_TRUE(
            document.createFamilyFile(url(root.path() + QLatin1Char('/') + name + QStringLiteral(".kmw"))));
        KLImportGedcom importer(file, &document);
        const auto prepared = importer.prepareImport();
        EXPECT_TRUE(prepared.ok()) << qPrintable(prepared.error().detail);
        const auto imported = importer.import();
        EXPECT_TRUE(imported.ok()) << qPrintable(imported.error().detail);
        return KLGedcomImportDump::dump(document.connection());
    }

    // What the format does not carry back, or the import reads otherwise.
    static QStringList withoutKnownLosses(QStringList dump)
    {
        for (QString &line : dump) {
            // Certainty goes on citations, which the import does not read back.
            if (line.startsWith(QLatin1String("SOUR ")))
                line = line.section(QLatin1Char('|'), 0, 3) + QStringLiteral("|<certitude>|")
                    + line.section(QLatin1Char('|'), 5);
        }
        return dump;
    }

    void roundTrip(int caracteres)
    {
        KLExportKinloomPrefs p = klAllOn();
        p.donneesPrivees = true;
        ASSERT_TRUE(run(p, 0, 1, caracteres).ok());
        MyDocument second;
        const QStringList imported = importInto(
            second, QStringLiteral("Second%1").arg(caracteres), outDir + QStringLiteral("/family.ged"));
        EXPECT_EQ(
            withoutKnownLosses(imported), withoutKnownLosses(KLGedcomImportDump::dump(familyConnection())));

        // export(import(export(A))) = export(A), but for the header's date.
        KLExportGedcom again(&second);
        again.setGedcomFilePath(outDir + QStringLiteral("/again.ged"));
        again.setOptions(p);
        again.setScope(0, 0);
        again.setCaracteres(caracteres);
        ASSERT_TRUE(again.exportGedcom().ok());
        EXPECT_EQ(renumbered(text(QStringLiteral("again.ged"), caracteres == 2 ? "UTF-8" : "Latin1"))
                      .split(QStringLiteral("\r\n")),
            renumbered(text(QStringLiteral("family.ged"), caracteres == 2 ? "UTF-8" : "Latin1"))
                .split(QStringLiteral("\r\n")));
        second.close();
    }
};

TEST_F(KLExportGedcomRoundTripTest, Utf8KeepsEveryRecord)
{
    roundTrip(2);
}

TEST_F(KLExportGedcomRoundTripTest, EightBitSetsKeepEveryRecord)
{
    // The long note holds a character outside both sets: the files are UTF-8.
    seed(QStringLiteral("UPDATE Notes SET Note = 'Émile à Brest' WHERE CodeID = 1000;"));
    roundTrip(1);
    roundTrip(0);
}

} // namespace
