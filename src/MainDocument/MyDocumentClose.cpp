// The change count, closing with its question, the tear-down, the return
// to the saved version and the auto-save.
#include "MainDocument/MyDocument.h"

#include "Application/KLFauxModal.h"
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLDatabaseFiler.h"
#include "Database/Moteur SQL/KLIntegrityCheck.h"
#include "Database/Requetes/Requester/KLSosaMaker.h"
#include "MainDocument/KLDocumentServices.h"
#include "MainDocument/KLDocumentWindow.h"
#include "MainDocument/KLFamilyFileAlerts.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace
{

std::function<void(const QString &)> &fermetureHandler()
{
    static std::function<void(const QString &)> handler;
    return handler;
}

QString text(const QString &key)
{
    return KLStringCat::localizedStringForKey(key);
}

// A localised text with one value put in place, in one pass: the value is
// never read as a format.
QString textWith(const QString &key, const QString &value)
{
    return KLFamilyFileAlerts::withArguments(text(key), { value });
}

} // namespace

void MyDocument::setFermetureHandler(std::function<void(const QString &)> handler)
{
    fermetureHandler() = std::move(handler);
}

// --- Change count ----------------------------------------------------------------

void MyDocument::updateChangeCount(ChangeKind kind)
{
    switch (kind) {
    case ChangeKind::Done:
        ++m_checkEdited;
        break;
    case ChangeKind::Undone:
        --m_checkEdited;
        break;
    case ChangeKind::Cleared:
        m_checkEdited = 0;
        m_undoCompteurSeen = m_undoManager->compteur();
        break;
    }
}

// --- Leaving and closing -----------------------------------------------------------

bool MyDocument::cancelLeave(bool *editing)
{
    if (editing)
        *editing = false;
    if (m_window && m_window->cancelLeave()) {
        m_window->bringToFront();
        if (editing)
            *editing = true;
        return true;
    }
    // Then the document's other windows that may hold an edit.
    if (dicoRefusesLeave()) {
        if (editing)
            *editing = true;
        return true;
    }

    // The tab shown ends its own editing: the event panel of the person
    // entry, the tables of the grouped entry (which tell whether a cell was
    // being edited).
    if (isOngletSaisieIndiSelected() && m_subsystems.saisieIndiEventCtrl
        && !m_subsystems.saisieIndiEventCtrl->makeEndEditing())
        return true;
    if (isOngletSaisieGRPSelected() && m_subsystems.saisieParenteCtrl
        && m_subsystems.saisieParenteCtrl->endEditionAndCreationIfNeeded(editing))
        return true;
    endEditingInWindow();
    return false;
}

void MyDocument::canCloseDocument(std::function<void(bool)> answer, bool fromCloseButton)
{
    if (cancelLeave())
        return; // the document stays, and the caller is not answered
    auto ask = [this, answer = std::move(answer)]() mutable {
        if (KLFauxModal::fauxModalEnCours()) {
            KLFauxModal::saisieEnCours();
            m_canCloseDoc = false;
            if (answer)
                answer(false);
            return;
        }
        askForClose(std::move(answer));
    };
    if (fromCloseButton)
        klDeferCall(this, 200, std::move(ask));
    else
        ask();
}

bool MyDocument::windowShouldClose()
{
    if (m_closeDoc)
        return true;
    if (cancelLeave()) {
        m_canCloseDoc = false;
        return false;
    }
    if (m_canCloseDoc) {
        if (!KLFauxModal::modalWindow())
            return true;
        // A close that does not go ahead asks again next time.
        m_canCloseDoc = false;
        return false;
    }
    if (KLFauxModal::fauxModalEnCours()) {
        KLFauxModal::saisieEnCours();
        return false;
    }
    if (m_closeQuestionUp)
        return false;
    // An answer given at once decides here; one given later closes the
    // window again on a yes.
    QPointer<MyDocument> self(this);
    auto asking = std::make_shared<bool>(true);
    askForClose([self, asking](bool mayClose) {
        if (!*asking && self && mayClose && self->m_window)
            self->m_window->close();
    });
    *asking = false;
    if (m_canCloseDoc && KLFauxModal::modalWindow())
        m_canCloseDoc = false;
    return m_canCloseDoc;
}

