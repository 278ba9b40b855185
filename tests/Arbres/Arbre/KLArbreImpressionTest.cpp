/*
 * Exercises the printing side of a chart: from paper settings to page size, from page size to a
 * grid of pages, and from the grid to the rectangle of canvas each page renders. A small fixture
 * supplies a tree without boxes, a recording host and controller, and a temporary settings store,
 * so results depend on numbers a test sets itself. Paper settings have to be loaded before page
 * sizes are read, and a grid has to be set or computed before pages can be located or printed.
 * Later tests follow changes through undo, stored settings and the sheet fitting of illustrated
 * charts, and the last one prints a real PDF and inspects it with external tools.
 */
#include "Arbres/Arbre/KLArbreImpression.h"
#include "Application/KLUndoManager.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreProtocol.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Outils/Commun/Dessin/Vectoriel/KLVectorCadre.h"
#include "Outils/Plateforme/KLDefaultSettings.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLRecordingArbreHost.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>

namespace
{

// Keeps the notifications in the order they arrive, so a test can check their sequence as well as
// their presence.
class RecordingController : public KLArbreProtocol
{
public:
    void nombrePagesChanged() override { calls << QStringLiteral("nombrePagesChanged"); }
    void undoerArbreDidUndoOrRedo() override { calls << QStringLiteral("undoerArbreDidUndoOrRedo"); }
    QStringList calls;
};

QPageLayout paper(double width, double height, double margin = 18,
    QPageLayout::Orientation orientation = QPageLayout::Portrait)
{
    // ExactMatch keeps an odd size as it is instead of snapping it to a nearby standard format,
    // which would upset the arithmetic of the tests. Size and margins are in points, so 551 × 751
    // with margins of 18 leaves 515 × 715 printable.
    return QPageLayout(QPageSize(QSizeF(width, height), QPageSize::Point, QString(), QPageSize::ExactMatch),
        orientation, QMarginsF(margin, margin, margin, margin), QPageLayout::Point);
}

QPageLayout named(QPageSize::PageSizeId id, QPageLayout::Orientation orientation = QPageLayout::Portrait)
{
    // Standard formats get the same margin of 18 points as the default of the custom ones.
    return QPageLayout(QPageSize(id), orientation, QMarginsF(18, 18, 18, 18), QPageLayout::Point);
}

// A tree with no boxes whose full size is set by hand, printed with
// settings whose printable area is 515 × 715 (pages of 500 × 700 with the
// overlap), in a settings store of its own.
struct Chart {
    // The defaults are built from the path of the temporary directory, so the directory member has
    // to be initialised before them.
    explicit Chart(int type = KLArbre::kTypeAscendanceComplet, QSizeF size = { 1000, 500 })
        : defaults(std::make_unique<KLUserDefaults>(dir.filePath(QStringLiteral("settings.ini"))))
    {
        defaults->registerDefaults(KLDefaultSettings::defaultsForLanguage(QStringLiteral("en")));
        KLArbreInfo infos;
        infos.setTypeArbre(type);
        infos.setFacteurImpression(1);
        infos.setImpressionAvecRecouvrement(true);
        infos.setArbreHasCadre(false);
        infos.setPrintInfos(paper(551, 751));
        tree = std::make_unique<KLArbre>(&controller, &host, infos);
        // With no boxes to lay out, this rectangle stands for the size of the tree at 100 percent
        // and is what the page counts are worked out from.
        tree->setFrame100PerCent(QRectF(QPointF(), size));
        // Replaces the store in use with the temporary one, so that saving settings in one test
        // cannot be seen by another.
        impression()->setUserDefaults(defaults.get());
        // Each request is a change of its own, as when each comes from its own event.
        tree->undoer()->setGroupsByEvent(false);
    }

    KLArbreImpression *impression() const { return tree->impression(); }
    // A reference into the tree, not a copy: what a test sets through it is what the printing
    // object then reads.
    KLArbreInfo &infos() const { return tree->infos(); }
    double facteur() const { return infos().facteurImpression(); }
    QSize pages() const { return impression()->nbPagesImpression(); }

