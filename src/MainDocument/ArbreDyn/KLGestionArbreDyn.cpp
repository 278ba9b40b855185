/*
 * Fills a fixed array of boxes with the centre person and ancestors, has them laid out, and passes
 * the result to the view. changePC loads and then lays out; while the view is hidden it only sets
 * m_loadPending, and the next positionneCases does the load. The last layout is kept in m_layout,
 * which also decides which boxes take a dropped parent. Clicks and drops go to the navigation or
 * the document, and the boxes change only at the next load.
 */
#include "MainDocument/ArbreDyn/KLGestionArbreDyn.h"

#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/KLIndividuDrag.h"
#include "Outils/Plateforme/KLUserDefaults.h"

using namespace KLArbreDynLayout;

namespace
{

// indi() returns a reference, so an index out of range needs an object that outlives the call.
const std::optional<KLIndividu> kNoIndi;

// Link types of a parent.
constexpr int kLienPere = 2;
constexpr int kLienMere = 5;

} // namespace

QStringList KLGestionArbreDyn::dragTypes()
{
    return KLIndividuDrag::typesByPreference() << QLatin1String(kTypeArbreDynamique);
}

QByteArray KLGestionArbreDyn::dragPayload(qint64 codeID, const MyDocument &document)
{
    // The path goes along because readDrop refuses a person whose payload names another file.
    return KLIndividuDrag::encode(QString::number(codeID), document.packagePath());
}

KLGestionArbreDyn::KLGestionArbreDyn(MyDocument &document, KLArbreDynVue *vue)
    : m_document(document)
    , m_vue(vue)
{
    // Without a navigation nothing is connected, and changePC runs only when called directly.
    if (KLIndiNavigation *nav = navigation())
        m_navigationConnection
            = connect(nav, &KLIndiNavigation::noyauLoaded, this, &KLGestionArbreDyn::changePC);
}

KLGestionArbreDyn::~KLGestionArbreDyn() = default;

KLIndiNavigation *KLGestionArbreDyn::navigation() const
{
    return m_document.navigation();
}

void KLGestionArbreDyn::invalidate()
{
    // Cutting the connection stops reloads by the navigation; with a null view, positionneCases
    // and printing return early, even from a print completion that comes late.
    disconnect(m_navigationConnection);
    m_vue = nullptr;
}

void KLGestionArbreDyn::changePC()
{
    if (m_vue && m_vue->estCachee()) {
        m_loadPending = true;
        return;
    }
    // Cleared before positionneCases runs, which would otherwise see the flag and call back here
    // without end.
    m_loadPending = false;
    m_nbGenerations = nbGenerationsForSetting(
        KLUserDefaults::standardUserDefaults().integerForKey(QStringLiteral("KLArbreDynNbGen")));
    loadCases();
    positionneCases();
}

void KLGestionArbreDyn::loadCases()
{
    ++m_loadCount;
    for (auto &box : m_cases)
        box.reset();
    // Generation 0 marks a box that is not loaded; the centre box gets 1, its parents 2, their
    // parents 3.
    m_generations.fill(0);
    const KLIndiNavigation *nav = navigation();
    m_position1 = nav ? nav->indiCentralID() : 0;
    if (m_nbGenerations < kMinGenerations)
        return;

    // Each box costs one read; the parents come from the person already
    // read in the child box (an empty person's parents are empty too).
    if (nav && nav->indiCentral() && nav->indiCentral()->codeID() == m_position1)
        m_cases[0] = *nav->indiCentral();
    else
        m_cases[0] = KLIndividu(m_position1, &m_document);
    m_generations[0] = 1;
    const int shown = nbCasesForGenerations(int(m_nbGenerations));
    // Children are read before their parents, since box k sits before boxes 2k + 1 and 2k + 2.
    // With 7 boxes shown, k stops at 2, whose parents fill boxes 5 and 6; k = 3 would need box 7.
    for (int k = 0; casePere(k) < shown; ++k) {
        const KLIndividu &child = *m_cases[k];
        const qint64 generation = m_generations[k] + 1;
        // A missing ancestor still gets a person with identifier 0, so the box counts as loaded
        // and its own parents become empty in turn.
        m_cases[casePere(k)] = KLIndividu(child.codeID() != 0 ? child.codePere() : 0, &m_document);
        m_cases[caseMere(k)] = KLIndividu(child.codeID() != 0 ? child.codeMere() : 0, &m_document);
        m_generations[casePere(k)] = generation;
        m_generations[caseMere(k)] = generation;
    }

    // Index 0 means that no parent was asked for. The index serves one load and is then reset, so
    // later loads leave the summary alone.
    if (m_indexToDisplayAfterSaisie > 0 && m_indexToDisplayAfterSaisie < nbCases) {
        const std::optional<KLIndividu> &shownIndi = m_cases[m_indexToDisplayAfterSaisie];
        if (KLIndiNavigation *navigation = this->navigation())
            navigation->showResumeForIndiId(shownIndi ? shownIndi->codeID() : 0);
    }
    m_indexToDisplayAfterSaisie = 0;
}

