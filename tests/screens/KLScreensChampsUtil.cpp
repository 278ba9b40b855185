// Pictures of the user-defined fields: the definitions sheet and the view
// of a person's fields, in English and French.
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLWindow.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Requetes/KLRequeteAdresses.h"
#include "MainDocument/MyDocument.h"
#include "Saisie/Fenetres/KLChampUtilsController.h"
#include "Saisie/Fenetres/KLOptionsChampsUtilController.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QVBoxLayout>
#include <QWindow>

namespace
{
using namespace KLScreenShots;

// Makes a family file per language with three user-defined fields in use, then pictures the sheet
// that defines them and the view that shows one person's values. Both read the same seeded tables,
// so the labels in the sheet and in the view agree. The language is switched before the file is
// created, because the labels of unused fields are fixed at creation. The sheet is closed and
// destroyed before the view is built.
TEST_F(KLScreens, UserDefinedFields)
{
    // The test is skipped unless the environment variable gives a folder for the pictures.
    if (qEnvironmentVariable("KINLOOM_SCREENS_DIR").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        const QString folder = screensFolder(language);
        // A file made in the language of the pictures: its unused fields
        // have the default labels of that language.
        MyDocument document;
        ASSERT_TRUE(document.createFamilyFile(
            url(packagePath(QStringLiteral("Champs-%1").arg(QLatin1String(language))))));
        // What the user typed, in the user's language.
        const bool fr = QLatin1String(language) == QLatin1String("fr");
        const QStringList labels = fr ? QStringList { QStringLiteral("Couleur des yeux"),
            QStringLiteral("Religion"), QStringLiteral("Service militaire") }
                                      : QStringList { QStringLiteral("Eye colour"),
                                            QStringLiteral("Religion"), QStringLiteral("Military service") };
        // The values are pasted between single quotes in the SQL below, so the apostrophe is
        // doubled: d''infanterie is stored as d'infanterie.
        const QStringList values = fr ? QStringList { QStringLiteral("Marron"), QStringLiteral("Catholique"),
            QStringLiteral("1914-1918, 47e régiment d''infanterie") }
                                      : QStringList { QStringLiteral("Brown"), QStringLiteral("Catholic"),
                                            QStringLiteral("1914-1918, 47th infantry") };
        // NumOrdre and the ChampN columns go in pairs: definitions 1, 4 and 9 are the labels of
        // Champ1, Champ4 and Champ9. One arg call fills the six markers in a single pass, labels
        // first and values after.
        seed(document.connection(),
            QStringLiteral(
                "UPDATE ChampsUtilisateur SET InUse = 1, Intitule = '%1', Tag = 'DSCR' WHERE NumOrdre = 1;"
                "UPDATE ChampsUtilisateur SET InUse = 1, Intitule = '%2', Tag = 'RELI' WHERE NumOrdre = 4;"
                "UPDATE ChampsUtilisateur SET InUse = 1, Intitule = '%3', Tag = '' WHERE NumOrdre = 9;"
                "INSERT INTO Individus (CodeID, CodeNom, Sexe, Champ1, Champ4, Champ9) VALUES "
                "(1, 1, 109, '%4', '%5', '%6');")
                .arg(labels[0], labels[1], labels[2], values[0], values[1], values[2]));
        KLIndividu person(1, &document);
        KLWindow owner;
        owner.setGeometry(80, 60, 900, 640);
        // The sheet opens over this window, so it has to be shown first.
        owner.show();
        {
            KLOptionsChampsUtilController sheet(&document);
            sheet.loadChampsUtilisateurs(0);
            sheet.beginSheetOnWindow(&owner);
            // An exposed window is one the platform is ready to show, which the picture needs.
            ASSERT_TRUE(klWaitFor([&] { return sheet.window()->windowHandle()->isExposed(); }));
            writeScreen(sheet.window(), folder, QStringLiteral("user-fields-options"));
            sheet.close();
        }
        KLChampUtilsController fields;
        KLWindow host;
        auto *content = new QWidget(&host);
        auto *column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(fields.view());
        host.setCentralWidget(content);
        // Binding returns the height the rows need, used below to size the window.
        const qreal height
            = fields.bindIndividu(&person, KLRequeteAdresses(&document).loadChampsUtilisateurTexte(true));
        // Three definitions are in use, so three rows are expected; a row for an unused field
        // would make the height larger.
        EXPECT_EQ(height, 3 * KLChampUtilsController::kRowHeight);
        // The content fills the window without margins; eight pixels are added to the height of
        // the rows.
        host.resize(420, int(height) + 8);
        host.show();
        ASSERT_TRUE(klWaitFor([&] { return host.windowHandle()->isExposed(); }));
        writeScreen(&host, folder, QStringLiteral("user-fields-view"));
        document.close();
    }
}

} // namespace
