/*
 * Creates a source window through the installed maker, opens it at the requested fake-modal level
 * and owns it until close(). The level is remembered so that closing undoes the same one, and
 * destroying the opener closes a window that is still open.
 */
#include "Saisie/Sources/KLSaisieSourceOpener.h"

#include "Application/KLAppControllerServices.h"

KLSaisieSourceOpener::~KLSaisieSourceOpener()
{
    close();
}

bool KLSaisieSourceOpener::open(MyDocument *document, qint64 codeIDSource, const QString &citation,
    KLSaisieSourceOwner *owner, Level level, bool centred)
{
    if (!document || m_window)
        return false;
    KLSaisieSourceWindowMaker *maker = KLSaisieSourceWindowMaker::current();
    if (!maker) {
        KLAppControllerServices::showUnderDevelopment();
        return false;
    }
    // The maker may return nothing; m_level is left alone in that case.
    m_window = maker->make(*document, codeIDSource);
    if (!m_window)
        return false;
    m_level = level;
    // Citation and owner are set before the window is shown, so it can already answer when the
    // user reaches it.
    m_window->setCitation(citation);
    m_window->setOriginOwner(owner);
    if (centred)
        m_window->centre();
    if (level == Level::Second)
        m_window->openModalSecondLevel();
    else
        m_window->openModalFirstLevel();
    m_window->show();
    return true;
}

void KLSaisieSourceOpener::close()
{
    // Taken from its holder first, so that a call back from the close finds it gone.
    std::unique_ptr<KLSaisieSourceWindow> window = std::move(m_window);
    if (!window)
        return;
    // Leaves the modal level chosen in open() before closing; the window is destroyed when the
    // local pointer goes out of scope.
    if (m_level == Level::Second)
        window->closeModalSecondLevel();
    else
        window->closeModalFirstLevel();
    window->close();
}