void MyDocument::askForClose(std::function<void(bool)> done)
{
    QPointer<MyDocument> self(this);
    askToSaveChanges([self, done = std::move(done)](bool mayClose) {
        if (!self)
            return;
        if (mayClose)
            mayClose = self->askForCloseListes();
        self->m_canCloseDoc = mayClose;
        if (done)
            done(mayClose);
    });
}

void MyDocument::askToSaveChanges(std::function<void(bool)> done)
{
    QPointer<MyDocument> self(this);
    auto finish = [self, done = std::move(done)](bool maySave) {
        if (!self)
            return;
        self->m_closeQuestionUp = false;
        if (done)
            done(maySave);
    };
    if (!isDocumentEdited()) {
        finish(true);
        return;
    }
    m_closeQuestionUp = true;
    KLAlertRequest request;
    request.style = KLAlertRequest::Style::Informational;
    request.messageText = textWith(
        QStringLiteral("KLLOC_KINLOOM_ENREGISTREMENT"), QFileInfo(packagePath()).completeBaseName());
    request.informativeText = text(QStringLiteral("KLLOC_KINLOOM_ENREGISTREMENT_AIDE"));
    request.defaultButton = text(QStringLiteral("KLLOC_OUI_CAP"));
    request.alternateButton = text(QStringLiteral("KLLOC_NON_CAP"));
    request.otherButton = text(QStringLiteral("KLLOC_ANNULER"));
    KLAlertService::open(request, [self, finish = std::move(finish)](KLAlertButton button) mutable {
        if (!self)
            return;
        switch (button) {
        case KLAlertButton::Default:
            // A save that fails keeps the document open with its changes.
            {
                const bool saved = self->saveFiler();
                if (saved)
                    self->updateChangeCount(ChangeKind::Cleared);
                finish(saved);
                break;
            }
        case KLAlertButton::Alternate:
            // Nothing written: the working copy goes with the window.
            finish(true);
            break;
        case KLAlertButton::Other:
            finish(false);
            break;
        }
    });
}

bool MyDocument::askForCloseListes()
{
    while (!m_controllerListe.isEmpty()) {
        KLDocumentListWindow *list = m_controllerListe.last();
        list->show();
        if (list->cancelLeaveListe())
            return false;
        m_controllerListe.removeLast();
        list->close();
        releaseListWindow(list);
    }
    return true;
}

void MyDocument::addListWindow(KLDocumentListWindow *window)
{
    if (window && !m_controllerListe.contains(window))
        m_controllerListe.append(window);
}

void MyDocument::removeListWindow(KLDocumentListWindow *window)
{
    m_controllerListe.removeAll(window);
}

void MyDocument::windowWillClose()
{
    if (m_closeDoc)
        return;
    disableAutoSave();
    klDeferCall(QCoreApplication::instance(), 300,
        [] { KLNotificationCenter::defaultCenter().post(KLCurrentDocumentChanged, nullptr, {}); });
    const QString package = packagePath();
    // The numbering stops and the jobs end before the connection closes;
    // the working copy goes with it.
    close();
    if (m_navigation)
        linkNavigationToWindow(false);
    KLNotificationCenter::defaultCenter().removeObserver(this);
    while (!m_controllerListe.isEmpty())
        m_controllerListe.takeLast()->close();
    closeOpenedWindows();
    m_closeDoc = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [package] {
        if (fermetureHandler())
            fermetureHandler()(package);
    });
    emit closed();
}

// --- Return to the saved version ------------------------------------------------------

void MyDocument::revertDocumentToSaved()
{
    if (!isDocumentEdited() || !m_connection)
        return;
    QPointer<MyDocument> self(this);
    KLAlertService::confirm(KLAlertRequest::Style::Informational,
        textWith(QStringLiteral("KLLOC_TITLE_SYSTEME_RETOUR_OLD_VERSION"),
            QFileInfo(packagePath()).completeBaseName()),
        text(QStringLiteral("KLLOC_MSG_SYSTEME_RETOUR_OLD_VERSION")), text(QStringLiteral("KLLOC_REVENIR")),
        text(QStringLiteral("KLLOC_ANNULER")), [self](bool confirmed) {
            if (!self || !confirmed || !self->m_connection)
                return;
            self->revertToSaved();
        });
}

