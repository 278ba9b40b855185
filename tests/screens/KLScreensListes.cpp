// Pictures of the list windows of a small family: the individuals grouped
// by surname, the events by type, the anniversaries of a week and the quick
// list by department.
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLWindow.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Objets DB/KLNom.h"
#include "Database/Objets DB/KLUnion.h"
#include "Dates/KLDate.h"
#include "Listes/Fenetres/KLListesController.h"
#include "Listes/KLListe.h"
#include "Listes/KLListePresets.h"
#include "Listes/ListeEclair/KLListeEclair.h"
#include "Listes/ListeEvenements/KLListeAnniversaire.h"
#include "Listes/ListeEvenements/KLListeEvenements.h"
#include "Listes/ListeIndividus/KLListeIndividus.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QWindow>

#include <functional>
#include <memory>

namespace
{
using namespace KLScreenShots;

// A person of a surname, the surname entry made once per text.
qint64 personneDeNom(MyDocument &document, QHash<QString, qint64> &noms, const QString &surname,
    const QString &prenoms, qint64 sexe)
{
    // noms maps a surname to the ID of its saved entry: the first Martin saves a KLNom and stores
    // its ID, the second finds it and skips the saving. The IDs belong to one document, so a hash
    // must not be carried over to another.
    if (!noms.contains(surname)) {
        KLNom nom(&document);
        nom.setNom(surname);
        EXPECT_TRUE(nom.saveNom().ok());
        // The ID is read after the save, and the person below needs it in the hash: value() would
        // give 0 for a missing surname.
        noms.insert(surname, nom.codeID());
    }
    KLIndividu p(&document);
    p.setCodeNom(noms.value(surname));
    p.setPrenoms(prenoms);
    p.setSexe(sexe);
    EXPECT_TRUE(p.saveIndividu().ok());
    return p.codeID();
}

// Six people under three surnames, a man and a woman each, so that every group has two rows. The
// data is saved once; each language gets its own controller and list, built while that language is
// set.
TEST_F(KLScreens, ListeIndividus)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    ASSERT_TRUE(createFamilyDocument());
    MyDocument &document = familyDocument();
    QHash<QString, qint64> noms;
    const auto personne = [&](const QString &surname, const QString &prenoms, qint64 sexe) {
        personneDeNom(document, noms, surname, prenoms, sexe);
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
        // QSignalSpy::wait counts only signals that arrive while it waits, so the results have to
        // come after showWindow has returned, within ten seconds.
        QSignalSpy shown(listes, &KLListesController::resultatsAffiches);
        listes->showWindow();
        ASSERT_TRUE(shown.wait(10000));
        listes->window()->resize(960, 640);
        ASSERT_TRUE(klWaitFor([&] {
            return listes->window()->windowHandle() && listes->window()->windowHandle()->isExposed();
        }));
        writeScreen(listes->window(), screensFolder(language), QStringLiteral("liste-individus"));
        listes->close();
        // The controller is deleted here by hand, before the next language makes another on the
        // same document.
        delete listes;
    }
}

