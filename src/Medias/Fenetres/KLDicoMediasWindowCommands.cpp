// The media dictionary's commands: adding files and folders, extraction,
// removals, relinking, the options menu, the hand-back of the entry windows,
// drags and drops, the preview panel and the replacements.
#include "Medias/Fenetres/KLDicoMediasWindowController.h"

#include "Application/Fenetres/KLMediaMenuBuilder.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/KLAppController.h"
#include "Application/KLMediaMenuTarget.h"
#include "Database/Objets DB/KLMedia.h"
#include "MainDocument/Fenetres/KLPreviewPanelController.h"
#include "MainDocument/KLDocumentProgress.h"
#include "MainDocument/KLMediasLocaterContract.h"
#include "MainDocument/MyDocument.h"
#include "Medias/KLDicoMediasActions.h"
#include "Medias/KLImageBrowserModel.h"
#include "Medias/KLImageObjectItem.h"
#include "Medias/KLLastMediasFolder.h"
#include "Medias/KLMediaDrag.h"
#include "Medias/KLMediaFolderImport.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLTableView.h"
#include "Outils/Controls/Fenetres/KLViewDragAndDrop.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLFileChooser.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLProgressMonitor.h"
#include "ui_DicoMedias.h"
#include "ui_PickReplaceMedia.h"

#include <QDialog>
#include <QDropEvent>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>
#include <memory>

namespace
{

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// The text of a key, or the fallback when the key has no text.
QString locOr(const char *key, const char *fallback)
{
    // A key counts as having no text in two cases: the lookup gives an empty string, or it gives
    // the key itself. So "KLLOC_ANNULER" coming back unchanged yields the fallback. Fallbacks are
    // read as UTF-8 because some hold accents and curly quotes.
    const QString text = loc(key);
    return text.isEmpty() || text == QLatin1String(key) ? QString::fromUtf8(fallback) : text;
}

// The colour is 56, 117, 215 on a scale of 255. browserDragExited puts it back after
// validateBrowserDrop has turned the selection white.
QColor normalSelectionColor()
{
    return QColor::fromRgbF(0.219608f, 0.458824f, 0.843137f, 1.0f);
}

// The context menus' commands, forwarded to the dictionary.
class MenuTarget final : public KLMediaMenuTarget
{
public:
    explicit MenuTarget(KLDicoMediasWindowController &window)
        : m_window(window)
    {
    }
    // This list and the chain in performMediaAction must name the same actions: one missing here
    // is reported as not handled, one missing there is accepted and then does nothing.
    bool respondsToMediaAction(const QString &action) const override
    {
        return action == KLMediaActions::togglePreviewPanel || action == KLMediaActions::localisation
            || action == KLMediaActions::extract1media || action == KLMediaActions::replaceMedia
            || action == KLMediaActions::removeMedia || action == KLMediaActions::newMedia;
    }
    // Only the extraction uses mediaPath. The other commands take no argument and work from the
    // window's own state, such as its selected media.
    void performMediaAction(const QString &action, const QString &mediaPath) override
    {
        if (action == KLMediaActions::togglePreviewPanel)
            m_window.togglePreviewPanel();
        else if (action == KLMediaActions::localisation)
            m_window.localisation();
        else if (action == KLMediaActions::extract1media)
            m_window.extract1media(mediaPath);
        else if (action == KLMediaActions::replaceMedia)
            m_window.replaceMedia();
        else if (action == KLMediaActions::removeMedia)
            m_window.removeMedia();
        else if (action == KLMediaActions::newMedia)
            m_window.newMedia();
    }

private:
    // A plain reference, so the target must not be used after the window is gone. contextMenu
    // makes it and keeps it in the window's m_menuTarget.
    KLDicoMediasWindowController &m_window;
};

} // namespace

// m_import points to the progress object on the stack of the import started by newMediasFolder and
// is null outside that run, so a late or stray call does nothing.
void KLDicoMediasWindowController::cancelImport()
{
    if (m_import)
        m_import->cancel();
}

// The document's URL goes with the notification so that a listener can tell which document
// changed. Without a document nothing is posted.
void KLDicoMediasWindowController::postChange(const void *sender)
{
    if (m_document)
        KLNotificationCenter::defaultCenter().post(
            KLDatabaseHasChanged, sender, { { KLDOCUMENT_URL, m_document->fileURL() } });
}

// --- Adding media -----------------------------------------------------------------------

