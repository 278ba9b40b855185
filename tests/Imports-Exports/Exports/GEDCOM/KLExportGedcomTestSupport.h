/*
 * Builds a seeded family file with a fixed current day, exports it to GEDCOM with the preferences
 * a test chooses, and hands the result back as text, lines or single records. SetUp() creates the
 * document and outDir, run() writes a file there, and text(), lines() and record() read it back by
 * name, so run() comes first with the same name. Header values that change from one run to the
 * next are masked on reading, which lets whole exports be compared.
 */
#pragma once

#include "Dates/KLDate.h"
#include "Imports-Exports/Exports/GEDCOM/KLExportGedcom.h"
#include "Imports-Exports/Exports/GEDCOM/KLExportGedcomFamily.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLFamilyFileFixture.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

// Everything on, as the settings have it by default, private data off.
inline KLExportKinloomPrefs klAllOn()
{
    KLExportKinloomPrefs p;
    p.nbGenAsc = 99;
    p.nbGenDesc = 99;
    p.nbGenCollateraux = 2;
    p.exporteTemoins = p.exporteIndisLies = true;
    p.exporteIndisSecondaires = p.exporteIndisMarques = p.exporteIndisConfidentiels = true;
    p.exporteIndisMoinsXxxAns = true;
    p.exportAgeMaxiAns = 75;
    p.exporteNotes = p.exporteSources = p.exporteMinorEvents = p.exporteMedias = p.exporteAdresses = true;
    p.miseEnFormeNotes = 1;
    return p;
}

// The lines of the record that holds the NAME line ("1 NAME " and the
// name), from its level-0 line to the next one; empty when no record has it.
inline QStringList klGedcomRecordWithName(const QStringList &lines, const QString &name)
{
    QStringList record;
    bool wanted = false;
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("0 "))) {
            // The next level-0 line ends the search before the clear below, which would otherwise
            // throw away the record just found.
            if (wanted)
                break;
            record.clear();
        }
        wanted = wanted || line == QStringLiteral("1 NAME ") + name;
        record << line;
    }
    // Without a match, record still holds the last record of the file, so wanted decides.
    return wanted ? record : QStringList();
}

// The export fixture: the family of KLExportGedcomFamily in a real family
// file, today fixed to 15 June 2024.
class KLExportGedcomFixture : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        KLDate::setAujourdhui(QDate(2024, 6, 15));
        ASSERT_TRUE(createFamilyDocument());
        seed(KLExportGedcomFamily::sql());
        // Sort values from the date engine, as the program stores them.
        auto db = familyConnection();
        auto rs
            = db->executeQuery(QStringLiteral("SELECT CodeID, DateGed FROM Evenements WHERE DateGed != ''"));
        QList<std::pair<qint64, double>> values;
        while (rs && rs->next())
            values << std::pair { rs->longLongIntForColumnIndex(0),
                KLDate::sdnFromGedcom(rs->stringForColumnIndex(1), QString()) };
        // The query is let go before the updates write to the table it was reading.
        rs.reset();
        for (const auto &[id, tri] : values)
            ASSERT_TRUE(db->executeUpdate(
                QStringLiteral("UPDATE Evenements SET DateTri = ? WHERE CodeID = ?"), { tri, id }));
        // Runs after the loop because it copies the DateTri values set there; a person with no
        // usable event of type 4 gets 1e11 instead of NULL.
        ASSERT_TRUE(db->executeUpdate(QStringLiteral(
            "UPDATE Individus SET MainEventNaissanceTri = ifnull((SELECT e.DateTri FROM Evenements e WHERE "
            "e.CodeProprietaire = Individus.CodeID AND e.EventType = 4 AND e.DateTri != 0), 1e11)")));
        outDir = root.path() + QStringLiteral("/out");
        ASSERT_TRUE(QDir().mkpath(outDir));
    }
    void TearDown() override
    {
        // The day was set through a static call, not on the fixture, so it has to be undone here.
        KLDate::setAujourdhui(QDate());
        KLShippedFamilyFileFixture::TearDown();
    }

    // A new writer for each call keeps options from carrying over. The parameter root hides the
    // fixture's root, so the path is built from outDir.
    KLResult<KLExportGedcomReport> run(const KLExportKinloomPrefs &prefs, int scope = 0, qint64 root = 1,
        int caracteres = 2, const QString &name = QStringLiteral("family.ged"))
    {
        KLExportGedcom writer(&familyDocument());
        writer.setGedcomFilePath(outDir + QLatin1Char('/') + name);
        writer.setOptions(prefs);
        writer.setScope(scope, root);
        writer.setCaracteres(caracteres);
        return writer.exportGedcom();
    }

    // The file's text with the header's date and version masked.
    QString text(const QString &name = QStringLiteral("family.ged"), const char *codec = "UTF-8")
    {
        QByteArray bytes = readFile(outDir + QLatin1Char('/') + name);
        // Any codec name other than "UTF-8" reads the bytes as Latin-1, one character per byte.
        QString t = QString::fromLatin1(codec) == QLatin1String("UTF-8") ? QString::fromUtf8(bytes)
                                                                         : QString::fromLatin1(bytes);
        // Only level-1 dates match: "1 DATE 15 JUN 2024" is masked, a "2 DATE" line stays.
        t.replace(QRegularExpression(QStringLiteral("\r\n1 DATE [^\r]*\r\n")),
            QStringLiteral("\r\n1 DATE <today>\r\n"));
        t.replace(QRegularExpression(QStringLiteral("^(0 HEAD\r\n1 SOUR KINLOOM\r\n2 VERS )[^\r]*")),
            QStringLiteral("\\1<version>"));
        return t;
    }

    QStringList lines(const QString &name = QStringLiteral("family.ged"))
    {
        QStringList l = text(name).split(QStringLiteral("\r\n"));
        // "a\r\nb\r\n" splits into a, b and an empty string; only that last one goes, so further
        // blank lines still show.
        if (!l.isEmpty() && l.last().isEmpty())
            l.removeLast();
        return l;
    }

    // The lines of one record ("0 @I3@ INDI" and what follows it).
    QStringList record(const QString &head, const QString &name = QStringLiteral("family.ged"))
    {
        QStringList out;
        bool in = false;
        for (const QString &l : lines(name)) {
            // Decided anew at each level-0 line, by the whole line: "0 @I3@ INDI" does not pick up
            // "0 @I31@ INDI".
            if (l.startsWith(QLatin1String("0 ")))
                in = l == head;
            if (in)
                out << l;
        }
        return out;
    }

    QString outDir;
};
