/*
 * Lays out the home page and passes the user's choices on to KLAppController. m_recent holds the
 * recent files and the selection; the pop-up, the path label and the open button mirror it and are
 * refilled by loadRecentFiles() whenever the window is activated. Tree and GEDCOM files go through
 * one shared panel routine, while family files go straight to the controller. The controller may
 * be null: the page then shows no recent files and opens none.
 */
#include "Application/Fenetres/KLHomePageController.h"

#include "Application/Fenetres/KLDebugWindowController.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/KLAppController.h"
#include "Database/Moteur SQL/KLAppSupport.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/Fenetres/KLFormLocalizer.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLDesktopServices.h"
#include "Outils/Plateforme/KLFileChooser.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Outils/Plateforme/KLWebAddresses.h"

#include "ui_HomePage.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QMenu>
#include <QScreen>

namespace
{

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

} // namespace

struct KLHomePageController::Private {
    Ui::HomePage form;
};

KLHomePageController::KLHomePageController(
    KLAppController *controller, KLUserDefaults *defaults, QWidget *parent)
    : QMainWindow(parent)
    , d(std::make_unique<Private>())
    , m_controller(controller)
    , m_defaults(defaults)
{
    setWindowTitle(text("KLLOC_APP_NAME"));
    auto *content = new QWidget(this);
    d->form.setupUi(content);
    setCentralWidget(content);
    KLFormLocalizer::localizeForm(this);

    QFont titleFont = d->form.labelTitle->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    d->form.labelTitle->setFont(titleFont);
    // The open actions are a pull-down: choosing an item runs it.
    auto *openTypes = new QMenu(d->form.popupOpenTypes);
    // The position in this array is the index that openFile() switches on, so the order must match
    // the values of its case constants.
    QAction *const items[]
        = { d->form.actionOpenFamilyFile, d->form.actionOpenTreeFile, d->form.actionOpenGedcomFile };
    // The bound is the length of the array above; an added action needs it raised.
    for (int index = 0; index < 3; ++index) {
        QAction *item = items[index];
        openTypes->addAction(item);
        connect(item, &QAction::triggered, this, [this, index] { openFile(index); });
    }
    d->form.popupOpenTypes->setMenu(openTypes);
    d->form.labelVersion->setText(strRevision());
    // The credit of the offline map's data goes with the version.
    d->form.labelVersion->setToolTip(text("KLLOC_CARTE_CREDIT"));

    connect(d->form.buttonRecentFiles, &QPushButton::clicked, this, &KLHomePageController::openRecentFile);
    // Choosing a file only moves the selection and the path; opening it takes the button. The
    // signal also fires when code changes the index, which is why the other methods block it.
    connect(d->form.popupRecentFiles, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_recent.select(index);
        majStrPath();
    });
    connect(d->form.buttonSamples, &QPushButton::clicked, this, &KLHomePageController::downloadSamples);
    connect(d->form.btnTestDebug, &QPushButton::clicked, this, &KLHomePageController::testDebug);

    // Comes before the resize, so that the size hint takes the filled pop-up into account.
    loadRecentFiles();
    // At least 560 by 300, each side apart: a hint of 600x250 gives 600x300.
    resize(sizeHint().expandedTo(QSize(560, 300)));
}

KLHomePageController::~KLHomePageController()
{
    // The debug window is a window of its own, not a child of this page, so it is closed here
    // explicitly.
    if (m_debugController)
        m_debugController->close();
}

void KLHomePageController::loadRecentFiles()
{
    const QList<QUrl> recent = m_controller ? m_controller->documents().recentDocumentURLs() : QList<QUrl>();
    m_recent.load(recent);

    QComboBox *popUp = d->form.popupRecentFiles;
    // Without the blocker, clear() would signal index -1 and the first addItem() index 0, and the
    // connected slot would overwrite the selection that load() has just set.
    const QSignalBlocker blocker(popUp);
    popUp->clear();
    // Rows are added in the order of m_recent, since the pop-up's index is passed to select() as
    // it is.
    for (const KLHomePageRecentFiles::Item &item : m_recent.items())
        popUp->addItem(item.title, item.url);
    popUp->setCurrentIndex(m_recent.selectedIndex());
    d->form.buttonRecentFiles->setEnabled(m_recent.openEnabled());
    majStrPath();
}

void KLHomePageController::majStrPath()
{
    d->form.labelPath->setText(m_recent.selectedPath());
}

void KLHomePageController::openRecentFile()
{
    // While a fake-modal window is up, the request is refused with a beep and the selection is
    // left alone.
    if (KLAppController::fauxModalEnCours()) {
        QApplication::beep();
        return;
    }
    const QUrl url = m_recent.selectedUrl();
    if (url.isEmpty() || !m_controller)
        return;
    // An open file only comes to the front; the selection stays.
    const bool alreadyOpen = m_controller->documents().documentForURL(url) != nullptr;
    // alreadyOpen is read before this call, because afterwards a file just opened could no longer
    // be told from one that was open before.
    m_controller->openKinloomURL(url);
    if (!alreadyOpen && !m_recent.isEmpty()) {
        m_recent.select(0);
        // The selection and the path are updated by hand here, so the signal would only do the
        // same work again.
        const QSignalBlocker blocker(d->form.popupRecentFiles);
        d->form.popupRecentFiles->setCurrentIndex(0);
        majStrPath();
    }
}

