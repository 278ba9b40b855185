// Pictures of the edit dialogs of one surname, first name and profession.
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLWindow.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLienPrenom.h"
#include "Database/Objets DB/KLNom.h"
#include "Database/Objets DB/KLPrenom.h"
#include "Database/Objets DB/KLProfession.h"
#include "Database/Requetes/KLRequeteNoms.h"
#include "Dictionnaires/Fenetres/KLSaisieNomWinController.h"
#include "Dictionnaires/Fenetres/KLSaisiePrenomWinController.h"
#include "Dictionnaires/Fenetres/KLSaisieProfessionWinController.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QWindow>

namespace
{
using namespace KLScreenShots;

// Creates one surname with a note, one profession and one person who uses both, then pictures the
// edit dialog of each dictionary entry in English and French. This helper shows a dialog, waits
// until it is exposed and writes its picture; the caller closes it. The dialogs are opened by
// record id, so the records must be saved first. A failed wait leaves only this helper, and the
// test goes on to close the dialog.
void show(KLWindowController &controller, const char *language, const QString &name)
{
    controller.window()->show();
    ASSERT_TRUE(klWaitFor([&] {
        return controller.window()->windowHandle() && controller.window()->windowHandle()->isExposed();
    }));
    writeScreen(controller.window(), screensFolder(language), name);
}

TEST_F(KLScreens, DictionaryEntryDialogs)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    ASSERT_TRUE(createFamilyDocument());
    MyDocument &document = familyDocument();

    KLNom nom(&document);
    nom.setNom(QStringLiteral("de La Verne"));
    // This call comes before the note and the person because nom.codeID() is used from here on,
    // for the person's surname and for the dialog.
    ASSERT_TRUE(KLRequeteNoms(&document).codeIDNom(nom).ok());
    ASSERT_TRUE(
        nom.note()
            .setBindAtStrNoteSave(KLAttributedString(QStringLiteral("Seigneurs de la Verne, en Anjou.")))
            .ok());
    KLProfession profession(&document);
    profession.setNomsProfession(QStringLiteral("laboureur"));
    ASSERT_TRUE(profession.saveProfession().ok());
    KLIndividu person(&document);
    person.setCodeNom(nom.codeID());
    person.setPrenoms(QStringLiteral("Aliénor Marie"));
    person.setProfession(QStringLiteral("laboureur"));
    ASSERT_TRUE(person.saveIndividu().ok());
    // The first name has no object of its own here. Saving the person makes links to first names,
    // and the id is read through the first of them. Without a link the result is 0, which the
    // assertion below rejects before a dialog is opened on it.
    const qint64 prenom = KLRequeteNoms(&document).liensPrenomIdForIndividu(person.codeID()).isEmpty()
        ? 0
        : KLLienPrenom(KLRequeteNoms(&document).liensPrenomIdForIndividu(person.codeID()).first(), &document)
              .xrefPrenom();
    ASSERT_GT(prenom, 0);

    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        // Each dialog is closed before the next one is built, so one at a time is on screen.
        KLSaisieNomWinController saisieNom(document, nom.codeID());
        show(saisieNom, language, QStringLiteral("saisie-nom"));
        saisieNom.close();
        KLSaisiePrenomWinController saisiePrenom(document, prenom);
        show(saisiePrenom, language, QStringLiteral("saisie-prenom"));
        saisiePrenom.close();
        KLSaisieProfessionWinController saisieProfession(document, profession.codeID());
        show(saisieProfession, language, QStringLiteral("saisie-profession"));
        saisieProfession.close();
    }
}

} // namespace
