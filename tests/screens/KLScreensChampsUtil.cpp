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

TEST_F(KLScreens, UserDefinedFields)
{
    if (qEnvironmentVariable("KINLOOM_SCREENS_DIR").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    ASSERT_TRUE(createFamilyDocument());
    seed(QStringLiteral(
        "UPDATE ChampsUtilisateur SET InUse = 1, Intitule = 'Eye colour', Tag = 'DSCR' WHERE NumOrdre = 1;"
        "UPDATE ChampsUtilisateur SET InUse = 1, Intitule = 'Religion', Tag = 'RELI' WHERE NumOrdre = 4;"
        "UPDATE ChampsUtilisateur SET InUse = 1, Intitule = 'Military service', Tag = '' WHERE NumOrdre = 9;"
        "INSERT INTO Individus (CodeID, CodeNom, Sexe, Champ1, Champ4, Champ9) VALUES "
        "(1, 1, 109, 'Brown', 'Catholic', '1914-1918, 47th infantry');"));
    KLIndividu person(1, &familyDocument());

    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        const QString folder = screensFolder(language);
        KLWindow owner;
        owner.setGeometry(80, 60, 900, 640);
        owner.show();
        {
            KLOptionsChampsUtilController sheet(&familyDocument());
            sheet.loadChampsUtilisateurs(0);
            sheet.beginSheetOnWindow(&owner);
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
        const qreal height = fields.bindIndividu(
            &person, KLRequeteAdresses(&familyDocument()).loadChampsUtilisateurTexte(true));
        EXPECT_EQ(height, 3 * KLChampUtilsController::kRowHeight);
        host.resize(420, int(height) + 8);
        host.show();
        ASSERT_TRUE(klWaitFor([&] { return host.windowHandle()->isExposed(); }));
        writeScreen(&host, folder, QStringLiteral("user-fields-view"));
    }
}

} // namespace
