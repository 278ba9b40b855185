/*
 * Drives the Qt alert service and file chooser from requests to answers. Some tests call
 * messageBoxFor or dialogFor, which turn a request into a widget, and inspect or operate that
 * widget directly. Others go through openAlert, openAlertWithSuppression, choose or chooseThen,
 * find the open panel among the application's top-level widgets, answer it as a user would and
 * check what the completion received. Directory contents and some closings arrive through the
 * event loop, so those checks poll with klWaitFor instead of reading once.
 */
#include "Outils/Plateforme/Fenetres/KLQtAlertService.h"
#include "Outils/Plateforme/Fenetres/KLQtFileChooser.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <optional>
#include <thread>

namespace
{

// Compares the whole title exactly and gives null when no button bears it.
QAbstractButton *buttonTitled(QMessageBox &box, const QString &title)
{
    for (QAbstractButton *b : box.buttons()) {
        if (b->text() == title)
            return b;
    }
    return nullptr;
}

TEST(KLQtAlertService, MessageBoxShowsTheRequest)
{
    KLAlertRequest request;
    request.style = KLAlertRequest::Style::Critical;
    request.messageText = QStringLiteral("<b>Dupont</b> & fils");
    request.informativeText = QStringLiteral("Le fichier est verrouillé.");
    request.defaultButton = QStringLiteral("Remplacer");
    request.alternateButton = QStringLiteral("Annuler");
    request.otherButton = QStringLiteral("Autre");
    auto box = KLQtAlertService::messageBoxFor(request);

    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->text(), request.messageText);
    EXPECT_EQ(box->textFormat(), Qt::PlainText); // names are never read as markup
    EXPECT_EQ(box->informativeText(), request.informativeText);
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    ASSERT_EQ(box->buttons().size(), 3);
    EXPECT_EQ(box->defaultButton()->text(), QStringLiteral("Remplacer"));
    EXPECT_EQ(box->escapeButton()->text(), QStringLiteral("Annuler"));

    // Clicking each button answers its place in the request.
    const std::pair<const char *, KLAlertButton> clicks[] = { { "Remplacer", KLAlertButton::Default },
        { "Annuler", KLAlertButton::Alternate }, { "Autre", KLAlertButton::Other } };
    // The same box serves three rounds: a click closes it without destroying it, and
    // clickedButton() then gives the button of the latest round.
    for (const auto &[title, expected] : clicks) {
        box->open();
        QAbstractButton *button = buttonTitled(*box, QString::fromUtf8(title));
        ASSERT_NE(button, nullptr);
        button->click();
        EXPECT_EQ(KLQtAlertService::buttonOf(box->clickedButton()), expected) << title;
        EXPECT_FALSE(box->isVisible());
    }
}

TEST(KLQtAlertService, NeitherTextOfAnAlertIsReadAsMarkup)
{
    // Both texts may carry names typed by the user or read from a file.
    KLAlertRequest request;
    // Both texts hold tags that Qt would render if it took them for rich text: a link in one, an
    // image and bold type in the other.
    request.messageText = QStringLiteral("<a href=\"https://x.example\">Dupont</a>");
    request.informativeText = QStringLiteral("<img src=\"file:///etc/hosts\"/> <b>Anne</b> & fils");
    auto box = KLQtAlertService::messageBoxFor(request);
    // Counts the labels really checked. Without it the loop would pass even if neither text were
    // found in a label.
    int plain = 0;
    for (const QLabel *label : box->findChildren<QLabel *>()) {
        // The box may have labels of its own, such as the one for its icon; only the two that
        // carry the request's texts matter here.
        if (label->text() != request.messageText && label->text() != request.informativeText)
            continue;
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << qPrintable(label->text());
        ++plain;
    }
    EXPECT_EQ(plain, 2) << "the two texts shown as they are";
}

// The request names no button at all, and the box still gets one, titled OK, which serves both
// Return and Escape.
TEST(KLQtAlertService, OneButtonAlertSaysOkAndEscapeTakesIt)
{
    KLAlertRequest request;
    request.style = KLAlertRequest::Style::Informational;
    request.messageText = QStringLiteral("Terminé");
    auto box = KLQtAlertService::messageBoxFor(request);
    EXPECT_EQ(box->icon(), QMessageBox::Information);
    ASSERT_EQ(box->buttons().size(), 1);
    EXPECT_EQ(box->defaultButton()->text(), QStringLiteral("OK"));
    EXPECT_EQ(box->escapeButton(), box->defaultButton());
    // With no clicked button to go by, the answer is Default.
    EXPECT_EQ(KLQtAlertService::buttonOf(nullptr), KLAlertButton::Default);
}

