// The display options and the layout of the family entry panel as the user
// sees them: the options button's modes shared by the panels of every open
// document, the show-hidden-items button, the optional fields leaving their
// place to their neighbours, the folded parents box, the section buttons
// and the keyboard order of the identity fields.

#include "Application/KLAppControllerFixture.h"
#include "Database/Objets DB/KLIndividu.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLMainTabsRules.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteController.h"
#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteLayoutAdapter.h"
#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteTableView.h"
#include "MainDocument/SaisieParente/KLSaisieParenteFamily.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Outils/Controls/Fenetres/KLView.h"
#include "Outils/Controls/Fenetres/KLViewAnimation.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLScriptedServices.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QSplitter>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

namespace
{

using Table = KLSaisieParenteTable;
// The owner under which this kind of panel saves its display mode; one value serves the panels of
// all documents.
constexpr int kOwner = KLAppController::ownerSaisieParente;
// The key of the folded state of the parents box. It lives in the standard defaults, outside any
// panel, so set-up and tear-down both remove it.
const QString kCollapsed = QString::fromLatin1(KLSaisieParenteLayout::prefParentsCollapsed);

// Menu texts are looked up by key, so the checks do not depend on the wording of the language in
// use.
QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// Runs a whole application controller on a settings file and an application database under root,
// with two open documents and a panel for each in a host widget of its own. The first document
// holds the seeded family and is the one the tests move through; the second shows what reaches the
// other documents; third stays empty until a test needs a fresh panel. A test changes the mode
// through the controller or the options menu, lets the layouts finish with settle, and reads the
// result with shown and frame.
class KLSaisieParenteLayoutWindowTest : public KLShippedFamilyFileFixture
{
protected:
    struct Panel {
        // Not owned: the controller's document list holds the document.
        MyDocument *document = nullptr;
        std::unique_ptr<QWidget> host;
        // Not owned: the document's subsystems hold the panel controller. Null means that nothing
        // is installed, which uninstall relies on.
        KLSaisieParenteController *panel = nullptr;
        const KLSaisieParenteOutlets &o() const { return panel->outlets(); }
    };

    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        KLUserDefaults &standard = KLUserDefaults::standardUserDefaults();
        // With a duration of 0 a layout change is complete once settle returns, so tests can
        // measure at once. Those about animation set a duration of their own later.
        standard.setInteger(0, QString::fromLatin1(KLViewAnimation::kDurationKey));
        standard.removeObjectForKey(kCollapsed);
        // The controller gets its own settings file; the animation duration and the folded state
        // are kept in the standard defaults instead.
        defaults = std::make_unique<KLUserDefaults>(root.filePath(QStringLiteral("settings.ini")));
        defaults->registerDefaults(KLDefaultSettings::defaultsForLanguage(QStringLiteral("en")));
        controller = std::make_unique<KLAppController>(services, *defaults);
        support = std::make_unique<KLAppSupport>(root.filePath(QStringLiteral("internalDb.sqlite")));
        // The application support is handed over as a plain pointer, so support has to outlive its
        // use; TearDown clears the pointer before freeing the object.
        KLAppController::setAppSupport(support.get());
        // The connection has to be made before the application database is fetched from it and
        // before documents are opened.
        ASSERT_TRUE(support->connectDbPreferencesApplication(false));
        appDb = support->connexionAppBase();
        first.document = open(QStringLiteral("Premier"));
        second.document = open(QStringLiteral("Second"));
        ASSERT_TRUE(first.document && second.document);
        // Only the first document gets the family; the second keeps its file as it was created.
        seed(first.document->connection(), klSaisieParenteFamilySql());
        klEndTurn();
        // Seeding comes before the panels are installed, and the calculation has ended by then, so
        // it does not run while they are built.
        first.document->WaitUntilCalculSosaFinish();
        install(first);
        install(second);
        // Moves to person 1 once both panels stand, so each test starts with that person shown in
        // the first one.
        centreOn(1);
    }