// The events of three generations in three towns of two departments.
TEST_F(KLScreens, ListesEvenements)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    ASSERT_TRUE(createFamilyDocument());
    MyDocument &document = familyDocument();
    // Saves a place and returns its ID, which the events below refer to. Quimper and Brest share a
    // department, so grouping by department brings two towns together.
    const auto lieu = [&](const QString &ville, const QString &code, const QString &departement) {
        KLLieu l(&document);
        l.setVille(ville);
        l.setCodeLieu(code);
        l.setDepartement(departement);
        l.setPays(QStringLiteral("France"));
        EXPECT_TRUE(l.saveLieu().ok());
        return l.codeID();
    };
    const qint64 quimper
        = lieu(QStringLiteral("Quimper"), QStringLiteral("29232"), QStringLiteral("Finistère"));
    const qint64 brest = lieu(QStringLiteral("Brest"), QStringLiteral("29019"), QStringLiteral("Finistère"));
    const qint64 vannes = lieu(QStringLiteral("Vannes"), QStringLiteral("56260"), QStringLiteral("Morbihan"));
    // The owner is a person's ID for a birth or death and a union's ID for a marriage.
    const auto evenement = [&](qint64 owner, qint64 type, const QString &date, qint64 place) {
        KLEvenement e(&document);
        e.setCodeProprietaire(owner);
        e.setEventType(type);
        // The dates are in GEDCOM form, with English month names such as MAR and ABT for an
        // approximate year, whatever language the window shows.
        e.setDateGed(date);
        e.setCodeLieu(place);
        EXPECT_TRUE(e.saveEvenement().ok());
    };
    QHash<QString, qint64> noms;
    // Saves a person with a birth and, when deces isn't empty, a death. Yves gets two events;
    // Corentin is given no death date, so he gets one and lieuDeces stays at its unused 0.
    const auto personne
        = [&](const QString &surname, const QString &prenoms, qint64 sexe, const QString &naissance,
              qint64 lieuNaissance, const QString &deces = {}, qint64 lieuDeces = 0) {
              const qint64 codeID = personneDeNom(document, noms, surname, prenoms, sexe);
              evenement(codeID, KLEvenement::kNaissance, naissance, lieuNaissance);
              if (!deces.isEmpty())
                  evenement(codeID, KLEvenement::kDeces, deces, lieuDeces);
              return codeID;
          };
    const auto mariage = [&](qint64 epoux, qint64 epouse, const QString &date, qint64 place) {
        KLUnion u(&document);
        u.setEpouxID(epoux);
        u.setEpouseID(epouse);
        // The union is saved before its event, which needs the ID.
        EXPECT_TRUE(u.saveUnionWithoutUndo().ok());
        evenement(u.codeID(), KLEvenement::kMariageCivil, date, place);
    };
    const qint64 yves
        = personne(QStringLiteral("Le Marec"), QStringLiteral("Yves"), KLIndividu::kSexeMasculin,
            QStringLiteral("12 MAR 1841"), quimper, QStringLiteral("3 JAN 1910"), quimper);
    const qint64 anne
        = personne(QStringLiteral("Kerguelen"), QStringLiteral("Anne Marie"), KLIndividu::kSexeFeminin,
            QStringLiteral("14 MAR 1845"), brest, QStringLiteral("20 FEB 1921"), quimper);
    mariage(yves, anne, QStringLiteral("9 MAR 1866"), brest);
    const qint64 jean
        = personne(QStringLiteral("Le Marec"), QStringLiteral("Jean"), KLIndividu::kSexeMasculin,
            QStringLiteral("2 JUN 1868"), quimper, QStringLiteral("15 MAR 1944"), vannes);
    const qint64 louise = personne(QStringLiteral("Guillou"), QStringLiteral("Louise"),
        KLIndividu::kSexeFeminin, QStringLiteral("ABT 1872"), vannes);
    mariage(jean, louise, QStringLiteral("11 MAR 1895"), vannes);
    personne(QStringLiteral("Le Marec"), QStringLiteral("Corentin"), KLIndividu::kSexeMasculin,
        QStringLiteral("8 MAR 1897"), vannes);
    personne(QStringLiteral("Le Marec"), QStringLiteral("Marie"), KLIndividu::kSexeFeminin,
        QStringLiteral("23 OCT 1899"), vannes);
    // Today is fixed so that the anniversary picture doesn't change with the day of the run. Six
    // events fall near 9 March: those of the 8th, 9th, 11th, 12th, 14th and 15th. The marriage of
    // 9 MAR 1866 is then 160 years old to the day.
    KLDate::setAujourdhui(QDate(2026, 3, 9));

    struct Fenetre {
        // A maker and not a list, because the controller takes the list over and each window needs
        // a new one: three kinds in two languages make six.
        std::function<std::unique_ptr<KLListe>()> liste;
        // Chooses the built-in preset, and the value 5 also brings the second run below. It has to
        // agree with the list class made in the same row.
        int typeListe;
        const char *image;
    };
    const Fenetre fenetres[] = {
        { [&] { return KLListe::create<KLListeEvenements>(&document, 0); }, 4, "liste-evenements" },
        { [&] { return KLListe::create<KLListeAnniversaire>(&document, 0); }, 5, "liste-anniversaires" },
        { [&] { return KLListe::create<KLListeEclair>(&document, 0); }, 7, "liste-eclair" },
    };
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        for (const Fenetre &f : fenetres) {
            SCOPED_TRACE(f.image);
            KLListesController *listes = KLListesController::create(
                &document, f.liste(), KLListePresets::urlPremierPresetIntegre(f.typeListe));
            ASSERT_NE(listes, nullptr);
            QSignalSpy shown(listes, &KLListesController::resultatsAffiches);
            listes->showWindow();
            ASSERT_TRUE(shown.wait(10000));
            if (f.typeListe == 5) {
                // The anniversaries around today.
                listes->majDateDuJour();
                // Runs the list again after the date is updated. The first results are already
                // counted, so the wait below returns true only for a new signal.
                listes->launchAttenteWindow(true);
                ASSERT_TRUE(shown.wait(10000));
            }
            listes->window()->resize(960, 520);
            ASSERT_TRUE(klWaitFor([&] {
                return listes->window()->windowHandle() && listes->window()->windowHandle()->isExposed();
            }));
            // The picture's name is the same in both languages; the folder keeps them apart.
            writeScreen(listes->window(), screensFolder(language), QString::fromLatin1(f.image));
            listes->close();
            delete listes;
        }
    }
    // The date is static and would outlast this test, so it is set to a null one for the tests
    // that follow.
    KLDate::setAujourdhui(QDate());
}

} // namespace