// Makes an active window that the program destroys 50 ms later, while it owns
// a modal panel (the user has no part in it); false when the platform gives
// no active window. A panel still open after 5 s is closed, so that nothing
// is left waiting.
bool activeWindowDestroyedSoon(QObject &context)
{
    auto *owner = new QWidget;
    owner->show();
    // Activation depends on the platform, so the result is read back before going on; on failure
    // the window is deleted here, as no timer has been set to do it.
    QApplication::setActiveWindow(owner);
    if (QApplication::activeWindow() != owner) {
        delete owner;
        return false;
    }
    // Both timers are tied to the context. It has to outlive the wait, or the window would not be
    // destroyed; once it is gone, the 5 s timer can no longer close a panel belonging to a later
    // test.
    QTimer::singleShot(50, &context, [owner] { delete owner; });
    QTimer::singleShot(5000, &context, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    return true;
}

// The window takes its alert with it: the answer is that of a cancel.
TEST(KLQtAlertService, OwnerWindowDestroyedDuringTheAlert)
{
    // Declared in the test body so that it lives until the answer has come.
    QObject context;
    if (!activeWindowDestroyedSoon(context))
        GTEST_SKIP() << "no active window on this platform";
    KLQtAlertService alerts;
    KLAlertRequest request;
    request.messageText = QStringLiteral("Remplacer le fichier ?");
    request.defaultButton = QStringLiteral("Remplacer");
    request.alternateButton = QStringLiteral("Annuler");
    // Stays empty until the completion runs, which tells "no answer yet" from any real answer.
    std::optional<KLAlertButton> answer;
    alerts.openAlert(request, [&answer](KLAlertButton button) { answer = button; });
    ASSERT_TRUE(klWaitFor([&] { return answer.has_value(); }));
    // Losing the window must not count as consent: the answer is Annuler, the alternate button,
    // and not Remplacer, the default one.
    EXPECT_EQ(answer, KLAlertButton::Alternate);
}

// The alert opens and the call returns at once, from the GUI thread or a
// worker; the answer comes through the completion, on the GUI thread.
TEST(KLQtAlertService, AlertsOpenWithoutWaitingAndAnswerThroughTheirCompletion)
{
    KLQtAlertService alerts;
    KLAlertRequest request;
    request.messageText = QStringLiteral("Supprimer la source ?");
    request.defaultButton = QStringLiteral("Supprimer");
    request.alternateButton = QStringLiteral("Annuler");
    QList<KLAlertButton> answers;
    QList<QThread *> answeredOn;
    // Notes the thread along with the button, so that the test can check where the completion ran
    // as well as what it was given.
    const auto record = [&](KLAlertButton button) {
        answers.append(button);
        answeredOn.append(QThread::currentThread());
    };
    // openAlert hands back no box, so it is looked for among the top-level widgets. The visibility
    // test passes over a box that has been answered but not yet destroyed.
    const auto openBox = [] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
                return box;
        }
        // The cast gives both return statements the same type, which the deduced return type of a
        // lambda requires.
        return static_cast<QMessageBox *>(nullptr);
    };

    alerts.openAlert(request, record);
    QMessageBox *box = openBox();
    ASSERT_NE(box, nullptr) << "the box is up when the call returns";
    // The box is up but unanswered, so the completion must not have run yet.
    EXPECT_TRUE(answers.isEmpty());
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    buttonTitled(*box, QStringLiteral("Annuler"))->click();
    // Read right after the click, without waiting: the completion runs within the click itself.
    EXPECT_EQ(answers, QList<KLAlertButton> { KLAlertButton::Alternate });

    // The GUI thread is held in join() meanwhile. If openAlert waited for the answer on the
    // worker, nobody could click and the test would hang here.
    std::thread worker([&] { alerts.openAlert(request, record); });
    worker.join(); // the worker did not wait for the user
    // Widgets belong to the GUI thread, which join() was blocking, so this box can appear only
    // once events are processed again.
    ASSERT_TRUE(klWaitFor([&] { return openBox() != nullptr; }));
    buttonTitled(*openBox(), QStringLiteral("Supprimer"))->click();
    EXPECT_EQ(answers, (QList<KLAlertButton> { KLAlertButton::Alternate, KLAlertButton::Default }));
    // The request came from the worker, yet its answer has to arrive on the application's own
    // thread.
    EXPECT_EQ(answeredOn.last(), QCoreApplication::instance()->thread());
    // Answered boxes go away.
    EXPECT_TRUE(klWaitFor([&] { return openBox() == nullptr; }));
}