    void TearDown() override
    {
        // Panels go before the controller, because it owns the documents and each panel was built
        // on one of them. Entries that were never installed are passed over.
        for (Panel *panel : { &first, &second, &third })
            uninstall(*panel);
        controller.reset();
        // The shared pointer value is cleared before the object behind it is freed on the next
        // line.
        KLAppController::setAppSupport(nullptr);
        support.reset();
        KLUserDefaults &standard = KLUserDefaults::standardUserDefaults();
        // The standard defaults are shared by the tests of the process, so neither the duration
        // nor the folded state may stay behind.
        standard.removeObjectForKey(QString::fromLatin1(KLViewAnimation::kDurationKey));
        standard.removeObjectForKey(kCollapsed);
        KLShippedFamilyFileFixture::TearDown();
    }

    MyDocument *open(const QString &name)
    {
        // The list takes ownership and gives back a plain pointer, valid until the controller is
        // reset in TearDown.
        MyDocument *document = controller->documents().addDocument(std::make_unique<MyDocument>());
        // A null result is how a failed file creation reaches SetUp, which asserts both documents
        // at once.
        if (!document->createFamilyFile(url(packagePath(name))))
            return nullptr;
        klEndTurn();
        document->WaitUntilCalculSosaFinish();
        return document;
    }

    // Puts a panel on the document already set in the entry. The steps have an order: the host
    // exists before the controller that fills it, the controller is in the document's subsystems
    // before the tab is asked for, and the host is on screen before anything is measured.
    void install(Panel &panel)
    {
        panel.host = std::make_unique<QWidget>();
        panel.host->resize(1200, 850);
        auto owned = std::make_unique<KLSaisieParenteController>(*panel.document, panel.host.get());
        // The plain pointer is taken before the move, which leaves owned empty.
        panel.panel = owned.get();
        panel.document->subsystems().saisieParenteCtrl = std::move(owned);
        ASSERT_TRUE(panel.document->navigateToMainTabItem(KLMainTabs::kOngletSaisieGroupe));
        panel.host->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.host.get()));
        settle();
    }

    // Destroys the controller before the host widget it was built in. Setting the pointer to null
    // makes a second call do nothing, so a test may uninstall a panel that TearDown will meet
    // again.
    void uninstall(Panel &panel)
    {
        if (!panel.panel)
            return;
        panel.document->subsystems().saisieParenteCtrl.reset();
        panel.host.reset();
        panel.panel = nullptr;
    }

    // Moves the first document only, then waits for the turn, the calculation and the layouts, so
    // callers can check fields and frames directly.
    void centreOn(qint64 codeID)
    {
        first.document->navigation()->loadPCWithCodeID(codeID, false);
        klEndTurn();
        first.document->WaitUntilCalculSosaFinish();
        settle();
    }

    // The layouts of the widgets take their new places.
    static void settle()
    {
        // Several rounds, because a layout that resizes its children can make the layouts inside
        // them ask for a new pass.
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QApplication::processEvents();
        }
    }

    // The personal mode of the panel with only the items listed ticked.
    void personalModeShowing(const QString &tags)
    {
        // The comparison yields 1 or 0 in SQLite, so one statement ticks the listed items and
        // unticks the others: with "0, 5" the rows tagged 0 and 5 get 1 and the rest get 0.
        seed(appDb,
            QStringLiteral(
                "UPDATE MenusSaisieOptions SET State = (TagMenu IN (%1)) WHERE TypeProprietaire = 1;")
                .arg(tags));
        // Saved after the rows are written, so that panels laid out on this change find the new
        // states.
        controller->saveOptionsModeForOwner(kOwner, KLAppController::modePersonnel);
        settle();
    }

    // Changes person 1 through an object of its own, past the panel, and saves it. Loading the
    // same person again then makes the panel show the stored value.
    void setCentreField(const std::function<void(KLIndividu &)> &set)
    {
        KLIndividu person(1, first.document);
        set(person);
        ASSERT_TRUE(person.saveIndividu().ok());
        centreOn(1);
    }

    // The options menu of the panel as it opens: its items, "*" after the checked one.
    static QStringList openOptionsMenu(const Panel &panel)
    {
        QMenu *menu = panel.o().popBtnOptionsIdentite->menu();
        // The signal is sent by hand so that the menu prepares its items as it would for the user,
        // without a popup opening and holding the input.
        emit menu->aboutToShow();
        QStringList items;
        for (QAction *action : menu->actions()) {
            if (!action->isSeparator())
                items << action->text().trimmed() + (action->isChecked() ? QStringLiteral("*") : QString());
        }
        return items;
    }
    static void choose(const Panel &panel, const char *key)
    {
        // Prepares the menu first, as its actions are made or refreshed when it is about to show.
        openOptionsMenu(panel);
        for (QAction *action : panel.o().popBtnOptionsIdentite->menu()->actions()) {
            if (action->text().trimmed() == text(key)) {
                action->trigger();
                settle();
                // Leaves at once: the trigger changes the mode, after which the menu can be built
                // anew, so the loop must not go on to its old actions.
                return;
            }
        }
        // Not fatal, so the test goes on, and its later checks show what the missing choice left
        // unchanged.
        ADD_FAILURE() << "no menu item " << key;
    }

    // Frames in the coordinates of the panel's host, to compare across rows.
    static QRect frame(const Panel &panel, const QWidget *widget)
    {
        return QRect(widget->mapTo(panel.host.get(), QPoint(0, 0)), widget->size());
    }
    // True unless the widget or one of its parents below the window is hidden. It does not ask
    // whether the window itself is on screen.
    static bool shown(const QWidget *widget) { return widget->isVisibleTo(widget->window()); }

    KLFakeAppServices services;
    std::unique_ptr<KLUserDefaults> defaults;
    std::unique_ptr<KLAppSupport> support;
    // Declared after services, defaults and support, and so destroyed before them even if TearDown
    // did not reset it.
    std::unique_ptr<KLAppController> controller;
    Database appDb;
    Panel first;
    Panel second;
    Panel third;
};

