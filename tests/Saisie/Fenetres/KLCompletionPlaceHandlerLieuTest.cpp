/*
 * Drives the completion list of a place field through to the id its host receives, with the real
 * place handler and picker behind it. Each test types a text, which loads the completions, then
 * either leaves the field or chooses a row of the list. Leaving with one match hands its id on at
 * once, several matches open the picker, no match raises an alert, and a blank text gives id 0.
 * The delay factor and the handler factory are static settings, so the fixture sets them before
 * each test and puts them back afterwards.
 */
#include "Saisie/Fenetres/KLCompletionPlaceHandlerLieu.h"

#include "Application/Fenetres/KLWindow.h"
#include "Outils/Controls/Completion/KLCompletionTimer.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Saisie/Fenetres/KLPickLieuController.h"
#include "Saisie/KLPickLieuModel.h"
#include "Saisie/KLPlacesFixture.h"
#include "support/KLReferenceData.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace
{

// Stands in for the window that owns the field. Both lists grow together, so ids.at(i) belongs to
// fields.at(i), and their size tells how often a place was handed on.
class RecordingHost : public QObject, public KLCompletionHost
{
public:
    void completionDidChangeField(QObject *field, qint64 id) override
    {
        fields << field;
        ids << id;
    }
    QList<QObject *> fields;
    QList<qint64> ids;
};

// A place field of a window with the program's completion list, its place
// rows handled here, and the real picker.
class KLCompletionPlaceHandlerLieuTest : public KLPlacesFixture
{
protected:
    void SetUp() override
    {
        KLPlacesFixture::SetUp();
        KLCompletionTimer::setDelayFactor(0);
        // Set before the controller is made, so that the list has a place handler from the start;
        // the first test asserts that it does.
        KLListeCompletionController::setPlaceHandlerFactory(KLCompletionPlaceHandlerLieu::factory());
        controller = std::make_unique<KLListeCompletionController>();
        // The picker's title names this event: the test with two matches expects it to end in
        // "Birth".
        KLEvenement naissance(&familyDocument());
        naissance.setEventType(4);
        controller->setCurrentLieuEvent(naissance);
        KLNotificationCenter::defaultCenter().addObserver(
            &observer, KLAddedLieuInFile, nullptr, [this](const KLNotification &) { ++added; });
    }
    void TearDown() override
    {
        // The observer's lambda writes to this fixture, so it is taken off before anything else
        // comes down.
        KLNotificationCenter::defaultCenter().removeObserver(&observer);
        controller->invalidate();
        controller.reset();
        KLListeCompletionController::setPlaceHandlerFactory({});
        KLCompletionTimer::setDelayFactor(1);
        // Objects given to deleteLater() are freed only by an event loop or by this call, so they
        // go while the base fixture is still set up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KLPlacesFixture::TearDown();
    }
    void type(const QString &text)
    {
        // Setting the text from code sends no key events, so the completions are loaded by hand as
        // typing would do.
        field.setText(text);
        controller->loadCompletionsForField(&field, 10, &familyDocument(), &host, nullptr);
    }
    static KLPickLieuController *openPicker()
    {
        // Gives the first picker among the open windows, or null, which also lets a test check
        // that the picker has closed.
        for (KLWindowController *c : KLWindowController::openControllers())
            if (auto *p = qobject_cast<KLPickLieuController *>(c))
                return p;
        return nullptr;
    }

    QLineEdit field;
    RecordingHost host;
    std::unique_ptr<KLListeCompletionController> controller;
    QObject observer;
    int added = 0;
    KLPickLieuController::Maker pickMaker;
    // Takes the address of pickMaker, so it must stay declared after it: members are built in
    // order and destroyed in reverse.
    KLInstalledWindowMaker<KLPickLieuWindowMaker> pickInstalled { &pickMaker };
};

TEST_F(KLCompletionPlaceHandlerLieuTest, TabOnOneMatchHandsItOnOnce)
{
    ASSERT_TRUE(controller->placeHandler());
    // The short form "St Malo" has to find the file's "Saint-Malo", and the field then takes the
    // full name.
    type(QStringLiteral("St Malo"));
    controller->setDidPressTabKey(true);
    EXPECT_TRUE(controller->textFieldShouldEndEditing(&field));
    EXPECT_EQ(field.text(), QStringLiteral("Saint-Malo"));
    EXPECT_EQ(host.ids, QList<qint64> { saintMalo });
    EXPECT_EQ(host.fields, QList<QObject *> { &field });
    // One notice, not one from the place rows and another from the list.
    EXPECT_EQ(added, 1);
    EXPECT_EQ(controller->nouveauLieuId(), saintMalo);
    // The chosen place also becomes the initial one, which leaves nothing to resolve when the
    // field is left again.
    EXPECT_EQ(controller->initialLieuId(), saintMalo);
    EXPECT_FALSE(controller->didPressTabKey());
    // Resolved: leaving again asks nothing more.
    EXPECT_TRUE(controller->textFieldShouldEndEditing(&field));
    EXPECT_EQ(host.ids.size(), 1);
}

TEST_F(KLCompletionPlaceHandlerLieuTest, TwoMatchesOpenThePickerWhoseCancelRestores)
{
    // A second place of the same name makes the text ambiguous, which is what brings up the
    // picker.
    secondSaintMalo();
    // This is the place that Cancel returns to: the field goes from "Saint-Malo" back to "Nantes",
    // and the host hears nothing.
    controller->setInitialLieuId(nantes);
    type(QStringLiteral("Saint-Malo"));
    controller->setDidPressTabKey(true);
    // False keeps the field in editing while the choice is still open.
    EXPECT_FALSE(controller->textFieldShouldEndEditing(&field));
    KLPickLieuController *picker = openPicker();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->window()->windowTitle(), QStringLiteral("Choose the place of the event: Birth"));
    EXPECT_EQ(picker->tableViewListeLieux()->model()->rowCount(), 2);
    QTest::mouseClick(picker->btnCancel(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(openPicker(), nullptr);
    EXPECT_EQ(field.text(), QStringLiteral("Nantes"));
    EXPECT_TRUE(host.ids.isEmpty());
    EXPECT_FALSE(KLWindowController::fauxModalEnCours());
}

TEST_F(KLCompletionPlaceHandlerLieuTest, PickerOkHandsOnTheChosenPlace)
{
    const qint64 second = secondSaintMalo();
    type(QStringLiteral("Saint-Malo"));
    EXPECT_FALSE(controller->textFieldShouldEndEditing(&field));
    KLPickLieuController *picker = openPicker();
    ASSERT_TRUE(picker);
    QTableView *table = picker->tableViewListeLieux();
    // Index 1 is the second line. Moving the current index is enough for the model's leLieu() to
    // follow it.
    table->setCurrentIndex(table->model()->index(1, KLPickLieuModel::ColumnVille));
    // Read before OK is clicked, since the picker may be gone afterwards.
    const qint64 chosen = picker->model()->leLieu().codeID();
    EXPECT_EQ(chosen, second);
    QTest::mouseClick(picker->btnOK(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(host.ids, QList<qint64> { second });
    EXPECT_EQ(added, 1);
    EXPECT_EQ(controller->nouveauLieuId(), second);
}

TEST_F(KLCompletionPlaceHandlerLieuTest, NoMatchShowsTheUnderDevelopmentAlertAndKeepsTheField)
{
    type(QStringLiteral("Quimperlé"));
    EXPECT_FALSE(controller->textFieldShouldEndEditing(&field));
    EXPECT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(field.text(), QStringLiteral("Quimperlé"));
    EXPECT_TRUE(host.ids.isEmpty());
    // Below zero stands for a text without a place, as opposed to 0 for a cleared field.
    EXPECT_LT(controller->nouveauLieuId(), 0);
}

TEST_F(KLCompletionPlaceHandlerLieuTest, ClearedFieldGivesZero)
{
    // Starting from a real place makes the clearing a change that the host has to be told of.
    controller->setInitialLieuId(brest);
    // A lone space counts as blank, and the field ends up truly empty.
    type(QStringLiteral(" "));
    EXPECT_TRUE(controller->textFieldShouldEndEditing(&field));
    EXPECT_EQ(host.ids, QList<qint64> { 0 });
    EXPECT_EQ(field.text(), QString());
    EXPECT_EQ(added, 0);
}

TEST_F(KLCompletionPlaceHandlerLieuTest, RowsOfTheListChooseFilePlacesAndSaveTownsOnce)
{
    KLScopedReferenceData reference;
    // The gazetteer's French towns.
    KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
    // The preference has to be in place before the text is typed, because typing loads the list.
    defaults.setObject(QStringList { QStringLiteral("FR") }, QStringLiteral("KLPrefsCompletionLieux"));
    type(QStringLiteral("Brest"));
    const KLCompletionEngine &engine = controller->engine();
    // Row 2 is chosen next, so the list needs at least three rows.
    ASSERT_GT(engine.nbRangsTotal(), 2);
    // Row 0 the new-place line, row 1 the file heading, row 2 Brest.
    controller->doCompletion(2);
    EXPECT_EQ(host.ids, QList<qint64> { brest });
    EXPECT_EQ(field.text(), QStringLiteral("Brest"));

    // A gazetteer town, chosen twice, makes one place of the file.
    const qint64 before = placeCount();
    for (int i = 0; i < 2; ++i) {
        type(QStringLiteral("Quimper"));
        ASSERT_GE(engine.indexTitreApplication(), 0);
        // The row just under the application heading: with the heading at row 3, row 4 is chosen.
        // The position is read again on each pass, as the first choice adds a place to the file
        // and may shift the rows.
        controller->doCompletion(engine.indexTitreApplication() + 1);
    }
    ASSERT_EQ(host.ids.size(), 3);
    EXPECT_GT(host.ids.at(1), 0);
    // The second choice finds the place the first one saved, so both give one id and the file
    // grows by one.
    EXPECT_EQ(host.ids.at(1), host.ids.at(2));
    EXPECT_EQ(placeCount(), before + 1);
    // One notice for each of the three choices, even where the place was already in the file.
    EXPECT_EQ(added, 3);
    defaults.removeObjectForKey(QStringLiteral("KLPrefsCompletionLieux"));
}

} // namespace