// The check box of an alert shows unticked under the texts; its state at the
// answer reaches the completion with the button. An alert without one has none.
TEST(KLQtAlertService, CheckBoxStateReachesTheCompletion)
{
    KLQtAlertService alerts;
    KLAlertRequest request;
    request.messageText = QStringLiteral("Nouvelle version");
    request.defaultButton = QStringLiteral("Fermer");
    request.alternateButton = QStringLiteral("En savoir plus");
    request.suppressionButton = QStringLiteral("Ne plus afficher");
    // A request without a text for the check box gives a box without one, not one with an empty
    // label.
    EXPECT_EQ(KLQtAlertService::messageBoxFor(KLAlertRequest {})->checkBox(), nullptr);

    const auto openBox = [] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
                return box;
        }
        return static_cast<QMessageBox *>(nullptr);
    };
    struct Case {
        bool tick;
        const char *button;
        KLAlertButton expected;
    };
    // The two cases differ in both button and tick, so an answer that ignored either of them would
    // fail one case.
    const Case cases[] = { { true, "Fermer", KLAlertButton::Default },
        { false, "En savoir plus", KLAlertButton::Alternate } };
    for (const Case &c : cases) {
        // Made anew for each case, so that the answer of the first cannot pass for that of the
        // second.
        std::optional<std::pair<KLAlertButton, bool>> answer;
        alerts.openAlertWithSuppression(request, [&answer](KLAlertButton button, bool ticked) {
            answer = std::pair { button, ticked };
        });
        QMessageBox *box = openBox();
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->checkBox(), nullptr);
        EXPECT_EQ(box->checkBox()->text(), request.suppressionButton);
        // The first case ticks its box, so in the second this also shows that the tick is not
        // carried over to the next alert.
        EXPECT_FALSE(box->checkBox()->isChecked());
        box->checkBox()->setChecked(c.tick);
        buttonTitled(*box, QString::fromUtf8(c.button))->click();
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->first, c.expected);
        EXPECT_EQ(answer->second, c.tick);
        // The answered box has to be gone before the next round, or openBox() could find it in
        // place of the new one.
        EXPECT_TRUE(klWaitFor([&] { return openBox() == nullptr; }));
    }
}

// The window is destroyed while choose() is still waiting for the user; the call has to return,
// and with no path, as after a cancel.
TEST(KLQtFileChooser, OwnerWindowDestroyedDuringTheChoice)
{
    QObject context;
    if (!activeWindowDestroyedSoon(context))
        GTEST_SKIP() << "no active window on this platform";
    KLQtFileChooser chooser;
    KLFileChooserRequest request;
    request.message = QStringLiteral("Choisissez un dossier");
    request.mode = KLFileChooserRequest::Mode::OpenFolder;
    // choose() returns only with its answer, so the timers had to be set beforehand; they fire
    // while it waits. The 5 s one keeps the test from hanging if the panel outlives its window.
    EXPECT_TRUE(chooser.choose(request).isEmpty());
}