TEST_F(KLSaisieParenteLayoutWindowTest, OneModeChosenInOnePanelLaysOutThePanelsOfEveryOpenDocument)
{
    // Starts from a mode that hides the prefix and the note in both panels, so that the complete
    // mode has something to bring back.
    personalModeShowing(QStringLiteral("8"));
    for (const Panel *panel : { &first, &second }) {
        EXPECT_FALSE(shown(panel->o().textFieldPrefixe));
        EXPECT_FALSE(shown(panel->o().vueNote));
    }
    EXPECT_EQ(openOptionsMenu(first),
        (QStringList { text("KLLOC_OPTION_AFFICHAGE_PROMPT"), text("KLLOC_OPTION_AFFICHAGE_SIMPLE"),
            text("KLLOC_OPTION_AFFICHAGE_COMPLET"), text("KLLOC_OPTION_AFFICHAGE_PERSONNEL") + "*",
            text("KLLOC_OPTION_AFFICHAGE_PERSONNALISER") }));

    choose(first, "KLLOC_OPTION_AFFICHAGE_COMPLET");
    // The choice is stored in the controller and not just applied to the panel it was made in.
    EXPECT_EQ(controller->loadOptionsModeForOwner(kOwner), int(KLAppController::modeComplet));
    for (const Panel *panel : { &first, &second }) {
        SCOPED_TRACE(panel == &first ? "the panel chosen in" : "the other document's panel");
        for (QWidget *widget : { static_cast<QWidget *>(panel->o().textFieldPrefixe),
                 static_cast<QWidget *>(panel->o().labelSuffixe),
                 static_cast<QWidget *>(panel->o().textFieldTitre), panel->o().vueNumeroUtil,
                 panel->o().vueInfosComplementaires, static_cast<QWidget *>(panel->o().vueNote) })
            EXPECT_TRUE(shown(widget)) << widget->objectName().toStdString();
    }
    EXPECT_TRUE(openOptionsMenu(second).contains(text("KLLOC_OPTION_AFFICHAGE_COMPLET") + "*"))
        << "the other panel's menu is built again with the new mode";
    // This is at least the third time a menu is prepared, and the second panel's still has its
    // five items.
    EXPECT_EQ(openOptionsMenu(second).size(), 5) << "items are not added twice";

    // The customise item: the personal mode for every panel, the sheet over this window.
    choose(second, "KLLOC_OPTION_AFFICHAGE_PERSONNALISER");
    // The scripted service records each opening of the sheet, so this also shows that it was asked
    // for once.
    EXPECT_EQ(services.entries(QStringLiteral("display options")), QStringList { "display options 1" });
    EXPECT_EQ(services.optionsAffichageOwnerWindow, second.host->window());
    EXPECT_FALSE(shown(first.o().textFieldPrefixe)) << "the personal mode reached the first panel";
}