void KLDicoMediasWindowController::newMedia()
{
    if (!m_document)
        return;
    const QStringList chosen = KLLastMediasFolder::chooseMediaFiles(KLFileChooserRequest::Mode::OpenFiles);
    if (chosen.isEmpty())
        return;
    std::optional<KLMedia> first;
    QStringList refused;
    KLUndoManager *undo = m_document->undoManager();
    // The files are added inside one undo group, so whatever the loop registers with the undo
    // manager is undone in one step. Nothing may return between the begin and the end, or the
    // group would stay open.
    if (undo)
        undo->beginUndoGrouping();
    for (const QString &path : chosen) {
        // A file that fails does not stop the others. The first one that succeeds is kept for the
        // selection: if the first of three is refused and the second is made, the second is shown.
        std::optional<KLMedia> made = createMedia(path, &refused);
        if (!first && made)
            first = made;
    }
    if (undo)
        undo->endUndoGrouping();
    // The list is refreshed first because showAddedMedia looks for the new path in mediaPaths().
    // The alert on refused files comes last, once the list is up to date.
    recherche();
    showAddedMedia(first);
    tellRefused(refused);
}

// There are three outcomes: the new media; nothing, with the path added to refused, when saving
// failed; nothing, without any mention in refused, when the call succeeded but gave an id below 1.
// The caller may pass null for refused if it doesn't need the list.
std::optional<KLMedia> KLDicoMediasWindowController::createMedia(const QString &path, QStringList *refused)
{
    const KLResult<qint64> made = KLDicoMediasActions::makeMedia(m_document, path);
    if (!made) {
        qWarning().noquote() << "The media of" << path << "could not be saved:" << made.error().detail;
        if (refused)
            *refused << path;
        return std::nullopt;
    }
    if (made.value() < 1)
        return std::nullopt;
    return KLMedia(made.value(), m_document);
}

void KLDicoMediasWindowController::tellRefused(const QStringList &refused)
{
    // The files taken stay; those the family file refused left nothing.
    if (!refused.isEmpty())
        KLAlertService::open(KLDicoMediasActions::refusedFilesAlert(refused));
}

// Finds the media by its path in the package, since the row it landed on is not known. The same
// index serves the grid's model and selectRow, so both must follow the order of mediaPaths(). If
// the path is not listed, nothing is selected and no change is posted.
void KLDicoMediasWindowController::showAddedMedia(const std::optional<KLMedia> &media)
{
    if (!media || !m_browserModel)
        return;
    const QString path = media->filePathInPackage();
    const QList<KLImageObjectItem> &items = mediaPaths();
    for (int i = 0; i < items.size(); ++i) {
        if (items.at(i).path() != path)
            continue;
        m_form->mediasBrowser->scrollTo(m_browserModel->index(i));
        selectRow(i);
        postChange(this);
        return;
    }
}