// The panel opens without waiting; the user's choice or cancel reaches the
// completion once, and the panel goes.
TEST(KLQtFileChooser, PanelsOpenWithoutWaitingAndAnswerThroughTheirCompletion)
{
    QTemporaryDir folder;
    KLQtFileChooser chooser;
    KLFileChooserRequest request;
    request.mode = KLFileChooserRequest::Mode::OpenFolder;
    request.directory = folder.path();
    // Only visible panels count, so one that has been answered but not yet destroyed is passed
    // over.
    const auto openPanel = [] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *panel = qobject_cast<QFileDialog *>(widget); panel && panel->isVisible())
                return panel;
        }
        return static_cast<QFileDialog *>(nullptr);
    };
    // A list of answers, each itself a list of paths: its size counts the calls of the completion,
    // which a single variable could not show.
    QList<QStringList> answers;
    for (const bool accept : { true, false }) {
        SCOPED_TRACE(accept);
        answers.clear();
        chooser.chooseThen(request, [&](const QStringList &paths) { answers.append(paths); });
        QFileDialog *panel = openPanel();
        ASSERT_NE(panel, nullptr) << "the panel is up when the call returns";
        EXPECT_TRUE(answers.isEmpty());
        // Either kind of modality will do; what matters is that the panel blocks its window or the
        // application.
        EXPECT_NE(panel->windowModality(), Qt::NonModal);
        if (accept) {
            panel->selectFile(folder.path());
            // QFileDialog declares accept() protected, so it is reached by name through the
            // meta-object.
            QMetaObject::invokeMethod(panel, "accept");
        } else {
            panel->reject();
        }
        ASSERT_EQ(answers.size(), 1);
        // A cancel is also an answer: the completion is called with an empty list, not left
        // uncalled.
        EXPECT_EQ(answers[0].isEmpty(), !accept);
        if (accept) {
            // Canonical paths are compared because the temporary folder may be reached through a
            // symbolic link.
            EXPECT_EQ(QDir(answers[0].value(0)).canonicalPath(), QDir(folder.path()).canonicalPath());
        }
        EXPECT_TRUE(klWaitFor([&] { return openPanel() == nullptr; }));
        // Counted again once the panel is gone, since its closing or destruction could have set
        // off a second answer.
        EXPECT_EQ(answers.size(), 1) << "once";
    }
}

TEST(KLQtFileChooser, DialogFollowsTheRequest)
{
    QTemporaryDir dir;
    struct Case {
        KLFileChooserRequest::Mode mode;
        QFileDialog::FileMode fileMode;
        QFileDialog::AcceptMode acceptMode;
    };
    // Each mode sets two things on the dialog: what may be picked and whether the panel opens or
    // saves. Only SaveFile accepts a name that does not exist yet.
    const Case cases[] = {
        { KLFileChooserRequest::Mode::OpenFile, QFileDialog::ExistingFile, QFileDialog::AcceptOpen },
        { KLFileChooserRequest::Mode::OpenFiles, QFileDialog::ExistingFiles, QFileDialog::AcceptOpen },
        { KLFileChooserRequest::Mode::OpenFolder, QFileDialog::Directory, QFileDialog::AcceptOpen },
        { KLFileChooserRequest::Mode::SaveFile, QFileDialog::AnyFile, QFileDialog::AcceptSave },
    };
    for (const Case &c : cases) {
        KLFileChooserRequest request;
        request.mode = c.mode;
        request.title = QStringLiteral("Choisir");
        request.directory = dir.path();
        request.nameFilters = QStringList { QStringLiteral("Family files (*.kmw)") };
        auto dialog = KLQtFileChooser::dialogFor(request);
        EXPECT_EQ(dialog->fileMode(), c.fileMode);
        EXPECT_EQ(dialog->acceptMode(), c.acceptMode);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Choisir"));
        EXPECT_EQ(dialog->directory().absolutePath(), dir.path());
        EXPECT_EQ(dialog->nameFilters(), request.nameFilters);
        // The request leaves canCreateDirectories alone, and by default the user may create
        // folders.
        EXPECT_FALSE(dialog->testOption(QFileDialog::ReadOnly));
        // Files are hidden only when a folder is asked for; in the other three modes the option
        // has to be off.
        EXPECT_EQ(
            dialog->testOption(QFileDialog::ShowDirsOnly), c.mode == KLFileChooserRequest::Mode::OpenFolder);
    }
}

TEST(KLQtFileChooser, MessageIsShownInTheDialog)
{
    KLFileChooserRequest request;
    request.mode = KLFileChooserRequest::Mode::OpenFolder;
    request.message = QStringLiteral("Les documents imprimés seront enregistrés dans ce dossier.");
    // Shows in the dialog as the ReadOnly option, checked below.
    request.canCreateDirectories = false;
    auto dialog = KLQtFileChooser::dialogFor(request);
    // The message is a label placed inside the dialog, which a native panel could not hold.
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_TRUE(dialog->testOption(QFileDialog::ReadOnly));
    // The label is found by its object name, so renaming it in the chooser breaks this lookup.
    auto *label = dialog->findChild<QLabel *>(QStringLiteral("klChooserMessage"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), request.message);
}

} // namespace

