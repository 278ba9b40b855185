/*
 * Exercises the decisions taken around a GEDCOM export through plain function calls: which
 * generation fields apply to a scope, what holds the export back, the proposed file name, the
 * stored filter, the privacy summary, the target path and the progress bar. Most tests are tables
 * of inputs and expected results, and stream the input so that a failing row can be told apart.
 * Expected wording comes from the localized strings, looked up by key, so it isn't tied to one
 * language. Only the filter and target tests touch the disk, each in its own temporary folder.
 */
#include "Imports-Exports/Exports/GEDCOM/KLExportGedcomChoix.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace KLExportGedcomChoix;

namespace
{
QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}
}

TEST(KLExportGedcomChoix, ScopeEnablesTheGenerationControls)
{
    struct Case {
        int scope;
        bool asc, desc, collateraux;
    };
    // The collaterals flag follows the ancestors flag: on for scopes 1 and 3, off for 0 and 2.
    for (const Case &c : { Case { 0, false, false, false }, Case { 1, true, false, true },
             Case { 2, false, true, false }, Case { 3, true, true, true } }) {
        const Generations g = generationsActives(c.scope);
        EXPECT_EQ(g.asc, c.asc) << c.scope;
        EXPECT_EQ(g.desc, c.desc) << c.scope;
        EXPECT_EQ(g.collateraux, c.collateraux) << c.scope;
    }
}

// Only an enabled field holds Export back, and it says which one.
TEST(KLExportGedcomChoix, GenerationCheckLooksAtEnabledFieldsOnly)
{
    const QString asc = text("KLLOC_EXPORT_GEDCOM_ATTENTE_ASC");
    const QString desc = text("KLLOC_EXPORT_GEDCOM_ATTENTE_DESC");
    // If both keys gave the same text, the table below could not tell which field was reported, so
    // the test stops here.
    ASSERT_NE(asc, desc);
    struct Case {
        int scope;
        qint64 nbAsc, nbDesc;
        QString reason;
    };
    // A count must be at least 1 in an enabled field: with scope 3, (5, -1) reports the
    // descendants while (1, 1) passes. An empty reason means that nothing holds the export back.
    for (const Case &c : {
             Case { 0, 0, 0, {} }, // the whole file: both fields disabled
             Case { 1, 0, 5, asc },
             Case { 1, 5, 0, {} }, // descendants disabled for the ancestors
             Case { 2, 0, 5, {} },
             Case { 2, 5, 0, desc },
             Case { 3, 5, -1, desc },
             Case { 3, 1, 1, {} },
         })
        EXPECT_EQ(raisonAttente(c.scope, c.nbAsc, c.nbDesc), c.reason) << c.scope << c.nbAsc << c.nbDesc;
}

TEST(KLExportGedcomChoix, ProposedNameAppendsTheExportTextToTheBaseName)
{
    const QString suffix = text("KLLOC_EXPORT");
    EXPECT_EQ(nomPropose(QStringLiteral("Famille.kmw")), QStringLiteral("Famille") + suffix + ".ged");
    // Only the last extension is dropped, so the dot inside "v2.old" survives.
    EXPECT_EQ(
        nomPropose(QStringLiteral("Dupont v2.old.kmw")), QStringLiteral("Dupont v2.old") + suffix + ".ged");
}

TEST(KLExportGedcomChoix, FilterRoundTripsThroughItsSixKeys)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ini = dir.filePath(QStringLiteral("prefs.ini"));
    KLIndividusAExporter f;
    f.withIndiSecondaires = false;
    f.withIndiMarques = true;
    f.withIndiConfidentiels = false;
    f.withMoinsDeXAns = false;
    f.ageMoinsDeXAns = 42;
    f.parametreIndiConfidentiels = 3;
    {
        // The block destroys this store before the file is opened a second time.
        KLUserDefaults defaults(ini);
        sauveFiltre(f, defaults);
    }
    // A new store on the same file: the values come from the file.
    KLUserDefaults reopened(ini);
    const KLIndividusAExporter back = chargeFiltre(reopened);
    EXPECT_FALSE(back.withIndiSecondaires);
    EXPECT_TRUE(back.withIndiMarques);
    EXPECT_FALSE(back.withIndiConfidentiels);
    EXPECT_FALSE(back.withMoinsDeXAns);
    EXPECT_EQ(back.ageMoinsDeXAns, 42);
    EXPECT_EQ(back.parametreIndiConfidentiels, 3);
    // These two flags are not among the six values set above; loading must leave them false.
    EXPECT_FALSE(back.parametreIndiConfidentielsIsHidden);
    EXPECT_FALSE(back.parametreWithMoinsDeXAnsIsHidden);
}

