/*
 * Shows the state held by m_etat in a fixed-width dialog and passes the user's actions back to it.
 * The state answers with two signals: one rebuilds the list, the other refreshes the selection,
 * texts and buttons. Widget signals caused by these updates are held back, by m_reloading or by
 * signal blockers, so that they are not taken for user actions. Cancel, Escape and the title bar's
 * close all lead to cancelModalWindow, which calls the owner's callback once and leaves closing
 * the window to the owner.
 */
#include "Synchronisation/Fenetres/KLSynchronisationWindowController.h"

#include "Application/Fenetres/KLControllerWindowHandle.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/KLAppController.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/Fenetres/KLFormLocalizer.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Synchronisation/KLSynchronisation.h"
#include "ui_KLSynchronisation.h"

#include <QEvent>
#include <QFileInfo>
#include <QFont>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>

namespace
{

QString klText(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

class Handle : public KLControllerWindowHandle<KLSynchronisationWindow>
{
public:
    using KLControllerWindowHandle::KLControllerWindowHandle;
};

} // namespace

std::unique_ptr<KLSynchronisationWindow> KLSynchronisationWindowController::Maker::make(
    KLSynchronisation &service, const QString &pathFile, std::function<void()> ended)
{
    // The handle lets the service deal with the window through the KLSynchronisationWindow
    // interface alone.
    return std::make_unique<Handle>(
        new KLSynchronisationWindowController(service, pathFile, std::move(ended)));
}

KLSynchronisationWindowController::KLSynchronisationWindowController(
    KLSynchronisation &service, const QString &pathFile, std::function<void()> ended)
    : m_etat(service, service.defaults(), pathFile)
    , m_ended(std::move(ended))
{
    auto *win = new KLWindow;
    win->setWindowFlag(Qt::Dialog);
    win->setObjectName(QStringLiteral("KLSynchronisation"));
    setWindow(win);
    auto *content = new QWidget(win);
    Ui::KLSynchronisation form;
    form.setupUi(content);
    win->setCentralWidget(content);
    KLFormLocalizer::localizeForm(content);
    // The width stays; the height follows the user.
    win->setMinimumWidth(kLargeur);
    win->setMaximumWidth(kLargeur);

    // The form object is local to the constructor, while its widgets belong to the content widget
    // and live on. The pointers needed later are therefore copied into members here.
    m_vueListe = form.vueListeServers;
    m_table = form.tableViewServer;
    m_nomLocal = form.textFieldNomLocal;
    m_nomDistant = form.textFieldNomDistant;
    m_descriptionLocal = form.textFieldDescriptionLocal;
    m_descriptionDistant = form.textFieldDescriptionDistant;
    m_btnEnvoyer = form.btnEnvoyer;
    m_btnRecevoir = form.btnRecevoir;
    m_btnSynchroniser = form.btnSynchroniser;
    m_btnAnnuler = form.btnAnnuler;
    m_progress = form.progressAttenteDescription;
    m_btnEnvoyer->setIcon(win->style()->standardIcon(QStyle::SP_ArrowRight));
    m_btnRecevoir->setIcon(win->style()->standardIcon(QStyle::SP_ArrowLeft));
    m_btnEnvoyer->setAccessibleName(klText("KLLOC_SYNCHRONISATION_BOUTON_ENVOYER"));
    m_btnRecevoir->setAccessibleName(klText("KLLOC_SYNCHRONISATION_BOUTON_RECEVOIR"));

    // The title prefers the current document's display name; without an open document it falls
    // back on the file name without its last extension.
    MyDocument *document = KLAppController::shared() ? KLAppController::shared()->currentDoc() : nullptr;
    win->setWindowTitle(
        klText("KLLOC_SYNCHRONISATION_WINDOW_TITLE")
            .arg(document ? document->documentDisplayName() : QFileInfo(pathFile).completeBaseName()));

    // The signals are connected before setUp is called at the end of the constructor, so that what
    // setUp announces already reaches the list and the labels.
    connect(&m_etat, &KLSynchronisationFenetre::listesChanged, this,
        &KLSynchronisationWindowController::reloadTable);
    connect(&m_etat, &KLSynchronisationFenetre::changed, this, &KLSynchronisationWindowController::refresh);
    // This reacts to user moves only: m_reloading is set while the list is being rebuilt or its
    // selection restored. A row that cannot be selected is replaced by the one the state holds,
    // with the list's signals blocked so that this handler is not entered again.
    connect(m_table, &QListWidget::currentRowChanged, this, [this](int row) {
        if (m_reloading)
            return;
        if (!m_etat.isSelectable(row)) {
            // Group, blank and message rows take no selection.
            const QSignalBlocker blocker(m_table);
            m_table->setCurrentRow(m_etat.selection());
            return;
        }
        // The row already chosen is not selected a second time.
        if (row != m_etat.selection())
            m_etat.select(row);
    });
    // A direction button chooses its direction however it is pressed: a
    // click, the keyboard, or an accessibility action (whose "Toggle" only
    // changes the checked state). The window sets that state back to the
    // direction chosen.
    connect(m_btnEnvoyer, &QToolButton::toggled, this,
        [this] { m_etat.changeSens(KLSynchronisationFenetre::kEnvoyer); });
    connect(m_btnRecevoir, &QToolButton::toggled, this,
        [this] { m_etat.changeSens(KLSynchronisationFenetre::kRecevoir); });
    connect(m_btnSynchroniser, &QPushButton::clicked, this,
        &KLSynchronisationWindowController::processusSynchronisation);
    connect(form.btnRaffraichir, &QPushButton::clicked, this, [this] { m_etat.loadListes(); });
    connect(m_btnAnnuler, &QPushButton::clicked, this, &KLSynchronisationWindowController::cancelModalWindow);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), win);
    connect(escape, &QShortcut::activated, this, &KLSynchronisationWindowController::cancelModalWindow);
    // The filter catches the close event of the title bar, which reaches neither the button nor
    // the shortcut.
    win->installEventFilter(this);

    awakeFromNib();
    m_etat.setUp();
    // The height is taken after setUp, when the labels already have their texts.
    win->resize(kLargeur, win->sizeHint().height());
}

