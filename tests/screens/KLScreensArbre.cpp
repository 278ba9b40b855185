// Pictures of the tree window on each kind of tree the new-tree chooser
// makes, each with the first theme of its kind: complete ancestry, working
// tree, illustrated tree and fan chart of three generations, the mixed tree
// and the grouped descendancy; the tree settings palette of the complete
// ancestry and of the fan chart, tab by tab; the box palette of the
// complete ancestry with one box and with two differing boxes selected,
// tab by tab.
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePaletteController.h"

#include "KLScreensPaletteApp.h"
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLWindow.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreSelection.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Arbres/Fenetres/KLArbreFeuilleFormats.h"
#include "Arbres/Fenetres/KLArbreFeuilleModele.h"
#include "Arbres/Fenetres/KLArbreFeuilleThemes.h"
#include "Arbres/Fenetres/KLArbreWindowController.h"
#include "Arbres/Fenetres/KLPaletteArbreCasesController.h"
#include "Arbres/Fenetres/KLPaletteArbreController.h"
#include "support/KLArbreTestPersons.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QTabWidget>
#include <QTableWidget>
#include <QWindow>

namespace
{
using namespace KLScreenShots;

// Two tests drive real tree windows over a small seeded family and write what they show as
// pictures, in English and then in French. Both follow the same path: save a KLArbreInfo's options
// through the application controller, open the window from it, wait until its tree is loaded and
// its window exposed, take the pictures, then close it and flush deferred deletions before the
// next one opens. They share process-wide state, the default timings and the document's centre
// person, which is set before the first window and put back after the last.
TEST_F(KLScreens, TreeWindow)
{
    // Checked before any document is made, so a run without the folder costs nothing. The English
    // folder answers for both languages.
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    ASSERT_TRUE(createFamilyDocument());
    MyDocument &document = familyDocument();
    // Three full generations: person 1 has parents 2 and 3, whose own parents are 4, 5 and 6, 7.
    // The parent codes 0 end the lines there. The three unions pair the same couples that CodePere
    // and CodeMere name, so a change to one table needs the matching change in the other.
    seed(QStringLiteral("INSERT INTO Individus (CodeID, CodeNom, Prenoms, Sexe, CodePere, CodeMere) VALUES "
                        "(1, 1, 'Jean', 109, 2, 3), (2, 1, 'Pierre', 109, 4, 5), (3, 1, 'Marie', 102, 6, 7),"
                        "(4, 1, 'Louis', 109, 0, 0), (5, 1, 'Anne', 102, 0, 0), (6, 1, 'Paul', 109, 0, 0),"
                        "(7, 1, 'Berthe', 102, 0, 0);"
                        "INSERT INTO Unions (CodeID, Epoux, Epouse, TypeUnion) VALUES "
                        "(21, 2, 3, 1), (22, 4, 5, 1), (23, 6, 7, 1);"));
    // One row for each tree to picture. The centre is a CodeID seeded above and has to suit the
    // direction of the tree: the descendancy starts from 4, whose line runs 4, 2, 1, while the
    // mixed tree starts from 2, who has both parents and a child. The name becomes the picture's
    // file name, so two rows may not share one.
    struct Kind {
        int type;
        qint64 centre;
        qint64 ascendance;
        qint64 descendance;
        const char *name;
    };
    // Template and fan kinds take their generations from the theme's
    // declination, as the new-tree chooser leaves them (0 and 0 below).
    const Kind kinds[] = {
        { KLArbre::kTypeAscendanceComplet, 1, 3, 0, "arbre" },
        { 2, 1, 0, 0, "arbre-travail" },
        { 15, 1, 0, 0, "arbre-illustre" },
        { 8, 1, 0, 0, "arbre-eventail" },
        { 6, 2, 1, 1, "arbre-mixte" },
        { 17, 4, 0, 3, "arbre-descendance" },
    };
    // The application database holds the palette layout of tree windows.
    KLScreensPaletteApp app(root);
    ASSERT_TRUE(app.connected());
    // The document keeps a pointer to this local object, which is why changing its id inside the
    // loop is enough to move the centre, and why the pointer has to be cleared before the test
    // returns.
    KLFixedCentrePerson centre;
    document.setCentrePersonNavigation(&centre);
    // Read before the defaults are overwritten, since they are static and would otherwise stay at
    // zero for later tests in the same process.
    const KLArbreWindowController::Timings timings = KLArbreWindowController::defaultTimings();
    KLArbreWindowController::setDefaultTimings({ 0, 0, 0, 0, 0, 0 });
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        for (const Kind &kind : kinds) {
            SCOPED_TRACE(kind.name);
            // Must come before the window opens, because the new tree is built around this person.
            centre.id = kind.centre;
            KLArbreInfo infos;
            // Themes come in two levels. Without a parent the call lists the themes of the kind;
            // with a theme's name it lists the formats beneath it. A theme that has formats is
            // loaded through its first format, one without is loaded directly.
            const QStringList themes = KLArbreTheme::themesDisponibles(kind.type, std::nullopt);
            ASSERT_FALSE(themes.isEmpty());
            const QStringList formats = KLArbreTheme::themesDisponibles(kind.type, themes.first());
            if (!formats.isEmpty())
                infos.loadTheme(KLArbreTheme::themeWithName(formats.first(), kind.type, themes.first()));
            else
                infos.loadTheme(KLArbreTheme::themeWithName(themes.first(), kind.type, std::nullopt));
            // Set after the theme is loaded, as is the extent below, so that the row's values are
            // the ones that remain.
            infos.setTypeArbre(kind.type);
            // One positive number is enough: the descendancy's 0 and 3 are applied, while a row
            // with 0 and 0 keeps what the theme brought.
            if (kind.ascendance > 0 || kind.descendance > 0)
                infos.setEtendue({ kind.ascendance, kind.descendance });
            // As the new-tree chooser leaves them: the window starts from the
            // options stored for the kind.
            infos.saveOptionsArbre(*app.controller);
            // A QPointer becomes null when the window is destroyed, so it does not dangle after
            // the deferred deletion at the end of the pass.
            QPointer<KLArbreWindowController> window
                = KLArbreWindowController::openForDocument(document, infos);
            ASSERT_TRUE(window);
            // The order of the tests matters: the tree and the native window handle may still be
            // null on early polls, and the short circuit keeps them from being used. Loaded alone
            // is not enough, as the picture also needs a window that is on screen.
            ASSERT_TRUE(klWaitFor([&] {
                return window->arbre() && window->arbre()->isLoaded() && window->window()->windowHandle()
                    && window->window()->windowHandle()->isExposed();
            }));
            writeScreen(window->window(), screensFolder(language), QString::fromLatin1(kind.name));
            // The tree settings palette alone, each of its tabs in front.
            auto *reglages = qobject_cast<KLPaletteArbreController *>(window->paletteArbre());
            // Type 8 is the fan chart's row. The cast gives null for a palette of another class,
            // and the pictures are then left out without a failure.
            if (reglages && (kind.type == KLArbre::kTypeAscendanceComplet || kind.type == 8)) {
                // With the shadow on, its controls show enabled.
                window->changeHasShadow(true);
                reglages->updateControls();
                QTabWidget *onglets = reglages->outlets().tabViewOnglets;
                for (int onglet = 0; onglet < onglets->count(); ++onglet) {
                    // Showing another page only posts layout and paint work; the events are
                    // processed before the picture so that it shows the new page settled. The
                    // page's object name ends the file name, so it has to differ between tabs.
                    onglets->setCurrentIndex(onglet);
                    QCoreApplication::processEvents();
                    writeScreen(reglages->view(), screensFolder(language),
                        QStringLiteral("palette-%1-%2")
                            .arg(QString::fromLatin1(kind.name), onglets->widget(onglet)->objectName()));
                }
            }
            // The box palette alone: one box, then two that differ.
            auto *cases = qobject_cast<KLPaletteArbreCasesController *>(window->paletteCases());
            KLArbre *arbre = window->arbre();
            // Boxes 2 and 3 are the parents of the centre person, and both are needed for the
            // pair.
            if (cases && kind.type == KLArbre::kTypeAscendanceComplet && arbre->caseIndividuById(2)
                && arbre->caseIndividuById(3)) {
                KLArbreCaseView *pere = arbre->caseIndividuById(2);
                KLArbreCaseView *mere = arbre->caseIndividuById(3);
                // The tree's selection is changed first, then the window is told which box came
                // last. The list may not be empty, because last() needs an element.
                const auto select = [&](const QList<KLArbreCaseView *> &selection) {
                    arbre->selection()->selectCases(selection);
                    window->selectionInArbreChangedWithLastSelectedCase(selection.last());
                };
                // The change calls name no box, so the selection made just before decides which
                // one they alter. Mother and father get different colours and photo settings, and
                // only the father is rotated, which gives the two-box pictures values that
                // disagree.
                select({ mere });
                window->changeTypeFond(1);
                window->changeColorCaseUnie(QColor(0xf6, 0xe7, 0xc8));
                window->changeHasPhoto(false);
                select({ pere });
                window->changeTypeFond(1);
                window->changeColorCaseUnie(QColor(0xd8, 0xe6, 0xf3));
                window->changeHasPhoto(true);
                window->changeRotationAngle(345);
                QTabWidget *onglets = cases->outlets().tabViewOnglets;
                // The first pass selects the father alone and writes files beginning
                // "palette-cases-une-", the second selects both and writes "palette-cases-deux-",
                // with the mother as the last selected box.
                for (const auto &[selection, name] :
                    { std::pair { QList<KLArbreCaseView *> { pere }, QStringLiteral("une") },
                        std::pair { QList<KLArbreCaseView *> { pere, mere }, QStringLiteral("deux") } }) {
                    select(selection);
                    for (int onglet = 0; onglet < onglets->count(); ++onglet) {
                        onglets->setCurrentIndex(onglet);
                        QCoreApplication::processEvents();
                        writeScreen(cases->view(), screensFolder(language),
                            QStringLiteral("palette-cases-%1-%2")
                                .arg(name, onglets->widget(onglet)->objectName()));
                    }
                }
            }
            // The qualified name calls the base class's close directly, not one that
            // KLArbreWindowController may define.
            window->KLWindowController::close();
            // Objects given to deleteLater are normally freed by the event loop, which this test
            // does not return to. A null receiver handles them for all objects, so the old window
            // does not linger into the next pass.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    KLArbreWindowController::setDefaultTimings(timings);
    // The centre object dies with this function, so the document must let go of it here.
    document.setCentrePersonNavigation(nullptr);
}

// The sheets of a complete ancestry's window, every box selected: the four
// box model pickers with their first model chosen, the format sheet, and the
// theme sheet as the tree settings palette opens it.
TEST_F(KLScreens, TreeWindowSheets)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    ASSERT_TRUE(createFamilyDocument());
    MyDocument &document = familyDocument();
    // Two generations are enough for the extent of 2 asked for below.
    seed(QStringLiteral("INSERT INTO Individus (CodeID, CodeNom, Prenoms, Sexe, CodePere, CodeMere) VALUES "
                        "(1, 1, 'Jean', 109, 2, 3), (2, 1, 'Pierre', 109, 0, 0), (3, 1, 'Marie', 102, 0, 0);"
                        "INSERT INTO Unions (CodeID, Epoux, Epouse, TypeUnion) VALUES (21, 2, 3, 1);"));
    KLScreensPaletteApp app(root);
    ASSERT_TRUE(app.connected());
    KLFixedCentrePerson centre;
    centre.id = 1;
    document.setCentrePersonNavigation(&centre);
    const KLArbreWindowController::Timings timings = KLArbreWindowController::defaultTimings();
    KLArbreWindowController::setDefaultTimings({ 0, 0, 0, 0, 0, 0 });
    using F = KLArbreFeuillesRules::Feuille;
    using W = KLArbreWindowController;
    // The enum value and the method in a row belong together: the method opens the sheet and the
    // enum value fetches it afterwards. A mismatched row stops at the visibility check.
    const struct {
        F feuille;
        void (W::*show)();
        const char *name;
    } sheets[] = {
        { F::ImageCase, &W::showSheetImageCase, "arbre-feuille-image-case" },
        { F::CadreCase, &W::showSheetCadreCase, "arbre-feuille-cadre-case" },
        { F::Contenu, &W::showSheetContenu, "arbre-feuille-contenu" },
        { F::CadrePhoto, &W::showSheetCadrePhoto, "arbre-feuille-cadre-photo" },
    };
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        KLArbreInfo infos;
        infos.setTypeArbre(KLArbre::kTypeAscendanceComplet);
        infos.setEtendue({ 2, 0 });
        infos.saveOptionsArbre(*app.controller);
        QPointer<KLArbreWindowController> window = KLArbreWindowController::openForDocument(document, infos);
        ASSERT_TRUE(window);
        ASSERT_TRUE(klWaitFor([&] {
            return window->arbre() && window->arbre()->isLoaded() && window->window()->windowHandle()
                && window->window()->windowHandle()->isExposed();
        }));
        // The selection is made on the tree itself, so the window is refreshed before the sheets
        // open on it.
        window->arbre()->selection()->selectAllCases();
        window->updateInterface();
        const QString folder = screensFolder(language);
        for (const auto &sheet : sheets) {
            (window->*sheet.show)();
            KLArbreFeuilleModele *shown = window->sheetModele(sheet.feuille);
            ASSERT_TRUE(shown && shown->isVisible()) << sheet.name;
            // An empty table is pictured as it is, with no row chosen.
            if (shown->table()->rowCount() > 0)
                shown->table()->selectRow(0);
            ASSERT_TRUE(
                klWaitFor([&] { return shown->windowHandle() && shown->windowHandle()->isExposed(); }));
            writeScreen(shown, folder, QString::fromLatin1(sheet.name));
            // Dismissed without accepting, so that the next sheet opens on its own.
            shown->reject();
        }
        // The format and theme sheets have their own accessors and cancel methods, which keeps
        // them out of the table above.
        window->showSheetFormats();
        ASSERT_TRUE(window->sheetFormats());
        ASSERT_TRUE(klWaitFor([&] {
            return window->sheetFormats()->windowHandle()
                && window->sheetFormats()->windowHandle()->isExposed();
        }));
        writeScreen(window->sheetFormats(), folder, QStringLiteral("arbre-feuille-formats"));
        window->cancelSheetFormats();
        window->showSheetThemesWithParams(true);
        ASSERT_TRUE(window->sheetThemes());
        ASSERT_TRUE(klWaitFor([&] {
            return window->sheetThemes()->windowHandle()
                && window->sheetThemes()->windowHandle()->isExposed();
        }));
        writeScreen(window->sheetThemes(), folder, QStringLiteral("arbre-feuille-themes"));
        window->cancelSheetThemes();
        window->KLWindowController::close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    KLArbreWindowController::setDefaultTimings(timings);
    document.setCentrePersonNavigation(nullptr);
}

} // namespace