void KLDicoMediasWindowController::newMediasFolder()
{
    if (!m_document)
        return;
    KLFileChooserRequest request;
    request.mode = KLFileChooserRequest::Mode::OpenFolder;
    request.title = loc("KLLOC_MEDIA_CHOISIR_DOSSIER");
    request.directory = KLLastMediasFolder::folder();
    request.canCreateDirectories = false;
    const QString folder = KLFileChooser::chooseOne(request);
    if (folder.isEmpty())
        return;
    // The added "/." makes the chosen folder itself the directory part of the path: for
    // /photos/1900 the path passed is /photos/1900/. and its directory part is /photos/1900, not
    // /photos.
    KLLastMediasFolder::remember({ folder + QStringLiteral("/.") });
    m_mediaArrayHUD = KLMediaFolderImport::filesOfFolder(folder, m_document);
    KLAlertRequest alert;
    alert.messageText = loc("KLLOC_AJOUT_MEDIAS_FOLDER_TITLE");
    if (m_mediaArrayHUD.isEmpty()) {
        alert.style = KLAlertRequest::Style::Warning;
        alert.informativeText = loc("KLLOC_AJOUT_NO_MEDIAS_FOLDER_MSG");
        KLAlertService::open(alert);
        return;
    }
    alert.style = KLAlertRequest::Style::Critical;
    // The text for one file takes its name, the text for several takes their number: with 12 files
    // found, %1 becomes 12.
    alert.informativeText = m_mediaArrayHUD.size() == 1
        ? loc("KLLOC_AJOUT_MEDIAS_FOLDER_ONE_MSG").arg(QFileInfo(m_mediaArrayHUD.first()).fileName())
        : loc("KLLOC_AJOUT_MEDIAS_FOLDER_MSG").arg(m_mediaArrayHUD.size());
    alert.alternateButton = loc("KLLOC_ANNULER");
    // The answer arrives through a callback, and the window may be gone by then. The QPointer
    // turns null in that case, which a captured this would not.
    QPointer<KLDicoMediasWindowController> self(this);
    KLAlertService::open(alert, [self](KLAlertButton button) {
        if (!self)
            return;
        // The pending list is emptied whichever button was pressed, so a cancelled import leaves
        // no paths behind for the next one.
        const QStringList paths = std::exchange(self->m_mediaArrayHUD, {});
        if (button != KLAlertButton::Default || !self->m_document)
            return;
        // Shown by the document's progress window, whose cancel button
        // stops the import between files.
        KLDocumentProgress progress(self->m_document);
        progress.setTitle(loc("KLLOC_AJOUT_MEDIAS_FOLDER_TITLE"));
        progress.setMessage([](qint64 done) {
            return QStringLiteral("%1 %2").arg(done).arg(loc("KLLOC_ATTENTE_IMPORTER_MEDIAS"));
        });
        // The method is given by name, so renaming cancelImport means changing this string too;
        // the compiler won't notice a mismatch.
        progress.setCancel(self, "cancelImport");
        // Valid only while progress lives, that is until the end of this callback. It must be
        // reset to null before then, or cancelImport would use a destroyed object.
        self->m_import = &progress;
        const KLMediaFolderImport::Result imported
            = KLMediaFolderImport(self->m_document).importFiles(paths, &progress);
        // The window is checked again because it may have been destroyed during the import. In
        // that case m_import went with it and there is nothing left to reset or refresh.
        if (!self)
            return;
        self->m_import = nullptr;
        self->recherche();
        // An id of 0 or less means that there is no imported media to show; the list has been
        // refreshed all the same.
        if (imported.lastMedia > 0)
            self->showAddedMedia(KLMedia(imported.lastMedia, self->m_document));
    });
}

// --- Extraction -------------------------------------------------------------------------

void KLDicoMediasWindowController::extractMedias()
{
    if (!m_document)
        return;
    KLFileChooserRequest request;
    request.mode = KLFileChooserRequest::Mode::OpenFolder;
    request.title = loc("KLLOC_MEDIA_CHOISIR_DOSSIER_EXPORT");
    request.canCreateDirectories = true;
    const QString folder = KLFileChooser::chooseOne(request);
    if (folder.isEmpty())
        return;
    // What is exported is m_arrayMedias, the same list whose rows removeMedia uses. The call
    // returns the entries it did not copy, and they are shown one per line; an empty result ends
    // without a message.
    const QStringList skipped = KLDicoMediasActions::extractMedias(m_document, m_arrayMedias, folder);
    if (skipped.isEmpty())
        return;
    KLAlertService::open(KLAlertRequest::Style::Warning, loc("KLLOC_EXTRACTION_NON_COPIES_TITLE"),
        loc("KLLOC_EXTRACTION_NON_COPIES").arg(skipped.join(QLatin1Char('\n'))));
}

// The path is empty when the command comes from the menu built by menuForBackground, and then
// there is nothing to extract.
void KLDicoMediasWindowController::extract1media(const QString &path)
{
    if (KLAppController *application = KLAppController::shared(); application && !path.isEmpty())
        application->extract1mediaWithPath(path);
}

// --- Removals ---------------------------------------------------------------------------

void KLDicoMediasWindowController::removeMedia()
{
    const int row = selectedRow();
    if (!m_document || m_arrayMedias.isEmpty() || row < 0)
        return;
    // The id is read now and captured by value, so the removal concerns the media the question was
    // about and does not look the row up again.
    const qint64 codeID = m_arrayMedias.at(row);
    const KLMedia media(codeID, m_document);
    QPointer<KLDicoMediasWindowController> self(this);
    media.confirmationSuppression([self, row, codeID](bool confirmed) {
        if (!self || !confirmed || !self->m_document)
            return;
        // The selection leaves the media before it is removed. Row 3 gives way to row 2; row 0
        // gives way to row 1, which becomes row 0 after the removal; a single media leaves -1, no
        // selection.
        const int next = row > 0 ? row - 1 : (self->m_arrayMedias.size() > 1 ? 1 : -1);
        self->selectRow(next);
        KLDicoMediasActions::removeMedias(self->m_document, { codeID }, false);
        self->postChange(self.data());
    });
}

