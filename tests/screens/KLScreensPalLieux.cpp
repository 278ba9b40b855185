// Picture of the places palette on a family file with a few places, one of
// them selected, in a column of a small window.
#include "KLScreensPaletteApp.h"
#include "KLScreensSupport.h"

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLLieu.h"
#include "MainDocument/Fenetres/KLGestionPalMainDoc.h"
#include "MainDocument/Fenetres/KLMainDocPalettesOwner.h"
#include "MainDocument/Palettes/Fenetres/KLMainDocContentPalettes.h"
#include "MainDocument/Palettes/Fenetres/KLPaletteLieuxController.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLPaletteColumn.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLPaletteMakers.h"
#include "support/KLFamilyRecords.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QTableView>
#include <QWindow>

#include <memory>

namespace
{
using namespace KLScreenShots;

// The one column that lists the palette, so that the palette loads as shown.
class OneColumn : public KLPaletteColumn
{
public:
    // The column's requests for adding, dropping, removing and redrawing do nothing here, since
    // the test places the palette by hand. Only the list below gives a real answer.
    bool ajoutPaletteWithName(const QString &) override { return false; }
    void setCurrentDropDestination(KLExpandablePaletteController *) override { }
    void removePalette(KLExpandablePaletteController *) override { }
    void redrawAfterBoxDidExpand(KLExpandablePaletteController *) override { }
    void redrawAfterBoxDidResize(bool) override { }
    QList<KLExpandablePaletteController *> arrPalettesController() const override { return palettes; }
    // Borrowed pointers: the palettes belong to the test, and this class deletes none of them.
    QList<KLExpandablePaletteController *> palettes;
};

// Saves one place in France and returns its code, which is read from the object after the save. A
// failed save is reported with EXPECT, as a fatal check can't be used in a function that returns a
// value.
qint64 savePlace(MyDocument &document, const char *ville, const char *code, const char *departement)
{
    KLLieu lieu(&document);
    lieu.setVille(QString::fromUtf8(ville));
    // The code is text and not a number, so "01120" keeps its leading zero.
    lieu.setCodeLieu(QLatin1String(code));
    lieu.setDepartement(QString::fromUtf8(departement));
    lieu.setPays(QStringLiteral("France"));
    lieu.setLocalised(true);
    EXPECT_TRUE(lieu.saveLieu().ok());
    return lieu.codeID();
}

TEST_F(KLScreens, PlacesPalette)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    KLExpandablePalette::setDefaultTimings({ 0, 0 });
    ASSERT_TRUE(createFamilyDocument());
    MyDocument &document = familyDocument();
    // Only two codes are kept: annecy for the row selected at the end, lyon for the event below.
    const qint64 annecy = savePlace(document, "Annecy", "74000", "Haute-Savoie");
    savePlace(document, "Chamonix-Mont-Blanc", "74400", "Haute-Savoie");
    const qint64 lyon = savePlace(document, "Lyon", "69000", "Rhône");
    savePlace(document, "L'Haÿ-les-Roses", "94240", "Val-de-Marne");
    savePlace(document, "Sainte-Croix", "01120", "Ain");
    const qint64 anne = klNewPerson(document, QStringLiteral("Anne"));
    // One person has an event at Lyon, so the file holds one place in use and four that no event
    // cites.
    KLEvenement naissance(&document);
    naissance.setCodeProprietaire(anne);
    naissance.setEventType(4);
    naissance.setCodeLieu(lyon);
    ASSERT_TRUE(naissance.saveEvenement().ok());

    // The owner and the makers serve both languages, so they stand outside the loop and outlive
    // each manager.
    KLScreensDocumentOwner owner(&document);
    KLPaletteMakers makers;
    KLMainDocContentPalettes::registerMakers(makers);
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        const QString folder = screensFolder(language);
        KLGestionPalMainDoc manager(&owner, QStringLiteral("KLMainDocPalettes"), makers);
        QWidget window;
        window.resize(240, 330);
        window.setStyleSheet(QStringLiteral("QWidget#column { background: rgb(224, 229, 236); }"));
        auto *column = new QWidget(&window);
        column->setObjectName(QStringLiteral("column"));
        column->setGeometry(0, 0, 240, 330);
        // make returns a pointer that is cast down with no check at run time, so the name passed
        // has to be the one registered for KLPaletteLieuxController. The check below only catches
        // a null result.
        std::unique_ptr<KLPaletteLieuxController> palette(static_cast<KLPaletteLieuxController *>(
            makers.make(QStringLiteral("KLLOC_PALETTE_LIEUX"), &manager)));
        ASSERT_NE(palette, nullptr);
        KLExpandablePalette *view = palette->palette();
        // The view becomes a child of the column, with no column object to lay it out, so its
        // frame and its show() are done by hand in the next lines.
        view->setParent(column);
        palette->changePaletteExpandedHeight(320);
        // The frame takes its height from expandedHeight(), so the height of 320 has to be set
        // first. The width is that of the column, 240.
        palette->changeFrame(QRect(0, 0, column->width(), view->expandedHeight()), false);
        view->show();
        window.show();
        ASSERT_TRUE(klWaitFor([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }));
        OneColumn listing;
        // The palette has to be in the list before the list is given to it, so that it finds
        // itself there when it loads.
        listing.palettes << palette.get();
        palette->setListeCtrl(&listing);
        palette->loadContenu();
        // The row is found from the place's code and not written as a number, so it doesn't depend
        // on how the palette sorts the places. The codes are read after loadContenu; indexOf would
        // give -1 for a code that isn't listed.
        palette->tableViewLieux()->selectRow(int(palette->arrayCodesLieux().indexOf(annecy)));
        writeScreen(&window, folder, QStringLiteral("palette-lieux"));
        // The unique_ptr deletes the palette at the end of the turn, ahead of the window, so the
        // view leaves its parent before the parent is destroyed.
        palette->invalidate();
    }
    KLExpandablePalette::setDefaultTimings({});
}

} // namespace
