// Picture of the person panel of the quick entry alone, with every display
// option on, a typed person and a witness of the birth.
#include "KLScreensSupport.h"

#include "Database/Objets DB/KLLienIndividu.h"
#include "Saisie/FlashIndi/Fenetres/KLFlashIndiController.h"
#include "Saisie/Temoins/Fenetres/KLTemoinsController.h"
#include "support/KLFamilyRecords.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QVBoxLayout>
#include <QWindow>

namespace
{
using namespace KLScreenShots;

// The smallest owner the panel can be built with: it turns the display options on and answers null
// for the completions and the window controller, so the panel is pictured without either.
class AllOptionsOwner : public KLFlashIndiOwner
{
public:
    int typeIndi() const override { return 0; }
    QVariantMap dicOptionsAffichage() const override
    {
        QVariantMap options;
        // The bound is inclusive: the keys are the decimal strings "0" to "26", which makes 27
        // options, each set to true.
        for (int option = 0; option <= 26; ++option)
            options.insert(QString::number(option), true);
        return options;
    }
    KLListeCompletionController *completionsController() const override { return nullptr; }
    KLWindowController *windowController() const override { return nullptr; }
};

TEST_F(KLScreens, FlashIndi)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    ASSERT_TRUE(createFamilyDocument());
    MyDocument &document = familyDocument();
    // Created once before the loop, so the witness link of both languages leads to the same
    // person.
    const qint64 parrain = klNewPerson(document, QStringLiteral("Yves"), KLIndividu::kSexeMasculin);
    AllOptionsOwner owner;
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        QWidget window;
        window.setObjectName(QStringLiteral("FlashIndi"));
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        // The panel receives the addresses of the owner and the document, which are declared
        // outside the loop and so outlive it. It is declared after the window and is therefore
        // destroyed first.
        KLFlashIndiController panel(&owner, &document);
        layout->addWidget(panel.view());
        panel.changeFieldsFromSaisieZOZ({ { QStringLiteral("nom"), QStringLiteral("Le Goff") },
            { QStringLiteral("prenoms"), QStringLiteral("Marie \"Anne\"") },
            { QStringLiteral("dateNaissance"), QStringLiteral("14 JUL 1789") } });
        // The link exists only in memory: it is filled in and handed to the panel's list of birth
        // witnesses without being saved, so the family file is the same for the second language.
        KLLienIndividu lien(&document);
        lien.setXrefDestination(parrain);
        lien.setTypeLienIndividu(KLLienIndividu::kTemoin);
        panel.naissanceTemoinsController()->setArrTemoins({ lien });
        // The views are placed before the needed height is read, because the witness and the typed
        // fields can change it. The height is cut to a whole number and 4 is added: 300.6 would
        // give 304.
        panel.positionneVues();
        window.resize(560, int(panel.hauteurNecessaire()) + 4);
        window.show();
        ASSERT_TRUE(klWaitFor([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }));
        writeScreen(&window, screensFolder(language), QStringLiteral("flash-indi"));
        // Called while the panel, its view and the window all still exist, before the end of the
        // pass destroys them.
        panel.invalidate();
    }
}

} // namespace
