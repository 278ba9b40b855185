// Pictures of the witness and person-link window: a witness of a baptism
// opened with the candidates and its information section revealed by
// Create, and a person link being edited (information section only).
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLWindow.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLLienIndividu.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Saisie/SaisieRapide/Fenetres/KLNewTemoinWindowController.h"
#include "Saisie/SaisieRapide/KLSaisieRapidePersonne.h"
#include "support/KLFamilyRecords.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace
{
using namespace KLScreenShots;

// Photographs the witness window in two uses, in English and French: a new witness for a baptism,
// and an existing link between two persons being edited. The persons, the event and the link are
// saved once, before the loop, and every window is built from them. The windows report to a
// receiver, and this one drops both answers, since only the look of the windows matters here.
class NoReceiver : public KLNewTemoinController
{
public:
    void didChooseNewTemoin(std::optional<KLLienIndividu>) override { }
    void didEditTemoin(std::optional<KLLienIndividu>) override { }
};

// Returns the id of the saved person, or 0 after a failed save, which is reported without stopping
// the test because a fatal assertion cannot be used in a function that returns a value.
qint64 savePerson(MyDocument &document, const char *nom, const char *prenoms, qint64 sexe)
{
    KLSaisieRapidePersonne p;
    p.nom = QString::fromUtf8(nom);
    p.prenoms = QString::fromUtf8(prenoms);
    p.sexe = sexe;
    const KLResult<qint64> made = p.createIndividu(&document);
    EXPECT_TRUE(made.ok());
    return made.ok() ? made.value() : 0;
}

// Closes the window only after the picture; if it is never exposed, the helper returns early and
// the caller carries on with the next one.
void shoot(KLNewTemoinWindowController &window, const char *language, const QString &name)
{
    window.window()->show();
    ASSERT_TRUE(klWaitFor(
        [&] { return window.window()->windowHandle() && window.window()->windowHandle()->isExposed(); }));
    writeScreen(window.window(), screensFolder(language), name);
    window.close();
}

TEST_F(KLScreens, NewTemoinWindow)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    ASSERT_TRUE(createFamilyDocument());
    MyDocument &document = familyDocument();
    const qint64 louis = savePerson(document, "Martin", "Louis", KLIndividu::kSexeMasculin);
    savePerson(document, "Martin", "Pierre", KLIndividu::kSexeMasculin);
    savePerson(document, "Durand", "Marie", KLIndividu::kSexeFeminin);
    const qint64 andre = savePerson(document, "Bernard", "André", KLIndividu::kSexeMasculin);
    // The id 900 is chosen here so that the event can be read back by it below.
    ASSERT_TRUE(klInsertEvent(document, 900, louis, KLEvenement::kBapteme, QStringLiteral("12 MAR 1850")));
    KLLienIndividu ami(&document);
    // The link runs from André to Louis, who is also the owner given to both windows.
    ami.setXrefOrigine(andre);
    ami.setXrefDestination(louis);
    ami.setTypeLienIndividu(KLLienIndividu::kAmi);
    ami.setCommentaire(QStringLiteral("Voisin"));
    ASSERT_TRUE(ami.saveLienIndividu().ok());
    const KLIndividu owner(louis, &document);
    const KLEvenement bapteme(900, &document);
    // Declared outside the loop, so it outlives the windows that hold its address.
    NoReceiver receiver;
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        {
            // This window gets the event and no link; the one for editing gets the link and no
            // event.
            KLNewTemoinWindowController witness(
                &document, &bapteme, &owner, &receiver, true, nullptr, false, 0);
            witness.textFieldNom()->setText(QStringLiteral("Leroy"));
            // Emitted by hand because setText() alone does not pass for typing. Create is then
            // clicked at once, with a name that no saved person has.
            emit witness.textFieldNom()->textEdited(QStringLiteral("Leroy"));
            witness.clickCreateIndi();
            shoot(witness, language, QStringLiteral("new-temoin"));
        }
        {
            KLNewTemoinWindowController link(&document, nullptr, &owner, &receiver, true, &ami, true, 0);
            shoot(link, language, QStringLiteral("new-temoin-lien-indi"));
        }
    }
}

} // namespace
