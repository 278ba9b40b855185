// Pictures of the individuals list's column menu, presets pop-up and menu,
// and the name window of "Save as…", with one user preset.
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLWindow.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLNom.h"
#include "Listes/Fenetres/KLListesController.h"
#include "Listes/Fenetres/KLListesPresetsEtat.h"
#include "Listes/Fenetres/KLNomListeDialog.h"
#include "Listes/KLListe.h"
#include "Listes/KLListePresets.h"
#include "Listes/ListeIndividus/KLListeIndividus.h"
#include "support/KLScriptedServices.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolBar>
#include <QTreeView>
#include <QWindow>

namespace
{
using namespace KLScreenShots;

// The handle is null until the native window exists, so it is tested first; klWaitFor is given
// this as the condition to wait for.
bool estExpose(QWidget *widget)
{
    return widget->windowHandle() && widget->windowHandle()->isExposed();
}

// One list window per language goes through four pictures. The preset saved at the start is there
// for the presets menu and pop-up to show, so that step has to stay ahead of them.
TEST_F(KLScreens, ListesPresets)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    ASSERT_TRUE(createFamilyDocument());
    MyDocument &document = familyDocument();
    KLNom nom(&document);
    nom.setNom(QStringLiteral("Martin"));
    ASSERT_TRUE(nom.saveNom().ok());
    for (const char *prenoms : { "Jean Baptiste", "Marie Louise" }) {
        KLIndividu p(&document);
        p.setCodeNom(nom.codeID());
        p.setPrenoms(QString::fromUtf8(prenoms));
        p.setSexe(KLIndividu::kSexeMasculin);
        ASSERT_TRUE(p.saveIndividu().ok());
    }
    KLScriptedAlertService alerts;
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        const QString folder = screensFolder(language);
        KLListesController *listes = KLListesController::create(&document,
            KLListe::create<KLListeIndividus>(&document, 0), KLListePresets::urlPremierPresetIntegre(1));
        ASSERT_NE(listes, nullptr);
        QSignalSpy shown(listes, &KLListesController::resultatsAffiches);
        listes->showWindow();
        ASSERT_TRUE(shown.wait(10000));
        KLWindow *win = listes->window();
        win->resize(960, 640);
        ASSERT_TRUE(klWaitFor([&] { return estExpose(win); }));

        // A user preset beside the built-in ones.
        listes->saveAsPresetListe();
        KLNomListeDialog *dialogue = listes->dialogueNomListe();
        ASSERT_NE(dialogue, nullptr);
        // A slash can't stand in a file name, so this name can't serve as one unchanged. The
        // clean-up below goes by the preset's URL and not by this text.
        dialogue->tfNameListe()->setText(QStringLiteral("Nés/Morts"));
        dialogue->boutonOK()->click();

        // The column pull-down open.
        QMenu *colonnes = listes->layout().tbColonnes->menu();
        QWidget *bouton = listes->layout().toolbar->widgetForAction(listes->layout().tbColonnes);
        // popup returns at once, unlike exec, so the test can go on. The point is the button's
        // lower left corner: for a height of 30 the menu is placed 30 pixels below the button's
        // top.
        colonnes->popup(bouton->mapToGlobal(QPoint(0, bouton->height())));
        ASSERT_TRUE(klWaitFor([&] { return estExpose(colonnes); }));
        // A menu is a window of its own, so it is passed along with the main one.
        writeScreenWithMenus(win, { colonnes }, folder, QStringLiteral("liste-colonnes-menu"));
        colonnes->hide();

        // The presets menu of the menu bar open.
        QMenu *modeles = listes->layout().menuItemModele;
        // The menu is placed from the middle of the window, 40 pixels down: a width of 960 gives x
        // = 480.
        modeles->popup(win->mapToGlobal(QPoint(win->width() / 2, 40)));
        ASSERT_TRUE(klWaitFor([&] { return estExpose(modeles); }));
        writeScreenWithMenus(win, { modeles }, folder, QStringLiteral("liste-presets-menu"));
        modeles->hide();

        // The presets pop-up open.
        QComboBox *pop = listes->layout().popupChoixTypeListe;
        pop->showPopup();
        // The combo box shows its list in a separate window, reached through the view.
        QWidget *liste = pop->view()->window();
        ASSERT_TRUE(klWaitFor([&] { return estExpose(liste); }));
        writeScreen(liste, folder, QStringLiteral("liste-presets-popup"));
        pop->hidePopup();

        // The name window, a name typed.
        listes->saveAsPresetListe();
        // Uses the dialog fetched at the first opening, so the controller has to keep the same
        // one.
        dialogue->tfNameListe()->setText(QStringLiteral("Branche paternelle"));
        ASSERT_TRUE(klWaitFor([&] { return estExpose(dialogue); }));
        writeScreen(dialogue, folder, QStringLiteral("liste-presets-nom"));
        // Rejected, so the second name is typed for the picture only.
        dialogue->reject();

        listes->setModifSinceLastSave(false);
        listes->close();
        delete listes;
        // Goes through all user presets of type 1, so that the French round doesn't start with the
        // Nés/Morts saved in the English one.
        for (const QUrl &preset : KLListePresets::urlsPresetsUtilisateur(1))
            QFile::remove(preset.toLocalFile());
    }
}

} // namespace
