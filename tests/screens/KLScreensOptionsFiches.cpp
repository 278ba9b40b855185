// Pictures of the card dialog, on the individual detail card and on the
// couple detail card of a union, and of the family book dialog (its book
// and persons tabs), each with its first model loaded.
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLWindow.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLUnion.h"
#include "Impresssions/Haut niveau - Docs Kinloom/Fenetres/KLOptionsFichesController.h"
#include "Impresssions/Haut niveau - Docs Kinloom/Fenetres/KLOptionsLivresController.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLModeleFiche.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLFamilyRecords.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QTabWidget>
#include <QWindow>

namespace
{
using namespace KLScreenShots;

// Shoots the dialog with its first model loaded, on its first tab, then on
// the tab of each further name given.
void shoot(KLOptionsFichesController &dialog, const char *language, const QString &name, qint32 type,
    const QStringList &tabNames = {})
{
    dialog.window()->show();
    ASSERT_TRUE(klWaitFor([&] {
        return dialog.window()->windowHandle() && dialog.window()->windowHandle()->isExposed()
            && dialog.currentModel().typeFiche() == type && !dialog.currentModel().nomModele().isEmpty();
    }));
    writeScreen(dialog.window(), screensFolder(language), name);
    auto *tabs = dialog.window()->findChild<QTabWidget *>(QStringLiteral("onglets"));
    for (int i = 0; tabs && i < tabNames.size(); ++i) {
        tabs->setCurrentIndex(i + 1);
        writeScreen(dialog.window(), screensFolder(language), tabNames.at(i));
    }
    dialog.close();
}

TEST_F(KLScreens, OptionsFiches)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    ASSERT_TRUE(createFamilyDocument());
    MyDocument &document = familyDocument();
    const qint64 jean = klNewPerson(document, QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
    const qint64 anne = klNewPerson(document, QStringLiteral("Anne"), KLIndividu::kSexeFeminin);
    KLUnion u(&document);
    u.setEpouxID(jean);
    u.setEpouseID(anne);
    ASSERT_TRUE(u.saveUnionWithoutUndo().ok());
    const qint64 couple = u.codeID();
    KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        defaults.setInteger(1, QStringLiteral("docFiche_selType"));
        {
            KLOptionsFichesController dialog(&document, jean, 0, { 0 });
            shoot(dialog, language, QStringLiteral("options-fiches"), 0);
        }
        defaults.setInteger(4, QStringLiteral("docFiche_selType"));
        {
            KLOptionsFichesController dialog(&document, jean, couple, { 0 });
            shoot(dialog, language, QStringLiteral("options-fiches-couple"), 6);
        }
        {
            KLOptionsLivresController dialog(&document, jean, 0, { { 0 } });
            shoot(dialog, language, QStringLiteral("options-livres"), 4,
                { QStringLiteral("options-livres-personnes") });
        }
    }
}

} // namespace