namespace
{

// The texts of a removal of every media of a kind: none, one, several.
struct RemovalTexts {
    const char *none;
    const char *one;
    const char *several;
};

} // namespace

void KLDicoMediasWindowController::removeUnused()
{
    if (!m_document)
        return;
    // The result keeps a failed search apart from an empty list. An empty list leads to the
    // "nothing to remove" message, which would be untrue if the search itself had failed.
    const KLResult<QList<qint64>> unused = KLDicoMediasActions::unusedMedias(m_document);
    if (!unused) {
        // Nothing is asked, nothing removed.
        KLAlertService::open(KLDicoMediasActions::searchFailedAlert());
        return;
    }
    askRemoval(unused.value(), false);
}

void KLDicoMediasWindowController::removeUnfinded()
{
    if (m_document)
        askRemoval(KLDicoMediasActions::missingMedias(m_document), true);
}

// onlyMissing picks the set of texts here and is handed on through confirmRemoval to removeMedias,
// so the question and the removal rest on the same flag.
void KLDicoMediasWindowController::askRemoval(const QList<qint64> &medias, bool onlyMissing)
{
    static const RemovalTexts unused { "KLLOC_REMOVE_NO_UNUSED_MEDIAS_MSG",
        "KLLOC_REMOVE_UNUSED_MEDIAS_ONE_MSG", "KLLOC_REMOVE_UNUSED_MEDIAS_MSG" };
    static const RemovalTexts missing { "KLLOC_REMOVE_NO_UNFINDED_MEDIAS_MSG",
        "KLLOC_REMOVE_UNFINDED_MEDIAS_ONE_MSG", "KLLOC_REMOVE_UNFINDED_MEDIAS_MSG" };
    const RemovalTexts &keys = onlyMissing ? missing : unused;
    const QString title = locOr("KLLOC_REMOVE_MEDIAS", "xxxSuppression de médias");
    if (medias.isEmpty()) {
        KLAlertService::open(KLAlertRequest::Style::Warning, title,
            locOr(keys.none, "xxxIl n'y a aucun média non utilisé à supprimer"));
        return;
    }
    // For one media %1 is its file name, for several it is their number: a list of 3 puts 3 in the
    // question.
    const QString text = medias.size() == 1
        ? locOr(keys.one, "xxxVoulez-vous réellement surpprimer le média “%1” qui n'est pas utilisé ?")
              .arg(KLMedia(medias.first(), m_document).fileName())
        : locOr(keys.several, "xxxIl y a %1 médias non utilisés.\nVoulez-vous les supprimer ?")
              .arg(medias.size());
    confirmRemoval(title, text, medias, onlyMissing);
}

void KLDicoMediasWindowController::confirmRemoval(
    const QString &title, const QString &text, const QList<qint64> &medias, bool onlyMissing)
{
    KLAlertRequest alert;
    alert.style = KLAlertRequest::Style::Critical;
    alert.messageText = title;
    alert.informativeText = text;
    alert.alternateButton = locOr("KLLOC_ANNULER", "xxxAnnuler");
    QPointer<KLDicoMediasWindowController> self(this);
    // The list is captured by value: the medias removed are those that were counted in the
    // question, not the result of a new search. Any button other than the default one leaves
    // everything in place.
    KLAlertService::open(alert, [self, medias, onlyMissing](KLAlertButton button) {
        if (!self || button != KLAlertButton::Default || !self->m_document)
            return;
        KLDicoMediasActions::removeMedias(self->m_document, medias, onlyMissing);
        self->recherche();
    });
}

void KLDicoMediasWindowController::localiserMedias()
{
    KLMediasLocaterMaker *maker = KLMediasLocaterMaker::current();
    if (!maker || !m_document)
        return;
    // The locater lives until its run has ended; the window keeps nothing.
    std::shared_ptr<KLMediasLocater> locater = maker->make(*m_document);
    if (!locater)
        return;
    // The callback holds a reference to the locater, which keeps it alive after this method
    // returns. Resetting it there releases that reference; otherwise a locater that stores its
    // callback would keep itself alive for ever. The lambda is mutable because it changes its own
    // capture.
    locater->locateMediaWithFolder([locater]() mutable { locater.reset(); });
}

// --- The options menu, the comment and the entry windows --------------------------------

