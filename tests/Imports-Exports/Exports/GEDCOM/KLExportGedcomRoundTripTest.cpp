// Round trips through the GEDCOM import: the family exported with
// everything on and imported into an empty family file gives the same
// records by natural keys, but for the known losses; exporting the import
// gives the first export again, pointers renumbered.

#include "Database/Requetes/KLRequeteMaintenance.h"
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

// The value of the user-defined field, as the import keeps it when no field
// of the family file is bound to its tag: an other event titled after the
// attribute, the value in its note.
const QStringList kUserFieldAsEvent { QStringLiteral("EVEN MORVAN, Pierre Lucien|15|||||Religion|||0|0"),
    QStringLiteral("NOTE 3|event 15 of MORVAN, Pierre Lucien|Catholique|0") };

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

    // The first line where two texts differ.
    static void expectSameLines(QString again, QString first)
    {
        const QStringList a = again.split(QStringLiteral("\r\n"));
        const QStringList b = first.split(QStringLiteral("\r\n"));
        for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
            const QString x = a.value(i, QStringLiteral("<end>"));
            const QString y = b.value(i, QStringLiteral("<end>"));
            if (x != y) {
                ADD_FAILURE() << "line " << i + 1 << ": " << qPrintable(x) << " instead of " << qPrintable(y);
                return;
            }
        }
    }

    static void expectSame(const QStringList &imported, const QStringList &original)
    {
        QStringList lost;
        QStringList added;
        for (const QString &line : original)
            if (!imported.contains(line))
                lost << line;
        for (const QString &line : imported)
            if (!original.contains(line))
                added << line;
        EXPECT_TRUE(lost.isEmpty()) << qPrintable(lost.join(QLatin1Char('\n')));
        EXPECT_TRUE(added.isEmpty()) << qPrintable(added.join(QLatin1Char('\n')));
    }

    // What the format does not carry back, or the import reads otherwise.
    static QStringList withoutKnownLosses(QStringList dump)
    {
        for (QString &line : dump) {
            // Commas inside a place field become spaces; a union with one
            // partner has no status.
            line.replace(QStringLiteral("Bretagne, Ouest"), QStringLiteral("Bretagne  Ouest"));
            if (line.startsWith(QLatin1String("INDI ")))
                line = line.section(QLatin1Char('|'), 0, 18);
            // French Republican years go out as numbers and come back so.
            line.replace(QStringLiteral("VEND an II"), QStringLiteral("VEND 2"));
            if (line.startsWith(QLatin1String("FAM ")) && line.contains(QLatin1String("|-|")))
                line = line.section(QLatin1Char('|'), 0, 1) + QStringLiteral("|<status>|")
                    + line.section(QLatin1Char('|'), 3);
            // A source with a short title only goes out with it as its TITL,
            // and comes back with it as its full title too.
            if (line.startsWith(QLatin1String("SOUR ")) && line.section(QLatin1Char('|'), 1, 1).isEmpty())
                line = line.section(QLatin1Char('|'), 0, 0) + QLatin1Char('|')
                    + line.section(QLatin1Char('|'), 0, 0).mid(5) + QLatin1Char('|')
                    + line.section(QLatin1Char('|'), 2);
        }
        // The definitions of user-defined fields do not go out, so their
        // values come back as events of their own.
        for (const QString &line : kUserFieldAsEvent)
            dump.removeOne(line);
        return dump;
    }

    void roundTrip(int caracteres)
    {
        KLExportKinloomPrefs p = klAllOn();
        p.donneesPrivees = true;
        // Every person with a filiation the format writes.
        seed(QStringLiteral("UPDATE Individus SET Filiation = 0 WHERE Filiation = 9;"));
        // The counters of the family as the import computes them.
        ASSERT_TRUE(KLRequeteMaintenance(&familyDocument()).nettoyageChampsCalcules(nullptr).ok());
        // Dates as they are stored, French Republican ones included.
        KLUserDefaults::standardUserDefaults().setBool(false, QStringLiteral("ExpGedDatesGregorien"));
        ASSERT_TRUE(run(p, 0, 1, caracteres).ok());
        MyDocument second;
        const QStringList imported = importInto(
            second, QStringLiteral("Second%1").arg(caracteres), outDir + QStringLiteral("/family.ged"));
        expectSame(
            withoutKnownLosses(imported), withoutKnownLosses(KLGedcomImportDump::dump(familyConnection())));
        for (const QString &line : kUserFieldAsEvent)
            EXPECT_TRUE(imported.contains(line)) << qPrintable(line);

        // export(import(export(A))) = export(A), but for the header's date.
        KLExportGedcom again(&second);
        again.setGedcomFilePath(outDir + QStringLiteral("/again.ged"));
        again.setOptions(p);
        again.setScope(0, 0);
        again.setCaracteres(caracteres);
        ASSERT_TRUE(again.exportGedcom().ok());
        const QString charset = caracteres == 2 ? QStringLiteral("UTF-8") : QStringLiteral("Latin1");
        // The user-defined field comes back as an event (see above), which
        // goes out under the same line among the events.
        const QString userField = QStringLiteral("1 RELI Catholique\r\n");
        EXPECT_EQ(text(QStringLiteral("again.ged"), qPrintable(charset)).count(userField), 1);
        expectSameLines(renumbered(text(QStringLiteral("again.ged"), qPrintable(charset))).remove(userField),
            renumbered(text(QStringLiteral("family.ged"), qPrintable(charset))).remove(userField));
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