const std::optional<KLIndividu> &KLGestionArbreDyn::indi(int j) const
{
    return j >= 0 && j < nbCases ? m_cases[j] : kNoIndi;
}

qint64 KLGestionArbreDyn::generation(int j) const
{
    return j >= 0 && j < nbCases ? m_generations[j] : 0;
}

void KLGestionArbreDyn::positionneCases()
{
    // If the view is still hidden, changePC sets the flag again and returns, so this does not
    // loop.
    if (m_loadPending) {
        changePC();
        return;
    }
    // Before the first load there is no number of generations to lay out.
    if (m_nbGenerations < kMinGenerations || !m_vue)
        return;
    std::array<Case, nbCases> cases {};
    for (int j = 0; j < nbCases; ++j) {
        // Boxes left out keep their zeroed Case, which tells "not loaded" apart from "loaded but
        // empty" (identifier 0, second field true).
        if (const std::optional<KLIndividu> &box = m_cases[j])
            cases[j] = { box->codeID(), true, box->codeID() != 0 && box->hasParents() };
    }
    // Stays 0 when the centre box is empty or the person has no main child.
    qint64 mainChildID = 0;
    if (m_cases[0] && m_cases[0]->codeID() != 0) {
        if (const auto child = m_cases[0]->enfantPrincipaldeSexe(KLIndividu::kSexeIndetermine, false))
            mainChildID = child->codeID();
    }
    // The link texts are translated, so their widths are measured by the view at each layout.
    const LargeursLiens largeurs {
        m_vue->largeurTexteLien(
            KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_DYNAMIQUE_CREER_NEW_INDI_PERE"))),
        m_vue->largeurTexteLien(
            KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_DYNAMIQUE_CREER_NEW_INDI_MERE"))),
    };
    m_layout = positionne(m_vue->taille(), int(m_nbGenerations), cases, mainChildID, largeurs);
    m_vue->appliqueLayout(m_layout);
}

bool KLGestionArbreDyn::isLienShown(int j) const
{
    // Answers from the last computed layout, so it is false before the first one.
    for (const Lien &lien : m_layout.liens)
        if (lien.caseIndex == j)
            return true;
    return false;
}

QList<Trait> KLGestionArbreDyn::traceTraits() const
{
    return traits(m_layout.cases, m_layout.nbGenerations);
}

void KLGestionArbreDyn::printArbreDynamique()
{
    if (m_loadPending)
        changePC();
    if (!m_vue || m_nbGenerations < kMinGenerations)
        return;
    // The links are not printed; the layout puts them back afterwards.
    KLArbreDynLayout::Result sansLiens = m_layout;
    // Only the copy loses its links; m_layout keeps them, so isLienShown gives the same answers
    // while printing.
    sansLiens.liens.clear();
    m_vue->appliqueLayout(sansLiens);
    // The completion may run after this controller is gone, hence the guarded pointer.
    QPointer<KLGestionArbreDyn> self(this);
    m_vue->imprime([self] {
        if (self)
            self->positionneCases();
    });
}

void KLGestionArbreDyn::boutDeBranche(qint64 tag)
{
    if (tag != 0)
        if (KLIndiNavigation *nav = navigation())
            nav->loadPCWithCodeID(tag, false);
}

void KLGestionArbreDyn::clicSurCase(int j)
{
    const std::optional<KLIndividu> &box = indi(j);
    if (KLIndiNavigation *nav = navigation())
        nav->showResumeForIndiId(box ? box->codeID() : 0);
}

void KLGestionArbreDyn::doubleClicSurCase(int j)
{
    const std::optional<KLIndividu> &box = indi(j);
    m_document.navigateToSaisieIndi(box ? box->codeID() : 0);
}

void KLGestionArbreDyn::newParent(int j)
{
    // Box 0 is nobody's parent here, so it has no child box to look up.
    if (j < 1 || j >= nbCases)
        return;
    const std::optional<KLIndividu> &child = m_cases[caseEnfant(j)];
    if (!child || child->codeID() == 0)
        return;
    // Set before the document is called, so that a load started by the creation already finds it.
    m_indexToDisplayAfterSaisie = j;
    // Odd boxes are fathers and even ones mothers: box 4 is the mother of the person in box 1.
    if (j % 2 == 1)
        m_document.creerPereForEnfant(*child);
    else
        m_document.creerMereForEnfant(*child);
}

bool KLGestionArbreDyn::offrePlacerPosition1() const
{
    return m_currentIndiID != m_position1;
}

void KLGestionArbreDyn::afficherEnPC()
{
    boutDeBranche(m_currentIndiID);
}

bool KLGestionArbreDyn::canDragCase(int j) const
{
    const std::optional<KLIndividu> &box = indi(j);
    return box && box->codeID() != 0;
}

// Shared by validateDrop and didDrop, so a drop is performed under the same conditions as it was
// announced. It changes nothing and returns no value at the first condition that fails.
std::optional<KLGestionArbreDyn::DroppedPerson> KLGestionArbreDyn::readDrop(
    int j, const QMimeData *data) const
{
    if (!data || j < 0 || j >= nbCases || !m_cases[j])
        return std::nullopt;
    bool ownType = false;
    std::optional<KLIndividuDrag::Payload> payload = KLIndividuDrag::read(data);
    // The tree's own type is tried only on the centre box, and only when no general person payload
    // could be read.
    if (!payload && j == 0) {
        payload = KLIndividuDrag::readFirstOf(data, { QLatin1String(kTypeArbreDynamique) });
        ownType = true;
    }
    // Only a person who is in this very family file.
    if (!payload || !KLIndividuDrag::isSameFile(payload->path, m_document.packagePath()))
        return std::nullopt;
    const qint64 codeID = payload->codeID();
    if (codeID < 1)
        return std::nullopt;
    const KLIndividu dropped(codeID, &m_document);
    if (!dropped.isStored())
        return std::nullopt;
    // A parent box takes a drop only where its create-parent link is shown.
    if (j != 0) {
        if (!isLienShown(j))
            return std::nullopt;
        // Only the opposite sex is refused, so a person of undetermined sex fits either parent:
        // box 3 turns away a woman, box 4 a man.
        const qint64 refused = j % 2 == 1 ? KLIndividu::kSexeFeminin : KLIndividu::kSexeMasculin;
        if (dropped.sexe() == refused)
            return std::nullopt;
    }
    return DroppedPerson { codeID, ownType };
}

bool KLGestionArbreDyn::validateDrop(int j, const QMimeData *data) const
{
    return readDrop(j, data).has_value();
}

bool KLGestionArbreDyn::didDrop(int j, const QMimeData *data)
{
    const std::optional<DroppedPerson> dropped = readDrop(j, data);
    if (!dropped)
        return false;
    // On the centre box a drop only navigates: the person becomes the centre and no link is
    // written.
    if (j == 0 || dropped->ownType) {
        boutDeBranche(dropped->codeID);
        return true;
    }
    // The child box holds a value whenever box j does, because loadCases fills it first.
    const qint64 childID = m_cases[caseEnfant(j)]->codeID();
    // A person already in the file: the document refuses him when he
    // descends from the child.
    m_document.setDidLinkExistingIndi(true);
    // The flag must fall when the link operation ends, but the document may have been closed by
    // then.
    QPointer<MyDocument> document(&m_document);
    m_document.addLienToIndi(dropped->codeID, childID, j % 2 == 1 ? kLienPere : kLienMere, [document] {
        if (document)
            document->setDidLinkExistingIndi(false);
    });
    return true;
}