TEST(KLExportGedcomChoix, PrivacySummaryNamesEachChoice)
{
    KLIndividusAExporter f;
    // The summary has a fixed order: confidential persons, age limit, private data. The second
    // argument decides the last line alone.
    QStringList lines = resumeConfidentialite(f, false);
    EXPECT_EQ(lines,
        QStringList({ text("KLLOC_EXPORT_GEDCOM_RESUME_CONFIDENTIELS_INCLUS"),
            text("KLLOC_EXPORT_GEDCOM_RESUME_AGE_INCLUS"),
            text("KLLOC_EXPORT_GEDCOM_RESUME_PRIVEES_EXCLUES") }));

    f.withIndiConfidentiels = false;
    f.parametreIndiConfidentiels = 3; // no display when they are left out
    f.withMoinsDeXAns = false;
    f.ageMoinsDeXAns = 100;
    lines = resumeConfidentialite(f, true);
    // Stops the test before the indexing below could run past the end of the list.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], text("KLLOC_EXPORT_GEDCOM_RESUME_CONFIDENTIELS_EXCLUS"));
    // The limit must replace the placeholder in the localized text: 100 appears and no "%1"
    // remains.
    EXPECT_TRUE(lines[1].contains(QStringLiteral("100"))) << lines[1].toStdString();
    EXPECT_FALSE(lines[1].contains(QStringLiteral("%1")));
    EXPECT_EQ(lines[2], text("KLLOC_EXPORT_GEDCOM_RESUME_PRIVEES_INCLUSES"));

    f.withIndiConfidentiels = true;
    // The position in this array is the value of parametreIndiConfidentiels, so the order matters.
    const char *display[] = { "KLLOC_EXPORT_GEDCOM_RESUME_CONFIDENTIELS_INCLUS",
        "KLLOC_EXPORT_GEDCOM_RESUME_CONFIDENTIELS_NOM", "KLLOC_EXPORT_GEDCOM_RESUME_CONFIDENTIELS_NOMS",
        "KLLOC_EXPORT_GEDCOM_RESUME_CONFIDENTIELS_MASQUES" };
    for (int v = 0; v < 4; ++v) {
        f.parametreIndiConfidentiels = v;
        EXPECT_EQ(resumeConfidentialite(f, false).first(), text(display[v])) << v;
    }
}

// A folder is refused and stays; a file is accepted and left untouched.
TEST(KLExportGedcomChoix, TargetFolderIsRefusedAndNothingIsDeleted)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("Famille-export.ged"));
    // The child folder makes the target non-empty, and its survival shows that the refusal removed
    // nothing.
    ASSERT_TRUE(QDir().mkpath(folder + "/inside"));
    EXPECT_FALSE(refusCible(folder).isEmpty());
    EXPECT_TRUE(QFileInfo::exists(folder + "/inside"));

    const QString file = dir.filePath(QStringLiteral("old.ged"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("0 HEAD\n");
    f.close();
    EXPECT_TRUE(refusCible(file).isEmpty());
    // "0 HEAD" and its newline make 7 bytes; the file is opened without text mode, so the newline
    // is not expanded on Windows.
    EXPECT_EQ(QFileInfo(file).size(), 7);
    // A path where nothing exists yet is accepted too.
    EXPECT_TRUE(refusCible(dir.filePath(QStringLiteral("new.ged"))).isEmpty());
}

TEST(KLExportGedcomChoix, ProgressValuesShowOnTheBar)
{
    struct Case {
        double progress;
        bool indeterminee;
        int valeur;
        bool fin;
    };
    // Fractions are cut, not rounded: 37.6 shows as 37. Among the negative values, -2 makes the
    // bar indeterminate and -5 ends the run, while -3 just shows 0.
    for (const Case &c :
        { Case { -2, true, 0, false }, Case { 0, false, 0, false }, Case { 37.6, false, 37, false },
            Case { 100, false, 100, false }, Case { -5, false, 0, true }, Case { -3, false, 0, false } }) {
        const Barre b = barre(c.progress);
        EXPECT_EQ(b.indeterminee, c.indeterminee) << c.progress;
        EXPECT_EQ(b.valeur, c.valeur) << c.progress;
        EXPECT_EQ(b.finCourse, c.fin) << c.progress;
    }
}