void KLDicoMediasWindowController::popUpNotification()
{
    if (!m_optionsMenu)
        return;
    // The menu is filled anew on each call, so it must be emptied first or its entries would
    // appear twice.
    m_optionsMenu->clear();
    m_optionsMenu->addAction(loc("KLLOC_MEDIA_LOCALISER"), this, [this] { localiserMedias(); });
    m_optionsMenu->addAction(loc("KLLOC_MEDIAS_IMPORTER_DOSSIER"), this, [this] { newMediasFolder(); });
    m_optionsMenu->addSeparator();
    m_optionsMenu->addAction(loc("KLLOC_MEDIAS_SUPRESSION_UNUSED"), this, [this] { removeUnused(); });
    m_optionsMenu->addAction(loc("KLLOC_MEDIAS_SUPRESSION_UNFINDED"), this, [this] { removeUnfinded(); });
    m_optionsMenu->addSeparator();
    m_optionsMenu->addAction(loc("KLLOC_MEDIAS_EXTRAIRE_MEDIAS"), this, [this] { extractMedias(); });
}

void KLDicoMediasWindowController::textViewDidChangeSelection()
{
    if (!m_form)
        return;
    // The private note box makes sense only with a comment, so it is disabled while the text is
    // empty. The character format is also reset then, so that the next text typed does not inherit
    // the style of what was erased.
    const bool empty = m_form->textViewComment->toPlainText().isEmpty();
    m_form->cbNotePrivee->setEnabled(!empty);
    if (empty)
        m_form->textViewComment->setCurrentCharFormat(QTextCharFormat());
}

void KLDicoMediasWindowController::didDoubleClick()
{
    editMedia();
}

// The entry window is closed and released whether or not something changed; the document is marked
// as modified and the list reloaded only after a real change.
void KLDicoMediasWindowController::didEditMediaWithChange(bool changed)
{
    if (m_mediaModalController) {
        m_mediaModalController->closeModalFirstLevel();
        m_mediaModalController.reset();
    }
    if (changed && m_document) {
        m_document->updateChangeCount(MyDocument::ChangeKind::Done);
        majMedias();
    }
}

// Common end of the entry windows for places, names, first names, sources and professions. It
// closes the window before releasing it, and reloads the medias even if the window was already
// gone. The ids or values its callers receive are not used, since the reload reads everything
// again.
template <typename Window> void KLDicoMediasWindowController::handBack(std::unique_ptr<Window> &window)
{
    if (window) {
        window->closeModalFirstLevel();
        window.reset();
    }
    majMedias();
}

void KLDicoMediasWindowController::retourSaisieLieu(qint64)
{
    handBack(m_lieuController);
}

void KLDicoMediasWindowController::retourSaisieNom(qint64)
{
    handBack(m_nomController);
}

void KLDicoMediasWindowController::retourSaisiePrenom(qint64)
{
    handBack(m_prenomController);
}

void KLDicoMediasWindowController::retourSaisieSource(const std::optional<QVariantMap> &)
{
    handBack(m_sourceController);
}

// Unlike the other hand-backs this one is told whether something changed. The document is marked
// and the change posted before handBack closes the window and reloads.
void KLDicoMediasWindowController::retourSaisieProfession(qint64, bool changed)
{
    if (changed && m_document) {
        m_document->updateChangeCount(MyDocument::ChangeKind::Done);
        postChange(this);
    }
    handBack(m_professionController);
}

// --- Drags, drops and context menus -----------------------------------------------------

QMimeData *KLDicoMediasWindowController::writeRowsWithIndexes(const QList<int> &rows) const
{
    QStringList listed;
    for (const KLImageObjectItem &item : mediaPaths())
        listed << item.path();
    const QStringList paths = KLDicoMediasActions::dragPaths(listed, rows);
    if (paths.isEmpty() || !m_document)
        return nullptr;
    auto *data = new QMimeData;
    KLMediaDrag::write(data, paths, m_document->fileURL().toLocalFile());
    return data;
}

QMimeData *KLDicoMediasWindowController::writeItems(KLImageBrowserView *, const QList<int> &rows)
{
    return writeRowsWithIndexes(rows);
}