namespace
{

// Packages show as files that cannot be entered, the request's filter hides
// the files it refuses, and other folders stay so that the user can go through.
TEST(KLQtFileChooserPackages, PackagesAreFilesAndTheFilterChooses)
{
    QTemporaryDir dir;
    // The package is a real directory with a folder inside, so when it later shows no children,
    // that is not because it is empty.
    QDir(dir.path()).mkpath(QStringLiteral("Famille.kmw/Media"));
    QDir(dir.path()).mkpath(QStringLiteral("Dossier"));
    for (const char *name : { "notes.txt", "gens.ged" }) {
        QFile file(dir.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    KLFileChooserRequest request;
    request.directory = dir.path();
    request.packagesAsFiles = true;
    // Refuses notes.txt and lets gens.ged through; the folder Dossier has to stay in view as well.
    request.acceptsPath = [](const QString &path) { return !path.endsWith(QLatin1String(".txt")); };
    auto dialog = KLQtFileChooser::dialogFor(request);
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
    QAbstractProxyModel *proxy = dialog->proxyModel();
    ASSERT_NE(proxy, nullptr);
    auto *files = qobject_cast<QFileSystemModel *>(proxy->sourceModel());
    ASSERT_NE(files, nullptr);
    // The view works with the proxy's indexes, so an index found by path in the file model has to
    // be mapped before use.
    const QModelIndex folder = proxy->mapFromSource(files->index(dir.path()));
    const auto shown = [&] {
        QStringList names;
        for (int row = 0; row < proxy->rowCount(folder); ++row)
            names << proxy->index(row, 0, folder).data().toString();
        // Sorted so that the comparison does not depend on the order of the rows.
        names.sort();
        return names;
    };
    const QStringList expected { QStringLiteral("Dossier"), QStringLiteral("Famille.kmw"),
        QStringLiteral("gens.ged") };
    // The file model reads directories in the background, so the rows come some time after the
    // dialog is made.
    EXPECT_TRUE(klWaitFor([&] { return shown() == expected; })) << shown().join(',').toStdString();
    const QModelIndex package
        = proxy->mapFromSource(files->index(dir.filePath(QStringLiteral("Famille.kmw"))));
    EXPECT_FALSE(proxy->hasChildren(package));
    // Dossier is empty on disk but still counts as having children, because it can be entered.
    EXPECT_TRUE(
        proxy->hasChildren(proxy->mapFromSource(files->index(dir.filePath(QStringLiteral("Dossier"))))));
}

// The accessory pop-up: picking its other item tells the request and
// filters the files again, by its name filters and its acceptsPath.
TEST(KLQtFileChooserAccessory, PickingTheOtherItemFiltersTheFilesAgain)
{
    QTemporaryDir dir;
    for (const char *name : { "a.jpg", "b.jpg", "c.png" }) {
        QFile file(dir.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Shared by the two callbacks below: changed sets it and acceptsPath reads it. The files
    // therefore have to be filtered after changed has run, or they would be judged by the old
    // choice.
    bool every = false;
    QList<int> picked;
    KLFileChooserRequest request;
    request.directory = dir.path();
    // At first b.jpg passes the name filter but is refused here, while c.png fails both, so a list
    // of a.jpg alone shows that both filters apply.
    request.acceptsPath
        = [&every](const QString &path) { return every || path.endsWith(QLatin1String("/a.jpg")); };
    request.accessory.items = QStringList { QStringLiteral("This one"), QStringLiteral("Any") };
    request.accessory.changed = [&](int index) {
        picked << index;
        every = index == 1;
    };
    request.accessory.nameFiltersFor = [](int index) {
        return index == 1 ? QStringList { QStringLiteral("*") } : QStringList { QStringLiteral("*.jpg") };
    };
    auto dialog = KLQtFileChooser::dialogFor(request);
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
    auto *choice = dialog->findChild<QComboBox *>(QStringLiteral("klChooserAccessory"));
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->count(), 2);
    EXPECT_EQ(choice->currentIndex(), 0);
    // The filters of item 0 are in place from the start. This does not go through changed, as
    // picked later holds only the 1.
    EXPECT_EQ(dialog->nameFilters(), QStringList({ "*.jpg" }));
    QAbstractProxyModel *proxy = dialog->proxyModel();
    ASSERT_NE(proxy, nullptr);
    auto *files = qobject_cast<QFileSystemModel *>(proxy->sourceModel());
    ASSERT_NE(files, nullptr);
    const auto shown = [&] {
        // Looked up at each poll, because a plain QModelIndex may not stay valid when the proxy
        // filters its rows again.
        const QModelIndex folder = proxy->mapFromSource(files->index(dir.path()));
        QStringList names;
        for (int row = 0; row < proxy->rowCount(folder); ++row)
            names << proxy->index(row, 0, folder).data().toString();
        names.sort();
        return names;
    };
    EXPECT_TRUE(klWaitFor([&] { return shown() == QStringList({ "a.jpg" }); }))
        << shown().join(',').toStdString();
    // With item 1, every becomes true and the name filter becomes "*", so b.jpg and c.png join
    // a.jpg. Renewing only one of the two would not show all three files.
    choice->setCurrentIndex(1);
    EXPECT_EQ(picked, QList<int>({ 1 }));
    EXPECT_EQ(dialog->nameFilters(), QStringList({ "*" }));
    EXPECT_TRUE(klWaitFor([&] {
        return shown() == QStringList({ "a.jpg", "b.jpg", "c.png" });
    })) << shown().join(',').toStdString();
}

} // namespace

namespace
{

// A real panel on a folder holding a package and an ordinary folder.
class KLQtFileChooserOpenTest : public ::testing::Test
{
protected:
    // Runs before each test, and each test has its own fixture object, so the tests do not share a
    // temporary folder.
    void SetUp() override
    {
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Famille.kmw/Media")));
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Dossier")));
        package = dir.filePath(QStringLiteral("Famille.kmw"));
        folder = dir.filePath(QStringLiteral("Dossier"));
    }

    std::unique_ptr<QFileDialog> openPanel(KLFileChooserRequest::Mode mode)
    {
        KLFileChooserRequest request;
        request.mode = mode;
        request.directory = dir.path();
        request.packagesAsFiles = true;
        auto dialog = KLQtFileChooser::dialogFor(request);
        // The test operates the panel itself, so it is shown without blocking. The modality is set
        // before show(), as Qt applies a change only to a window that is not yet visible.
        dialog->setWindowModality(Qt::NonModal);
        dialog->show();
        return dialog;
    }
    // The view the panel shows (a list or a detailed list; both share the selection).
    QAbstractItemView *viewOf(QFileDialog &dialog)
    {
        // listView and treeView are the object names Qt gives the two views of its own, non-native
        // dialog.
        auto *list = dialog.findChild<QAbstractItemView *>(QStringLiteral("listView"));
        auto *tree = dialog.findChild<QAbstractItemView *>(QStringLiteral("treeView"));
        return list && list->isVisible() ? list : tree;
    }
    // The row of a path in the panel's view, once the folder is read.
    QModelIndex rowOf(QFileDialog &dialog, const QString &path)
    {
        auto *files = qobject_cast<QFileSystemModel *>(dialog.proxyModel()->sourceModel());
        QModelIndex index;
        // A valid index is not enough: the row also needs a place in the view, since the double
        // click aims at the centre of its rectangle.
        klWaitFor([&] {
            index = dialog.proxyModel()->mapFromSource(files->index(path));
            return index.isValid() && viewOf(dialog)->visualRect(index).isValid();
        });
        return index;
    }
    void select(QFileDialog &dialog, const QString &path)
    {
        const QModelIndex index = rowOf(dialog, path);
        // A failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_TRUE(index.isValid());
        // Sets the current row and the selection together; Rows takes in the other columns of the
        // detailed list.
        viewOf(dialog)->selectionModel()->setCurrentIndex(
            index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

    QTemporaryDir dir;
    QString package;
    QString folder;
};

// Open, Return on a typed path and a double click each choose the package;
// none of them goes into it. In an open and in a save panel.
TEST_F(KLQtFileChooserOpenTest, EveryWayOfOpeningAPackageChoosesIt)
{
    enum class Way { SelectAndOpen, TypeAndReturn, TypeRelativeAndOpen, DoubleClick };
    for (const auto mode : { KLFileChooserRequest::Mode::OpenFile, KLFileChooserRequest::Mode::SaveFile }) {
        for (const Way way :
            { Way::SelectAndOpen, Way::TypeAndReturn, Way::TypeRelativeAndOpen, Way::DoubleClick }) {
            // The last digit of the trace is the way, from 0 for SelectAndOpen to 3 for
            // DoubleClick; the digits before it are the mode.
            SCOPED_TRACE(int(mode) * 10 + int(way));
            // A new panel for each of the eight rounds, so that no selection or typed text is left
            // from the one before.
            auto dialog = openPanel(mode);
            auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(edit, nullptr);
            switch (way) {
            case Way::SelectAndOpen:
                select(*dialog, package);
                QMetaObject::invokeMethod(dialog.get(), "accept");
                break;
            case Way::TypeAndReturn:
                edit->setText(package);
                QTest::keyClick(edit, Qt::Key_Return);
                break;
            case Way::TypeRelativeAndOpen:
                // A relative name with a closing slash, the form that most looks like a wish to
                // enter the folder. It must still give the full path, without the slash.
                edit->setText(QStringLiteral("Famille.kmw/"));
                QMetaObject::invokeMethod(dialog.get(), "accept");
                break;
            case Way::DoubleClick: {
                const QModelIndex index = rowOf(*dialog, package);
                ASSERT_TRUE(index.isValid());
                QAbstractItemView *view = viewOf(*dialog);
                const QPoint centre = view->visualRect(index).center();
                // A plain click comes first, as with a real mouse. The rectangle is in viewport
                // coordinates, so the events go to the viewport and not to the view.
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
                QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);
                break;
            }
            }
            EXPECT_TRUE(klWaitFor([&] { return !dialog->isVisible(); }));
            // A cancelled panel is hidden too, so being closed is not proof enough that the
            // package was chosen.
            EXPECT_EQ(dialog->result(), QDialog::Accepted);
            EXPECT_EQ(KLQtFileChooser::chosenPaths(*dialog), QStringList { package });
        }
    }
}

// A save panel's button says the request's label over a package, proposed,
// selected or typed, since it chooses the package rather than entering it
// (the panel itself says Open over any folder).
TEST_F(KLQtFileChooserOpenTest, ASavePanelSaysItsLabelOverAPackage)
{
    KLFileChooserRequest request;
    request.mode = KLFileChooserRequest::Mode::SaveFile;
    request.title = QStringLiteral("Enregistrer sous");
    request.acceptLabel = QStringLiteral("Enregistrer");
    request.directory = dir.path();
    // The proposed name is that of the package already in the folder, so the label is put to the
    // test before the user does anything.
    request.fileName = QStringLiteral("Famille.kmw");
    request.packagesAsFiles = true;
    auto dialog = KLQtFileChooser::dialogFor(request);
    dialog->setWindowModality(Qt::NonModal);
    dialog->show();
    EXPECT_EQ(dialog->windowTitle(), request.title);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    auto *buttons = dialog->findChild<QDialogButtonBox *>();
    QPushButton *save = buttons ? buttons->button(QDialogButtonBox::Save) : nullptr;
    ASSERT_NE(save, nullptr);
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    // Polls, because the label may settle only after pending events have run.
    const auto says = [&] { return klWaitFor([&] { return save->text() == request.acceptLabel; }); };
    // Waits until the folder is read. Before that the panel may not know that the proposed name is
    // a directory, and the label could be right by chance.
    ASSERT_TRUE(rowOf(*dialog, package).isValid());
    EXPECT_TRUE(says()) << "proposed";
    // The ordinary folder is selected first so that selecting the package, whose name is already
    // proposed, is a real change.
    select(*dialog, folder);
    select(*dialog, package);
    EXPECT_TRUE(says()) << "selected";
    // Nothing of this name exists, so this is the plain case of saving to a new file.
    edit->setText(QStringLiteral("Autre.kmw"));
    EXPECT_TRUE(says()) << "a new name";
    // The full path this time, where the proposed name was relative.
    edit->setText(package);
    EXPECT_TRUE(says()) << "typed: " << qPrintable(save->text());
}

// An ordinary folder is still gone through: Open enters it and the panel stays.
TEST_F(KLQtFileChooserOpenTest, OpenOnAnOrdinaryFolderEntersIt)
{
    auto dialog = openPanel(KLFileChooserRequest::Mode::OpenFile);
    select(*dialog, folder);
    QMetaObject::invokeMethod(dialog.get(), "accept");
    EXPECT_TRUE(dialog->isVisible());
    // The panel has moved into Dossier; with the check above, this tells entering a folder from
    // choosing it.
    EXPECT_EQ(dialog->directory().absolutePath(), folder);
    // Entering an ordinary folder must leave no chosen package recorded on the dialog.
    EXPECT_TRUE(dialog->property("klChosenPackage").toString().isEmpty());
}

} // namespace