TEST_F(KLSaisieParenteLayoutWindowTest, TheHiddenItemsButtonComesForAHiddenPrefixWithDataOnly)
{
    personalModeShowing(QStringLiteral("8"));
    QToolButton *button = first.o().btnRubriquesMasquees;
    EXPECT_EQ(button->toolTip(), QStringLiteral("Show the hidden items that hold data"));
    setCentreField([](KLIndividu &p) { p.setPrefixe(QStringLiteral("   ")); });
    EXPECT_FALSE(shown(button)) << "a blank prefix is no data";

    setCentreField([](KLIndividu &p) { p.setPrefixe(QStringLiteral("de")); });
    ASSERT_TRUE(shown(button));
    EXPECT_FALSE(shown(first.o().textFieldPrefixe));
    QTest::mouseClick(button, Qt::LeftButton);
    settle();
    EXPECT_TRUE(shown(first.o().textFieldPrefixe)) << "the prefix with data shows on request";
    EXPECT_FALSE(shown(first.o().textFieldSuffixe)) << "an empty hidden item stays hidden";
    // The only hidden item with data is now on screen, so the button has nothing left to offer.
    EXPECT_FALSE(shown(button));

    // Another centre person hides it again; back to the first, the button is back.
    centreOn(2);
    EXPECT_FALSE(shown(first.o().textFieldPrefixe));
    EXPECT_FALSE(shown(button));
    centreOn(1);
    // The button stands for hidden data, so its return shows that the earlier request to see the
    // prefix was not kept for this person.
    EXPECT_TRUE(shown(button));
}