Qt::DropAction KLDicoMediasWindowController::validateBrowserDrop(
    KLImageBrowserView *view, const QDropEvent *event)
{
    // A drag that started in this very view is reported to acceptsDrop as its own. Without a view
    // the flag is false, which is why performBrowserDrop tests for an own drag separately.
    const bool own = event && view && KLViewDragAndDrop::dragComesFrom(event, view);
    if (!event || !KLDicoMediasActions::acceptsDrop(event->mimeData(), m_document, own))
        return Qt::IgnoreAction;
    if (view)
        view->setSelectionColor(Qt::white);
    return Qt::CopyAction;
}

void KLDicoMediasWindowController::browserDragExited(KLImageBrowserView *view)
{
    if (view)
        view->setSelectionColor(normalSelectionColor());
}

void KLDicoMediasWindowController::performBrowserDrop(KLImageBrowserView *view, const QDropEvent *event, int)
{
    // The drop ends the hover, so the normal selection colour comes back first. The check that
    // follows passes a null view on purpose: with the real one, validateBrowserDrop would turn the
    // selection white again.
    browserDragExited(view);
    if (!event || validateBrowserDrop(nullptr, event) == Qt::IgnoreAction
        || (view && KLViewDragAndDrop::dragComesFrom(event, view)))
        return;
    if (view)
        view->setSelectionColor(normalSelectionColor());
    std::optional<KLMedia> first;
    bool firstSeen = false;
    QStringList refused;
    for (const QString &path : KLMediaDrag::filePaths(event->mimeData())) {
        std::optional<KLMedia> made = createMedia(path, &refused);
        // Keeps the outcome of the first path, made or not. If the first file is refused and the
        // second is taken, first stays empty and nothing is selected, unlike in newMedia.
        if (!firstSeen)
            first = made;
        firstSeen = true;
    }
    recherche();
    if (first) {
        const QString path = first->filePathInPackage();
        int last = -1;
        const QList<KLImageObjectItem> &items = mediaPaths();
        // The search runs to the end, so the last entry with this path wins: with matches at rows
        // 2 and 7, row 7 is selected.
        for (int i = 0; i < items.size(); ++i)
            if (items.at(i).path() == path)
                last = i;
        if (last >= 0)
            selectInGrid(last);
    }
    postChange(this);
    tellRefused(refused);
}

// Expects the form and the browser model to exist, as it checks neither. ClearAndSelect replaces
// the current selection, so the new media ends up as the only one selected.
void KLDicoMediasWindowController::selectInGrid(int index)
{
    const QModelIndex item = m_browserModel->index(index);
    m_form->mediasBrowser->scrollTo(item);
    m_form->mediasBrowser->selectionModel()->setCurrentIndex(item, QItemSelectionModel::ClearAndSelect);
}

QMenu *KLDicoMediasWindowController::menuForSelectedMedia()
{
    if (!m_leMedia)
        return menuForBackground();
    return contextMenu(m_leMedia->filePathInPackage(), m_leMedia->nomAffichageAvecExtension(true),
        m_leMedia->originalFilePath());
}

QMenu *KLDicoMediasWindowController::menuForBackground()
{
    return contextMenu(QString(), QString(), QString());
}

QMenu *KLDicoMediasWindowController::contextMenu(
    const QString &path, const QString &name, const QString &originalPath)
{
    // The previous menu is deleted through the event loop rather than at once, since this may run
    // while one of its actions is still being handled.
    if (m_contextMenu)
        m_contextMenu->deleteLater();
    KLAppController *application = KLAppController::shared();
    if (!application || !window())
        return nullptr;
    // One target is made at the first need and serves the later menus too, as it holds nothing but
    // the window.
    if (!m_menuTarget)
        m_menuTarget = std::make_shared<MenuTarget>(*this);
    m_contextMenu
        = KLMediaMenuBuilder::menuForMedia(*application, *m_menuTarget, path, name, originalPath, window());
    return m_contextMenu;
}

// --- The preview panel ------------------------------------------------------------------

void KLDicoMediasWindowController::togglePreviewPanel()
{
    KLPreviewPanelController *panel = KLPreviewPanelController::sharedPreviewPanel();
    // An open panel is closed before anything else is checked, so the command can close it even
    // with no document or no selection. Opening it requires a selected media whose file exists on
    // disk.
    if (panel && panel->isVisible()) {
        panel->closePanel();
        return;
    }
    if (!panel || !m_document || m_arrayMedias.isEmpty() || !m_leMedia
        || !QFileInfo::exists(m_leMedia->filePathInPackage()))
        return;
    panel->togglePreviewPanel(*m_document, this);
}

