// Pictures of the type-management window of person events (a few labelled
// residences and a hidden census) and of the type-override panel on one of
// its labels.
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLWindow.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Saisie/TypesEvenements/Fenetres/KLGestionEvenementsController.h"
#include "Saisie/TypesEvenements/Fenetres/KLSurchargeEventController.h"
#include "Saisie/TypesEvenements/KLEventTypesVocabulary.h"
#include "support/KLFamilyRecords.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QWindow>

namespace
{
using namespace KLScreenShots;

// An empty label saves an event that has its type alone. Failures are recorded with EXPECT, so the
// remaining events are still saved.
void saveEvent(MyDocument &document, qint64 owner, qint64 type, const QString &label, bool shown = true)
{
    KLEvenement e(&document);
    e.setCodeProprietaire(owner);
    e.setEventType(type);
    e.setTitre(label);
    EXPECT_TRUE(e.saveEvenement().ok());
    // The flag is written straight to the table, and only after the save, because the row is found
    // by the CodeID of the saved event.
    if (!shown) {
        EXPECT_TRUE(document.connection()->executeUpdate(
            QStringLiteral("UPDATE Evenements SET ShowInTypesList = 0 WHERE CodeID = ?"),
            { QVariant::fromValue(e.codeID()) }));
    }
}

// If the window is never exposed, the assertion leaves this helper before any picture is written;
// the caller still goes on to its next step.
void show(KLWindowController &controller, const char *language, const QString &name)
{
    controller.window()->show();
    ASSERT_TRUE(klWaitFor([&] {
        return controller.window()->windowHandle() && controller.window()->windowHandle()->isExposed();
    }));
    writeScreen(controller.window(), screensFolder(language), name);
}

TEST_F(KLScreens, EventTypesWindows)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    ASSERT_TRUE(createFamilyDocument());
    MyDocument &document = familyDocument();
    const qint64 p = klNewPerson(document, QStringLiteral("Anne"));
    saveEvent(document, p, 4, QString());
    saveEvent(document, p, 4, QStringLiteral("Ondoiement"));
    // Type 7 gets three events: one without label, one shown label and one hidden label. "Service
    // militaire" must stay among them, as the selected row and the override panel both look it up
    // by that exact text.
    saveEvent(document, p, 7, QString());
    saveEvent(document, p, 7, QStringLiteral("Service militaire"));
    saveEvent(document, p, 7, QStringLiteral("Recensement 1901"), false);
    saveEvent(document, p, 9, QString());
    saveEvent(document, p, 15, QStringLiteral("Certificat d'études"));
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        // The vocabulary belongs to the document, which serves both turns. It is invalidated after
        // the language change and before the window is built, so that texts kept from the English
        // turn do not reach the French pictures.
        KLEventTypesVocabulary::forDocument(&document).invalidate();
        KLGestionEvenementsController window(&document, true, {}, {});
        window.selectRow(window.rows().rowForEntry(7, QStringLiteral("Service militaire")));
        show(window, language, QStringLiteral("gestion-evenements"));

        // Opened on the same type and label as the row selected above, while the management window
        // is still open; the two are then closed in reverse order.
        KLSurchargeEventController panel(&document, 7, QStringLiteral("Service militaire"), true, true, {});
        show(panel, language, QStringLiteral("surcharge-evenement"));
        panel.close();
        window.close();
    }
}

} // namespace
