// The union panel on real widgets in a window of its own: the values read
// at validation, the sections and key order of the display options, the
// date's follow-up, the union-event kind of the witness list, the place
// through typing, completion and drops, a citation's source dialog over the
// quick entry, and Tab into the person panel.
#include "Saisie/FlashUnion/Fenetres/KLFlashUnionController.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "Application/KLAppController.h"
#include "Application/KLAppControllerServices.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Objets DB/KLSource.h"
#include "Dates/KLDate.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Completion/Fenetres/KLCompletionListFrame.h"
#include "Outils/Controls/Completion/KLCompletionTimer.h"
#include "Outils/Controls/Fenetres/KLView.h"
#include "Outils/Controls/KLIndividuDrag.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Outils/Plateforme/KLWebAddresses.h"
#include "Saisie/Fenetres/KLCompletionPlaceHandlerLieu.h"
#include "Saisie/Sources/Fenetres/KLCitationDialogChecks.h"
#include "Saisie/Sources/Fenetres/KLPickSourceController.h"
#include "Saisie/Sources/Fenetres/KLSourceEventController.h"
#include "Saisie/Temoins/Fenetres/KLTemoinsController.h"
#include "Saisie/Temoins/KLTemoinsFixture.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"
#include "support/KLScriptedServices.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>
#include <QToolButton>
#include <QUrlQuery>
#include <QVBoxLayout>

#include <memory>

namespace
{

// The quick-entry window as the panel sees it: a window with a field of the
// person panel above the union area.
class FakeWindow : public KLWindowController, public KLFlashUnionOwner
{
public:
    // Puts the person field above an empty union area that already has a layout, so that open()
    // can add the panel's view to it. awakeFromNib comes once the central widget is in place.
    FakeWindow()
    {
        auto *window = new KLWindow;
        setWindow(window);
        auto *root = new QWidget(window);
        auto *layout = new QVBoxLayout(root);
        personne = new KLTextField(root);
        personne->setObjectName(QStringLiteral("textFieldNom"));
        layout->addWidget(personne);
        unionArea = new QWidget(root);
        new QVBoxLayout(unionArea);
        layout->addWidget(unionArea, 1);
        window->setCentralWidget(root);
        awakeFromNib();
        window->resize(760, 420);
    }
    // The interface asks for a non-const controller from a const method, and the window is its own
    // controller, hence the cast.
    KLWindowController *flashWindowController() const override { return const_cast<FakeWindow *>(this); }
    QVariantMap dicOptionsAffichage() const override { return options; }
    // The single field stands for the whole person panel: it is where Tab from the last union
    // field must land.
    QList<QWidget *> arrayTabulationsIndi() const override { return { personne }; }
    QString strConjointsNomPrenomsDatesCourtes() const override { return QStringLiteral("Jean & Marie"); }
    // Records the call instead of refreshing anything, so a test can count how often a given
    // source was announced.
    void miseAJourSources(qint64 sourceID) override { refreshed << sourceID; }
    void enableControls() override { ++enabled; }

