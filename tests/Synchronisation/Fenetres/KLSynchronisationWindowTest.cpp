// The synchronisation window on the offscreen platform, against the real
// service: folders of the test stand for the disks, a scripted companion
// for a network peer.
#include "Synchronisation/Fenetres/KLSynchronisationWindowController.h"

#include "Synchronisation/KLSynchronisationFixture.h"

#include "Application/Fenetres/KLWindow.h"
#include "Outils/Categories/KLStringCat.h"

#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

namespace
{

using Fenetre = KLSynchronisationFenetre;

// Sets one synchronisation window between a local file of fixed time and a folder posing as a
// disk, or a scripted peer. A case prepares the copies and records first, then opens the window,
// selects a row and reads the outcome from etat() and the widgets. The persons' names tell the
// copies apart: "Ici" is in the local file, "Disque" in the disk's.
class KLSynchronisationWindowTest : public KLSynchronisationPassTest
{
protected:
    void SetUp() override
    {
        KLSynchronisationPassTest::SetUp();
        // The service's own server is no peer of the lists.
        service->listeAdressesIPPerso({ kOwn.toString() });
        local = makeSyncPackage(QStringLiteral("Here"), QStringLiteral("Famille"), QStringLiteral("Ici"));
        setTime(local, kLocalTime);
        diskRoot = root.filePath(QStringLiteral("Disk"));
        QDir().mkpath(diskRoot);
    }
    void TearDown() override
    {
        // The controller was built on the fixture's service, so it goes before the base class
        // tears down.
        window.reset();
        KLSynchronisationPassTest::TearDown();
    }

    static void setTime(const QString &package, qint64 seconds)
    {
        // The time belongs to the database inside the package, not to the package folder, and is
        // set in milliseconds: 1,700,000,000 s becomes 1,700,000,000,000. A failed ASSERT here
        // leaves only this helper; the calling case runs on.
        ASSERT_TRUE(
            KLFileCopy::setModificationTime(KLVTL_URL::pathDatabaseFromPathFile(package), seconds * 1000));
    }
    void mountDisk()
    {
        // The folder exists from SetUp on, but it counts as a disk only once it stands in volumes.
        // The list is replaced, so calling this twice still gives one disk.
        KLSynchroVolumes::Volume disk;
        disk.rootPath = diskRoot;
        disk.name = QStringLiteral("Stick");
        disk.internal = false;
        volumes = { disk };
    }
    // The disk's copy of the local file, of that time.
    void copyOnDisk(qint64 seconds)
    {
        // The copy bears the local file's name, "Famille", in the disk's KinloomSync folder; the
        // record of a last synchronisation below uses the same path.
        const QString copy = makeSyncPackage(
            QStringLiteral("Disk/KinloomSync"), QStringLiteral("Famille"), QStringLiteral("Disque"));
        setTime(copy, seconds);
    }
    void open(const QString &path)
    {
        // The new controller is built before the assignment destroys the old one, so the cases
        // that open several windows in a loop reset the pointer at the end of each round.
        window = std::make_unique<KLSynchronisationWindowController>(*service, path, [this] { ++ended; });
    }
    QList<int> codes() const
    {
        QList<int> list;
        for (const Fenetre::Ligne &ligne : window->etat().lignes())
            list.append(ligne.code);
        return list;
    }
    int rowOf(const QString &serverName) const
    {
        // The index in lignes() is also the row in the list widget, heads and messages included,
        // so the result can go straight to setCurrentRow().
        const QList<Fenetre::Ligne> &lignes = window->etat().lignes();
        for (int row = 0; row < lignes.size(); ++row)
            if (lignes.at(row).code == Fenetre::kEntree && lignes.at(row).infos.serverName() == serverName)
                return row;
        return -1;
    }
    // The buttons as the user sees them: send, receive, launch.
    std::tuple<bool, bool, bool> enabled() const
    {
        return { window->btnEnvoyer()->isEnabled(), window->btnRecevoir()->isEnabled(),
            window->btnSynchroniser()->isEnabled() };
    }
    void selectDisk()
    {
        // A disk's server name is its root path. The row is looked up because heads and messages
        // take rows too.
        const int row = rowOf(diskRoot);
        ASSERT_GE(row, 0);
        window->tableViewServer()->setCurrentRow(row);
        // A disk answers before the selection returns.
        ASSERT_FALSE(window->etat().attenteDescription());
    }