// Reads the selection of whichever view is on the current tab. The rows are sorted and made unique
// so that preview indexes follow the list order: a selection reported as 4, 1, 1 gives 1, 4.
QList<int> KLDicoMediasWindowController::previewRows() const
{
    QList<int> rows;
    if (!m_form)
        return rows;
    const bool grid = m_form->listeBrowserTabView->currentWidget() == m_form->mediasBrowser;
    QItemSelectionModel *selection
        = grid ? m_form->mediasBrowser->selectionModel() : m_form->tableViewMedias->selectionModel();
    if (!selection)
        return rows;
    for (const QModelIndex &index : grid ? selection->selectedIndexes() : selection->selectedRows())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

int KLDicoMediasWindowController::numberOfPreviewItems() const
{
    return int(previewRows().size());
}

QString KLDicoMediasWindowController::previewItemPath(int index) const
{
    // Each selected media is an item of its own, in list order.
    const QList<int> rows = previewRows();
    // The index counts within the selection, not within the list: with rows 2 and 5 selected,
    // index 1 gives the path of row 5. An index or a row out of range gives an empty path.
    if (index < 0 || index >= rows.size())
        return {};
    const int row = rows.at(index);
    const QList<KLImageObjectItem> &items = mediaPaths();
    return row < items.size() ? items.at(row).path() : QString();
}

int KLDicoMediasWindowController::currentPreviewItemIndex() const
{
    return 0;
}

void KLDicoMediasWindowController::setPreviewPanel(KLPreviewPanel *panel)
{
    m_previewPanel = panel;
    if (panel)
        panel->setMinimumPanelSize(MyDocument::previewPanelMinimumSize());
}

// --- Replacing a media ------------------------------------------------------------------

void KLDicoMediasWindowController::replaceMedia()
{
    if (m_leMedia)
        KLMedia::replaceMediaWithOpenPanel(*m_leMedia, true);
}

namespace
{

// The replace sheet: its form, kept with the dialog.
class PickReplaceSheet final : public QDialog
{
public:
    explicit PickReplaceSheet(QWidget *parent)
        : QDialog(parent)
    {
        form.setupUi(this);
    }
    Ui::PickReplaceMedia form;
};

// The cast is unchecked. It holds because showSheetPickReplace stores a PickReplaceSheet there; a
// null pointer stays null, and callers test for it.
PickReplaceSheet *sheetOf(const QPointer<QWidget> &sheet)
{
    return static_cast<PickReplaceSheet *>(sheet.data());
}

} // namespace

void KLDicoMediasWindowController::showSheetPickReplace()
{
    if (!m_leMedia || !window())
        return;
    if (!m_sheetPickReplace) {
        auto *sheet = new PickReplaceSheet(window());
        sheet->setWindowModality(Qt::WindowModal);
        // The sheet is destroyed once closed, so its connections are made again with each new
        // sheet, in the block that creates it.
        sheet->setAttribute(Qt::WA_DeleteOnClose);
        Ui::PickReplaceMedia &f = sheet->form;
        f.buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
        f.buttons->button(QDialogButtonBox::Cancel)->setText(loc("KLLOC_ANNULER"));
        connect(f.searchFieldReplace, &QLineEdit::textChanged, this, [this] { rechercheReplace(); });
        connect(f.tableViewListeReplace, &QListWidget::currentRowChanged, this,
            [this] { loadVignetteReplace(); });
        connect(f.tableViewListeReplace, &QListWidget::itemDoubleClicked, this,
            [this, sheet](QListWidgetItem *item) {
                doubleClicListeReplace(sheet->form.tableViewListeReplace->row(item));
            });
        connect(f.buttons, &QDialogButtonBox::accepted, this, [this] { endSheetPickReplace(); });
        connect(f.buttons, &QDialogButtonBox::rejected, this, [this] { cancelSheetPickReplace(); });
        connect(sheet, &QDialog::finished, this, [this](int code) { sheetDidEndReplace(code); });
        m_sheetPickReplace = sheet;
    }
    PickReplaceSheet *sheet = sheetOf(m_sheetPickReplace);
    m_strModifierMediaEnXxx = loc("KLLOC_MEDIA_REMPLACEMENT_PAR_MEDIA").arg(m_leMedia->fileName());
    sheet->form.heading->setText(m_strModifierMediaEnXxx);
    {
        // The field is cleared with its signals blocked, otherwise textChanged would run
        // rechercheReplace once here and the call below would run it again.
        const QSignalBlocker block(sheet->form.searchFieldReplace);
        sheet->form.searchFieldReplace->clear();
    }
    rechercheReplace();
    sheet->open();
}

void KLDicoMediasWindowController::rechercheReplace()
{
    PickReplaceSheet *sheet = sheetOf(m_sheetPickReplace);
    if (!sheet || !m_document)
        return;
    // m_arrayPickReplace and the list widget are filled in the same order, so a row of the widget
    // is an index into the array. Both must change together.
    m_arrayPickReplace = KLDicoMediasActions::replaceCandidates(
        m_document, m_leMedia ? m_leMedia->codeID() : 0, sheet->form.searchFieldReplace->text());
    QListWidget *list = sheet->form.tableViewListeReplace;
    // While the list is emptied and refilled its row changes are not signalled, which would load
    // pictures halfway through. The picture is brought up to date once, by the call at the end.
    const QSignalBlocker block(list);
    list->clear();
    for (KLMedia &media : m_arrayPickReplace)
        list->addItem(media.nomAffichageAvecExtension(true));
    loadVignetteReplace();
}

void KLDicoMediasWindowController::loadVignetteReplace()
{
    PickReplaceSheet *sheet = sheetOf(m_sheetPickReplace);
    if (!sheet)
        return;
    const int row = sheet->form.tableViewListeReplace->currentRow();
    QLabel *image = sheet->form.imgViewReplace;
    if (row < 0 || row >= m_arrayPickReplace.size()) {
        image->clear();
        return;
    }
    const QImage vignette = m_arrayPickReplace[row].vignetteWithSize(image->minimumWidth());
    image->setPixmap(QPixmap::fromImage(vignette));
}

void KLDicoMediasWindowController::endSheetPickReplace()
{
    PickReplaceSheet *sheet = sheetOf(m_sheetPickReplace);
    if (!sheet)
        return;
    // With no row chosen currentRow() is -1; doubleClicListeReplace ignores it and the sheet stays
    // open.
    doubleClicListeReplace(sheet->form.tableViewListeReplace->currentRow());
}

void KLDicoMediasWindowController::doubleClicListeReplace(int row)
{
    PickReplaceSheet *sheet = sheetOf(m_sheetPickReplace);
    if (!sheet || !m_leMedia || row < 0 || row >= m_arrayPickReplace.size())
        return;
    const qint64 chosen = m_arrayPickReplace.at(row).codeID();
    if (const KLResult<void> replaced
        = KLDicoMediasActions::replaceMediaByMedia(m_document, m_leMedia->codeID(), chosen);
        !replaced) {
        // Rolled back whole: both media stay as they were, and the user is told.
        qWarning().noquote() << "The media could not be replaced:" << replaced.error().detail;
        sheet->done(-1);
        KLAlertService::open(
            KLAlertRequest::Style::Critical, loc("KLLOC_DICO_ECHEC"), loc("KLLOC_DICO_ECHEC_MSG"));
        return;
    }
    // done() emits finished, which runs sheetDidEndReplace at once, so the replaced media is
    // dropped before that. The id of the chosen media travels as the result code: choosing media
    // 42 ends the sheet with 42.
    m_leMedia.reset();
    sheet->done(int(chosen));
}

void KLDicoMediasWindowController::cancelSheetPickReplace()
{
    if (PickReplaceSheet *sheet = sheetOf(m_sheetPickReplace))
        sheet->done(-1);
}

void KLDicoMediasWindowController::sheetDidEndReplace(int returnCode)
{
    // Only a positive code means a replacement. Cancelling and a failed replacement end with -1,
    // and Escape gives 0; in those cases just the focus goes back to the table.
    if (returnCode > 0 && m_document) {
        const int row = int(m_arrayMedias.indexOf(qint64(returnCode)));
        selectRow(row);
        recherche();
        if (m_document)
            KLNotificationCenter::defaultCenter().post(
                KLDatabaseHasChanged, nullptr, { { KLDOCUMENT_URL, m_document->fileURL() } });
    }
    if (m_form)
        m_form->tableViewMedias->setFocus();
}

// --- The grid's own keys ----------------------------------------------------------------

void KLDicoMediasWindowController::removeMedia(KLImageBrowserView *)
{
    // The view passed in is not needed: the removal works on the window's selected row, as it does
    // from the menu.
    removeMedia();
}

void KLDicoMediasWindowController::togglePreviewPanel(KLImageBrowserView *)
{
    togglePreviewPanel();
}