TEST_F(KLSaisieParenteLayoutWindowTest, HiddenFieldsLeaveTheirPlaceToTheirNeighbours)
{
    choose(first, "KLLOC_OPTION_AFFICHAGE_COMPLET");
    const KLSaisieParenteOutlets &o = first.o();
    // These frames are copies taken in the complete mode. They stay as they are when the fields
    // move, and serve below as the places that the remaining fields should take over.
    const QRect nom = frame(first, o.textFieldNom);
    const QRect prefixe = frame(first, o.textFieldPrefixe);
    const QRect suffixe = frame(first, o.textFieldSuffixe);
    const QRect surnom = frame(first, o.textFieldSurnom);
    const QRect titre = frame(first, o.textFieldTitre);
    const QRect infos = frame(first, o.vueInfosComplementaires);
    const QRect events = frame(first, o.vueEvenementsIndi);
    // Complete: name, then prefix, then suffix at the row's right end; the
    // nickname and the title end where the suffix ends.
    EXPECT_EQ(suffixe.right(), frame(first, o.vueFixe).right());
    EXPECT_LT(nom.right(), prefixe.left());
    EXPECT_LT(prefixe.right(), suffixe.left());
    EXPECT_EQ(surnom.right(), suffixe.right());
    EXPECT_EQ(titre.right(), suffixe.right());
    EXPECT_GT(frame(first, o.textFieldProfession).width(), 0);
    // Index 0 of the outlets' arrays is the parents, 1 the spouses and 2 the children. The column
    // has to be shown here for its hiding below to mean anything.
    EXPECT_TRUE(o.tables[2]->isColumnHidden(
                    first.panel->model(Table::enfants)->columnOf(KLSaisieParenteColonnes::sansPosterite))
        == false);

    // Only the media: every optional field gone.
    personalModeShowing(QStringLiteral("8"));
    for (QWidget *widget :
        { static_cast<QWidget *>(o.textFieldPrefixe), static_cast<QWidget *>(o.labelPrefixe),
            static_cast<QWidget *>(o.textFieldSuffixe), static_cast<QWidget *>(o.labelSuffixe),
            static_cast<QWidget *>(o.textFieldSurnom), static_cast<QWidget *>(o.textFieldTitre),
            o.vueNumeroUtil, o.vueInfosComplementaires, static_cast<QWidget *>(o.vueNote) })
        EXPECT_FALSE(shown(widget)) << widget->objectName().toStdString();
    EXPECT_EQ(frame(first, o.textFieldNom).right(), suffixe.right()) << "the name reaches the suffix's edge";
    EXPECT_EQ(frame(first, o.textFieldSexe).right(), surnom.right())
        << "the sex field takes the nickname's end";
    EXPECT_EQ(frame(first, o.textFieldProfession).right(), titre.right());
    // With its left edge unmoved and its right edge where the suffix ended, the name field has
    // grown over both freed places and has not merely shifted.
    EXPECT_EQ(frame(first, o.textFieldNom).left(), nom.left());
    EXPECT_LT(frame(first, o.vueEvenementsIndi).top(), events.top())
        << "the events band moves up into the empty line";
    EXPECT_TRUE(shown(o.saisieZOZMediaViewer));
    for (QLatin1String colonne : { KLSaisieParenteColonnes::sansPosterite,
             KLSaisieParenteColonnes::sansAlliance, KLSaisieParenteColonnes::secondaire }) {
        const int column = first.panel->model(Table::enfants)->columnOf(colonne);
        // Makes sure the model has the column, since asking the view about a negative index would
        // tell nothing.
        ASSERT_GE(column, 0) << colonne.data();
        EXPECT_TRUE(o.tables[2]->isColumnHidden(column)) << colonne.data();
    }

    // The user number alone takes the whole line; the prefix alone sits at the right end.
    personalModeShowing(QStringLiteral("0, 5"));
    EXPECT_TRUE(shown(o.vueNumeroUtil));
    EXPECT_FALSE(shown(o.vueInfosComplementaires));
    // The number now begins where the further information box began in the complete mode, so it
    // has taken over the start of that line.
    EXPECT_EQ(frame(first, o.vueNumeroUtil).left(), infos.left());
    EXPECT_EQ(frame(first, o.textFieldPrefixe).right(), frame(first, o.vueFixe).right())
        << "the prefix alone takes the suffix's place at the row's end";
    EXPECT_LT(frame(first, o.textFieldNom).right(), frame(first, o.textFieldPrefixe).left());
    EXPECT_FALSE(shown(o.saisieZOZMediaViewer)) << "no media strip without its option";
}

TEST_F(KLSaisieParenteLayoutWindowTest, TheNoteIsAtLeast75HighAndFillsTheColumnWhenThereIsRoom)
{
    choose(first, "KLLOC_OPTION_AFFICHAGE_COMPLET");
    const KLSaisieParenteOutlets &o = first.o();
    EXPECT_GE(o.vueNote->height(), int(KLSaisieParenteLayout::NoteMinimumHeight));
    const QRect events = frame(first, o.vueEvenementsIndi);
    EXPECT_GT(frame(first, o.vueNote).top(), events.bottom()) << "below the events";

    // A taller identity area: the note takes the room.
    const int before = o.vueNote->height();
    const QList<int> sizes = o.mainSplit->sizes();
    // Moves 200 from the lower part to the upper but asks for at least 150 below: sizes of 500 and
    // 300 become a request for 700 and 150. QSplitter keeps its own total and shares out the
    // difference, so the note is only expected to grow, not to reach an exact height.
    o.mainSplit->setSizes({ sizes.at(0) + 200, std::max(150, sizes.at(1) - 200) });
    settle();
    EXPECT_GT(o.vueNote->height(), before);
    EXPECT_GE(o.vueNote->height(), int(KLSaisieParenteLayout::NoteMinimumHeight));
}

