/*
 * Watches a host object for left double clicks and opens the media window of the record it
 * currently stands for. The constructor installs the event filter, eventFilter calls
 * openMediasWindow, and invalidate undoes both the filter and the window. The window is kept
 * between clicks, so its owner is refreshed at each opening.
 */
#include "MainDocument/KLMediaViewerHost.h"

#include "Database/Requetes/KLRequeteMedias.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"

#include <QEvent>
#include <QMouseEvent>

KLMediaViewerHost::KLMediaViewerHost(MyDocument &document, int typeViewer, QObject *host)
    : m_document(&document)
    , m_host(host)
    , m_kind(ownerKind(typeViewer))
{
    if (host) {
        host->installEventFilter(this);
        // The empty host says what a double click on it does.
        host->setProperty(
            "toolTip", KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_MEDIAS_HOTE_AIDE")));
    }
}

KLMediaViewerHost::~KLMediaViewerHost()
{
    invalidate();
}

KLMediaOwner::Kind KLMediaViewerHost::ownerKind(int typeViewer)
{
    // Values other than 1 and 2, not just 0, count as a person.
    switch (typeViewer) {
    case 1:
        return KLMediaOwner::Kind::Union;
    case 2:
        return KLMediaOwner::Kind::Evenement;
    default:
        return KLMediaOwner::Kind::Individu;
    }
}

bool KLMediaViewerHost::openMediasWindow()
{
    // A temporary owner (a record still being entered) has no row to name.
    const qint64 owner = proprietaire();
    if (!m_document || owner <= 0)
        return false;
    // Tested before the window is touched, so an owner without media leaves an already open window
    // on its previous owner.
    if (KLRequeteMedias(m_document).nombreMediasForProprietaireID(owner) <= 0)
        return false;
    const KLMediaOwner shown { m_kind, owner };
    // An existing window is reused without asking for the maker, which is needed only the first
    // time.
    if (m_window) {
        m_window->changeOwner(shown, 0);
    } else {
        KLSaisieMediasWindowMaker *maker = KLSaisieMediasWindowMaker::current();
        if (!maker)
            return false;
        m_window = maker->make(*m_document, shown, 0);
        if (!m_window)
            return false;
    }
    m_window->show();
    return true;
}

void KLMediaViewerHost::invalidate()
{
    // The host may already be destroyed, in which case the QPointer is null. Every member is
    // cleared here, so the destructor can repeat an earlier explicit call, and openMediasWindow
    // returns false afterwards.
    if (m_host)
        m_host->removeEventFilter(this);
    m_host = nullptr;
    if (m_window) {
        m_window->close();
        m_window.reset();
    }
    m_document = nullptr;
}

bool KLMediaViewerHost::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_host && event->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        openMediasWindow();
    // The double click is not consumed: the base filter returns false, so the host still receives
    // it.
    return QObject::eventFilter(watched, event);
}
