// Pictures of the sources palette on a small family file (a source selected)
// and of the dates palette converting a date, each in a column of its own.
#include "KLScreensSupport.h"

#include "Dates/CV5Date.h"
#include "Dates/KLDate.h"
#include "MainDocument/Fenetres/KLGestionPalMainDoc.h"
#include "MainDocument/Fenetres/KLMainDocPalettesOwner.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/Palettes/Fenetres/KLPaletteDateController.h"
#include "MainDocument/Palettes/Fenetres/KLPaletteSourcesController.h"
#include "MainDocument/Palettes/KLSourceRecords.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLPaletteDoubles.h"
#include "Outils/Controls/Fenetres/KLTableView.h"
#include "support/KLFamilyRecords.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QWindow>

#include <memory>

namespace
{
using namespace KLScreenShots;

// Gives the manager its document through a borrowed pointer, null until the test sets doc.
class SourcesOwner : public KLMainDocPalettesOwner
{
public:
    MyDocument *document() const override { return doc; }
    MyDocument *doc = nullptr;
};

// The family file of the pictures: a few persons with their events and the
// sources cited on them.
void fillFamily(MyDocument &document)
{
    const char *persons[] = { "Jean", "Marie", "Pierre", "Jeanne", "Louis", "Anne" };
    // Raised before each use, so the six events get the codes 9101 to 9106.
    qint64 event = 9100;
    const char *titles[] = { "Registre paroissial de Saint-Jean", "Recensement de 1836",
        "État civil, naissances 1850-1860", "Minutes du notaire Dupré", "Registre matricule militaire",
        "Acte de mariage Martin-Durand", "Livret de famille" };
    // Keeps the codes in the order of the titles, so that an index in one is an index in the
    // other.
    QList<qint64> sources;
    for (const char *title : titles)
        sources << klNewSource(document, QString::fromUtf8(title));
    int i = 0;
    for (const char *name : persons) {
        const qint64 person = klNewPerson(document, QString::fromLatin1(name));
        EXPECT_TRUE(klInsertEvent(document, ++event, person, 1, QStringLiteral("1 JAN 1850")));
        // The sources are shared out in turn among the first five: the six persons cite 0, 1, 2,
        // 3, 4 and 0 again. The first register is cited twice and the last two titles never. event
        // still holds the code just inserted.
        klCiteSource(document, sources.at(i++ % 5), event);
    }
}

// The two palettes are made once per language, and each is then shown in a window of its own by
// the same loop.
TEST_F(KLScreens, SourcesAndDatesPalettes)
{
    const QString root = qEnvironmentVariable("KINLOOM_SCREENS_DIR");
    if (root.isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    KLExpandablePalette::setDefaultTimings({ 0, 0 });
    // The order of day and month is static and outlives the test, so the value found here is kept
    // and put back at the end.
    const int order = CV5Date::OrdreJourMois();
    // A fixed current day keeps the pictures from changing with the day on which they are made.
    KLDate::setAujourdhui(QDate(2024, 6, 1));
    ASSERT_TRUE(createFamilyDocument());
    fillFamily(familyDocument());
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        // Set in each turn, after the language is in force, so that the date typed below is read
        // in the same order in both languages.
        CV5Date::SetOrdreJourMois(1);
        const QString folder = root + QLatin1Char('/') + QString::fromLatin1(language);
        ASSERT_TRUE(QDir().mkpath(folder));

        SourcesOwner owner;
        owner.doc = &familyDocument();
        KLPaletteMakers makers;
        KLGestionPalMainDoc manager(&owner, QStringLiteral("KLMainDocPalettes"), makers);
        // Pairs the picture's name with its palette through their common base class, which lets
        // one loop serve two different controllers.
        struct Shot {
            QString name;
            KLExpandablePaletteController *palette;
        };
        // Both palettes are made before the loop and outlive its windows, so they are deleted by
        // hand after it.
        auto *sources = KLPaletteSourcesController::make(&manager);
        auto *dates = KLPaletteDateController::make(&manager);
        for (const Shot &shot :
            { Shot { QStringLiteral("palsources"), sources }, Shot { QStringLiteral("paldates"), dates } }) {
            QWidget window;
            // The dates palette gets the taller window, 560 against 330. Comparing the pointer
            // with sources is what tells the two cases apart, here and below.
            window.resize(230, shot.palette == sources ? 330 : 560);
            window.setStyleSheet(QStringLiteral("QWidget#column { background: rgb(224, 229, 236); }"));
            auto *view = new QWidget(&window);
            view->setObjectName(QStringLiteral("column"));
            view->setGeometry(0, 0, 230, window.height());
            KLFakeColumn column(view);
            column.add(shot.palette);
            window.show();
            ASSERT_TRUE(
                klWaitFor([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }));
            if (shot.palette == sources) {
                // Loaded before the selection, since the table has no row to select until then;
                // row 1 is the second source listed.
                sources->loadContenu();
                sources->tableViewSources()->selectRow(1);
            } else {
                // Nothing is loaded for this palette: the text put in the field is what it
                // converts. In 21/1/1793 the 21 can't be a month.
                dates->searchFieldSaisieConv()->setText(QStringLiteral("21/1/1793"));
            }
            writeScreen(&window, folder, shot.name);
            // The window of this shot ends with this turn of the loop and would delete its
            // children. The view is taken out so that the palette is still whole for the
            // invalidate and the delete below.
            shot.palette->palette()->setParent(nullptr);
        }
        // Each palette is invalidated and then deleted while the manager it was made with is still
        // in scope.
        sources->invalidate();
        delete sources;
        dates->invalidate();
        delete dates;
    }
    // A null date takes the place of the fixed day, so that it doesn't stay for the tests that
    // follow.
    KLDate::setAujourdhui(QDate());
    CV5Date::SetOrdreJourMois(order);
    KLExpandablePalette::setDefaultTimings({});
}

} // namespace