    // The order of these members matters. The directory comes before the settings file inside it,
    // and the controller and host come before the tree that holds pointers to them. Destruction
    // runs in reverse, so the tree goes first while what it points to still exists.
    QTemporaryDir dir;
    std::unique_ptr<KLUserDefaults> defaults;
    RecordingController controller;
    KLRecordingArbreHost host;
    std::unique_ptr<KLArbre> tree;
};

TEST(KLArbreImpression, PageSizeIsThePrintableAreaLessTheOverlap)
{
    Chart chart;
    KLArbreImpression &impression = *chart.impression();
    // No page has been counted yet, so the grid starts at 0 × 0.
    EXPECT_EQ(impression.nbPagesImpression(), QSize(0, 0));
    impression.loadPrintInfo();
    // The overlap takes 15 points off each dimension: 515 − 15 = 500 and 715 − 15 = 700. The sizes
    // without overlap keep the full printable area.
    EXPECT_EQ(impression.pageWidth(), 500);
    EXPECT_EQ(impression.pageHeight(), 700);
    EXPECT_EQ(impression.pageWidthSansRecouvrement(), 515);
    EXPECT_EQ(impression.pageHeightSansRecouvrement(), 715);
    chart.infos().setImpressionAvecRecouvrement(false);
    // The overlap flag is read at each call, so no new loadPrintInfo is needed after changing it.
    // New paper, as set further down, does need one.
    EXPECT_EQ(impression.pageWidth(), 515);
    EXPECT_EQ(impression.pageHeight(), 715);

    // The unprintable margins follow the paper as it is turned.
    chart.infos().setPrintInfos(
        QPageLayout(QPageSize(QSizeF(600, 800), QPageSize::Point, QString(), QPageSize::ExactMatch),
            QPageLayout::Landscape, QMarginsF(10, 20, 30, 40), QPageLayout::Point));
    impression.loadPrintInfo();
    EXPECT_EQ(impression.margeTechniqueGauche(), 10);
    EXPECT_EQ(impression.margeTechniqueHaut(), 20);
    EXPECT_EQ(impression.margeTechniqueDroite(), 30);
    EXPECT_EQ(impression.margeTechniqueBas(), 40);
    // Turned to landscape, the 600 × 800 sheet is 800 wide. Left and right margins take 10 + 30
    // from it, and top and bottom take 20 + 40 from the 600 of height.
    EXPECT_EQ(impression.pageWidthSansRecouvrement(), 800 - 40);
    EXPECT_EQ(impression.pageHeightSansRecouvrement(), 600 - 60);
}

TEST(KLArbreImpression, PagesNeededFollowTheTreeAndTheKind)
{
    struct Case {
        const char *name;
        int type;
        QSizeF size;
        bool overlap;
        double margin;
        double facteur;
        QSize expected;
    };
    // A count is the scaled size divided by the page size, rounded up. With factor 1.5 the tree is
    // 1500 × 750, which makes 3 pages of 500 across and 2 of 700 down. Without overlap two pages
    // hold 1030 across, which 1000 fits but not once the frame margin of 100 is added. For fan
    // charts 551 − 113.384 is 437.616, yet a width of 438 still counts as one page and 439 as two.
    // A size or factor of zero gives no page at all.
    const Case cases[] = {
        { "unlimited", 0, { 1000, 500 }, true, 0, 1, { 2, 1 } },
        { "unlimited without overlap", 0, { 1000, 500 }, false, 0, 1, { 2, 1 } },
        { "the frame margin counts", 0, { 1000, 500 }, false, 100, 1, { 3, 1 } },
        { "factor", 17, { 1000, 500 }, true, 0, 1.5, { 3, 2 } },
        // Template charts count the sheet less 20 mm on each side: 438 × 638 here.
        { "template", 15, { 1000, 500 }, true, 0, 1, { 3, 1 } },
        { "fan chart", 8, { 438, 638 }, true, 0, 1, { 1, 1 } },
        { "fan chart a hair larger", 8, { 439, 638 }, true, 0, 1, { 2, 1 } },
        { "empty tree", 0, { 0, 0 }, true, 0, 1, { 0, 0 } },
        { "no factor", 0, { 1000, 500 }, true, 0, 0, { 0, 0 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Chart chart(c.type, c.size);
        chart.infos().setImpressionAvecRecouvrement(c.overlap);
        // A margin of 0 in the table means a chart without a frame.
        chart.infos().setArbreHasCadre(c.margin > 0);
        chart.infos().setLargeurCadre(c.margin);
        chart.infos().setFacteurImpression(c.facteur);
        chart.impression()->calculeNombreDePagesNecessaire();
        EXPECT_EQ(chart.pages(), c.expected);
    }
}

TEST(KLArbreImpression, AGridChangeDropsTheCachedFrameOnlyWhenItChanges)
{
    Chart chart;
    // The first count settles the grid at 2 × 1. Without it the next count would move from 0 × 0,
    // which is a change, and would drop the frame just set.
    chart.impression()->calculeNombreDePagesNecessaire();
    chart.infos().setCadreVectoriel(std::make_shared<KLVectorCadre>());
    chart.impression()->calculeNombreDePagesNecessaire();
    EXPECT_TRUE(chart.infos().cadreVectoriel());
    // Factor 2 makes the tree 2000 × 1000, hence 4 × 2 pages; the cached frame no longer matches
    // that grid and has to go.
    chart.infos().setFacteurImpression(2);
    chart.impression()->calculeNombreDePagesNecessaire();
    EXPECT_EQ(chart.pages(), QSize(4, 2));
    EXPECT_FALSE(chart.infos().cadreVectoriel());
}

TEST(KLArbreImpression, APageCountGivesThePrintFactorWithinItsBounds)
{
    struct Case {
        const char *name;
        bool across;
        qint64 asked;
        QSizeF size;
        double margin;
        double facteur;
        QSize grid;
    };
    // Asking for fewer pages makes the tree fill them exactly: 1 across gives 500 / 1000 = 0.5.
    // Asking for more fills one page less and adds 3 percent, so that the tree spills onto the
    // last one: 3 across gives 2 × 500 × 1.03 / 1000 = 1.03. The factor is kept between 0.1 and 4,
    // so the resulting grid can differ from the request. A frame margin is taken off across, (500
    // − 100) / 1000 = 0.4, but not down, where 700 / 1400 stays 0.5.
    const Case cases[] = {
        { "3 across", true, 3, { 1000, 500 }, 0, 1.03, { 3, 1 } },
        { "1 across", true, 1, { 1000, 500 }, 0, 0.5, { 1, 1 } },
        { "20 across is bounded at 4", true, 20, { 1000, 500 }, 0, 4, { 8, 3 } },
        { "wide tree on 1 page is bounded at 0.1", true, 1, { 100000, 500 }, 0, 0.1, { 20, 1 } },
        { "fewer across leave room for the frame", true, 1, { 1000, 500 }, 100, 0.4, { 1, 1 } },
        { "the count in force changes nothing", true, 2, { 1000, 500 }, 0, 1, { 2, 1 } },
        { "2 down", false, 2, { 1000, 500 }, 0, 700 * 1.03 / 500, { 3, 2 } },
        { "1 down of a tall tree", false, 1, { 500, 1400 }, 100, 0.5, { 1, 1 } },
        { "the count down in force", false, 1, { 1000, 500 }, 0, 1, { 2, 1 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Chart chart(0, c.size);
        chart.infos().setArbreHasCadre(c.margin > 0);
        chart.infos().setLargeurCadre(c.margin);
        chart.infos().setFacteurImpression(1);
        // The grid in force decides whether a request grows, shrinks or leaves the chart alone.
        // The tall tree starts at two pages down so that asking for one is a reduction.
        chart.impression()->setNbPagesImpression(c.size.height() > 1000 ? QSize(1, 2) : QSize(2, 1));
        if (c.across)
            chart.impression()->changeNombrePagesLargeur(c.asked);
        else
            chart.impression()->changeNombrePagesHauteur(c.asked);
        EXPECT_DOUBLE_EQ(chart.facteur(), c.facteur);
        EXPECT_EQ(chart.pages(), c.grid);
    }
}

TEST(KLArbreImpression, TemplatePageCountsCountTheSheetLessItsMargins)
{
    Chart chart(KLArbre::kTypeAscendanceTravail, { 1000, 500 });
    chart.infos().setPrintInfos(paper(600, 850));
    // Starting from 3 across makes the request for 2 a reduction, without the added 3 percent:
    // 486.616 × 2 / 1000 = 0.973232.
    chart.impression()->setNbPagesImpression({ 3, 1 });
    // Two sheets of 486.616 across; down counts with the whole paper height.
    chart.impression()->changeNombrePagesLargeur(2);
    EXPECT_DOUBLE_EQ(chart.facteur(), (600 - 113.384) * 2 / 1000);
    EXPECT_EQ(chart.pages(), QSize(2, 1));
    chart.impression()->changeNombrePagesHauteur(3);
    // From one page down to three is an increase, so two sheets of 736.616 are filled and 3
    // percent is added.
    EXPECT_DOUBLE_EQ(chart.facteur(), (850 - 113.384) * 2 * 1.03 / 500);
    EXPECT_EQ(chart.pages(), QSize(6, 3));
}

TEST(KLArbreImpression, AnEmptyTreeTakesNoPageRequest)
{
    Chart chart(0, { 0, 0 });
    // A tree of size zero would be a division by zero when the factor is derived from the page
    // count. The requests leave factor, grid and undo history as they were.
    chart.impression()->changeNombrePagesLargeur(3);
    chart.impression()->changeNombrePagesHauteur(3);
    chart.impression()->demandeNombrePages(4, Qt::Horizontal);
    EXPECT_EQ(chart.facteur(), 1);
    EXPECT_EQ(chart.pages(), QSize(0, 0));
    EXPECT_FALSE(chart.tree->undoer()->canUndo());

    // A page grid computed before any page: nothing announced, nothing printed.
    chart.impression()->calculeNombreDePagesNecessaire();
    EXPECT_TRUE(chart.impression()->pageRectForPrinterAtIndex(1).isNull());
    QPdfWriter writer(chart.dir.filePath(QStringLiteral("empty.pdf")));
    // Printing reports the number of pages printed. Zero means that the host was never asked to
    // render.
    EXPECT_EQ(chart.impression()->printPages(writer), 0);
    EXPECT_TRUE(chart.host.rendered.isEmpty());

    // No page either without a print factor or a page size.
    Chart sansFacteur;
    sansFacteur.impression()->loadPrintInfo();
    sansFacteur.impression()->setNbPagesImpression({ 2, 1 });
    sansFacteur.infos().setFacteurImpression(0);
    EXPECT_TRUE(sansFacteur.impression()->pageRectForPrinterAtIndex(1).isNull());
    // With a factor of 0 the size cannot be divided by it, so the plain size of two pages of 500
    // by one of 700 comes back.
    EXPECT_EQ(
        sansFacteur.impression()->printedDocumentScreenSizeUsingFacteurImpression(true), QSizeF(1000, 700));
}

TEST(KLArbreImpression, PagesAreNumberedRowByRowFromTheTopLeft)
{
    Chart chart;
    chart.infos().setImpressionAvecRecouvrement(false);
    chart.impression()->loadPrintInfo();
    chart.impression()->setNbPagesImpression({ 3, 2 });
    // The canvas is cut evenly by the grid: 1500 / 3 = 500 and 1400 / 2 = 700. Only its size
    // counts here, as the offset of 15 does not show up in the page rectangles.
    chart.host.frame = QRectF(15, 15, 1500, 1400);
    // Page 5 is column 1 of row 1 (the lower row), counted from 0.
    EXPECT_EQ(chart.impression()->pageRectForPrinterAtIndex(5), QRectF(500, 700, 500, 700));
    EXPECT_EQ(chart.impression()->pageRectForPrinterAtIndex(3), QRectF(1000, 0, 500, 700));
    EXPECT_EQ(chart.impression()->pageRectForPrinterAtIndex(4), QRectF(0, 700, 500, 700));
    // Valid numbers run from 1 to 6 for this grid, so 0 and 7 give a null rectangle.
    EXPECT_TRUE(chart.impression()->pageRectForPrinterAtIndex(0).isNull());
    EXPECT_TRUE(chart.impression()->pageRectForPrinterAtIndex(7).isNull());
}

TEST(KLArbreImpression, PageRectanglesWithAndWithoutOverlap)
{
    struct Case {
        const char *name;
        int type;
        QSizeF canvas;
        QSize grid;
        bool overlap;
        double facteur;
        QRectF page1;
        QRectF page2;
    };
    // Unlimited charts add the 15 points of overlap to the right and bottom: 500 + 15 and 700 +
    // 15. Template and fan charts first take both side margins off the canvas width, (1190 − 36) /
    // 2 = 577 and 595 − 36 = 559, while the height stays 842. Their overlap is split evenly, so a
    // page starts 7.5 earlier, 18 − 7.5 = 10.5, and is 15 longer, 577 + 15 = 592.
    const Case cases[] = {
        { "unlimited, overlap", 0, { 1000, 700 }, { 2, 1 }, true, 1, { 0, 0, 515, 715 },
            { 500, 0, 515, 715 } },
        { "unlimited, no overlap", 0, { 1000, 700 }, { 2, 1 }, false, 1, { 0, 0, 500, 700 },
            { 500, 0, 500, 700 } },
        // The canvas is the tree at twice its size: a page shows half as much of it.
        { "unlimited, factor 2", 0, { 1000, 700 }, { 2, 1 }, false, 2, { 0, 0, 250, 350 },
            { 250, 0, 250, 350 } },
        { "template, overlap", 15, { 1190, 842 }, { 2, 1 }, true, 1, { 10.5, 18, 592, 842 },
            { 587.5, 18, 592, 842 } },
        { "template, no overlap", 2, { 1190, 842 }, { 2, 1 }, false, 1, { 18, 18, 577, 842 },
            { 595, 18, 577, 842 } },
        // Pages down overlap only when there is more than one.
        { "fan, overlap down", 8, { 595, 1684 }, { 1, 2 }, true, 1, { 18, 10.5, 559, 857 },
            { 18, 852.5, 559, 857 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Chart chart(c.type);
        // The sheet is as wide as one column of the canvas, for instance 1190 / 2 = 595.
        chart.infos().setPrintInfos(paper(c.canvas.width() / c.grid.width(), 842));
        chart.infos().setImpressionAvecRecouvrement(c.overlap);
        chart.infos().setFacteurImpression(c.facteur);
        chart.impression()->loadPrintInfo();
        chart.impression()->setNbPagesImpression(c.grid);
        chart.host.frame = QRectF(QPointF(15, 15), c.canvas);
        EXPECT_EQ(chart.impression()->pageRectForPrinterAtIndex(1), c.page1);
        EXPECT_EQ(chart.impression()->pageRectForPrinterAtIndex(2), c.page2);
    }
}

TEST(KLArbreImpression, PrintedDocumentSizeByKind)
{
    Chart unlimited;
    unlimited.impression()->loadPrintInfo();
    unlimited.impression()->setNbPagesImpression({ 3, 2 });
    unlimited.infos().setFacteurImpression(2);
    // Three pages of 500 by two of 700 make the size on paper. Passing true divides it by the
    // print factor of 2, which gives the size in tree units.
    EXPECT_EQ(
        unlimited.impression()->printedDocumentScreenSizeUsingFacteurImpression(false), QSizeF(1500, 1400));
    EXPECT_EQ(
        unlimited.impression()->printedDocumentScreenSizeUsingFacteurImpression(true), QSizeF(750, 700));

    // Template sheets overlap by their margins.
    Chart illustre(KLArbre::kTypeIllustre);
    illustre.infos().setPrintInfos(paper(600, 800));
    illustre.impression()->loadPrintInfo();
    illustre.impression()->setNbPagesImpression({ 2, 1 });
    const QSizeF size = illustre.impression()->printedDocumentScreenSizeUsingFacteurImpression(false);
    // The second sheet adds only its width less the 113.384 of margins; the single row keeps the
    // whole paper height of 800.
    EXPECT_DOUBLE_EQ(size.width(), 600 + 600 - 113.384);
    EXPECT_DOUBLE_EQ(size.height(), 800);
}

TEST(KLArbreImpression, KindsShareTheirStoredSettingsByKey)
{
    struct Case {
        int type;
        QString key;
    };
    const Case cases[] = {
        { 0, QStringLiteral("KLPrefsArbreAscendancePrintInfo") },
        { 2, QStringLiteral("KLPrefsArbreGraphiquePrintInfo") },
        { 15, QStringLiteral("KLPrefsArbreGraphiquePrintInfo") },
        { 3, QStringLiteral("KLPrefsArbreAutresPrintInfo") },
        { 6, QStringLiteral("KLPrefsArbreAutresPrintInfo") },
        { 8, QStringLiteral("KLPrefsArbreAutresPrintInfo") },
        { 12, QStringLiteral("KLPrefsArbreAutresPrintInfo") },
        { 17, QStringLiteral("KLPrefsArbreAutresPrintInfo") },
        { 18, QStringLiteral("KLPrefsArbreAutresPrintInfo") },
        { 19, QStringLiteral("KLPrefsArbreAutresPrintInfo") },
    };
    // Each key must also be among the registered defaults, where it holds a blank text rather than
    // a real page setup.
    const QVariantMap registered = KLDefaultSettings::defaultsForLanguage(QStringLiteral("en"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(KLArbreImpression::prefsKeyForType(c.type), c.key);
        EXPECT_EQ(registered.value(c.key), QVariant(QString()));
    }

    // What one kind stores, another kind of the same key reads.
    Chart descendance(KLArbre::kTypeDescendanceGroupe);
    Chart eventail(KLArbre::kTypeEventail);
    // Each fixture has a store of its own, so the charts are pointed at one common store to see
    // what they share. Its owner is declared first and therefore outlives the two that borrow it.
    eventail.impression()->setUserDefaults(descendance.defaults.get());
    Chart complet(KLArbre::kTypeAscendanceComplet);
    complet.impression()->setUserDefaults(descendance.defaults.get());
    // The registered default alone does not count as stored settings.
    EXPECT_FALSE(eventail.impression()->printInfoForType());
    const KLArbrePrintInfo a3 { named(QPageSize::A3, QPageLayout::Landscape), 0.5 };
    descendance.impression()->savePrintInfo(a3);
    ASSERT_TRUE(eventail.impression()->printInfoForType());
    EXPECT_EQ(*eventail.impression()->printInfoForType(), a3);
    // This kind reads under another key, so what was saved for the first one stays invisible to
    // it.
    EXPECT_FALSE(complet.impression()->printInfoForType());
}

TEST(KLArbreImpression, SettingsInForceAreTheChartsThenTheKindsThenTheDefault)
{
    Chart chart;
    chart.infos().setPrintInfos(std::nullopt);
    chart.impression()->loadPrintInfo();
    // Nothing is set in the chart or stored for its kind, so the default applies. Loading does not
    // write it into the chart, whose own settings stay absent.
    EXPECT_EQ(chart.impression()->printInfoEnVigueur(), KLArbrePrintInfo::defaultPrintInfo());
    EXPECT_FALSE(chart.infos().printInfos());

    // A stored scale shrinks what a page holds to the printed points.
    const KLArbrePrintInfo stored { paper(551, 751), 0.5 };
    chart.impression()->savePrintInfo(stored);
    chart.impression()->loadPrintInfo();
    EXPECT_EQ(chart.impression()->printInfoEnVigueur(), stored);
    // The printable width less the overlap is divided by the scale: (515 − 15) / 0.5 = 1000.
    EXPECT_EQ(chart.impression()->pageWidth(), 1000);
    EXPECT_FALSE(chart.infos().printInfos());
    // A page still starts where it would without the overlap and reaches
    // 15 printed points, 30 canvas units here, into its neighbour.
    chart.impression()->setNbPagesImpression({ 2, 1 });
    chart.host.frame = QRectF(15, 15, 2000, 1400);
    // The canvas of 2000 × 1400 over a 2 × 1 grid gives 1000 × 1400 per page, and the overlap is
    // 15 / 0.5 = 30 in both directions.
    EXPECT_EQ(chart.impression()->pageRectForPrinterAtIndex(2), QRectF(1000, 0, 1030, 1430));

    // The stored settings are still there, but those of the chart itself come first.
    chart.infos().setPrintInfos(named(QPageSize::A4));
    chart.impression()->loadPrintInfo();
    EXPECT_EQ(chart.impression()->printInfoEnVigueur(), KLArbrePrintInfo::fromLayout(named(QPageSize::A4)));
}

TEST(KLArbreImpression, StoredSettingsReadBackOrNotAtAll)
{
    const KLArbrePrintInfo cases[] = {
        { named(QPageSize::A4), 1 },
        { named(QPageSize::A0, QPageLayout::Landscape), 0.75 },
        { paper(613.384, 813.384, 12), 2 },
    };
    for (const KLArbrePrintInfo &info : cases) {
        const std::optional<KLArbrePrintInfo> read = KLArbrePrintInfo::fromText(info.toText());
        ASSERT_TRUE(read);
        EXPECT_EQ(*read, info);
        // The identifier of the format must survive too, so that A4 is read back as A4 and not as
        // an unnamed size with the same measures.
        EXPECT_EQ(read->layout.pageSize().id(), info.layout.pageSize().id());
    }
    const QString good = KLArbrePrintInfo { named(QPageSize::A4), 1 }.toText();
    // None of these may yield half-filled settings; reading returns nothing instead. In the last
    // one the margins of 18 become 400, and two of them together exceed the 595 points of an A4
    // sheet's width.
    const QString damaged[] = {
        QString(),
        QStringLiteral("not an archive"),
        good.left(good.size() / 2),
        // Margins that leave nothing to print, a scale of nothing.
        KLArbrePrintInfo { QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(),
                               QPageLayout::Point, QMarginsF()),
            0 }
            .toText(),
        QString(good).replace(QStringLiteral("<real>18</real>"), QStringLiteral("<real>400</real>")),
    };
    for (const QString &text : damaged)
        EXPECT_FALSE(KLArbrePrintInfo::fromText(text)) << text.toStdString();
}

TEST(KLArbreImpression, PageSetupIsUndoneInTheChartButNotInTheStoredSettings)
{
    Chart chart;
    const QPageLayout a4 = named(QPageSize::A4);
    chart.infos().setPrintInfos(a4);
    KLArbreImpression &impression = *chart.impression();
    // The layout handed out for editing is passed back at the end as the starting point, which is
    // how an unchanged confirmation is recognised.
    const QPageLayout edited = impression.pageLayoutPourEdition();
    EXPECT_TRUE(edited.isEquivalentTo(a4));

    // Cancelled, or confirmed as it was: nothing kept, nothing to undo.
    impression.pageLayoutDidEnd(false, named(QPageSize::A3), edited);
    impression.pageLayoutDidEnd(true, edited, edited);
    EXPECT_FALSE(chart.tree->undoer()->canUndo());
    EXPECT_FALSE(impression.printInfoForType());
    EXPECT_TRUE(chart.infos().printInfos()->isEquivalentTo(a4));

    chart.infos().setCadreVectoriel(std::make_shared<KLVectorCadre>());
    // A confirmed change does several things at once: it sets the chart's paper, stores it for the
    // kind, drops the cached frame and counts the pages.
    impression.pageLayoutDidEnd(true, named(QPageSize::A3), edited);
    EXPECT_TRUE(chart.infos().printInfos()->isEquivalentTo(named(QPageSize::A3)));
    ASSERT_TRUE(impression.printInfoForType());
    EXPECT_TRUE(impression.printInfoForType()->layout.isEquivalentTo(named(QPageSize::A3)));
    EXPECT_FALSE(chart.infos().cadreVectoriel());
    // The pages are counted on the new paper.
    EXPECT_EQ(chart.pages(), QSize(2, 1));
    ASSERT_TRUE(chart.tree->undoer()->canUndo());

    // Undo restores the paper of this chart alone, since the stored settings are shared with other
    // charts. On A4 a page holds 595 − 36 − 15 = 544 across, which still makes two pages.
    chart.tree->undoer()->undo();
    EXPECT_TRUE(chart.infos().printInfos()->isEquivalentTo(a4));
    EXPECT_TRUE(impression.printInfoForType()->layout.isEquivalentTo(named(QPageSize::A3)));
    EXPECT_EQ(chart.pages(), QSize(2, 1));
    ASSERT_TRUE(chart.tree->undoer()->canRedo());
    chart.tree->undoer()->redo();
    EXPECT_TRUE(chart.infos().printInfos()->isEquivalentTo(named(QPageSize::A3)));
}

TEST(KLArbreImpression, PageSetupWithoutSettingsOfItsOwnStartsFromTheKinds)
{
    Chart chart;
    chart.infos().setPrintInfos(std::nullopt);
    chart.impression()->savePrintInfo({ named(QPageSize::A3), 1 });
    // Asking for the layout to edit is not a mere read: a chart without settings receives those of
    // its kind as its own.
    EXPECT_TRUE(chart.impression()->pageLayoutPourEdition().isEquivalentTo(named(QPageSize::A3)));
    ASSERT_TRUE(chart.infos().printInfos());
    EXPECT_TRUE(chart.infos().printInfos()->isEquivalentTo(named(QPageSize::A3)));
}

TEST(KLArbreImpression, PageRequestsAreUndoneByTheirFormerPrintFactor)
{
    Chart chart;
    // Requests are compared with the grid in force, so it has to be computed first.
    chart.impression()->calculeNombreDePagesNecessaire();
    ASSERT_EQ(chart.pages(), QSize(2, 1));
    chart.host.clearCalls();

    chart.impression()->demandeNombrePages(3, Qt::Horizontal);
    EXPECT_DOUBLE_EQ(chart.facteur(), 1.03);
    EXPECT_EQ(chart.pages(), QSize(3, 1));
    EXPECT_EQ(chart.controller.calls, QStringList { QStringLiteral("nombrePagesChanged") });
    EXPECT_TRUE(chart.host.calls().contains(QStringLiteral("setWorkingAreaScale")));
    EXPECT_TRUE(chart.host.calls().contains(QStringLiteral("setNeedsDisplay")));

    // The count in force again: nothing to undo.
    chart.impression()->demandeNombrePages(3, Qt::Horizontal);
    chart.controller.calls.clear();
    chart.tree->undoer()->undo();
    EXPECT_DOUBLE_EQ(chart.facteur(), 1);
    EXPECT_EQ(chart.pages(), QSize(2, 1));
    // The page count is announced before the end of the undo, so a listener to the second notice
    // already finds the new grid.
    EXPECT_EQ(chart.controller.calls,
        (QStringList { QStringLiteral("nombrePagesChanged"), QStringLiteral("undoerArbreDidUndoOrRedo") }));
    EXPECT_FALSE(chart.tree->undoer()->canUndo());

    chart.tree->undoer()->redo();
    EXPECT_DOUBLE_EQ(chart.facteur(), 1.03);
    EXPECT_EQ(chart.pages(), QSize(3, 1));

    chart.impression()->demandeFacteurImpression(2);
    // Factor 2 makes the tree 2000 × 1000 on pages of 500 × 700. Undoing returns to the factor
    // just before, 1.03, and not to the initial 1.
    EXPECT_EQ(chart.pages(), QSize(4, 2));
    chart.tree->undoer()->undo();
    EXPECT_DOUBLE_EQ(chart.facteur(), 1.03);
    // Zero and not-a-number are refused, and the factor in force stays.
    chart.impression()->demandeFacteurImpression(0);
    chart.impression()->demandeFacteurImpression(std::nan(""));
    EXPECT_DOUBLE_EQ(chart.facteur(), 1.03);
}

TEST(KLArbreImpression, AnInvalidatedPrintingObjectLeavesNoUndoAndExpires)
{
    Chart chart;
    chart.impression()->calculeNombreDePagesNecessaire();
    chart.impression()->demandeNombrePages(3, Qt::Horizontal);
    // A weak pointer watches the life token without prolonging it, so it expires as soon as the
    // printing object gives the token up.
    const std::weak_ptr<void> jeton = chart.impression()->jetonVie();
    EXPECT_FALSE(jeton.expired());
    // Invalidating removes the steps already registered, which would otherwise call back into a
    // finished object. Requests made afterwards are ignored, so the factor stays at 1.03.
    chart.impression()->invalidate();
    EXPECT_TRUE(jeton.expired());
    EXPECT_FALSE(chart.tree->undoer()->canUndo());
    chart.impression()->demandeNombrePages(1, Qt::Horizontal);
    chart.impression()->changeOrientationPourArbreGraphique();
    EXPECT_DOUBLE_EQ(chart.facteur(), 1.03);
}

TEST(KLArbreImpression, IllustratedChartsTurnTheirPaperToFit)
{
    struct Case {
        const char *name;
        QPageLayout layout;
        int format;
        int themeOrientation;
        QSizeF tree;
        QPageLayout::Orientation orientation;
        QSize grid;
    };
    // An A4 sheet offers 481.616 × 728.616 once its margins of 113.384 are taken off, so 600 × 400
    // fits only in landscape. On landscape A3 three sheets of 1077.616 make 3232.848 and leave
    // 5.848 empty beside 3227. In the last row 41.616 points stay empty down, but there is just
    // one row of sheets and the factor stays 1.
    const Case cases[] = {
        { "smaller than the sheet", named(QPageSize::A4), 0, 0, { 400, 600 }, QPageLayout::Portrait,
            { 1, 1 } },
        { "fits only turned", named(QPageSize::A4), 0, 0, { 600, 400 }, QPageLayout::Landscape, { 1, 1 } },
        { "turned back", named(QPageSize::A4, QPageLayout::Landscape), 0, 0, { 400, 600 },
            QPageLayout::Portrait, { 1, 1 } },
        // Several sheets: A3 takes the other orientation than the theme's, A2
        // the theme's; each leaves less than 10 points empty, so no factor.
        { "A3 portrait theme", named(QPageSize::A3), 1, 0, { 3227, 1452 }, QPageLayout::Landscape, { 3, 2 } },
        { "A2 portrait theme", named(QPageSize::A2), 2, 0, { 3227, 3136 }, QPageLayout::Portrait, { 3, 2 } },
        { "A4 landscape theme", named(QPageSize::A4), 0, 1, { 1452, 440 }, QPageLayout::Landscape, { 2, 1 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Chart chart(KLArbre::kTypeIllustre, c.tree);
        auto theme = std::make_shared<KLArbreTheme>(KLArbre::kTypeIllustre);
        theme->setTaillePapierArbresGraphiques(c.format);
        theme->setOrientationPapierArbresGraphiques(c.themeOrientation);
        // The theme gives the paper format and orientation that the choice for several sheets
        // starts from, so it is set before the fitting runs.
        chart.infos().setDefaultTheme(theme);
        chart.infos().setPrintInfos(c.layout);
        chart.impression()->changeOrientationPourArbreGraphique();
        EXPECT_EQ(chart.infos().printInfos()->orientation(), c.orientation);
        EXPECT_EQ(chart.facteur(), 1);
        EXPECT_EQ(chart.pages(), c.grid);
        // Unlike a change of paper made through the theme, this fitting also stores its result for
        // the kind.
        ASSERT_TRUE(chart.impression()->printInfoForType());
        EXPECT_EQ(chart.impression()->printInfoForType()->layout.orientation(), c.orientation);
    }
}

TEST(KLArbreImpression, IllustratedChartsShrinkWhatIsWorthShrinking)
{
    // A usable sheet of 500 × 700: 40 points are left empty across and 5
    // down, so only across is worth shrinking, until two pages hold it.
    Chart chart(KLArbre::kTypeIllustre, { 1460, 1395 });
    chart.infos().setDefaultTheme(std::make_shared<KLArbreTheme>(KLArbre::kTypeIllustre));
    chart.infos().setPrintInfos(std::nullopt);
    chart.impression()->savePrintInfo({ paper(613.384, 813.384), 1 });
    // A grid that cannot result from these sizes, so that any recount would be noticed.
    chart.impression()->setNbPagesImpression({ 7, 7 });
    chart.impression()->changeOrientationPourArbreGraphique();
    // The factor goes down in steps of 0.01 until a page is saved: at 0.69 the width is 1007.4,
    // still three pages of 500, and at 0.68 it is 992.8, which two hold. The digits are those left
    // by repeated subtraction, hence the odd expected value.
    EXPECT_EQ(chart.facteur(), 0.6799999999999997);
    EXPECT_EQ(std::ceil(1460 * chart.facteur() / 500), 2);
    // The grid is left to the recomputation of the tree's size.
    EXPECT_EQ(chart.pages(), QSize(7, 7));
    // Settings taken from the kind stay the kind's.
    EXPECT_FALSE(chart.infos().printInfos());

    // Without any settings, the default ones become the chart's own; both
    // dimensions shrink until each needs a page less.
    Chart large(KLArbre::kTypeIllustre, { 1000, 1500 });
    large.infos().setDefaultTheme(std::make_shared<KLArbreTheme>(KLArbre::kTypeIllustre));
    large.infos().setPrintInfos(std::nullopt);
    large.impression()->changeOrientationPourArbreGraphique();
    ASSERT_TRUE(large.infos().printInfos());
    EXPECT_TRUE(large.infos().printInfos()->isEquivalentTo(KLArbrePrintInfo::defaultPrintInfo().layout));
    const double aw = 595 - 113.384;
    const double ah = 842 - 113.384;
    // At full size the tree needs 3 × 3 sheets, as 1000 / 481.616 and 1500 / 728.616 are both just
    // over 2. At 0.96 it takes 963.232 or less across and 1457.232 or less down, so two sheets
    // each way are enough.
    EXPECT_LT(std::ceil(1000 * large.facteur() / aw), 3);
    EXPECT_LT(std::ceil(1500 * large.facteur() / ah), 3);
    // One step larger has to need a fifth sheet dimension again, which proves that the shrinking
    // stopped as soon as it could: at 0.97 the width is 970 and takes three sheets, plus two down.
    EXPECT_GE(
        std::ceil(1000 * (large.facteur() + 0.01) / aw) + std::ceil(1500 * (large.facteur() + 0.01) / ah), 5);
}

TEST(KLArbreImpression, ThePaperOfTheThemeBecomesTheCharts)
{
    Chart chart(KLArbre::kTypeIllustre);
    auto theme = std::make_shared<KLArbreTheme>(KLArbre::kTypeIllustre);
    chart.infos().setDefaultTheme(theme);
    chart.infos().setPrintInfos(std::nullopt);
    theme->setTaillePapierArbresGraphiques(1);
    theme->setOrientationPapierArbresGraphiques(1);
    // The chart has no paper of its own at this point; the notice creates it from the theme, where
    // format 1 stands for A3 and orientation 1 for landscape.
    chart.impression()->taillePapierDidChange();
    ASSERT_TRUE(chart.infos().printInfos());
    EXPECT_EQ(chart.infos().printInfos()->pageSize().id(), QPageSize::A3);
    EXPECT_EQ(chart.infos().printInfos()->orientation(), QPageLayout::Landscape);
    EXPECT_EQ(chart.impression()->printInfoEnVigueur().paperSize(), QSizeF(1191, 842));

    theme->setOrientationPapierArbresGraphiques(0);
    // Only the orientation is taken over here, and the A3 format set before is kept.
    chart.impression()->orientationPapierDidChange();
    EXPECT_EQ(chart.infos().printInfos()->orientation(), QPageLayout::Portrait);
    EXPECT_EQ(chart.infos().printInfos()->pageSize().id(), QPageSize::A3);
    // The stored settings of the kind are not touched.
    EXPECT_FALSE(chart.impression()->printInfoForType());
}

// A canvas that paints each quarter of a 1000 × 1400 chart in its own colour.
class QuarterHost : public KLRecordingArbreHost
{
public:
    // Static, so that the test can ask for the expected colour of a point with the same rule that
    // painted it.
    static QColor colourAt(const QPointF &p)
    {
        if (p.y() < 700)
            return p.x() < 500 ? Qt::red : Qt::blue;
        return p.x() < 500 ? Qt::green : Qt::black;
    }
    void renderCanvas(QPainter &painter, const QRectF &target, const QRectF &source) override
    {
        // The base class records the call and its rectangles, which the test reads back later.
        KLRecordingArbreHost::renderCanvas(painter, target, source);
        painter.save();
        // Together these map source onto target: a point is moved by the source corner, scaled,
        // then moved to the target corner. For page 2 the source starts at x = 500, so the chart
        // point (750, 350) lands at (250, 350). The calls are written in reverse of the order in
        // which they act on a point.
        painter.translate(target.topLeft());
        painter.scale(target.width() / source.width(), target.height() / source.height());
        painter.translate(-source.topLeft());
        // The whole chart is painted for each page, including quarters that belong to other pages.
        // Keeping those off the sheet is left to the caller, which the check of the white margin
        // relies on.
        for (const QRectF &quarter : { QRectF(0, 0, 500, 700), QRectF(500, 0, 500, 700),
                 QRectF(0, 700, 500, 700), QRectF(500, 700, 500, 700) })
            painter.fillRect(quarter, colourAt(quarter.center()));
        // A name in each quarter, fitted to its box as the boxes fit theirs.
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(12);
        painter.setFont(font);
        painter.setPen(Qt::white);
        for (const QRectF &box : { QRectF(150, 300, 200, 40), QRectF(650, 300, 200, 40),
                 QRectF(150, 1000, 200, 40), QRectF(650, 1000, 200, 40) })
            painter.drawText(box, Qt::AlignCenter,
                painter.fontMetrics().elidedText(
                    QStringLiteral("Dupont Jean"), Qt::ElideRight, int(box.width())));
        painter.restore();
    }
};

// The output of a program that ran well; none otherwise.
std::optional<QString> run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Covers a program that cannot be started, one still running after 30 seconds, a crash and a
    // non-zero exit code, all of which give no output.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(KLArbreImpression, PrintsEveryPageOfTheGridToPdfAndLeavesTheViewAlone)
{
    // Declared before the chart, so that the canvas outlives the tree that is made to point at it.
    QuarterHost host;
    Chart chart(0, { 1000, 1400 });
    host.frame = QRectF(15, 15, 1000, 1400);
    chart.tree->setVueArbre(&host);
    chart.infos().setImpressionAvecRecouvrement(false);
    // Without overlap a page is 536 − 36 = 500 by 736 − 36 = 700, so the 1000 × 1400 chart fills 2
    // × 2 pages and each page shows exactly one quarter.
    chart.infos().setPrintInfos(paper(536, 736, 18));
    chart.impression()->calculeNombreDePagesNecessaire();
    ASSERT_EQ(chart.pages(), QSize(2, 2));
    host.clearCalls();

    const QString path = chart.dir.filePath(QStringLiteral("tree.pdf"));
    {
        // The writer lives in a block of its own because the file is complete only once it is
        // destroyed, and external programs read it next.
        QPdfWriter writer(path);
        writer.setResolution(300);
        EXPECT_EQ(chart.impression()->printPages(writer), 4);
    }
    // Only renders: the canvas keeps its size and scale.
    EXPECT_EQ(host.calls(), QStringList(4, QStringLiteral("renderCanvas")));
    EXPECT_EQ(host.frame, QRectF(15, 15, 1000, 1400));
    EXPECT_EQ(host.canvasScale, 1);
    ASSERT_EQ(host.rendered.size(), 4);
    EXPECT_EQ(host.rendered[1].second, QRectF(500, 0, 500, 700));
    // The target is in points, not in dots of the 300 dpi writer, so the scaling to the device has
    // already been applied to the painter.
    EXPECT_EQ(host.rendered[1].first, QRectF(0, 0, 500, 700));

    const QString info = run(QStringLiteral("pdfinfo"), { path }).value_or(QString());
    // A tool that is absent or fails gives an empty text and stops the test here.
    ASSERT_FALSE(info.isEmpty());
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+4\\n"))));
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+536 x 736 pts"))));

    // The names print whole, at the size they have in the chart.
    const QString text = run(QStringLiteral("pdftotext"), { path, QStringLiteral("-") }).value_or(QString());
    EXPECT_EQ(text.count(QStringLiteral("Dupont Jean")), 4) << qPrintable(text);

    // Each page shows its quarter, page 2 the upper right one.
    const QString prefix = chart.dir.filePath(QStringLiteral("page"));
    // At 18 dpi a pixel covers 4 points, so the page is 134 × 184 pixels and its centre is at 268
    // × 368 points. Less the margin of 18 that is (250, 350), the middle of the quarter and below
    // the name, which ends at 340.
    ASSERT_TRUE(run(QStringLiteral("pdftoppm"),
        { QStringLiteral("-r"), QStringLiteral("18"), QStringLiteral("-png"), path, prefix })
                    .has_value());
    const QStringList images
        = QDir(chart.dir.path()).entryList({ QStringLiteral("page*.png") }, QDir::Files, QDir::Name);
    ASSERT_EQ(images.size(), 4);
    const QPointF centres[] = { { 250, 350 }, { 750, 350 }, { 250, 1050 }, { 750, 1050 } };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        const QImage image(chart.dir.filePath(images[i]));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2).rgb(),
            QuarterHost::colourAt(centres[i]).rgb());
        // The unprintable margin stays white.
        EXPECT_EQ(image.pixelColor(1, 1).rgb(), QColor(Qt::white).rgb());
    }

    // A range of pages prints those pages only.
    QPdfWriter writer(chart.dir.filePath(QStringLiteral("range.pdf")));
    // The list still holds the four pages printed before and has to be emptied for the count to
    // mean anything.
    host.rendered.clear();
    EXPECT_EQ(chart.impression()->printPages(writer, 2, 3), 2);
    ASSERT_EQ(host.rendered.size(), 2);
    // Both ends of the range are included, so the second rendering is page 3: column 0 of the
    // lower row.
    EXPECT_EQ(host.rendered[1].second, QRectF(0, 700, 500, 700));
}

} // namespace
