// The person-entry tab's options pop-up, usual-first-name menu, profession
// field and background clicks, on a small form holding widgets of the main
// window's names, over a family file and the application database.
#include "MainDocument/Fenetres/MyDocumentOptionsSaisieController.h"

#include "Application/KLAppControllerFixture.h"
#include "Database/Objets DB/KLProfession.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLProfessionTextField.h"
#include "Outils/Controls/Fenetres/KLView.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "support/KLFamilyRecords.h"
#include "support/KLScriptedServices.h"

#include <gtest/gtest.h>

#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

namespace
{

// The widgets of the person-entry tab that the controller looks for.
struct TestForm {
    // Object names are set before install() runs on the root, since the names are all that ties
    // these plain widgets to the controller. The form uses no real main window.
    TestForm()
    {
        auto *layout = new QVBoxLayout(&root);
        options = new QToolButton(&root);
        options->setObjectName(QStringLiteral("popBtnOptionsIndi"));
        // openOptionsMenu() emits aboutToShow on this very menu, so the button must own one from
        // the start, even though it begins empty.
        options->setMenu(new QMenu(options));
        prenoms = new KLTextField(&root);
        prenoms->setObjectName(QStringLiteral("textFieldSaisiePrenom"));
        profession = new KLProfessionTextField(&root);
        profession->setObjectName(QStringLiteral("textFieldSaisieProfession"));
        tabs = new QTabWidget(&root);
        tabs->setObjectName(QStringLiteral("mainTabView"));
        // Page 0 is a bare filler, so the entry page gets index 1. A test that clicks in infos has
        // to select tab 1 first, because widgets on an unselected page are hidden.
        tabs->addTab(new QWidget, QStringLiteral("core"));
        auto *entry = new QWidget;
        tabs->addTab(entry, QStringLiteral("entry"));
        infos = new KLView(entry);
        infos->setObjectName(QStringLiteral("vueSaisieIndiInfosIndi"));
        // No layout manages this view, so it needs a size of its own. The click at (10, 10) then
        // falls inside its 100 x 60 area.
        infos->resize(100, 60);
        // It has no object name on purpose of use: the tests only need it as a sender that lies
        // inside this form.
        strip = new QWidget(entry);
        for (QWidget *widget : { static_cast<QWidget *>(options), static_cast<QWidget *>(prenoms),
                 static_cast<QWidget *>(profession), static_cast<QWidget *>(tabs) })
            layout->addWidget(widget);
        root.resize(300, 400);
    }
    // Held by value, the root deletes its child widgets when the form goes. The pointers below are
    // borrowed and must not be deleted or used after that.
    QWidget root;
    QToolButton *options = nullptr;
    KLTextField *prenoms = nullptr;
    KLProfessionTextField *profession = nullptr;
    QTabWidget *tabs = nullptr;
    KLView *infos = nullptr;
    QWidget *strip = nullptr;
};

// Sets up an application controller with fake services, a new family file and the form with the
// options controller installed. Every test starts with no centre person of its own and calls
// centrePerson() when it needs one.
class MyDocumentOptionsSaisieControllerTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        // The settings live in a file of the fixture's folder. The English defaults registered
        // next give each test the same starting mode, whatever an earlier test chose.
        defaults = std::make_unique<KLUserDefaults>(root.filePath(QStringLiteral("settings.ini")));
        defaults->registerDefaults(KLDefaultSettings::defaultsForLanguage(QStringLiteral("en")));
        controller = std::make_unique<KLAppController>(services, *defaults);
        support = std::make_unique<KLAppSupport>(root.filePath(QStringLiteral("internalDb.sqlite")));
        // Only a bare pointer is handed over here. The fixture keeps ownership in support, so
        // TearDown() has to clear this pointer before it destroys the object.
        KLAppController::setAppSupport(support.get());
        ASSERT_TRUE(support->connectDbPreferencesApplication(false));
        document = controller->documents().addDocument(std::make_unique<MyDocument>());
        ASSERT_TRUE(document->createFamilyFile(url(packagePath(QStringLiteral("Famille")))));
        // The callback merely counts, which lets ClicksInTheTabEndTheEditing tell one request to
        // end editing from two or none.
        document->setEndEditingInWindow([this] { ++editingEnded; });
        form = std::make_unique<TestForm>();
        options = MyDocumentOptionsSaisieController::install(&form->root, *document);
        form->root.show();
        // Focus, mouse clicks and global positions are checked later, and they need a window that
        // is really on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form->root));
    }

    // The order matters. The form goes while the document it was installed on still exists, then
    // the application controller, and the shared support pointer is set to null before the object
    // behind it is destroyed.
    void TearDown() override
    {
        form.reset();
        controller.reset();
        KLAppController::setAppSupport(nullptr);
        support.reset();
        KLShippedFamilyFileFixture::TearDown();
    }

    // Creates the person and makes it the centre one, so what the form does next applies to it.
    // The returned id lets a test build a second KLIndividu and read what was stored.
    qint64 centrePerson(const QString &prenoms)
    {
        const qint64 id = klNewPerson(*document, prenoms);
        document->navigation()->loadPCWithCodeID(id, false);
        return id;
    }

    // The options menu as it opens: its items' texts, "*" after a checked one.
    QStringList openOptionsMenu()
    {
        QMenu *menu = form->options->menu();
        // The signal stands in for a real opening, which would put a pop-up on screen. It is the
        // moment at which the items are filled in, so without it the menu would be read as it was
        // left last time.
        emit menu->aboutToShow();
        QStringList items;
        for (QAction *action : menu->actions()) {
            if (!action->isSeparator())
                items << action->text().trimmed() + (action->isChecked() ? QStringLiteral("*") : QString());
        }
        return items;
    }
    // Looks the item up by its translated title in the menu as last filled. Call it after
    // openOptionsMenu(), and again after each new opening, because the items are rebuilt. It gives
    // null when no title matches, which callers assert on.
    QAction *optionsItem(const char *key)
    {
        const QString title = KLStringCat::localizedStringForKey(QLatin1String(key));
        for (QAction *action : form->options->menu()->actions()) {
            if (action->text().trimmed() == title)
                return action;
        }
        return nullptr;
    }
    static QString text(const char *key) { return KLStringCat::localizedStringForKey(QLatin1String(key)); }

    // Members are destroyed in reverse order, so the services and alerts declared first outlive
    // the controller, which is constructed with the services.
    KLFakeAppServices services;
    KLScriptedAlertService alerts;
    std::unique_ptr<KLUserDefaults> defaults;
    std::unique_ptr<KLAppSupport> support;
    std::unique_ptr<KLAppController> controller;
    MyDocument *document = nullptr;
    std::unique_ptr<TestForm> form;
    MyDocumentOptionsSaisieController *options = nullptr;
    int editingEnded = 0;
};

