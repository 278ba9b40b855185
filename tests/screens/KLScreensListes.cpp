// Pictures of the individuals list of a small family, grouped by surname.
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLWindow.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLNom.h"
#include "Listes/Fenetres/KLListesController.h"
#include "Listes/KLListe.h"
#include "Listes/KLListePresets.h"
#include "Listes/ListeIndividus/KLListeIndividus.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QWindow>

namespace
{
using namespace KLScreenShots;

TEST_F(KLScreens, ListeIndividus)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    ASSERT_TRUE(createFamilyDocument());
    MyDocument &document = familyDocument();
    QHash<QString, qint64> noms;
    const auto personne = [&](const QString &surname, const QString &prenoms, qint64 sexe) {
        if (!noms.contains(surname)) {
            KLNom nom(&document);
            nom.setNom(surname);
            EXPECT_TRUE(nom.saveNom().ok());
            noms.insert(surname, nom.codeID());
        }
        KLIndividu p(&document);
        p.setCodeNom(noms.value(surname));
        p.setPrenoms(prenoms);
        p.setSexe(sexe);
        EXPECT_TRUE(p.saveIndividu().ok());
    };
    personne(QStringLiteral("Martin"), QStringLiteral("Jean Baptiste"), KLIndividu::kSexeMasculin);
    personne(QStringLiteral("Martin"), QStringLiteral("Marie Louise"), KLIndividu::kSexeFeminin);
    personne(QStringLiteral("Durand"), QStringLiteral("Pierre"), KLIndividu::kSexeMasculin);
    personne(QStringLiteral("Durand"), QStringLiteral("Jeanne"), KLIndividu::kSexeFeminin);
    personne(QStringLiteral("Lefèvre"), QStringLiteral("Émile"), KLIndividu::kSexeMasculin);
    personne(QStringLiteral("Lefèvre"), QStringLiteral("Berthe"), KLIndividu::kSexeFeminin);
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        KLListesController *listes = KLListesController::create(&document,
            KLListe::create<KLListeIndividus>(&document, 0), KLListePresets::urlPremierPresetIntegre(1));
        ASSERT_NE(listes, nullptr);
        QSignalSpy shown(listes, &KLListesController::resultatsAffiches);
        listes->showWindow();
        ASSERT_TRUE(shown.wait(10000));
        listes->window()->resize(960, 640);
        ASSERT_TRUE(klWaitFor([&] {
            return listes->window()->windowHandle() && listes->window()->windowHandle()->isExposed();
        }));
        writeScreen(listes->window(), screensFolder(language), QStringLiteral("liste-individus"));
        listes->close();
        delete listes;
    }
}

} // namespace