KLSynchronisationWindowController::~KLSynchronisationWindowController()
{
    // The filter is removed before close, because it would otherwise turn the closing into a
    // cancel and call the owner back during destruction.
    if (KLWindow *win = window())
        win->removeEventFilter(this);
    if (!isClosed())
        close();
}

void KLSynchronisationWindowController::reloadTable()
{
    // Clearing and filling the list moves its current row; without this guard, those moves would
    // be handled as choices of the user.
    m_reloading = true;
    m_table->clear();
    // Items are added in the order of the state's lines, one for each, so a list row and a state
    // row are the same index everywhere in this class.
    for (int row = 0; row < m_etat.lignes().size(); ++row) {
        auto *item = new QListWidgetItem(m_etat.texteLigne(row), m_table);
        if (m_etat.isGroupRow(row)) {
            QFont font = item->font();
            font.setBold(true);
            item->setFont(font);
        }
        if (m_etat.isMessageRow(row)) {
            item->setForeground(Qt::darkGray);
            item->setTextAlignment(Qt::AlignCenter);
        }
        // The item stays enabled and can still become the current row; the handler in the
        // constructor then moves back to the state's selection.
        if (!m_etat.isSelectable(row))
            item->setFlags(item->flags() & ~Qt::ItemIsSelectable);
    }
    m_reloading = false;
}

void KLSynchronisationWindowController::refresh()
{
    m_reloading = true;
    // A negative selection means none. The current row and the highlighting are separate in Qt, so
    // both are cleared.
    if (m_etat.selection() >= 0) {
        m_table->setCurrentRow(m_etat.selection());
        m_table->scrollToItem(m_table->item(m_etat.selection()));
    } else {
        m_table->setCurrentRow(-1);
        m_table->clearSelection();
    }
    m_reloading = false;
    m_nomLocal->setText(m_etat.nomLocal());
    m_descriptionLocal->setText(m_etat.descriptionLocal());
    m_nomDistant->setText(m_etat.nomDistant());
    m_descriptionDistant->setText(m_etat.descriptionDistant());
    m_progress->setVisible(m_etat.attenteDescription());
    m_btnEnvoyer->setEnabled(m_etat.envoyerActif());
    m_btnRecevoir->setEnabled(m_etat.recevoirActif());
    m_btnSynchroniser->setEnabled(m_etat.synchroniserActif());
    // The direction chosen shows as the pressed button.
    {
        // Setting the checked state emits toggled, which is connected to changeSens. Without the
        // blockers, displaying the direction would choose one again, even for the button being
        // released.
        const QSignalBlocker envoyer(m_btnEnvoyer);
        const QSignalBlocker recevoir(m_btnRecevoir);
        m_btnEnvoyer->setChecked(m_etat.etatBoutons() == KLSynchronisationFenetre::kEnvoyer);
        m_btnRecevoir->setChecked(m_etat.etatBoutons() == KLSynchronisationFenetre::kRecevoir);
    }
    m_btnSynchroniser->setText(m_etat.titreSynchroniser());
}

void KLSynchronisationWindowController::processusSynchronisation()
{
    // Only the missing direction needs an answer from the window; it opens an alert and stays open
    // for the user to choose.
    if (m_etat.lance() == KLSynchronisationFenetre::kAlerteSens) {
        KLAlertRequest alert;
        alert.style = KLAlertRequest::Style::Critical;
        alert.messageText = klText("KLLOC_SYNCHRONISATION_ERREUR_SENS_SYNCHRO");
        KLAlertService::open(alert, [](KLAlertButton) {});
    }
}

void KLSynchronisationWindowController::cancelModalWindow()
{
    // The flag stops a second cancel, for instance a close event that arrives while the callback
    // is still running.
    if (m_ending)
        return;
    m_ending = true;
    masqueVueListeServer();
    // The callback is moved out of the member before it is called, so it cannot run twice. Nothing
    // of the object is touched after the call, since the owner may destroy the controller in it.
    if (auto ended = std::exchange(m_ended, {}))
        ended();
}

void KLSynchronisationWindowController::masqueVueListeServer()
{
    if (m_vueListe)
        m_vueListe->hide();
}

bool KLSynchronisationWindowController::eventFilter(QObject *watched, QEvent *event)
{
    // The close is refused and turned into a cancel, so the owner decides when the window goes.
    // Once the controller is closed, the event takes its normal path.
    if (watched == window() && event->type() == QEvent::Close && !isClosed()) {
        event->ignore();
        cancelModalWindow();
        return true;
    }
    return KLWindowController::eventFilter(watched, event);
}
