// What the list print options dialog decides: the remembered settings of
// each unit (first use, landscape, inches), the application that opens the
// result and how the written file is opened.
#include "Impresssions/Haut niveau - Docs Kinloom/KLOptionsImpressionListe.h"

#include "Impresssions/KLMiseEnPage.h"
#include "Outils/Plateforme/KLDefaultSettings.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLScriptedServices.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QRectF>
#include <QTemporaryDir>
#include <QUrl>

namespace
{

using namespace KLOptionsImpressionListe;

// Each test gets its own defaults file in a temporary directory and a scripted list of
// applications, so neither the user's settings nor the installed desktop entries affect the
// results.
class KLOptionsImpressionListeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its directory.
        ASSERT_TRUE(dir.isValid());
        defaults = std::make_unique<KLUserDefaults>(dir.filePath(QStringLiteral("defaults.ini")));
        defaults->registerDefaults(KLDefaultSettings::defaultsForLanguage(QStringLiteral("en")));
        // These two are paths only and no file is created there: the choice of an application
        // needs the extension, not the content.
        docx = dir.filePath(QStringLiteral("vtlTestFiche.docx"));
        csv = dir.filePath(QStringLiteral("vtlTestFiche.csv"));
    }
    // Creates an empty file and returns its path, for the cases where the file has to exist. The
    // check is an EXPECT because a fatal assertion cannot be used in a function that returns a
    // value.
    QString file(const QString &name)
    {
        const QString path = dir.filePath(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        return path;
    }

    // Declared before the defaults, so it is destroyed after them and the directory outlives the
    // object that uses a file in it.
    QTemporaryDir dir;
    std::unique_ptr<KLUserDefaults> defaults;
    KLScriptedOpenWithApplications applications;
    QString docx;
    QString csv;
};