void KLHomePageController::openFile(int index)
{
    switch (index) {
    case openFamilyFile:
        if (m_controller)
            m_controller->openKinloom();
        break;
    case openTreeFile:
        openTreeFilePanel();
        break;
    case openGedcomFile:
        openGedcomFilePanel();
        break;
    default:
        break;
    }
}

void KLHomePageController::openGedcomFilePanel()
{
    runPanel(KLHomePageRecentFiles::Panel::Gedcom);
}

void KLHomePageController::openTreeFilePanel()
{
    runPanel(KLHomePageRecentFiles::Panel::Tree);
}

// Both kinds of file differ only in the title, the filter and the controller method called at the
// end.
void KLHomePageController::runPanel(KLHomePageRecentFiles::Panel panel)
{
    const bool gedcom = panel == KLHomePageRecentFiles::Panel::Gedcom;
    KLFileChooserRequest request;
    request.mode = KLFileChooserRequest::Mode::OpenFile;
    request.title = text(gedcom ? "KLLOC_CHOISIR_GEDCOM" : "KLLOC_CHOISIR_ARBRE");
    request.directory = KLHomePageRecentFiles::panelStartFolder(
        m_defaults ? *m_defaults : KLUserDefaults::standardUserDefaults());
    request.packagesAsFiles = true;
    // The panel kind is captured by value, so the filter holds no reference to this function's
    // variables.
    request.acceptsPath
        = [panel](const QString &path) { return KLHomePageRecentFiles::panelShouldEnableURL(panel, path); };
    const QString chosen = KLFileChooser::chooseOne(request);
    // The panel's filter holds for what comes back too.
    if (chosen.isEmpty() || !KLHomePageRecentFiles::panelShouldEnableURL(panel, chosen) || !m_controller)
        return;
    // fromLocalFile() keeps characters that mean something in a URL: parsed as an address,
    // "a#1.ged" would lose "1.ged" to the fragment.
    const QUrl url = QUrl::fromLocalFile(chosen);
    if (gedcom)
        m_controller->openGedcomURL(url);
    else
        m_controller->openArbreWithUrl(url);
}

void KLHomePageController::downloadSamples()
{
    const QString address = m_defaults
        ? KLWebAddresses::addressForKey(*m_defaults, QStringLiteral("FichiersExemples"))
        : KLWebAddresses::addressForKey(QStringLiteral("FichiersExemples"));
    // Strict parsing makes a malformed address invalid, where the default mode would try to
    // correct it; it then ends in the alert below.
    const QUrl url(address, QUrl::StrictMode);
    // An address that nothing opens is told as plainly as a missing one.
    if (!address.isEmpty() && url.isValid() && KLDesktopServices::current().openUrl(url))
        return;
    KLAlertService::open(KLAlertRequest::Style::Informational, text("KLLOC_ALERT_PAS_INTERNET_HEADER"),
        text("KLLOC_ALERT_PAS_INTERNET"));
}

void KLHomePageController::testDebug()
{
    // The previous debug window is closed first, so pressing the button again replaces it instead
    // of adding a second one.
    if (m_debugController)
        m_debugController->close();
    // The new controller is built before the assignment destroys the old one. The registry is only
    // lent to it, and is null when there is no controller.
    m_debugController
        = std::make_unique<KLDebugWindowController>(m_controller ? &m_controller->documents() : nullptr);
    KLWindow *window = m_debugController->window();
    // Shown before it is moved: the frame's geometry takes in the title bar and borders only once
    // the window is on screen.
    window->show();
    // At the left edge of the screen; the height on screen and the size stay.
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const int left = screen ? screen->availableGeometry().left() : 0;
    // move() places the frame's corner, so the top is read from the frame too. On a screen whose
    // area starts at 1920, a frame with its top at 200 goes to (1920, 200).
    window->move(left, window->frameGeometry().top());
    window->update();
}

QString KLHomePageController::strRevision() const
{
    // Without a controller the revision is read straight from KLAppSupport, so the version line
    // can still be built.
    const QString revision = m_controller ? m_controller->numeroRevision() : KLAppSupport::numeroRevision();
    return KLHomePageRecentFiles::versionLine(KLAppController::currentVersionApplication(), revision);
}

QString KLHomePageController::strPath() const
{
    return d->form.labelPath->text();
}

QComboBox *KLHomePageController::popupRecentFiles() const
{
    return d->form.popupRecentFiles;
}

QPushButton *KLHomePageController::buttonRecentFiles() const
{
    return d->form.buttonRecentFiles;
}

QMenu *KLHomePageController::popupOpenTypes() const
{
    // The constructor attaches this menu, so it is there as soon as the page is built.
    return d->form.popupOpenTypes->menu();
}

QPushButton *KLHomePageController::buttonSamples() const
{
    return d->form.buttonSamples;
}

QPushButton *KLHomePageController::btnTestDebug() const
{
    return d->form.btnTestDebug;
}

bool KLHomePageController::event(QEvent *event)
{
    // A file opened or closed elsewhere may have changed the recent list while the page was in the
    // background. The reload comes in addition to the base class's handling, which must still run.
    if (event->type() == QEvent::WindowActivate)
        loadRecentFiles();
    return QMainWindow::event(event);
}

void KLHomePageController::closeEvent(QCloseEvent *event)
{
    // An ignored close event leaves the window open and makes close() return false. What happens
    // next is up to whoever receives closeRequested(); calling close() alone does not take the
    // page away.
    event->ignore();
    emit closeRequested();
}
