// Pictures of the media palette on a small family file, as thumbnails (a
// media selected) and as a list, in a column of its own.
#include "KLScreensSupport.h"

#include "MainDocument/Fenetres/KLGestionPalMainDoc.h"
#include "MainDocument/Fenetres/KLMainDocPalettesOwner.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/Palettes/Fenetres/KLPaletteWindowFixture.h"
#include "Medias/Fenetres/KLPaletteMediasController.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLPaletteDoubles.h"
#include "Outils/Controls/Fenetres/KLTableView.h"
#include "support/KLMediaRecords.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QToolButton>
#include <QWindow>

namespace
{
using namespace KLScreenShots;

// Both pictures of a language come from one palette: first the thumbnails, then the list after a
// click on its button.
TEST_F(KLScreens, MediasPalette)
{
    const QString root = qEnvironmentVariable("KINLOOM_SCREENS_DIR");
    if (root.isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    KLExpandablePalette::setDefaultTimings({ 0, 0 });
    ASSERT_TRUE(createFamilyDocument());
    // Each media is a picture file made on the spot, with a colour of its own so that the
    // thumbnails can be told apart.
    const struct {
        const char *name;
        QColor colour;
    } pictures[] = { { "Acte de naissance.png", QColor(200, 180, 140) },
        { "Église Saint-Jean.png", QColor(120, 140, 170) }, { "Ferme des Martin.png", QColor(110, 150, 80) },
        { "Mariage 1902.png", QColor(170, 120, 110) }, { "Portrait de Marie.png", QColor(190, 160, 120) } };
    // QTemporaryDir deletes its folder when it is destroyed. It is declared outside the loop so
    // that the files are still there when the second language reads them.
    QTemporaryDir files;
    // klPicture's result goes straight to klSavedMedia, so each of the five files of 120 by 90
    // gives one record. This is done once, for both languages.
    for (const auto &p : pictures)
        klSavedMedia(
            familyDocument(), klPicture(files.filePath(QString::fromUtf8(p.name)), QSize(120, 90), p.colour));
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        const QString folder = root + QLatin1Char('/') + QString::fromLatin1(language);
        ASSERT_TRUE(QDir().mkpath(folder));

        KLPaletteWindowOwner owner;
        // The owner gets its document before the manager is built on it.
        owner.m_document = &familyDocument();
        KLPaletteMakers makers;
        KLGestionPalMainDoc manager(&owner, QStringLiteral("KLMainDocPalettes"), makers);
        // A plain pointer: this turn has to delete the palette itself, as it does at the end.
        auto *medias = KLPaletteMediasController::make(&manager);
        QWidget window;
        window.resize(240, 420);
        window.setStyleSheet(QStringLiteral("QWidget#column { background: rgb(224, 229, 236); }"));
        auto *view = new QWidget(&window);
        view->setObjectName(QStringLiteral("column"));
        // The view fills the window, 240 by 420, which leaves 20 below the palette's height of
        // 400.
        view->setGeometry(0, 0, 240, window.height());
        KLFakeColumn column(view);
        medias->changePaletteExpandedHeight(400);
        column.add(medias);
        window.show();
        ASSERT_TRUE(klWaitFor([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }));
        medias->loadContenu();
        // Rows start at 0, so this is the second media listed.
        medias->tableViewMedias()->selectRow(1);
        writeScreen(&window, folder, QStringLiteral("palmedias"));
        // click() acts as a press by the user, through the button's own signal. The content isn't
        // loaded again: the list shows what the thumbnails showed.
        medias->btnListe()->click();
        writeScreen(&window, folder, QStringLiteral("palmedias-liste"));
        // A Qt parent deletes its children. The view is taken out of the column first, so that the
        // window, destroyed at the end of the turn, doesn't delete a view that goes with the
        // palette.
        medias->palette()->setParent(nullptr);
        medias->invalidate();
        delete medias;
    }
    KLExpandablePalette::setDefaultTimings({});
}

} // namespace
