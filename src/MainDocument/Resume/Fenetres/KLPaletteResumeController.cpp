/*
 * Shows the summary of one record and keeps it in step with selections, file changes and the name
 * order preference. Notices end in loadResume(), which changes the record, or in reload(), which
 * keeps it; both go through scheduleDisplay() and KLReloadMerger, so that the view is filled later
 * from the event loop. m_idIndi and m_typeResume hold the record to show, and m_recordShown tells
 * whether building it again can be skipped. Clicks in the page lead to navigation, or to another
 * loadResume() during a quick entry.
 */
#include "MainDocument/Resume/Fenetres/KLPaletteResumeController.h"

#include "Application/KLAppController.h"
#include "Database/Objets DB/KLUnion.h"
#include "MainDocument/Fenetres/KLGestionPalMainDoc.h"
#include "MainDocument/Fenetres/KLMainDocPalettesOwner.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLNavigationItem.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/Resume/Fenetres/KLWebViewResume.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QLabel>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace
{

const QString kPaletteName = QStringLiteral("KLLOC_PALETTE_RESUME");
const QString kOrderKey = QStringLiteral("KLPrefsOrderNomPrenom");
constexpr int kMinHeight = 200;

// The layout "PaletteResume": the summary view filling the box.
QWidget *buildPaletteResume(KLWebViewResume **view)
{
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("PaletteResume"));
    content->resize(198, kMinHeight);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    *view = new KLWebViewResume(content);
    // A narrow scroller leaves the page its width.
    (*view)->verticalScrollBar()->setAttribute(Qt::WA_MacSmallSize);
    layout->addWidget(*view);
    return content;
}

} // namespace

KLExpandablePaletteController *KLPaletteResumeController::make(KLGestionPalettes *manager)
{
    // A manager of another kind, one without an owner and one whose owner has no document all end
    // in null, so the constructor gets a real document.
    auto *mainDoc = qobject_cast<KLGestionPalMainDoc *>(manager);
    MyDocument *document = mainDoc && mainDoc->owner() ? mainDoc->owner()->document() : nullptr;
    if (!document)
        return nullptr;
    return new KLPaletteResumeController(document, manager);
}

KLPaletteResumeController::KLPaletteResumeController(MyDocument *document, KLGestionPalettes *manager)
    : KLExpandablePaletteController(kPaletteName, manager)
    , m_document(document)
{
    titre()->setText(KLStringCat::localizedStringForKey(kPaletteName));
    QWidget *content = buildPaletteResume(&m_resume);
    m_resume->setMainDocument(document);
    setContenuBox(content);
    loadBoxContent(content);
    if (KLExpandablePalette *view = palette()) {
        view->setResizable(true);
        view->setMinHeight(kMinHeight);
    }
    connect(m_resume, &KLWebViewResume::linkClicked, this, &KLPaletteResumeController::linkClicked);
    connect(m_resume, &KLWebViewResume::pageShown, this, &KLPaletteResumeController::resumeShown);

    KLNotificationCenter &center = KLNotificationCenter::defaultCenter();
    center.addObserver(this, QString(KLDatabaseHasChanged), nullptr,
        [this](const KLNotification &notification) { reload(&notification); });
    // Both notices carry a person, hence type 0; the union notice below passes 1 to the same
    // handler.
    for (const QString &name : { QString(KLSelectionIndiHasChanged), QString(KLNoyauPCChanged) }) {
        center.addObserver(this, name, nullptr,
            [this](const KLNotification &notification) { selectionChanged(notification, 0); });
    }
    center.addObserver(this, QString(KLSelectionUnionHasChanged), nullptr,
        [this](const KLNotification &notification) { selectionChanged(notification, 1); });
    KLUserDefaults::standardUserDefaults().observeKey(
        kOrderKey, this, [this](const QVariant &) { reload(nullptr); });
}

KLPaletteResumeController::~KLPaletteResumeController()
{
    // The preference observer captures this, so it is cut before the members it uses are
    // destroyed. Doing it again after invalidate() is harmless.
    disconnect(&KLUserDefaults::standardUserDefaults(), nullptr, this, nullptr);
}

// A display already queued may still fire after this. It then finds the view and the document
// null, draws nothing, and leaves the merger idle.
void KLPaletteResumeController::invalidate()
{
    KLExpandablePaletteController::invalidate();
    disconnect(&KLUserDefaults::standardUserDefaults(), nullptr, this, nullptr);
    m_document = nullptr;
    m_merger.reset();
    m_resume = nullptr;
}