TEST_F(KLSaisieParenteLayoutWindowTest, FoldedParentsHideTheirTableAndStayFoldedInANewPanel)
{
    const KLSaisieParenteOutlets &o = first.o();
    // Opened explicitly, so that the click below is sure to fold the box and the table's height
    // can be measured first.
    o.disclosureParents->setChecked(true);
    settle();
    ASSERT_TRUE(shown(o.tables[0]));
    const int tableHeight = o.tables[0]->height();
    QTest::mouseClick(o.disclosureParents, Qt::LeftButton);
    settle();
    EXPECT_FALSE(o.disclosureParents->isChecked());
    EXPECT_FALSE(shown(o.tables[0]));
    EXPECT_FALSE(shown(o.buttonBars[0]));
    // The click saves the state, and the new panel below can only learn it from there.
    EXPECT_TRUE(KLUserDefaults::standardUserDefaults().boolForKey(kCollapsed));
    const int bannerBottom = frame(first, o.bandeaux[0]).bottom();
    const int spouses = frame(first, o.vues[1]).top();
    EXPECT_GT(spouses, bannerBottom);
    // A gap smaller than the table's former height shows that its room was given up, not just left
    // blank.
    EXPECT_LT(spouses - bannerBottom, tableHeight) << "the spouses start just below the parents banner";

    // A new panel starts folded.
    third.document = first.document;
    uninstall(first);
    install(third);
    EXPECT_FALSE(third.o().disclosureParents->isChecked());
    EXPECT_FALSE(shown(third.o().tables[0]));

    // Adding a mother opens the box.
    third.panel->ajoutMere();
    klEndTurn();
    settle();
    EXPECT_TRUE(third.o().disclosureParents->isChecked());
    EXPECT_TRUE(shown(third.o().tables[0]));
    EXPECT_TRUE(shown(third.o().buttonBars[0]));
    // Opening the box this way is saved too, just as the user's click is.
    EXPECT_FALSE(KLUserDefaults::standardUserDefaults().boolForKey(kCollapsed));
    EXPECT_GT(frame(third, third.o().vues[1]).top(), frame(third, third.o().tables[0]).bottom());
}

TEST_F(KLSaisieParenteLayoutWindowTest, TheSectionButtonsFollowTheSelectionsAndTheParentsKnown)
{
    // The enabled state of the section buttons in one value, so each situation is checked with a
    // single comparison. The literals below follow this order of fields.
    struct State {
        bool addParent, parent, addConjoint, conjoint, addEnfant, enfants;
        bool operator==(const State &) const = default;
    };
    // Buttons of a section that go on and off together are reduced to one flag, after checking
    // that they agree.
    const auto state = [this] {
        const KLSaisieParenteOutlets &o = first.o();
        const bool parent = o.btnSuppr[0]->isEnabled();
        EXPECT_EQ(o.btnEdit[0]->isEnabled(), parent);
        EXPECT_EQ(o.btnToPC[0]->isEnabled(), parent);
        const bool enfants = o.btnToPC[2]->isEnabled();
        EXPECT_EQ(o.btnConjointEnfant->isEnabled(), enfants);
        EXPECT_EQ(o.btnSuppr[2]->isEnabled(), enfants);
        return State { o.btnAdd[0]->isEnabled(), parent, o.btnAdd[1]->isEnabled(), o.btnEdit[1]->isEnabled(),
            o.btnAdd[2]->isEnabled(), enfants };
    };
    KLSaisieParenteController &panel = *first.panel;
    // Jean: a father, no mother; two unions; children.
    panel.selectRow(Table::parents, -1);
    panel.selectRow(Table::conjoints, -1);
    // The parents' add button is on because the mother is missing; edit, remove and go-to need a
    // selected parent and are off.
    EXPECT_EQ(state(), (State { true, false, true, false, true, true }))
        << "no selection: the parents' buttons follow the missing mother";
    panel.selectRow(Table::parents, 0);
    panel.selectRow(Table::conjoints, 0);
    // Row 0 is the father, who exists, so the parent buttons come on, and the selected union does
    // the same for the spouse's.
    EXPECT_EQ(state(), (State { true, true, true, true, true, true }));
    panel.selectRow(Table::parents, 1);
    EXPECT_FALSE(state().parent) << "the mother's row, no mother";

    // Anne: both parents, no union, no child.
    centreOn(4);
    panel.selectRow(Table::parents, 1);
    // With both parents known there is none to add, while row 1 now holds a real mother and can be
    // edited. Without a union or a child, those two flags are off.
    EXPECT_EQ(state(), (State { false, true, true, false, true, false }));
}