    static constexpr qint64 kLocalTime = 1'700'000'000;
    QString local;
    QString diskRoot;
    std::unique_ptr<KLSynchronisationWindowController> window;
    int ended = 0;
};

// With no peer and no disk the list holds only its heads and messages;
// none of them takes the selection and nothing can be launched.
TEST_F(KLSynchronisationWindowTest, EmptyListsSelectNothing)
{
    open(local);
    EXPECT_EQ(codes(), (QList<int> { 0, 1, 2, 3, 4 }));
    EXPECT_EQ(window->tableViewServer()->count(), 5);
    for (int row = 0; row < 5; ++row) {
        // The widget is asked to move to each row in turn; the state must still hold -1, its value
        // for no selection.
        window->tableViewServer()->setCurrentRow(row);
        EXPECT_EQ(window->etat().selection(), -1) << row;
    }
    EXPECT_EQ(enabled(), std::make_tuple(false, false, false));
    EXPECT_EQ(window->etat().etatBoutons(), 0);
    EXPECT_EQ(window->textFieldNomDistant()->text(),
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_SYNCHRONISATION_AUCUNE_SELECTION")));
    EXPECT_EQ(window->window()->width(), KLSynchronisationWindowController::kLargeur);
    // Only the width is fixed: it must survive the request for 900, while the height is not
    // checked here.
    window->window()->resize(900, 700);
    EXPECT_EQ(window->window()->width(), KLSynchronisationWindowController::kLargeur);
}

// A file that lies on an external disk lists no disk, only the message
// naming it.
TEST_F(KLSynchronisationWindowTest, AFileOnADiskListsNoDisk)
{
    mountDisk();
    const QString onDisk
        = makeSyncPackage(QStringLiteral("Disk"), QStringLiteral("Voyage"), QStringLiteral("Moi"));
    open(onDisk);
    // The last row has code 5 where the list without a disk has 4, and no entry follows although a
    // disk is mounted.
    EXPECT_EQ(codes(), (QList<int> { 0, 1, 2, 3, 5 }));
    EXPECT_TRUE(window->tableViewServer()->item(4)->text().contains(QStringLiteral("Voyage")));
}

// What the disk's copy says against the local file and the last
// synchronisation with that disk: the message, the direction and the
// buttons.
TEST_F(KLSynchronisationWindowTest, TheDirectionFollowsTheTwoCopies)
{
    struct Case {
        const char *name;
        std::optional<qint64> diskTime; // none: no copy on the disk
        std::optional<qint64> lastSynchro; // none: never synchronised
        // 0 means nothing to do, 1 send, 2 receive, 3 that the user must choose; the checked
        // button and the launch title below follow from it.
        int etat;
        std::tuple<bool, bool, bool> buttons;
        const char *messageKey; // null: the copy's description
    };
    // The times are offsets from the local file's. Copies 4 s apart count as equal, 5 s apart they
    // do not. A copy has changed when it is later than the last synchronisation: with the disk at
    // +500, a last one at -500 makes both changed (3), while one at 0 leaves only the disk changed
    // (2). Without any record the user has to choose (3).
    const Case cases[] = {
        { "no copy", std::nullopt, std::nullopt, 1, { true, false, true },
            "KLLOC_SYNCHRONISATION_JAMAIS_SYNCHRO_USB" },
        { "4 s apart", kLocalTime + 4, std::nullopt, 0, { false, false, false },
            "KLLOC_SYNCHRONISATION_FICHIER_DEJA_SYNCHRO" },
        { "4.9 s apart, cut to seconds", kLocalTime + 4, kLocalTime - 100, 0, { false, false, false },
            "KLLOC_SYNCHRONISATION_FICHIER_DEJA_SYNCHRO" },
        { "never synchronised", kLocalTime + 5, std::nullopt, 3, { true, true, true }, nullptr },
        { "both changed", kLocalTime + 500, kLocalTime - 500, 3, { true, true, true }, nullptr },
        { "only the disk changed", kLocalTime + 500, kLocalTime, 2, { true, true, true }, nullptr },
        { "only the local file changed", kLocalTime - 500, kLocalTime - 500, 1, { true, true, true },
            nullptr },
        { "neither changed, 8 s apart", kLocalTime + 8, kLocalTime + 4, 2, { true, true, true }, nullptr },
    };
    mountDisk();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The copy of the round before has to go, or the cases would not start alike; copyOnDisk()
        // makes the folder again where a copy is wanted.
        QDir(diskRoot + QStringLiteral("/KinloomSync")).removeRecursively();
        if (c.diskTime)
            copyOnDisk(*c.diskTime);
        // Records outlive a window, so they are emptied each round; otherwise a "never
        // synchronised" case would find the last synchronisation of an earlier one.
        defaults->setObject(QVariantMap(), QStringLiteral("KLPrefsSynchronisation"));
        if (c.lastSynchro)
            KLSynchroRecords::recordSynchronisation(*defaults, local, diskRoot,
                diskRoot + QStringLiteral("/KinloomSync/Famille.kmw"), double(*c.lastSynchro), QString());
        open(local);
        selectDisk();
        EXPECT_EQ(window->etat().etatBoutons(), c.etat);
        EXPECT_EQ(enabled(), c.buttons);
        EXPECT_FALSE(window->progressAttenteDescription()->isVisible());
        if (c.messageKey)
            EXPECT_EQ(window->textFieldDescriptionDistant()->text(),
                KLStringCat::localizedStringForKey(QLatin1String(c.messageKey)));
        else
            EXPECT_TRUE(window->textFieldDescriptionDistant()->text().contains(QStringLiteral("Disque")));
        // The window checks the advised direction by itself. In state 3 both buttons are enabled
        // but neither is checked.
        EXPECT_EQ(window->btnEnvoyer()->isChecked(), c.etat == 1);
        EXPECT_EQ(window->btnRecevoir()->isChecked(), c.etat == 2);
        // States 0 and 3 share the title that asks for a choice; in state 0 the button is disabled
        // besides.
        const char *title = c.etat == 1 ? "KLLOC_SYNCHRONISATION_BOUTON_ENVOYER"
            : c.etat == 2               ? "KLLOC_SYNCHRONISATION_BOUTON_RECEVOIR"
                                        : "KLLOC_SYNCHRONISATION_BOUTON_CHOISIR";
        EXPECT_EQ(
            window->btnSynchroniser()->text(), KLStringCat::localizedStringForKey(QLatin1String(title)));
        window.reset();
    }
}

// Both copies changed: the launch alerts and starts nothing until a
// direction is chosen; then it receives from the disk and the start of
// the pass ends the window.
TEST_F(KLSynchronisationWindowTest, StateThreeAsksForADirection)
{
    mountDisk();
    copyOnDisk(kLocalTime + 500);
    Notices notices({ KLSynchroStart, KLSynchroFinished });
    KLSynchronisationWindowController::Maker maker;
    KLInstalledWindowMaker<KLSynchronisationWindowMaker> installed(&maker);
    int closed = 0;
    // The service opens this window, not open(), so that its own closing and the closed callback
    // are tested too.
    service->openSynchronisationWindow(local, [&] { ++closed; });
    ASSERT_TRUE(service->isSynchronisationWindowOpen());
    auto *controller
        = qobject_cast<KLSynchronisationWindowController *>(KLWindowController::openControllers().last());
    ASSERT_TRUE(controller);
    // The row is given as a number because rowOf() reads the fixture's window, which this case
    // leaves null. With no peer present the single disk stands in row 4.
    controller->tableViewServer()->setCurrentRow(4);
    ASSERT_EQ(controller->etat().etatBoutons(), 3);
    controller->btnSynchroniser()->click();
    // In state 3 the launch button stays enabled, so the click does get through and the alert is
    // what holds the pass back.
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests.first().messageText,
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_SYNCHRONISATION_ERREUR_SENS_SYNCHRO")));
    EXPECT_EQ(notices.count(KLSynchroStart), 0);

    // The start notice ends the window, as the application controller does.
    KLNotificationCenter::defaultCenter().addObserver(controller, KLSynchroStart, nullptr,
        [&](const KLNotification &) { service->cancelSynchronisationWindow(); });
    controller->btnRecevoir()->click();
    EXPECT_EQ(controller->btnSynchroniser()->text(),
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_SYNCHRONISATION_BOUTON_RECEVOIR")));
    // The start notice closes the window within this click. From here on the case asks the service
    // and no longer uses the controller pointer.
    controller->btnSynchroniser()->click();
    EXPECT_EQ(notices.count(KLSynchroStart), 1);
    EXPECT_FALSE(service->isSynchronisationWindowOpen());
    EXPECT_EQ(closed, 1);
    // The copy goes on after the click has returned. Both the finish notice and the end of the
    // disk copy are awaited before the local file is read.
    ASSERT_TRUE(
        klWaitFor([&] { return notices.count(KLSynchroFinished) == 1 && !service->isDiskCopyRunning(); }));
    EXPECT_EQ(notices.last(KLSynchroFinished)->value("cause").toInt(), 3);
    // The local file held "Ici"; finding the disk's person in it proves that the data went in the
    // chosen direction.
    EXPECT_EQ(personOf(local), QStringLiteral("Disque"));
}

// A selected peer that leaves: the rebuilt list no longer holds it and the
// window shows no selection; an answer that comes for another peer is
// ignored.
TEST_F(KLSynchronisationWindowTest, APeerLeavingClearsTheSelection)
{
    startPeer();
    open(local);
    const int row = rowOf(toPeer);
    ASSERT_EQ(row, 1);
    window->tableViewServer()->setCurrentRow(row);
    // Unlike a disk, a peer answers by a message, so the selection returns while the description
    // is still awaited and all three buttons stay disabled.
    EXPECT_TRUE(window->etat().attenteDescription());
    // isVisibleTo() tells whether the bar would show once its window does, so the window need not
    // be on screen.
    EXPECT_TRUE(window->progressAttenteDescription()->isVisibleTo(window->window()));
    EXPECT_EQ(enabled(), std::make_tuple(false, false, false));
    // Selecting the peer sent it the request for a description, command 9. The script leaves it
    // unanswered, which keeps the window waiting for the steps below.
    ASSERT_EQ(commandOf(nextMessage()), 9);

    // Answers are matched by serverKey. Without that, a late answer from a peer selected earlier
    // would be shown as the description of the current one.
    window->etat().receiveDescription({ { "serverKey", "127.0.0.9:1" }, { "fichierTrouve", 0 } });
    EXPECT_TRUE(window->etat().attenteDescription()) << "another peer's answer";

    peer.reset();
    ASSERT_TRUE(klWaitFor([&] { return rowOf(toPeer) < 0; }));
    EXPECT_EQ(codes(), (QList<int> { 0, 1, 2, 3, 4 }));
    EXPECT_EQ(window->etat().selection(), -1);
    // The state and the widget each hold a selection; both must be cleared, or the list would
    // highlight a row the state no longer knows.
    EXPECT_EQ(window->tableViewServer()->currentRow(), -1);
    EXPECT_FALSE(window->etat().attenteDescription());
    EXPECT_EQ(enabled(), std::make_tuple(false, false, false));
}

// A refused request tells which side is older and allows nothing.
TEST_F(KLSynchronisationWindowTest, ARefusalAllowsNothing)
{
    mountDisk();
    copyOnDisk(kLocalTime + 500);
    open(local);
    selectDisk();
    // The disk has already been described and its buttons enabled; the refusal, fed in under the
    // same key, must take that back. Version 2.0 is reported as newer and 0.5 below as older, so
    // the program's own lies between them.
    window->etat().receiveDescription(
        { { "serverKey", diskRoot }, { "badVersion", true }, { "versionDistante", 2.0 } });
    EXPECT_EQ(window->textFieldDescriptionDistant()->text(),
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_SYNCHRONISATION_MAUVAISE_VERSION_NOUVEAU")));
    EXPECT_EQ(enabled(), std::make_tuple(false, false, false));
    window->etat().receiveDescription(
        { { "serverKey", diskRoot }, { "badVersion", true }, { "versionDistante", 0.5 } });
    EXPECT_EQ(window->textFieldDescriptionDistant()->text(),
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_SYNCHRONISATION_MAUVAISE_VERSION_ANCIEN")));
}

// With a network peer the last synchronisation is the one recorded under
// the peer's service name, whatever key reaches the peer now.
TEST_F(KLSynchronisationWindowTest, TheDirectionWithAPeerFollowsTheLastSynchronisationUnderItsName)
{
    struct Case {
        const char *name;
        QString recordedUnder;
        qint64 lastSynchro;
        qint64 peerTime;
        int etat;
    };
    startPeer();
    const QString name = QStringLiteral("Phone");
    // The first three cases record under this name, so the service must already link it to the
    // peer's key.
    ASSERT_EQ(service->serviceNameForServerKey(toPeer), name);
    // The first and last cases have the same times, the local file unchanged since the last
    // synchronisation and the peer's 500 s later. Recorded under the name this gives 2; recorded
    // under the connection's key it is not found, and the result is 3 as without a record.
    const Case cases[] = {
        { "only the peer's copy changed", name, kLocalTime, kLocalTime + 500, 2 },
        { "only the local file changed", name, kLocalTime - 500, kLocalTime - 500, 1 },
        { "both changed", name, kLocalTime - 1000, kLocalTime + 500, 3 },
        { "a record under the connection's key is no record of the peer", toPeer, kLocalTime,
            kLocalTime + 500, 3 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        defaults->setObject(QVariantMap(), QStringLiteral("KLPrefsSynchronisation"));
        KLSynchroRecords::recordSynchronisation(*defaults, local, c.recordedUnder,
            QStringLiteral("/var/mobile/Famille.kmw"), double(c.lastSynchro), QString());
        open(local);
        window->tableViewServer()->setCurrentRow(rowOf(toPeer));
        // The request is taken from the queue before the answer is sent, so the next round does
        // not read an old one.
        ASSERT_EQ(commandOf(nextMessage()), 9);
        // The peer answers with command 10, its values all text. Only timeIntervalModif changes
        // from case to case, so the direction cannot come from dateModif, which stays the same.
        peer->sendMessage(
            KLScriptedPeer::message(10,
                { { "fichierTrouve", "1" }, { "timeIntervalModif", QString::number(c.peerTime) },
                    { "nombreIndividus", "1" },
                    { "dateModif", "5|VTL_SEP|3|VTL_SEP|2024|VTL_SEP|14|VTL_SEP|7" },
                    { "lstIndividus", "Phone" } }),
            toService);
        ASSERT_TRUE(klWaitFor([&] { return !window->etat().attenteDescription(); }));
        EXPECT_EQ(window->etat().etatBoutons(), c.etat);
        EXPECT_EQ(enabled(), std::make_tuple(true, true, true));
        window.reset();
    }
}

// A peer's description of 200,000 persons shows what a local file's does,
// the five changed last, each of a line's length at most, and the window
// keeps its height.
TEST_F(KLSynchronisationWindowTest, AHugeDescriptionShowsFivePersonsAndKeepsTheWindowsSize)
{
    startPeer();
    open(local);
    window->window()->show();
    window->tableViewServer()->setCurrentRow(rowOf(toPeer));
    ASSERT_EQ(commandOf(nextMessage()), 9);
    klEndTurn();
    // The height is taken while the description is still awaited, to be compared once the long
    // text has come.
    const int height = window->window()->height();
    QStringList persons;
    persons.reserve(200000);
    // This first person is over 5,000 characters long and is among the five shown, so its line has
    // to be cut. With Person1 to Person199999 the list reaches exactly 200,000.
    persons << QStringLiteral("MARTIN %1").arg(QString(5000, QLatin1Char('J')));
    for (int i = 1; i < 200000; ++i)
        persons << QStringLiteral("DURAND Person%1 (1900-1980)").arg(i);
    window->etat().receiveDescription({ { "serverKey", toPeer }, { "fichierTrouve", "1" },
        { "timeIntervalModif", QString::number(kLocalTime + 500) }, { "nombreIndividus", "200000" },
        { "dateModif", "5|VTL_SEP|3|VTL_SEP|2024|VTL_SEP|14|VTL_SEP|7" },
        { "lstIndividus", persons.join(QStringLiteral("|VTL_SEP|")) } });
    klEndTurn();
    const QString shown = window->textFieldDescriptionDistant()->text();
    // The five are the first of the list: the long MARTIN, then Person1 to Person4. That is why
    // Person4 must appear and Person5 must not.
    EXPECT_EQ(shown.count(QStringLiteral("\n   - ")), 5);
    EXPECT_TRUE(shown.contains(QStringLiteral("\n   - DURAND Person4 (1900-1980)")));
    EXPECT_FALSE(shown.contains(QStringLiteral("Person5 ")));
    // The limit of 110 includes the dash and indent before a name, and holds for the other lines
    // of the description too.
    for (const QString &line : shown.split(QLatin1Char('\n')))
        EXPECT_LE(line.size(), 110) << qPrintable(line.left(40));
    EXPECT_EQ(window->window()->height(), height);
    EXPECT_EQ(window->window()->width(), KLSynchronisationWindowController::kLargeur);
}

// Every accessibility action of a direction button does what its click
// does: "Toggle" chooses the direction too, and pressing the one chosen
// keeps it.
TEST_F(KLSynchronisationWindowTest, TheDirectionButtonsAccessibilityActionsChooseTheDirection)
{
    mountDisk();
    copyOnDisk(kLocalTime + 500);
    open(local);
    selectDisk();
    ASSERT_EQ(window->etat().etatBoutons(), 3);
    const auto act = [](QToolButton *button, const QString &action) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
        ASSERT_TRUE(accessible && accessible->actionInterface());
        // Toggle has to be among the actions the button names; press is tried even if the button
        // does not list it.
        EXPECT_TRUE(accessible->actionInterface()->actionNames().contains(action)
            || action == QAccessibleActionInterface::pressAction());
        accessible->actionInterface()->doAction(action);
    };
    struct Step {
        const char *name;
        bool envoyer;
        QString action;
        int etat;
    };
    const QString toggle = QAccessibleActionInterface::toggleAction();
    const QString press = QAccessibleActionInterface::pressAction();
    // The steps share one window and each starts from the state the last one left. The third
    // toggles a send button already checked: a plain toggle would uncheck it and leave no
    // direction, so it must stay at 1.
    const Step steps[] = {
        { "receive toggled", false, toggle, 2 },
        { "send toggled", true, toggle, 1 },
        { "send toggled again stays chosen", true, toggle, 1 },
        { "receive pressed", false, press, 2 },
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        act(step.envoyer ? window->btnEnvoyer() : window->btnRecevoir(), step.action);
        // The turn is ended first, so an action that takes effect only later is seen as well.
        klEndTurn();
        EXPECT_EQ(window->etat().etatBoutons(), step.etat);
        // Exactly one of the two is checked after each step, so choosing one direction must
        // release the other.
        EXPECT_EQ(window->btnEnvoyer()->isChecked(), step.etat == 1);
        EXPECT_EQ(window->btnRecevoir()->isChecked(), step.etat == 2);
        EXPECT_EQ(window->btnSynchroniser()->text(),
            KLStringCat::localizedStringForKey(
                QLatin1String(step.etat == 1 ? "KLLOC_SYNCHRONISATION_BOUTON_ENVOYER"
                                             : "KLLOC_SYNCHRONISATION_BOUTON_RECEVOIR")));
    }
}

} // namespace