    // The panel reads these through dicOptionsAffichage, so open() fills them before it builds the
    // panel.
    QVariantMap options;
    KLTextField *personne = nullptr;
    QWidget *unionArea = nullptr;
    QList<qint64> refreshed;
    int enabled = 0;
};

// Runs the panel in a real, exposed window over a fresh family file. open() may be called again
// within a test to rebuild window and panel under other options, which makes widget pointers taken
// earlier invalid.
class KLFlashUnionControllerTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        // Completion timers and factories are static, so they are set before any window exists and
        // put back in TearDown. A factor of 0 takes the waiting out of the completion's delays.
        KLCompletionTimer::setDelayFactor(0);
        KLCompletionListFrame::install();
        KLListeCompletionController::setPlaceHandlerFactory(KLCompletionPlaceHandlerLieu::factory());
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        jean = klNewPerson(doc(), QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
        KLLieu brest(&doc());
        brest.setVille(QStringLiteral("Brest"));
        ASSERT_TRUE(brest.saveLieu().ok());
        lieu = brest.codeID();
        KLSource registre(&doc());
        registre.setTitre(QStringLiteral("Registre"));
        ASSERT_TRUE(registre.saveSource().ok());
        source = registre.codeID();
        // Opened last, once the document and its records exist, since the panel is built on doc().
        // Tests that need options or another language open it again.
        open({});
    }
    // The panel goes first because it holds references to the document, which belongs to the base
    // fixture and is torn down last. In between, the static hooks are cleared so that the next
    // test does not inherit them.
    void TearDown() override
    {
        closePanel();
        KLListeCompletionController::setPlaceHandlerFactory({});
        KLWindowController::setCompletionListFactory({});
        KLListeCompletionController::setListViewFactory({});
        KLCompletionTimer::setDelayFactor(1);
        KLShippedFamilyFileFixture::TearDown();
    }
    // Can be called with nothing open, as SetUp does through open(), or with the window already
    // gone. The panel is invalidated and dropped before its window, because it was built with a
    // reference to that window.
    void closePanel()
    {
        if (panel)
            panel->invalidate();
        panel.reset();
        if (window)
            window->close();
        window.reset();
        // Widgets released with deleteLater would otherwise wait for the event loop and could
        // outlive the test's document; this deletes them now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A new window whose display options hold the tags.
    void open(const QStringList &tags)
    {
        // The old panel refers to the old window, so both must go before the window pointer is
        // replaced.
        closePanel();
        window = std::make_unique<FakeWindow>();
        for (const QString &tag : tags)
            window->options.insert(tag, 1);
        // The tags are already in the options here, since the panel may ask for them as soon as it
        // is built.
        panel = std::make_unique<KLFlashUnionController>(*window, doc(), window->unionArea);
        window->unionArea->layout()->addWidget(panel->view());
        window->window()->show();
        // The layout tests compare real geometry, so the sections are placed only after the window
        // is exposed and has its size.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window->window()));
        panel->positionneVues();
    }
    MyDocument &doc() { return familyDocument(); }
    QString path() { return doc().fileURL().toLocalFile(); }
    // Waits for the focus before sending keys. A failed ASSERT returns from this helper only: the
    // calling test goes on and fails at its own checks.
    static void type(KLTextField *field, const QString &text)
    {
        field->setFocus();
        ASSERT_TRUE(klWaitFor([&] { return field->hasFocus(); }));
        QTest::keyClicks(field, text);
    }
    // Plays the two halves of a drop in order: the panel is first asked whether it accepts, and
    // gets the drop only if it answers with a copy. A refused drag thus leaves no trace, which the
    // tests check. The event keeps a pointer to the mime data, which is why both live on the stack
    // until the call is over.
    void drop(const char *dragType, qint64 codeID, const QString &from, QWidget *on)
    {
        QMimeData data;
        data.setData(QLatin1String(dragType), KLIndividuDrag::encode(QString::number(codeID), from));
        QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        if (panel->validateDropOnView(on, &event) == Qt::CopyAction)
            panel->didDropOnView(on, &event);
    }
    // Null when the window has no completion controller or one of another class; the caller must
    // test it.
    KLListeCompletionController *completion() const
    {
        return dynamic_cast<KLListeCompletionController *>(window->completionsController());
    }

    std::unique_ptr<FakeWindow> window;
    std::unique_ptr<KLFlashUnionController> panel;
    // Ids of the records saved by SetUp; a drop sends one of them as text.
    qint64 jean = 0, lieu = 0, source = 0;
};

TEST_F(KLFlashUnionControllerTest, TheValuesReadAtValidationComeFromTheControls)
{
    // On an untouched panel the values follow the pop-ups' starting items, and a preset kind of
    // event is not enough to make an event.
    KLFlashUnionValues empty = panel->values();
    EXPECT_EQ(empty.typeUnionIndex, panel->popTypeUnion()->currentIndex());
    EXPECT_EQ(empty.evenement.typeEvent, KLEvenement::kMariageCivil);
    EXPECT_FALSE(empty.evenement.makesEvent());

    // Each pop-up gets a different index from its neighbours in the values, so two fields read
    // from the wrong control would show: 2 and 3 for the union, 1 for the kind, 2 for the record's
    // state.
    panel->popTypeUnion()->setCurrentIndex(2);
    panel->popStatutUnion()->setCurrentIndex(3);
    panel->popUnion()->setCurrentIndex(1);
    panel->popActe()->setCurrentIndex(2);
    panel->textFieldDate()->setText(QStringLiteral("  12/05/1850 "));
    panel->textFieldHeure()->setText(QStringLiteral("10h"));
    panel->textFieldSubdivision()->setText(QStringLiteral(" Recouvrance "));
    panel->textFieldAgeLui()->setText(QStringLiteral(" 25 "));
    panel->textFieldAgeElle()->setText(QStringLiteral("21"));
    panel->btnPrivate()->setChecked(true);
    // The place is the one value set through a drop, since values() reports a record id and not
    // the text of the field.
    drop("KLDragPaletteLieux", lieu, path(), panel->vueGauche());

    const KLFlashUnionValues v = panel->values();
    EXPECT_EQ(v.typeUnionIndex, 2);
    EXPECT_EQ(v.statutUnionIndex, 3);
    const KLFlashEventValues &e = v.evenement;
    // The kind of event is translated from the pop-up's index, 1 here, to an event type, while the
    // research state below is the index itself.
    EXPECT_EQ(e.typeEvent, 68);
    EXPECT_EQ(e.date, QStringLiteral("12/05/1850")) << "as typed, trimmed";
    EXPECT_EQ(e.heure, QStringLiteral("10h"));
    EXPECT_EQ(e.idLieu, lieu);
    EXPECT_EQ(e.subdivision, QStringLiteral("Recouvrance"));
    EXPECT_EQ(e.ageLui, QStringLiteral("25"));
    EXPECT_EQ(e.ageElle, QStringLiteral("21"));
    EXPECT_EQ(e.etatRecherche, 2);
    EXPECT_TRUE(e.prive);
    EXPECT_TRUE(e.makesEvent());
}

TEST_F(KLFlashUnionControllerTest, ATimeAnAgeOrThePrivateFlagAloneMakeNoEvent)
{
    // Everything that may accompany an event is filled in, but nothing that makes one: time, both
    // ages, private flag, record state and a date made of blanks, which is trimmed to nothing. The
    // subdivision then tips the balance by itself.
    panel->textFieldHeure()->setText(QStringLiteral("10h"));
    panel->textFieldAgeLui()->setText(QStringLiteral("25"));
    panel->textFieldAgeElle()->setText(QStringLiteral("21"));
    panel->btnPrivate()->setChecked(true);
    panel->popActe()->setCurrentIndex(1);
    panel->textFieldDate()->setText(QStringLiteral("   "));
    EXPECT_FALSE(panel->values().evenement.makesEvent());
    panel->textFieldSubdivision()->setText(QStringLiteral("Recouvrance"));
    EXPECT_TRUE(panel->values().evenement.makesEvent());
}

TEST_F(KLFlashUnionControllerTest, TheTimeViewAndTheSectionsFollowTheOptions)
{
    // Lists the tab order by object names, so that one string comparison covers both the fields
    // present and their order.
    auto fieldNames = [&] {
        QStringList names;
        for (QWidget *w : panel->arrayTabulations())
            names << w->objectName();
        return names.join(QLatin1Char(' '));
    };
    EXPECT_EQ(fieldNames(), QStringLiteral("textFieldDate textFieldLieu"));
    // The time view keeps its place when its option is off, and the date field is stretched over
    // it. Its geometry therefore gives the right edge to compare with.
    const QRect heure = panel->vueHeure()->geometry();
    EXPECT_EQ(panel->textFieldDate()->geometry().right(), heure.right()) << "the date takes the time's room";
    EXPECT_FALSE(panel->vueHeure()->isHidden()) << "transparent, still there";
    EXPECT_TRUE(panel->vueSubdivision()->isHidden());
    EXPECT_TRUE(panel->vueAges()->isHidden());
    EXPECT_TRUE(panel->vueInfos()->isHidden());
    EXPECT_TRUE(panel->temoinsController()->mainView()->isHidden());
    EXPECT_TRUE(panel->sourcesController()->mainView()->isHidden());

    // Rebuilds the panel with the options for all the sections; pointers into the first panel are
    // no longer valid from here on.
    open({ "20", "21", "22", "23", "24", "25" });
    EXPECT_EQ(fieldNames(),
        QStringLiteral("textFieldDate textFieldHeure textFieldLieu textFieldSubdivision textFieldAgeLui "
                       "textFieldAgeElle"));
    // QRect::right() is x + width - 1, so adding 1 gives the first free pixel. The check then asks
    // for a gap of 5 pixels between the date and the time view.
    EXPECT_EQ(panel->textFieldDate()->geometry().right() + 1, panel->vueHeure()->geometry().x() - 5);
    // The sections of the left column are stacked without gaps, each starting where the one above
    // ends.
    EXPECT_EQ(panel->vueSubdivision()->y(), panel->vueUnion()->height());
    EXPECT_EQ(panel->vueAges()->y(), panel->vueSubdivision()->y() + panel->vueSubdivision()->height());
    EXPECT_EQ(panel->vueInfos()->y(), panel->vueAges()->y() + panel->vueAges()->height());
    QWidget *temoins = panel->temoinsController()->mainView();
    EXPECT_FALSE(temoins->isHidden());
    // The lists stack apart from the sections: the witnesses start at 0 again, and the sources
    // follow below them after a gap of 5.
    EXPECT_EQ(temoins->y(), 0);
    EXPECT_EQ(
        panel->sourcesController()->mainView()->y(), int(panel->temoinsController()->hauteurAffichage()) + 5);
    // The split view is at least as tall as its content needs and as tall as the visible part,
    // less one pixel of tolerance. The first keeps sections from being cut, the second fills a
    // large window.
    EXPECT_GE(panel->splitVertical()->height(), int(panel->hauteurNecessaire()));
    EXPECT_GE(panel->splitVertical()->height(), panel->scrollView()->viewport()->height() - 1);

    // Tab walks the chain as the user presses it; the time waits for a date.
    panel->textFieldDate()->setText(QStringLiteral("1850"));
    // setText does not end an editing session, so the end is announced by hand. Without it the
    // time field would stay disabled and Tab would pass over it.
    panel->controlTextDidEndEditing(panel->textFieldDate());
    panel->textFieldDate()->setFocus();
    ASSERT_TRUE(klWaitFor([&] { return panel->textFieldDate()->hasFocus(); }));
    // The key goes to the widget that has the focus, not to the date field by name, so the test
    // follows the same path as a real key press.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), panel->textFieldHeure());
}

TEST_F(KLFlashUnionControllerTest, ATallPanelScrollsToTheFieldTakingTheFocus)
{
    open({ "21", "22", "23", "24", "25" });
    // Low enough that the content cannot fit. The resize reaches the scroll area later, hence the
    // wait on its viewport.
    window->window()->resize(760, 190);
    ASSERT_TRUE(
        klWaitFor([&] { return panel->scrollView()->viewport()->height() < panel->hauteurNecessaire(); }));
    EXPECT_GE(panel->splitVertical()->height(), int(panel->hauteurNecessaire())) << "the columns scroll";
    QScrollBar *bar = panel->scrollView()->verticalScrollBar();
    EXPECT_EQ(bar->value(), 0);
    panel->textFieldAgeElle()->setFocus();
    ASSERT_TRUE(klWaitFor([&] { return panel->textFieldAgeElle()->hasFocus(); }));
    EXPECT_GT(bar->value(), 0);
    // Mapped to viewport coordinates, where the visible part is simply the viewport's rect. The
    // whole section of the ages must be visible, not just the field that took the focus.
    const QRect section(
        panel->vueAges()->mapTo(panel->scrollView()->viewport(), QPoint(0, 0)), panel->vueAges()->size());
    EXPECT_TRUE(panel->scrollView()->viewport()->rect().contains(section));
    // The first section is taller than the visible part: it shows from its
    // top, and as far down as its place field when that takes the focus.
    ASSERT_LT(panel->scrollView()->viewport()->height(), panel->vueUnion()->height());
    panel->textFieldDate()->setFocus();
    ASSERT_TRUE(klWaitFor([&] { return panel->textFieldDate()->hasFocus(); }));
    EXPECT_EQ(bar->value(), 0);
    panel->textFieldLieu()->setFocus();
    ASSERT_TRUE(klWaitFor([&] { return panel->textFieldLieu()->hasFocus(); }));
    // Mapped after the focus change, since scrolling moves the field within the viewport; an
    // earlier rectangle would describe the old position.
    const QRect lieuField(panel->textFieldLieu()->mapTo(panel->scrollView()->viewport(), QPoint(0, 0)),
        panel->textFieldLieu()->size());
    EXPECT_TRUE(panel->scrollView()->viewport()->rect().contains(lieuField));
}

TEST_F(KLFlashUnionControllerTest, AWitnessShowsTheListAndPushesTheSourcesDown)
{
    // With only this option the sources are shown and the witnesses are not, so the sources start
    // at the top of their column.
    open({ "25" });
    QWidget *sources = panel->sourcesController()->mainView();
    EXPECT_TRUE(panel->temoinsController()->mainView()->isHidden());
    EXPECT_EQ(sources->y(), 0);
    KLLienIndividu lien(&doc());
    lien.setXrefDestination(jean);
    // The list gets its row first, and the panel is told afterwards, as its list controller would
    // do. didChooseNewTemoin adds no row itself: one witness is still counted below. It lays out
    // the sections again and has the window update its controls once.
    panel->temoinsController()->setArrTemoins({ lien });
    panel->didChooseNewTemoin(lien);
    EXPECT_FALSE(panel->temoinsController()->mainView()->isHidden());
    EXPECT_EQ(sources->y(), int(panel->temoinsController()->hauteurAffichage()) + 5);
    EXPECT_EQ(window->enabled, 1);
    EXPECT_EQ(panel->values().evenement.temoins.size(), 1);
    EXPECT_TRUE(panel->values().evenement.makesEvent());

    // Same order for the removal: the row is gone before the panel is told, so the layout sees an
    // empty list and closes the gap.
    panel->temoinsController()->setArrTemoins({});
    panel->removeTemoin(lien);
    EXPECT_TRUE(panel->temoinsController()->mainView()->isHidden());
    EXPECT_EQ(sources->y(), 0);
}

TEST_F(KLFlashUnionControllerTest, TheDateEnablesTheTimeAndShowsItsWeekday)
{
    // A date typed in French, day first.
    KLScopedLanguage french(QStringLiteral("fr"));
    // Opened again under French, so that the panel in use was built in the language the date is
    // typed in.
    open({});
    KLTextField *date = panel->textFieldDate();
    EXPECT_FALSE(panel->textFieldHeure()->isEnabled());
    type(date, QStringLiteral("05/12/1880"));
    QTest::keyClick(date, Qt::Key_Return);
    ASSERT_TRUE(klWaitFor([&] { return panel->textFieldHeure()->isEnabled(); }));
    // 5 December 1880 was a Sunday. Read month first, the text would mean 12 May, a Wednesday, so
    // the weekday also proves the order of day and month.
    EXPECT_EQ(panel->labelDayOfWeek()->text(), QStringLiteral("(dimanche)"));
    // The time field carries the date it belongs to, handed over when the date's editing ends.
    EXPECT_FALSE(panel->textFieldHeure()->dateOfTime().isEmpty());

    // Clearing the date must undo both effects; Return is needed again because the follow-up runs
    // at the end of editing and not with each key.
    date->selectAll();
    QTest::keyClick(date, Qt::Key_Delete);
    QTest::keyClick(date, Qt::Key_Return);
    ASSERT_TRUE(klWaitFor([&] { return !panel->textFieldHeure()->isEnabled(); }));
    EXPECT_TRUE(panel->labelDayOfWeek()->text().isEmpty());
}

TEST_F(KLFlashUnionControllerTest, AnInvalidDateIsRefusedAndKeepsTheFocus)
{
    // Catches the alerts for as long as it lives, so the refusal can be read from its requests
    // without a dialog on screen.
    KLScriptedAlertService alerts;
    window->window()->activateWindow();
    KLTextField *date = panel->textFieldDate();
    // One text shaped like a date with an impossible day and month, and one that is no date at
    // all; both take the same way out.
    for (const QString &typed : { QStringLiteral("32/13/1850"), QStringLiteral("abc") }) {
        SCOPED_TRACE(typed.toStdString());
        // Emptied for each text, or the wait below would be satisfied by the alert of the previous
        // one.
        alerts.requests.clear();
        date->clear();
        type(date, typed);
        QTest::keyClick(date, Qt::Key_Tab);
        ASSERT_TRUE(klWaitFor([&] { return !alerts.requests.isEmpty(); }));
        EXPECT_EQ(alerts.requests.first().messageText,
            KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_ALERT_DATE_INVALIDE_MESS")));
        // Tab has already tried to leave the field, so the focus has to come back to it; hence a
        // wait instead of a direct check.
        EXPECT_TRUE(klWaitFor([&] { return date->hasFocus(); }));
        EXPECT_EQ(date->text(), typed) << "the text stays as typed";
        EXPECT_FALSE(panel->textFieldHeure()->isEnabled());
        EXPECT_TRUE(panel->labelDayOfWeek()->text().isEmpty());
    }
}

TEST_F(KLFlashUnionControllerTest, OnlyThePopUpsOfItsOwnWindowEndTheEditing)
{
    // A separate top-level widget, so that its pop-up belongs to another window than the panel's.
    QWidget other;
    // Empty, it opens no list that would take the focus from the window.
    auto *foreign = new QComboBox(&other);
    other.show();
    // Sends the press straight to the pop-up. sendEvent returns once the event has been handled,
    // so the checks below need no wait. The list that a press may open is closed again, or it
    // would keep taking the input.
    auto press = [](QComboBox *popUp) {
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(5, 5), popUp->mapToGlobal(QPointF(5, 5)),
            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(popUp, &event);
        popUp->hidePopup();
    };
    window->window()->activateWindow();
    type(panel->textFieldDate(), QStringLiteral("1850"));
    // The time field is the witness here: it becomes enabled only when the date's editing ends.
    press(foreign);
    EXPECT_FALSE(panel->textFieldHeure()->isEnabled()) << "the date is still being typed";
    press(panel->popStatutUnion());
    EXPECT_TRUE(panel->textFieldHeure()->isEnabled()) << "the date's editing ended";
}

TEST_F(KLFlashUnionControllerTest, AClickInAColumnOrOnThePrivateBoxEndsTheEditing)
{
    window->window()->activateWindow();
    type(panel->textFieldDate(), QStringLiteral("1850"));
    // The point lies 5 pixels in from the left and bottom edges of the column, so the click is
    // aimed at the column itself.
    QTest::mouseClick(
        panel->vueGauche(), Qt::LeftButton, Qt::NoModifier, QPoint(5, panel->vueGauche()->height() - 5));
    EXPECT_TRUE(klWaitFor([&] { return panel->textFieldHeure()->isEnabled(); }));

    panel->textFieldDate()->clear();
    // The time may still be enabled from the first round, so being enabled proves nothing now. A
    // new year is typed and awaited in the time field's own date instead.
    type(panel->textFieldDate(), QStringLiteral("1851"));
    QTest::mouseClick(panel->btnPrivate(), Qt::LeftButton);
    EXPECT_TRUE(panel->btnPrivate()->isChecked());
    EXPECT_TRUE(klWaitFor([&] { return panel->textFieldHeure()->dateOfTime() == QStringLiteral("1851"); }));
}

TEST_F(KLFlashUnionControllerTest, ANewKindOfUnionEventGivesTheWitnessListANewEvent)
{
    auto temoinsType = [&] { return panel->temoinsController()->currentEvent()->eventType(); };
    EXPECT_EQ(temoinsType(), KLEvenement::kMariageCivil);
    // Follows the order of a real choice: the pop-up announces that it opens, the index changes,
    // then the change is reported. Setting the index alone is not the whole sequence.
    panel->popUpWillOpen(panel->popUnion());
    panel->popUnion()->setCurrentIndex(1);
    panel->changePopUp(panel->popUnion());
    EXPECT_EQ(temoinsType(), 68);
    EXPECT_EQ(panel->sourcesController()->currentEvent().eventType(), KLEvenement::kMariageCivil)
        << "the citations keep their event";
    // Reopened and left on the same item: nothing changes.
    panel->popUpWillOpen(panel->popUnion());
    panel->changePopUp(panel->popUnion());
    EXPECT_EQ(temoinsType(), 68);
}

TEST_F(KLFlashUnionControllerTest, TheStoredUnionEventIsSelectedWithinTheMenu)
{
    KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
    const QString key = QStringLiteral("KLPrefsDefaultEventUnion");
    // The index 2 is within the menu and is used as it is; 5 is beyond it and falls back to the
    // first item, the civil marriage.
    for (const auto &[stored, index, type] : { std::tuple { 2, 2, KLEvenement::kContratMariage },
             std::tuple { 5, 0, KLEvenement::kMariageCivil } }) {
        defaults.setInteger(stored, key);
        // The preference is read while the panel is built, so each stored value needs a new panel.
        open({});
        EXPECT_EQ(panel->popUnion()->currentIndex(), index) << stored;
        EXPECT_EQ(panel->typeEvenementUnion(), type) << stored;
        EXPECT_EQ(panel->values().evenement.typeEvent, type) << stored;
        EXPECT_EQ(panel->temoinsController()->currentEvent()->eventType(), KLEvenement::kMariageCivil)
            << "until the user changes the kind";
    }
    // The standard defaults are shared by the whole process, so the stored value is taken out for
    // the tests that follow.
    defaults.removeObjectForKey(key);
}

TEST_F(KLFlashUnionControllerTest, TypingForgetsTheDroppedPlace)
{
    drop("KLDragPaletteLieux", lieu, path(), panel->vueDroite());
    EXPECT_EQ(panel->idLieuUnion(), lieu);
    EXPECT_EQ(panel->textFieldLieu()->text(), QStringLiteral("Brest"));
    EXPECT_FALSE(panel->textFieldLieuComplet()->text().isEmpty());
    // Taking a place moves the focus to its field; the key below is sent only once it has arrived.
    ASSERT_TRUE(klWaitFor([&] { return panel->textFieldLieu()->hasFocus(); }));

    // Puts the cursor at the end without a selection, so the key is added to "Brest" instead of
    // replacing it. One typed character is enough to break the link to the record.
    panel->textFieldLieu()->end(false);
    QTest::keyClick(panel->textFieldLieu(), Qt::Key_X);
    EXPECT_EQ(panel->idLieuUnion(), 0);
    EXPECT_EQ(panel->values().evenement.idLieu, 0);
}

TEST_F(KLFlashUnionControllerTest, DropsOfThisFileAreTakenAndOthersRefused)
{
    const QString other = root.path() + QStringLiteral("/Autre.kinloom");
    // The file exists, so the refusal rests on the path being another document's. The ids are
    // valid in the open file, which means that looking at the id alone would wrongly accept them.
    writeFile(other, "x");
    drop("KLDragPaletteLieux", lieu, other, panel->vueGauche());
    EXPECT_EQ(panel->idLieuUnion(), 0);
    drop("KLDragPaletteSources", source, other, panel->vueGauche());
    EXPECT_TRUE(panel->sourcesController()->arrSources().isEmpty());

    drop("KLDragPaletteSources", source, path(), panel->vueGauche());
    ASSERT_EQ(panel->sourcesController()->arrSources().size(), 1);
    EXPECT_FALSE(panel->sourcesController()->mainView()->isHidden()) << "a citation shows the list";
    // A source already cited is not added again.
    drop("KLDragPaletteSources", source, path(), panel->vueDroite());
    EXPECT_EQ(panel->sourcesController()->arrSources().size(), 1);
    EXPECT_EQ(panel->values().evenement.sources.size(), 1);

    // Removed after the question, the only citation hides the list again.
    KLScriptedAlertService alerts;
    alerts.answer(KLAlertButton::Default);
    // The removal works on the selected row, so one has to be selected first. It also asks a
    // question, answered by the script above, and the row goes only after that answer.
    panel->sourcesController()->tableViewSources()->selectRow(0);
    panel->sourcesController()->removeSource();
    ASSERT_TRUE(klWaitFor([&] { return panel->sourcesController()->arrSources().isEmpty(); }));
    EXPECT_EQ(alerts.requests.size(), 1);
    EXPECT_TRUE(panel->sourcesController()->mainView()->isHidden());
    EXPECT_TRUE(panel->values().evenement.sources.isEmpty());
}

TEST_F(KLFlashUnionControllerTest, ADroppedPersonBecomesAWitnessKeptInMemory)
{
    // Stands in for the window that describes a new witness and logs what the panel asked for, so
    // the test can answer in the user's place.
    KLFakeTemoinWindowMaker maker;
    KLInstalledWindowMaker<KLNewTemoinWindowMaker> installed(&maker);
    // Counted before the drop, to prove later that accepting the witness wrote no link to the
    // file.
    const int links
        = scalar(familyConnection(), QStringLiteral("SELECT COUNT(*) FROM LiensIndividus")).toInt();
    drop("KLDragPaletteLiens", jean, path(), panel->vueDroite());
    ASSERT_EQ(maker.log.made, 1);
    // The dropped person is already chosen, so the window hides its list of persons; the add
    // button further down asks for the same window with the list shown.
    EXPECT_EQ(maker.log.newTemoinID, jean);
    EXPECT_TRUE(maker.log.hidesListeIndis);
    EXPECT_EQ(maker.log.eventID, 0) << "the union's event is not saved yet";
    EXPECT_FALSE(maker.log.saveDatabase) << "the window keeps what it attaches in memory";

    KLLienIndividu lien(&doc());
    lien.setXrefDestination(jean);
    lien.setTypeLienIndividu(KLLienIndividu::kTemoin);
    // Answers as the window would when it is validated, with the link it has built; the panel
    // keeps that link in its values.
    maker.log.controller->didChooseNewTemoin(lien);
    ASSERT_EQ(panel->values().evenement.temoins.size(), 1);
    EXPECT_EQ(panel->values().evenement.temoins.first().xrefDestination(), jean);
    EXPECT_FALSE(panel->temoinsController()->mainView()->isHidden()) << "a witness shows the list";
    EXPECT_GE(window->enabled, 1);
    EXPECT_EQ(
        scalar(familyConnection(), QStringLiteral("SELECT COUNT(*) FROM LiensIndividus")).toInt(), links)
        << "nothing is written before the window is validated";

    // The add button opens the window for a witness chosen in its list, the
    // same way.
    panel->addTemoins();
    ASSERT_EQ(maker.log.made, 2);
    EXPECT_FALSE(maker.log.hidesListeIndis);
    EXPECT_FALSE(maker.log.saveDatabase);
    // No link means that the window was cancelled, and the witness already present must stay.
    maker.log.controller->didChooseNewTemoin(std::nullopt);
    EXPECT_EQ(panel->values().evenement.temoins.size(), 1) << "cancelled";

    // Removed after the question, the only witness hides the list again.
    KLScriptedAlertService alerts;
    alerts.answer(KLAlertButton::Default);
    panel->temoinsController()->removeTemoin();
    ASSERT_TRUE(klWaitFor([&] { return panel->values().evenement.temoins.isEmpty(); }));
    EXPECT_EQ(alerts.requests.size(), 1);
    EXPECT_TRUE(panel->temoinsController()->mainView()->isHidden());
}

TEST_F(KLFlashUnionControllerTest, ADroppedPersonAlreadyWitnessIsRefusedAndAForeignOneIgnored)
{
    KLScriptedAlertService alerts;
    const QString other = root.path() + QStringLiteral("/Autre.kinloom");
    writeFile(other, "x");
    KLLienIndividu lien(&doc());
    lien.setXrefDestination(jean);
    // The person is already a witness before any drop, so every accepted drag of him is a
    // duplicate.
    panel->temoinsController()->setArrTemoins({ lien });
    // The drag from the other file comes first, while the list of alerts is empty: it must be
    // dropped in silence, before the duplicate is even looked for.
    drop("KLDragPaletteIndis", jean, other, panel->vueDroite());
    EXPECT_TRUE(alerts.requests.isEmpty());
    // The three drag types that carry a person must all reach the same refusal, with the list left
    // at one witness.
    for (const char *type : { "KLDragPaletteIndis", "KLDragFavori", "KLDragPaletteLiens" }) {
        SCOPED_TRACE(type);
        alerts.requests.clear();
        drop(type, jean, path(), panel->vueGauche());
        ASSERT_TRUE(klWaitFor([&] { return !alerts.requests.isEmpty(); }));
        EXPECT_EQ(alerts.requests.first().messageText,
            KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_USED_TEMOIN_MESS")));
        EXPECT_EQ(panel->temoinsController()->arrTemoins().size(), 1);
    }
}

TEST_F(KLFlashUnionControllerTest, EditingACitationOpensItsSourceOverTheQuickEntryAndTheAnswerRefreshesIt)
{
    KLScriptedAlertService alerts;
    // The quick entry is itself made modal first, so that the source dialog opens on top of a
    // modal window as it does in use.
    window->openModalFirstLevelWithOwner(nullptr);
    drop("KLDragPaletteSources", source, path(), panel->vueGauche());
    // The assertions inside the helper would only return from the helper, so a fatal failure there
    // is turned into one here. The two callbacks tell it whether the panel holds a source dialog
    // and how often the window was asked to refresh this source.
    ASSERT_NO_FATAL_FAILURE(klEditCitationOverQuickEntry(
        *panel->sourcesController(), window->window(), source,
        [&] { return panel->saisieSource() != nullptr; }, [&] { return window->refreshed.count(source); }));
    EXPECT_TRUE(alerts.requests.isEmpty());
    // Ends the modal state opened above, before TearDown closes the window.
    window->closeModalFirstLevel();
}

TEST_F(KLFlashUnionControllerTest, ThePlaceLookupTakesTheTypedTownAndSubdivision)
{
    KLAppControllerServices services;
    KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
    KLAppController application(services, defaults);
    KLWebAddresses::setAddressForKey(
        defaults, QStringLiteral("RechercheLieuWeb"), QStringLiteral("https://lieux.example/recherche"));
    KLScriptedDesktopServices desktop;
    // The dropped place comes first and the texts are changed after it. The field then says
    // Landerneau while the drop had given Brest, so the query shows which of the two was used.
    drop("KLDragPaletteLieux", lieu, path(), panel->vueGauche());
    panel->textFieldLieu()->setText(QStringLiteral("Landerneau"));
    panel->textFieldSubdivision()->setText(QStringLiteral("Saint-Houardon"));
    QTest::mouseClick(panel->view()->findChild<QToolButton *>(QStringLiteral("btnQzLieu")), Qt::LeftButton);
    ASSERT_EQ(desktop.openedUrls.size(), 1);
    // Compared by decoded parameters instead of the whole address, so the order and the encoding
    // of the query do not matter.
    const QUrlQuery query(desktop.openedUrls.first());
    EXPECT_EQ(query.queryItemValue(QStringLiteral("ville"), QUrl::FullyDecoded), QStringLiteral("Landerneau"))
        << "the typed town, not the chosen place";
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subdivision"), QUrl::FullyDecoded),
        QStringLiteral("Saint-Houardon"));
    // The address went into the shared defaults, which outlive this test, so it is cleared again.
    KLWebAddresses::setAddressForKey(defaults, QStringLiteral("RechercheLieuWeb"), QString());
}

TEST_F(KLFlashUnionControllerTest, ReturnWithTheListOpenPicksAPlace)
{
    KLTextField *field = panel->textFieldLieu();
    type(field, QStringLiteral("Bre"));
    KLListeCompletionController *list = completion();
    // Checked before use, because the cast in completion() may give null.
    ASSERT_TRUE(list);
    ASSERT_TRUE(klWaitFor([&] { return list->isListVisible(); })) << "the list opens under the field";
    // Typing opens the list but chooses nothing; the id is set only once Return accepts a row.
    EXPECT_EQ(panel->idLieuUnion(), 0);
    // Down moves to a row of the list and Return takes it. Both keys go to the text field, which
    // keeps the focus while the list is open.
    QTest::keyClick(field, Qt::Key_Down);
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_TRUE(klWaitFor([&] { return panel->idLieuUnion() == lieu; }));
    EXPECT_EQ(field->text(), QStringLiteral("Brest"));
    EXPECT_FALSE(panel->textFieldLieuComplet()->text().isEmpty());
    // The completion wraps inside the panel: the place is the last field.
    EXPECT_TRUE(klWaitFor([&] { return panel->textFieldDate()->hasFocus(); }));
}

TEST_F(KLFlashUnionControllerTest, TabFromTheLastFieldGoesToThePersonPanel)
{
    KLTextField *lieuField = panel->textFieldLieu();
    lieuField->setFocus();
    ASSERT_TRUE(klWaitFor([&] { return lieuField->hasFocus(); }));
    // With no options the place ends the panel's own tab order, so Tab goes on to the fields the
    // window lists for the person panel.
    QTest::keyClick(lieuField, Qt::Key_Tab);
    EXPECT_TRUE(klWaitFor([&] { return window->personne->hasFocus(); }));
    // With the ages shown, the wife's age is the last field.
    open({ "21" });
    // Fetched after open(), because the field pointer used above belonged to the panel that was
    // just destroyed.
    KLTextField *ageElle = panel->textFieldAgeElle();
    panel->textFieldLieu()->setFocus();
    ASSERT_TRUE(klWaitFor([&] { return panel->textFieldLieu()->hasFocus(); }));
    QTest::keyClick(panel->textFieldLieu(), Qt::Key_Tab);
    EXPECT_TRUE(klWaitFor([&] { return panel->textFieldAgeLui()->hasFocus(); }));
    QTest::keyClick(panel->textFieldAgeLui(), Qt::Key_Tab);
    EXPECT_TRUE(klWaitFor([&] { return ageElle->hasFocus(); }));
    QTest::keyClick(ageElle, Qt::Key_Tab);
    EXPECT_TRUE(klWaitFor([&] { return window->personne->hasFocus(); }));
}

TEST_F(KLFlashUnionControllerTest, AFamilyRowFillsOnlyWhatItHolds)
{
    panel->popTypeUnion()->setCurrentIndex(3);
    // The row holds a place and nothing else, so the union type chosen before must stay at 3 and
    // the date must stay empty.
    panel->changeFieldsFromSaisieZOZ({ { QStringLiteral("lieu"), lieu } });
    EXPECT_EQ(panel->popTypeUnion()->currentIndex(), 3);
    EXPECT_TRUE(panel->textFieldDate()->text().isEmpty());
    EXPECT_EQ(panel->idLieuUnion(), lieu);
    EXPECT_EQ(panel->textFieldLieu()->text(), QStringLiteral("Brest"));

    // The row carries its date in GEDCOM form. The field shows it in another form, and converting
    // the field's text back must give the same GEDCOM date, or validating an untouched row would
    // change it.
    panel->changeFieldsFromSaisieZOZ(
        { { QStringLiteral("typeUnion"), 1 }, { QStringLiteral("date"), QStringLiteral("12 MAY 1850") } });
    EXPECT_EQ(panel->popTypeUnion()->currentIndex(), 1);
    EXPECT_NE(panel->textFieldDate()->text(), QStringLiteral("12 MAY 1850")) << "shown in display form";
    EXPECT_EQ(KLDate::dateTextGedcomFromSaisie(panel->values().evenement.date), QStringLiteral("12 MAY 1850"))
        << "and read back";
    // The caption is not built from the row: it is the text that the window returns for the
    // couple.
    EXPECT_EQ(panel->strInfosOwner(), QStringLiteral("Jean & Marie"));
}

} // namespace

namespace
{

TEST_F(KLFlashUnionControllerTest, ThePanelOutlivesTheWindowOfItsView)
{
    // The window goes first; widgets elsewhere keep resizing and showing
    // pop-ups while the panel waits for its owner to drop it.
    window->close();
    // Destroying the window also destroys the panel's view, which was placed in its layout. From
    // here on the panel object lives without its widgets.
    window.reset();
    QWidget other;
    auto *popUp = new QComboBox(&other);
    popUp->addItem(QStringLiteral("x"));
    other.resize(200, 100);
    // The show, the resizes and the click produce events of the kinds the panel reacts to, on
    // widgets that are not its own. It has to let them pass without touching its deleted view.
    other.show();
    other.resize(300, 120);
    QTest::mouseClick(popUp, Qt::LeftButton);
    QApplication::processEvents();
    // The panel's own entry points must also cope with the missing view, and invalidate() still
    // comes before the release. TearDown then finds both pointers empty and has nothing left to
    // close.
    panel->positionneVues();
    panel->enableControls();
    panel->invalidate();
    panel.reset();
}

} // namespace