void KLPaletteResumeController::loadContenu()
{
    KLIndiNavigation *navigation = m_document ? m_document->navigation() : nullptr;
    // Loading the content builds the page again in any case.
    m_recordShown = false;
    // Identifier 0 means no centre person, and the view then keeps what it has.
    if (navigation && navigation->indiCentralID() != 0)
        loadResume(navigation->indiCentralID(), 0);
}

void KLPaletteResumeController::loadContenuKeepingCriteres()
{
    loadContenu();
}

void KLPaletteResumeController::loadResume(qint64 codeID, int type)
{
    // A folded palette does not even remember the record: it shows the
    // centre person when it is unfolded.
    if (!m_resume || !isPaletteVisible())
        return;
    // The same record again (a list that selects its person again after a
    // reload): the page it shows is the one it would build.
    if (m_recordShown && codeID == m_idIndi && type == m_typeResume)
        return;
    // The queued display reads these fields when it runs, so the last request wins: records 12 and
    // then 15 asked for in one burst draw only 15.
    m_idIndi = codeID;
    m_typeResume = type;
    m_recordShown = true;
    scheduleDisplay();
}

bool KLPaletteResumeController::isOtherDocument(const KLNotification &notification) const
{
    // A notice without a URL is taken as meant for this document; one with a URL is foreign once
    // the document is gone.
    const QVariant url = notification.userInfo.value(KLDOCUMENT_URL);
    return url.isValid() && (!m_document || url.toUrl() != m_document->fileURL());
}

void KLPaletteResumeController::selectionChanged(const KLNotification &notification, int type)
{
    if (!m_document || isOtherDocument(notification))
        return;
    loadResume(notification.userInfo.value(QStringLiteral("CodeID")).toLongLong(), type);
}

void KLPaletteResumeController::reload(const KLNotification *notification)
{
    // A null notification comes from the name order preference, which concerns whatever document
    // is open.
    if (notification && isOtherDocument(*notification))
        return;
    // While the document is locked the rebuild is dropped, not postponed. Clearing m_recordShown
    // makes the next loadResume() build the page even for the same record.
    if (!m_document || m_document->lockMaj()) {
        // The page may no longer be what the file holds.
        m_recordShown = false;
        return;
    }
    // Hidden, the summary is not rebuilt; unfolding shows the centre person.
    if (!m_resume || !isPaletteVisible()) {
        m_recordShown = false;
        return;
    }
    // m_recordShown can stay as it is, since the queued display reads the record afresh.
    scheduleDisplay();
}

void KLPaletteResumeController::scheduleDisplay()
{
    // Only the first request of a burst gets true and starts a timer; the later ones are covered
    // by it. With this as context, the timer does not fire once the palette is destroyed.
    if (m_merger.changeRequested())
        QTimer::singleShot(0, this, &KLPaletteResumeController::runScheduledDisplay);
}

void KLPaletteResumeController::runScheduledDisplay()
{
    m_merger.loadStarted();
    if (m_resume && m_document)
        m_resume->afficheResumeWithID(m_idIndi, m_typeResume);
    // True when a request came in while the page was being built; the merger is already pending
    // again, so the timer is started directly and not through scheduleDisplay(), which would get
    // false and start nothing.
    if (m_merger.loadFinished())
        QTimer::singleShot(0, this, &KLPaletteResumeController::runScheduledDisplay);
}

void KLPaletteResumeController::linkClicked(const QString &link)
{
    if (!m_document || KLAppController::fauxModalEnCours())
        return;
    const std::optional<KLNavigationItem> item = KLNavigationItem::decodeFromText(link);
    // Links that do not decode to an item with a positive identifier are ignored.
    if (!item || item->codeID() <= 0)
        return;
    if (m_document->saisieFlashEnCours()) {
        // The centre person stays: the clicked person is only shown.
        qint64 personID = 0;
        if (item->typeObjet() == KLNavigationItem::kTypeIndividu)
            personID = item->codeID();
        else if (item->typeObjet() == KLNavigationItem::kTypeUnion)
            personID = KLUnion(item->codeID(), m_document).epouxID();
        // Stays 0 for other kinds of item, or for a union whose epouxID() is 0; the click then
        // changes nothing.
        if (personID != 0)
            loadResume(personID, 0);
        // Leaves before the navigation below, which would move the centre person.
        return;
    }
    if (KLIndiNavigation *navigation = m_document->navigation())
        navigation->navigate(*item);
}
