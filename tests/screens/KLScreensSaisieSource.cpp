// Pictures of the source dialog on a parish register with two scanned
// pages, in each of its two layouts, editing the citation of an event.
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLWindow.h"
#include "Database/Objets DB/KLSource.h"
#include "Dictionnaires/Fenetres/KLSaisieSourceWinController.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "support/KLFamilyRecords.h"
#include "support/KLMediaRecords.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <QTabWidget>
#include <QTextEdit>
#include <QWindow>

namespace
{
using namespace KLScreenShots;

// A page of a register: lines of writing on old paper.
QString scannedPage(const QString &path, int lines)
{
    // The whole page is filled first, as the pixels of a new image are undefined.
    QImage page(600, 800, QImage::Format_RGB32);
    page.fill(QColor(236, 222, 190));
    QPainter painter(&page);
    painter.setPen(QPen(QColor(80, 60, 40), 3));
    // The strokes are 36 px apart from y = 90, and their right ends cycle through 540, 480 and 420
    // to look like uneven writing. 18 lines end at y = 702 and 12 at y = 486, both inside the 800
    // px page.
    for (int line = 0; line < lines; ++line)
        painter.drawLine(60, 90 + line * 36, 540 - (line % 3) * 60, 90 + line * 36);
    painter.end();
    // EXPECT lets the function go on and return its path; ASSERT would not compile in a function
    // that returns a value.
    EXPECT_TRUE(page.save(path));
    return path;
}

// Four pictures come out of this test, two layouts in two languages, from one source saved with
// its note and its two pages before the loops.
TEST_F(KLScreens, SaisieSourceDialog)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    ASSERT_TRUE(createFamilyDocument());
    MyDocument &document = familyDocument();
    KLSource registre(&document);
    registre.setTitre(QStringLiteral("Registre paroissial de Quimperlé"));
    registre.setDocument(QStringLiteral("Baptêmes, mariages, sépultures 1788-1792"));
    registre.setRepository(QStringLiteral("Archives départementales du Finistère"));
    registre.setCote(QStringLiteral("3 E 236/12"));
    registre.setAuteur(QStringLiteral("Recteur Le Gall"));
    registre.setUrl(QStringLiteral("archives.example.org"));
    registre.setCertitude(2);
    // The source must be saved before its code is used: the media below are attached to that code
    // and the dialogs open on it.
    ASSERT_TRUE(registre.saveSource().ok());
    ASSERT_TRUE(registre.note()
                    .setBindAtStrNoteSave(KLAttributedString(QStringLiteral(
                        "Le 3 mai 1790 a été baptisé Jean, fils de Pierre Martin, laboureur.")))
                    .ok());
    const QString files = root.filePath(QStringLiteral("files"));
    ASSERT_TRUE(QDir().mkpath(files));
    // The source's own code is given as the owner. The two pages differ in their number of lines,
    // so they can be told apart in the picture.
    klAttachMedia(document, registre.codeID(), scannedPage(files + QStringLiteral("/page-1.png"), 18));
    klAttachMedia(document, registre.codeID(), scannedPage(files + QStringLiteral("/page-2.png"), 12));
    klEndTurn();

    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        // A new dialog is built for each layout, so nothing chosen in the first can show in the
        // second.
        for (int layout = 0; layout < 2; ++layout) {
            KLSaisieSourceWinController dialog(document, registre.codeID());
            // The citation is handed to the dialog and not stored in the source, so it has to be
            // set again on each new dialog.
            dialog.setCitation(QStringLiteral("f° 12 v°"));
            // The layout is the index of this tab view: 0 is saved as horizontal and 1 as
            // vertical, and the file names below must keep to that.
            dialog.tabViewTranscription()->setCurrentIndex(layout);
            dialog.window()->resize(1100, 760);
            dialog.window()->show();
            ASSERT_TRUE(klWaitFor([&] {
                return dialog.window()->windowHandle() && dialog.window()->windowHandle()->isExposed();
            }));
            dialog.textFieldTitreSource()->setFocus();
            // A pause of 300 ms after the focus moves: the condition can't hold, so the wait runs
            // to its limit and its result is left unchecked.
            klWaitFor([] { return false; }, 300);
            writeScreen(dialog.window(), screensFolder(language),
                layout == 0 ? QStringLiteral("saisie-source-horizontal")
                            : QStringLiteral("saisie-source-vertical"));
            dialog.close();
        }
    }
}

} // namespace