TEST_F(MyDocumentOptionsSaisieControllerTest, TheOptionsPopUpOffersTheModesAsTheyStandEachTimeItOpens)
{
    EXPECT_EQ(form->options->toolTip(), text("KLLOC_MENU_TOOLTIP_OPTIONS_AFFICHAGE"));
    EXPECT_EQ(form->options->toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_EQ(document->optionsSaisieIndiHost(), options);

    // The first entry is the prompt, followed by three modes and the customise command, five in
    // all. The star shows that the simple mode is the one in force at the start.
    EXPECT_EQ(openOptionsMenu(),
        (QStringList { text("KLLOC_OPTION_AFFICHAGE_PROMPT"), text("KLLOC_OPTION_AFFICHAGE_SIMPLE") + "*",
            text("KLLOC_OPTION_AFFICHAGE_COMPLET"), text("KLLOC_OPTION_AFFICHAGE_PERSONNEL"),
            text("KLLOC_OPTION_AFFICHAGE_PERSONNALISER") }));

    QAction *complete = optionsItem("KLLOC_OPTION_AFFICHAGE_COMPLET");
    ASSERT_TRUE(complete);
    complete->trigger();
    EXPECT_EQ(document->modeAffichageSaisieIndi(), int(KLAppController::modeComplet));
    EXPECT_TRUE(openOptionsMenu().contains(text("KLLOC_OPTION_AFFICHAGE_COMPLET") + "*"))
        << "the menu is built again with the new mode";
    // This is the third opening in the test. If items were appended instead of replaced, the size
    // would have grown to 10 or more by now.
    EXPECT_EQ(openOptionsMenu().size(), 5) << "items are not added twice";

    QAction *customise = optionsItem("KLLOC_OPTION_AFFICHAGE_PERSONNALISER");
    ASSERT_TRUE(customise);
    customise->trigger();
    EXPECT_EQ(services.entries(QStringLiteral("display options")), QStringList { "display options 2" });
    EXPECT_EQ(services.optionsAffichageOwnerWindow, form->root.window());
    // Customising does more than open the options window: the mode, set to the complete one a few
    // lines above, has moved to the personal one.
    EXPECT_EQ(document->modeAffichageSaisieIndi(), int(KLAppController::modePersonnel));
}

TEST_F(MyDocumentOptionsSaisieControllerTest, TheFirstNamesButtonOpensTheUsualFirstNameMenuBelowIt)
{
    ASSERT_TRUE(form->prenoms->innerButton());
    centrePerson(QStringLiteral("Jean"));
    form->prenoms->innerButton()->click();
    EXPECT_FALSE(options->prenomUsuelMenu()) << "one first name: no menu";

    const qint64 pc = centrePerson(QStringLiteral("Jean Pierre"));
    // QAbstractButton::click() does not move the focus by itself, so the lost focus checked below
    // has to come from what the click sets off.
    form->prenoms->setFocus();
    form->prenoms->innerButton()->click();
    QMenu *menu = options->prenomUsuelMenu();
    ASSERT_TRUE(menu);
    EXPECT_FALSE(form->prenoms->hasFocus()) << "the editing ended before the menu read the names";
    // Separators are kept as "-" here, because positions count: the prompt is action 0, the
    // separator 1, Jean 2 and Pierre 3. The checks below use 0 and 3.
    QStringList items;
    for (QAction *action : menu->actions())
        items << (action->isSeparator()
                ? QStringLiteral("-")
                : action->text() + (action->isChecked() ? QStringLiteral("*") : QString()));
    EXPECT_EQ(items, (QStringList { text("KLLOC__PRENOM_USUEL_PROMPT"), "-", "Jean*", "Pierre" }));
    EXPECT_FALSE(menu->actions().at(0)->isEnabled());

    QToolButton *button = form->prenoms->innerButton();
    // The static function gives a point in the button's own coordinates, which is mapped to the
    // screen. Since the same function serves as the expected value, the two bounds below check its
    // result independently.
    const QPoint expected
        = button->mapToGlobal(MyDocumentOptionsSaisieController::prenomUsuelMenuPosition(button->size()));
    EXPECT_GE(expected.y(), button->mapToGlobal(QPoint(0, button->height())).y()) << "under the button";
    EXPECT_LT(expected.x(), button->mapToGlobal(QPoint(button->width(), 0)).x());
    EXPECT_EQ(menu->pos(), expected);

    // Action 3 is Pierre, while Jean was the checked one. The action's data carries the first
    // name's id, and a freshly built KLIndividu must report that same id.
    menu->actions().at(3)->trigger();
    EXPECT_EQ(KLIndividu(pc, document).loadedPrenomUsuelID(), menu->actions().at(3)->data().toLongLong());
}

TEST_F(MyDocumentOptionsSaisieControllerTest, KnownProfessionsAreUnderlinedAndASelectionIsAdded)
{
    // The known profession is saved with a capital and typed below without one, so the match has
    // to ignore letter case.
    KLProfession known(document);
    known.setNomsProfession(QStringLiteral("Marchand"));
    ASSERT_TRUE(known.saveProfession().ok());
    const qint64 pc = centrePerson(QStringLiteral("Jean"));

    const QString typed = QStringLiteral("  tisserand, marchand ");
    form->profession->setText(typed);
    klEndTurn();
    // Positions count in the untrimmed text: two spaces, nine letters, a comma and a space put
    // "marchand" at 13, with a length of 8.
    const qsizetype marchand = typed.indexOf(QStringLiteral("marchand"));
    EXPECT_EQ(form->profession->underlinedRanges(), (QList<KLRange> { { marchand, 8 } }));

    // "sse" of the first word selected, the field untrimmed.
    form->profession->setSelection(int(typed.indexOf(QStringLiteral("sse"))), 3);
    // Three selected letters are enough: the whole word around them, "tisserand", is what gets
    // added and what the message names.
    form->profession->innerButton()->click();
    klEndTurn();
    EXPECT_EQ(alerts.requests.last().informativeText,
        text("KLLOC_PROFESSION_AJOUT_MSG").arg(QStringLiteral("tisserand")));
    EXPECT_EQ(form->profession->text(), QStringLiteral("tisserand, marchand"));
    EXPECT_FALSE(form->profession->hasSelectedText());
    EXPECT_EQ(form->profession->cursorPosition(), form->profession->text().size());
    // The click also saves the trimmed text to the person, without the field having to lose the
    // focus.
    EXPECT_EQ(KLIndividu(pc, document).profession(), QStringLiteral("tisserand, marchand"));
    // Trimming removed the two leading spaces, so "marchand" moved from 13 to 11, and the
    // underlining has to follow. The newly added "tisserand" now covers 0 to 8.
    EXPECT_EQ(form->profession->underlinedRanges(), (QList<KLRange> { { 0, 9 }, { 11, 8 } }));

    // Nothing selected: refused, the field only trimmed.
    form->profession->setText(QStringLiteral(" forain"));
    // The cursor stands inside "forain", between the o and the r. That alone does not pick the
    // word; a selection is required.
    form->profession->setCursorPosition(3);
    // Alerts from the first half are still in the list, so the check is for exactly one more.
    const qsizetype asked = alerts.requests.size();
    form->profession->innerButton()->click();
    ASSERT_EQ(alerts.requests.size(), asked + 1);
    EXPECT_EQ(alerts.requests.last().informativeText, text("KLLOC_PROFESSION_VIDE_CHAMP"));
    EXPECT_EQ(form->profession->text(), QStringLiteral("forain"));
}

TEST_F(MyDocumentOptionsSaisieControllerTest, ClicksInTheTabEndTheEditing)
{
    const qint64 pc = centrePerson(QStringLiteral("Jean"));
    form->tabs->setCurrentIndex(1);
    EXPECT_EQ(form->infos->aDelegate(), options);
    QList<qint64> summaries;
    KLNotificationCenter::defaultCenter().addObserver(
        &form->root, QStringLiteral("KLSelectionIndiHasChanged"), nullptr, [&](const KLNotification &n) {
            summaries << n.userInfo.value(QStringLiteral("CodeID")).toLongLong();
        });

    // One click must have two effects: the editing ends once, and a single notification goes out
    // with the centre person's id.
    QTest::mouseClick(form->infos, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(editingEnded, 1);
    EXPECT_EQ(summaries, QList<qint64> { pc }) << "the centre person's summary";

    // This sender has no place in the form. Every listener receives the notification, so the
    // controller must look at the sender, and the count has to stay at 1 until the form's own
    // strip sends it.
    const QObject elsewhere;
    KLNotificationCenter::defaultCenter().post(
        QStringLiteral("KLMediaViewerControllerMouseDown"), &elsewhere);
    EXPECT_EQ(editingEnded, 1) << "a strip of another window";
    KLNotificationCenter::defaultCenter().post(
        QStringLiteral("KLMediaViewerControllerMouseDown"), form->strip);
    EXPECT_EQ(editingEnded, 2);
}

} // namespace