TEST_F(KLOptionsImpressionListeTest, FirstUseInCentimetresIsA4PortraitWithItsMarginsAndEveryBox)
{
    // The flag selects centimetres; false selects inches and the other set of keys.
    const Reglages r = Reglages::load(*defaults, true);
    EXPECT_EQ(r.orientation, 0);
    // The paper is kept in whole points, A4's 595.28 × 841.89 being rounded to 595 × 842.
    EXPECT_EQ(r.paperWidth, 595);
    EXPECT_EQ(r.paperHeight, 842);
    for (const double marge : { r.margeTop, r.margeBottom, r.margeLeft, r.margeRight })
        EXPECT_DOUBLE_EQ(marge, 1.5);
    EXPECT_EQ(r.fontName, QStringLiteral("Arial Narrow"));
    EXPECT_EQ(r.fontSize, 10);
    EXPECT_TRUE(r.chkTitre && r.chkDate && r.chkNumPage);
    const QPageLayout layout = r.pageLayout();
    // The rounded points must still be recognised as the named size and not come back as a custom
    // one.
    EXPECT_EQ(layout.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(layout.orientation(), QPageLayout::Portrait);

    // Inch users have keys of their own: Letter and 0.6 in.
    const Reglages inch = Reglages::load(*defaults, false);
    EXPECT_EQ(inch.paperWidth, 612);
    EXPECT_EQ(inch.paperHeight, 792);
    // 0.6 has no exact binary form, and 0.6f widened to double differs from the double 0.6.
    // Narrowing the margin first makes the comparison hold whichever precision it went through;
    // 1.5 above is exact and needs no such step.
    EXPECT_DOUBLE_EQ(double(float(inch.margeLeft)), double(0.6f));
    EXPECT_EQ(inch.pageLayout().pageSize().id(), QPageSize::Letter);
}

TEST_F(KLOptionsImpressionListeTest, ALandscapePaperIsStoredInPortraitTermsAndComesBackLandscape)
{
    Reglages r = Reglages::load(*defaults, true);
    // The first two arguments are the portrait width and height, and the final 1 asks for
    // landscape: this is A5 turned on its side.
    r.setPageLayout(KLMiseEnPage::layoutForPoints(420, 595, 1));
    r.margeTop = 2.25;
    r.fontName = QStringLiteral("No Such Font Here");
    r.store(*defaults);
    // The orientation key has no unit suffix, unlike the paper and margin keys.
    EXPECT_EQ(defaults->integerForKey(QStringLiteral("docListe_orientation")), 1);
    EXPECT_EQ(defaults->integerForKey(QStringLiteral("docListe_paperWidth_Cm")), 420);
    EXPECT_EQ(defaults->integerForKey(QStringLiteral("docListe_paperHeight_Cm")), 595);
    // The inch keys are another user's.
    EXPECT_FALSE(defaults->hasStoredValueForKey(QStringLiteral("docListe_paperWidth_Inch")));
    EXPECT_FALSE(defaults->hasStoredValueForKey(QStringLiteral("docListe_margeTop_Inch")));

    const Reglages back = Reglages::load(*defaults, true);
    const QPageLayout layout = back.pageLayout();
    EXPECT_EQ(layout.pageSize().id(), QPageSize::A5);
    EXPECT_EQ(layout.orientation(), QPageLayout::Landscape);
    // Once the orientation is applied, the stored height of 595 is the width across the page. The
    // tolerance of one point absorbs the rounding to whole points.
    EXPECT_NEAR(layout.fullRectPoints().width(), 595, 1);
    EXPECT_DOUBLE_EQ(back.margeTop, 2.25);
    // A font missing here is written back as it was named.
    EXPECT_EQ(back.fontName, QStringLiteral("No Such Font Here"));
}

TEST_F(KLOptionsImpressionListeTest, TheApplicationIsTheRememberedOneWhileListedElseTheDesktopsDefault)
{
    const QString calc = QStringLiteral("/apps/calc.desktop");
    const QString writer = QStringLiteral("/apps/writer.desktop");
    // The print flag picks the kind: true is a docx for a word processor, false a csv for a
    // spreadsheet. The two kinds fall back on different words, "finder" and "txt", when nothing is
    // offered.
    struct Case {
        const char *name;
        bool print;
        QString remembered;
        QStringList offered;
        QString expected;
    };
    // In the first case the remembered calc stays although writer comes first in the list. In the
    // second, "txt" is not among the offered entries, so calc replaces it.
    const QList<Case> cases = {
        { "a listed choice stays", false, calc, { writer, calc }, calc },
        { "plain text gives way to a spreadsheet", false, QStringLiteral("txt"), { calc }, calc },
        { "an entry gone gives the default", true, QStringLiteral("/apps/gone.desktop"), { writer }, writer },
        { "the file browser gives way to a word processor", true, QStringLiteral("finder"), { writer },
            writer },
        { "no spreadsheet: plain text", false, calc, {}, QStringLiteral("txt") },
        { "no word processor: the file browser", true, QString(), {}, QStringLiteral("finder") },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The assignment replaces the whole table, so nothing offered in the previous case
        // remains.
        applications.byExtension
            = { { c.print ? QStringLiteral("docx") : QStringLiteral("csv"), c.offered } };
        defaults->setString(c.remembered, cleAppli(c.print));
        EXPECT_EQ(applicationRetenue(c.print, c.print ? docx : csv, *defaults, applications), c.expected);
        // The call also writes its answer back. With calc remembered and nothing offered, "txt" is
        // returned and stored, so calc is no longer remembered afterwards.
        EXPECT_EQ(defaults->stringForKey(cleAppli(c.print)), c.expected);
    }
}

TEST_F(KLOptionsImpressionListeTest, TheWrittenFileOpensWithTheApplicationOfItsKind)
{
    const QString writer = QStringLiteral("/apps/writer.desktop");
    const QString calc = QStringLiteral("/apps/calc.desktop");
    // A writer is listed for txt as well, so the plain text case below opens by default even
    // though an application is available.
    applications.byExtension = { { QStringLiteral("docx"), { writer } }, { QStringLiteral("csv"), { calc } },
        { QStringLiteral("txt"), { writer } } };
    using Sorte = Ouverture::Sorte;
    struct Case {
        const char *name;
        QString fichier;
        QString prefDocx;
        QString prefCsv;
        Sorte sorte;
        QString application;
    };
    // These files are really created, because a path with no file behind it must give Rien, as
    // Gone.docx shows.
    const QString liste = file(QStringLiteral("Liste.docx"));
    const QString table = file(QStringLiteral("Liste.csv"));
    const QString texte = file(QStringLiteral("Liste.txt"));
    // A remembered application that is no longer listed gives ParDefaut here, whereas
    // applicationRetenue replaces it with a listed one. The application stays empty for each
    // outcome other than Application.
    const QList<Case> cases = {
        { "a docx, with its word processor", liste, writer, calc, Sorte::Application, writer },
        { "a docx, shown in the file browser", liste, QStringLiteral("finder"), calc, Sorte::Montrer, {} },
        { "a docx whose application left the desktop", liste, QStringLiteral("/apps/gone.desktop"), calc,
            Sorte::ParDefaut, {} },
        { "a CSV file, with its spreadsheet", table, writer, calc, Sorte::Application, calc },
        { "plain text, by the default application", texte, writer, calc, Sorte::ParDefaut, {} },
        { "no file after a cancel", dir.filePath(QStringLiteral("Gone.docx")), writer, calc, Sorte::Rien,
            {} },
        { "no file at all", QString(), writer, calc, Sorte::Rien, {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Both preferences are set in each case, so a wrong choice of key for the file's extension
        // would show up as the other application.
        defaults->setString(c.prefDocx, cleAppli(true));
        defaults->setString(c.prefCsv, cleAppli(false));
        const Ouverture o = ouverturePour(
            c.fichier.isEmpty() ? QUrl() : QUrl::fromLocalFile(c.fichier), *defaults, applications);
        EXPECT_EQ(o.sorte, c.sorte);
        EXPECT_EQ(o.application, c.application);
    }
}

} // namespace