void MyDocument::revertToSaved()
{
    const auto lock = lockAfterNumbering();
    const auto refuse = [] {
        KLAlertService::open(
            KLAlertRequest::Style::Critical, text(QStringLiteral("KLLOC_REVERT_IMPOSSIBLE")), QString());
    };
    // The saved database opens beside the working copy first; the work goes
    // only once it is open.
    const QString pending = m_workingCopyPath + QStringLiteral(".revert");
    QFile::remove(pending);
    const auto made = KLDatabaseFiler::CreatePrevFiler(databasePath(), pending);
    auto opened = made ? KLDatabaseFiler::OpenDBWithPath(pending, databasePath(), this)
                       : KLResult<std::shared_ptr<KLDatabase>>(made.error());
    if (!opened || !opened.value()->close() || m_connection->inTransaction()) {
        QFile::remove(pending);
        refuse();
        return;
    }
    // Renamed over the working copy, whose path stays the document's, while
    // the connection still works on it: a rename that fails leaves the
    // document as it was, its changes still to be saved.
    if (std::rename(QFile::encodeName(pending).constData(), QFile::encodeName(m_workingCopyPath).constData())
        != 0) {
        const int error = errno;
        qWarning().noquote() << "The saved version could not replace the working copy" << m_workingCopyPath
                             << ":" << std::strerror(error);
        QFile::remove(pending);
        refuse();
        return;
    }
    // What the connection held is what the revert drops.
    m_connection->close();
    m_connection.reset();
    auto reopened = KLDatabaseFiler::OpenDBWithPath(m_workingCopyPath, databasePath(), this);
    if (!reopened) {
        fail(reopened.error());
        return;
    }
    setConnection(reopened.takeValue());
    updateChangeCount(ChangeKind::Cleared);
    m_undoManager->removeAllActions();
    m_undoCompteurSeen = m_undoManager->compteur();
    postDatabaseHasChanged(this);
}

// --- Auto-save -------------------------------------------------------------------------

void MyDocument::enableAutoSave()
{
    if (m_timerAutoSave && m_timerAutoSave->isActive())
        return;
    if (!m_timerAutoSave)
        m_timerAutoSave = KLDocumentTimer::make();
    const qint64 minutes = std::max<qint64>(
        1, KLUserDefaults::standardUserDefaults().integerForKey(QStringLiteral("KLPrefsAutoSaveMinute")));
    m_timerAutoSave->start(minutes * 60 * 1000, [this] { autoSave(); });
}

void MyDocument::disableAutoSave()
{
    if (m_timerAutoSave)
        m_timerAutoSave->stop();
}

void MyDocument::resetAutoSave()
{
    disableAutoSave();
    enableAutoSave();
}

void MyDocument::autoSave()
{
    if (m_closeDoc)
        return;
    // Under a fake-modal window or an alert: the period starts again.
    if (KLFauxModal::fauxModalEnCours() || KLAlertService::openAlertCount() > 0 || m_closeQuestionUp) {
        resetAutoSave();
        return;
    }
    const KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
    if (!defaults.boolForKey(QStringLiteral("KLPrefsAutoSaveActivate")))
        return;
    if (defaults.boolForKey(QStringLiteral("KLPrefsAutoSaveConfirmate")) && isDocumentEdited()) {
        endEditingInWindow();
        // The timer waits for the answer.
        disableAutoSave();
        QPointer<MyDocument> self(this);
        KLAlertService::confirm(KLAlertRequest::Style::Informational,
            textWith(
                QStringLiteral("KLLOC_SAUVEGARDE_AUTO_TITLE"), QFileInfo(packagePath()).completeBaseName()),
            textWith(QStringLiteral("KLLOC_SAUVEGARDE_AUTO_MESSAGE"), packagePath()),
            text(QStringLiteral("KLLOC_OUI_CAP")), text(QStringLiteral("KLLOC_NON_CAP")), [self](bool yes) {
                if (!self || self->m_closeDoc)
                    return;
                if (yes)
                    self->saveDocument();
                self->resetAutoSave();
            });
        return;
    }
    if (isDocumentEdited())
        saveDocument();
    resetAutoSave();
}
