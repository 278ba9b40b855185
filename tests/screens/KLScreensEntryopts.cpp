// Pictures of the person entry's display-options pop-up and of its
// usual-first-name menu, over a family file whose centre person has two
// first names and a known profession, in English and French.
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "Application/KLAppController.h"
#include "Application/KLAppControllerServices.h"
#include "Database/Moteur SQL/KLAppSupport.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLProfession.h"
#include "MainDocument/Fenetres/MyDocumentOptionsSaisieController.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Controls/Fenetres/KLProfessionTextField.h"
#include "Outils/Plateforme/KLDefaultSettings.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QFormLayout>
#include <QWindow>

namespace
{
using namespace KLScreenShots;

// Reports the state at this instant and does not wait, so callers poll it through klWaitFor. The
// handle is tested first because a widget has no native window until it is first shown, and
// windowHandle() is null until then.
bool exposed(QWidget *widget)
{
    return widget->windowHandle() && widget->windowHandle()->isExposed();
}

TEST_F(KLScreens, PersonEntryOptionsAndUsualFirstName)
{
    if (qEnvironmentVariable("KINLOOM_SCREENS_DIR").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    KLUserDefaults defaults(root.filePath(QStringLiteral("settings.ini")));
    defaults.registerDefaults(KLDefaultSettings::defaultsForLanguage(QStringLiteral("en")));
    KLAppSupport support(root.filePath(QStringLiteral("internalDb.sqlite")));
    // The application support is handed over by address and is a local of this test, so it is
    // reset to null on the last line, while the object still exists.
    KLAppController::setAppSupport(&support);
    ASSERT_TRUE(support.connectDbPreferencesApplication(false));
    KLAppControllerServices services;
    KLAppController controller(services, defaults);
    MyDocument *document = controller.documents().addDocument(std::make_unique<MyDocument>());
    ASSERT_TRUE(document->createFamilyFile(url(packagePath(QStringLiteral("Famille")))));

    KLProfession known(document);
    // One profession is saved as known before the person is given "tisserand, laboureur", so the
    // typed list holds one saved entry, differing only in its capital, and one that was not saved.
    // The wait for underlined ranges further down depends on this text.
    known.setNomsProfession(QStringLiteral("Tisserand"));
    ASSERT_TRUE(known.saveProfession().ok());
    KLIndividu person(document);
    person.setCodeNom(1);
    person.setPrenoms(QStringLiteral("Jean Pierre"));
    person.setProfession(QStringLiteral("tisserand, laboureur"));
    ASSERT_TRUE(person.saveIndividu().ok());
    // Loading the centre person needs the person's code, so it comes after the save has succeeded.
    document->navigation()->loadPCWithCodeID(person.codeID(), false);

    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        // Set before any widget of the pass is built, so that texts fetched during construction
        // are already in the language of the picture.
        KLScopedLanguage scoped(QString::fromLatin1(language));
        const QString folder = screensFolder(language);
        KLWindow window;
        window.setGeometry(80, 60, 420, 200);
        auto *content = new QWidget;
        auto *form = new QFormLayout(content);
        auto *options = new QToolButton;
        // The three controls get their object names and texts before install runs, since install
        // is handed only their common parent and the document, not the controls themselves.
        options->setObjectName(QStringLiteral("popBtnOptionsIndi"));
        auto *prenoms = new KLTextField;
        prenoms->setObjectName(QStringLiteral("textFieldSaisiePrenom"));
        prenoms->setText(person.prenoms());
        auto *profession = new KLProfessionTextField;
        profession->setObjectName(QStringLiteral("textFieldSaisieProfession"));
        profession->setText(person.profession());
        form->addRow(options);
        form->addRow(prenoms);
        form->addRow(profession);
        window.setCentralWidget(content);
        MyDocumentOptionsSaisieController *entry
            = MyDocumentOptionsSaisieController::install(content, *document);
        window.show();
        ASSERT_TRUE(klWaitFor([&] { return exposed(&window); }));
        // An exposed window is not enough for the picture: the underlining of the profession may
        // come later, so it is awaited separately.
        ASSERT_TRUE(klWaitFor([&] { return !profession->underlinedRanges().isEmpty(); }));

        QMenu *menu = options->menu();
        // popup() returns at once, where exec() would block here until the menu closed and the
        // picture could not be taken. The point (0, height) puts the menu just under the button.
        menu->popup(options->mapToGlobal(QPoint(0, options->height())));
        ASSERT_TRUE(klWaitFor([&] { return exposed(menu); }));
        writeScreenWithMenus(&window, { menu }, folder, QStringLiteral("person-entry-display-options"));
        menu->hide();

        prenoms->innerButton()->click();
        // The menu is asked for after the click that brings it up, and checked for null before its
        // window is polled.
        QMenu *usual = entry->prenomUsuelMenu();
        ASSERT_TRUE(usual);
        ASSERT_TRUE(klWaitFor([&] { return exposed(usual); }));
        writeScreenWithMenus(&window, { usual }, folder, QStringLiteral("person-entry-usual-first-name"));
        usual->hide();
    }
    KLAppController::setAppSupport(nullptr);
}

} // namespace