TEST_F(KLSaisieParenteLayoutWindowTest, TabGoesThroughTheShownFieldsAndEndsAtTheNote)
{
    const KLSaisieParenteOutlets &o = first.o();
    // Sets the focus itself, so each step stands alone and does not depend on where the last one
    // ended.
    const auto next = [](QWidget *from) {
        from->setFocus();
        QTest::keyClick(from, Qt::Key_Tab);
        klEndTurn();
        return QApplication::focusWidget();
    };
    choose(first, "KLLOC_OPTION_AFFICHAGE_COMPLET");
    // The parents table has to be on screen to take the focus at the end of the shorter chain
    // below.
    o.disclosureParents->setChecked(true);
    first.host->activateWindow();
    // QApplication reports a focus widget only while one of its windows is active, so the lambda
    // would return null without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(first.host.get()));
    EXPECT_EQ(next(o.textFieldPrefixe), o.textFieldNom);
    EXPECT_EQ(next(o.textFieldNom), o.textFieldSuffixe);
    EXPECT_EQ(next(o.textFieldTitre), o.textFieldNumeroUtilisateur);
    EXPECT_EQ(next(o.textFieldDecesLieu), o.textViewNote) << "the note ends the chain";

    personalModeShowing(QStringLiteral("8"));
    EXPECT_EQ(next(o.textFieldNom), o.textFieldPrenoms) << "the hidden suffix is skipped";
    EXPECT_EQ(next(o.textFieldProfession), o.textFieldNaisDate);
    QWidget *after = next(o.textFieldDecesLieu);
    // The focus may land on a widget inside the table, which counts as the table.
    EXPECT_TRUE(after == o.tables[0] || o.tables[0]->isAncestorOf(after))
        << "without the note the last field leads to the parents table, not "
        << (after ? after->objectName().toStdString() + " " + after->metaObject()->className() : "none");
}

} // namespace

namespace
{

TEST_F(KLSaisieParenteLayoutWindowTest, AModeChangeFadesTheFieldsOutAndHidesThemOnceFaded)
{
    choose(first, "KLLOC_OPTION_AFFICHAGE_COMPLET");
    const KLSaisieParenteOutlets &o = first.o();
    ASSERT_TRUE(shown(o.textFieldPrefixe));
    // Set once the complete mode is laid out, so only the change that follows is animated.
    KLUserDefaults::standardUserDefaults().setInteger(60, QString::fromLatin1(KLViewAnimation::kDurationKey));
    personalModeShowing(QStringLiteral("8"));
    EXPECT_TRUE(KLViewAnimation::isFading(o.textFieldPrefixe)) << "the prefix fades out";
    // A field has to keep its place until the fade ends; hiding it first would leave nothing to
    // see fading.
    EXPECT_TRUE(shown(o.textFieldPrefixe)) << "still in its place while it fades";
    ASSERT_TRUE(klWaitFor([&] { return !shown(o.textFieldPrefixe); }));
    // The fade works through a graphics effect on the widget; one left behind would go on altering
    // how the field is painted.
    EXPECT_FALSE(o.textFieldPrefixe->graphicsEffect()) << "no effect is left on a hidden field";

    // Back to the complete mode: it fades in and ends opaque.
    choose(first, "KLLOC_OPTION_AFFICHAGE_COMPLET");
    // Fading in is the reverse order: the field is shown first and becomes opaque afterwards.
    EXPECT_TRUE(shown(o.textFieldPrefixe));
    ASSERT_TRUE(klWaitFor([&] { return !KLViewAnimation::isFading(o.textFieldPrefixe); }));
    EXPECT_FALSE(o.textFieldPrefixe->graphicsEffect());
}

} // namespace

