// The document's side of the person-entry tab's layout: the options and the
// centre person's data that decide which items are shown, the zones' minimum
// heights, and the saved user-defined field definitions.
#include "MainDocument/MyDocument.h"

#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLSaisieIndiLayoutHost.h"
#include "MainDocument/MyDocumentSaisieIndiLayout.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

#include <algorithm>
#include <cmath>

// Builds a fresh copy on each call, so options already handed to a layout don't follow later
// changes of the members.
MyDocumentSaisieIndiOptions MyDocument::saisieIndiOptions()
{
    MyDocumentSaisieIndiOptions options;
    options.dicOptionsSaisieIndi = m_dicOptionsSaisieIndi;
    options.showRubriquesMasquees = m_showRubriquesMasquees;
    options.arrRubriquesMasquees = m_arrRubriquesMasquees;
    // The data of the centre person matter only while hidden items are shown.
    if (m_showRubriquesMasquees) {
        // A handler that is set answers in place of the navigation, which is then not asked.
        const bool noteUnion = m_selectedUnionHasNoteHandler
            ? m_selectedUnionHasNoteHandler()
            : navigation()->selectedUnionHasNoteAndTabUnionSelected();
        // Without a centre person the other flags keep their default of false; noteUnion is still
        // passed on, since it doesn't come from the person's record.
        const std::optional<KLIndividu> &pc = navigation()->indiCentral();
        if (pc)
            options.content = MyDocumentSaisieIndiContent::of(*pc, noteUnion);
        else
            options.content.noteUnion = noteUnion;
    }
    return options;
}

// The observer is added with the first host that isn't null and at most once, whatever number of
// hosts follow; a second registration could handle one notice twice. A null host replaces the
// current one without registering anything.
void MyDocument::setSaisieIndiLayoutHost(KLSaisieIndiLayoutHost *host, QObject *owner)
{
    m_saisieIndiLayoutHost = host;
    m_saisieIndiLayoutHostOwner = owner;
    m_saisieIndiLayoutHostTied = owner != nullptr;
    if (!host || m_observesChampsUtil)
        return;
    m_observesChampsUtil = true;
    KLNotificationCenter::defaultCenter().addObserver(
        this, KLPrefsChampsUtilChanged, nullptr, &MyDocument::prefsChampsUtilChanged);
}

void MyDocument::changeButeesDynamiquesSplitIndi(bool relayout)
{
    KLSaisieIndiLayoutHost *host = saisieIndiLayoutHost();
    const qreal complementaryHeight = host ? host->complementaryViewHeight() : 0;
    MyDocumentSaisieIndiZoneMinimums minimums
        = MyDocumentSaisieIndiLayout::zoneMinimums(saisieIndiOptions(), complementaryHeight);
    // Rounded up because bySubview() cuts fractions off: a need of 250.3 becomes 251 here, where
    // the cut alone would give 250, less than the widgets need.
    if (host)
        minimums.identite = std::max(minimums.identite, std::ceil(host->identityZoneNeed()));
    // Stored even without a host, in which case the complementary height counted as 0.
    m_minZoneIdentite = minimums.identite;
    m_minZoneUnions = minimums.unions;
    if (host)
        host->setZoneMinimums(minimums.bySubview(), relayout);
}

void MyDocument::positionneSaisieIndiDebutWithAnimation(bool animate)
{
    if (KLSaisieIndiLayoutHost *host = saisieIndiLayoutHost())
        host->positionneSaisieIndiDebutWithAnimation(animate);
}

void MyDocument::positionneSaisieIndiWithDelay()
{
    if (KLSaisieIndiLayoutHost *host = saisieIndiLayoutHost())
        host->positionneSaisieIndiWithDelay();
}

// The reload below runs for a notice about any file; only the change count depends on the file
// being this document's.
void MyDocument::prefsChampsUtilChanged(const KLNotification &notification)
{
    // Definitions live in the family file: only the document of that file
    // has changed.
    if (!m_fileURL.isEmpty() && notification.documentURL() == m_fileURL)
        updateChangeCount(ChangeKind::Done);
    if (m_champsUtilisateursLoader)
        m_champsUtilisateursLoader();
    else
        navigation()->loadChampsUtilisateurs();
    // Comes after the reload call, so that the host isn't told before the new definitions have
    // been asked for.
    if (KLSaisieIndiLayoutHost *host = saisieIndiLayoutHost())
        host->viewFrameChanged(QStringLiteral("vueSaisieIndi"));
}