namespace
{

TEST_F(KLSaisieParenteLayoutWindowTest, AnItemTickedInTheSheetBringsItsBoxIntoView)
{
    choose(first, "KLLOC_OPTION_AFFICHAGE_COMPLET");
    const KLSaisieParenteOutlets &o = first.o();
    // A low identity area: the note lies below its visible part.
    first.host->resize(1200, 420);
    // The two parts add up to the window's height of 420, which leaves 200 for the identity area.
    o.mainSplit->setSizes({ 200, 220 });
    settle();
    // A scroll area holds its content in a viewport, so the area is two parents up. The cast gives
    // null if the nesting is different, which the next line catches.
    auto *area = qobject_cast<QScrollArea *>(o.vueIndividu->parentWidget()->parentWidget());
    ASSERT_TRUE(area);
    // The box must lie wholly inside the viewport; one that is cut at an edge counts as not
    // visible.
    const auto visible = [&](QWidget *box) {
        const QRect inViewport(box->mapTo(area->viewport(), QPoint(0, 0)), box->size());
        return area->viewport()->rect().contains(inViewport);
    };
    ASSERT_FALSE(visible(o.vueNote));
    // Posts what a tick in the sheet announces: the item's tag as key and its new state as value.
    // Tag 7 is the note and, further down, tag 0 is the prefix.
    KLNotificationCenter::defaultCenter().post(
        KLPrefsOptionsSaisieGroupeChanged, nullptr, { { QStringLiteral("7"), true } });
    settle();
    // The mode was the complete one until now; ticking a single item turns it into the personal
    // one.
    EXPECT_EQ(controller->loadOptionsModeForOwner(kOwner), int(KLAppController::modePersonnel));
    EXPECT_TRUE(visible(o.vueNote)) << "the note's box is scrolled into view";
    KLNotificationCenter::defaultCenter().post(
        KLPrefsOptionsSaisieGroupeChanged, nullptr, { { QStringLiteral("0"), true } });
    settle();
    // The area had been scrolled down to the note, so this takes a scroll back up.
    EXPECT_TRUE(visible(o.vueFixe)) << "the prefix's box is scrolled into view";
}

TEST_F(KLSaisieParenteLayoutWindowTest, TheParentsBoxShrinksToItsBannerWhenAnimated)
{
    const KLSaisieParenteOutlets &o = first.o();
    o.disclosureParents->setChecked(true);
    settle();
    // Measured while the duration is still 0, so this is the full height that the box must come
    // back to at the end.
    const int open = o.vues[0]->height();
    KLUserDefaults::standardUserDefaults().setInteger(80, QString::fromLatin1(KLViewAnimation::kDurationKey));
    o.disclosureParents->setChecked(false);
    settle();
    EXPECT_FALSE(shown(o.tables[0])) << "the table goes at once";
    EXPECT_GT(o.vues[0]->height(), o.bandeaux[0]->height() + 10) << "the box's height follows in steps";
    // settle runs inside the condition, so the layouts follow each step of the animation while the
    // wait goes on.
    ASSERT_TRUE(klWaitFor([&] {
        settle();
        return o.vues[0]->height() < open / 2;
    }));
    // The steps work by fixing the box's height; the minimum has to return to 0 afterwards, or the
    // box could no longer follow its content.
    ASSERT_TRUE(klWaitFor([&] { return o.vues[0]->minimumHeight() == 0; })) << "no height is left pinned";
    settle();
    EXPECT_LE(o.vues[0]->height(), o.bandeaux[0]->height() + 8);

    o.disclosureParents->setChecked(true);
    // QWIDGETSIZE_MAX is Qt's default maximum, meaning no limit, so reaching it marks the end of
    // the unfolding.
    ASSERT_TRUE(klWaitFor([&] { return o.vues[0]->maximumHeight() == QWIDGETSIZE_MAX; }));
    settle();
    EXPECT_EQ(o.vues[0]->height(), open);
}

} // namespace
