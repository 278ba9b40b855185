/*
 * Holds what the builder's layouts share: access to the tree's options and rows, the resizing of
 * changed boxes, the middle of two parents, and the attaching of link views in both directions.
 * Passes that need the options call takeInfos first, which keeps a pointer to those of the tree.
 * The small helpers answer false, 0 or null while a pointer they need is null. Tree and options
 * are not owned, so they must outlive their use here or be dropped through invalidate.
 */
#include "Arbres/Arbre/KLArbreBuilder.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreGeneration.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Arbres/Cases/KLArbreTraitView.h"

KLArbreBuilder::KLArbreBuilder(KLArbre *arbre)
    : m_arbre(arbre)
{
}

KLArbreBuilder::~KLArbreBuilder() = default;

void KLArbreBuilder::invalidate()
{
    m_arbre = nullptr;
    m_infos = nullptr;
}

QList<KLArbreCaseIndividuView *> KLArbreBuilder::casesFromChangements(const QVariantList &changes)
{
    QList<KLArbreCaseIndividuView *> out;
    for (const QVariant &entry : changes) {
        KLArbreCaseIndividuView *box = nullptr;
        // The stored type is compared exactly, so a box held as a base pointer needs its own
        // branch, where the cast gives null for a box that is not a person's. A box listed twice
        // is returned twice.
        if (entry.metaType() == QMetaType::fromType<KLArbreCaseIndividuView *>())
            box = entry.value<KLArbreCaseIndividuView *>();
        else if (entry.metaType() == QMetaType::fromType<KLArbreCaseView *>())
            box = dynamic_cast<KLArbreCaseIndividuView *>(entry.value<KLArbreCaseView *>());
        if (box)
            out.append(box);
    }
    return out;
}

bool KLArbreBuilder::takeInfos()
{
    if (!m_arbre)
        return false;
    if (!m_infos)
        m_infos = &m_arbre->infos();
    return true;
}

bool KLArbreBuilder::isMixte() const
{
    return m_infos && m_infos->isArbreMixte();
}

bool KLArbreBuilder::isVertical() const
{
    return m_infos && m_infos->isArbreVertical();
}

double KLArbreBuilder::marge() const
{
    return m_infos ? m_infos->margeTotale() : 0;
}

double KLArbreBuilder::espaceCases() const
{
    return m_infos ? m_infos->espaceEntreCases() : 0;
}

double KLArbreBuilder::espaceGeneration(qint64 numero) const
{
    if (!m_arbre || !m_infos)
        return 0;
    return m_arbre->espaceProportionnelGeneration(numero, true, m_infos->espaceEntreGenerations());
}

qint64 KLArbreBuilder::nombreGenerations() const
{
    return m_arbre ? m_arbre->arrayGenerations().size() : 0;
}

KLArbreGeneration *KLArbreBuilder::generation(qint64 numero) const
{
    return m_arbre ? m_arbre->generationByNumber(numero) : nullptr;
}

// With boxes of a fixed width whose empty lines are not printed, every row
// gives its boxes the row's approximate height first.
void KLArbreBuilder::preparerCasesFixes() const
{
    if (!m_arbre || !m_infos || !m_infos->hasLargeurCasesFixe() || m_infos->imprimerLignesVides())
        return;
    for (const auto &row : m_arbre->arrayGenerations())
        row->calculeHauteurApproximativePourCasesFixes();
}

// The changed boxes size themselves again; with a list given, the rows (all
// of them, or only the root's and the descendancy's) measure their boxes
// again before the boxes fit their background images.
void KLArbreBuilder::autosizeChangements(
    const QList<KLArbreCaseIndividuView *> *changes, bool descendanceSeulement) const
{
    if (!m_arbre)
        return;
    // A null list skips everything; an empty one still has the rows measured again.
    if (changes) {
        for (KLArbreCaseIndividuView *box : *changes) {
            if (box)
                box->autosize();
        }
        for (const auto &row : m_arbre->arrayGenerations()) {
            // Rows above 0 hold ancestors, which a descendancy layout leaves as they are.
            if (descendanceSeulement && row->numGeneration() > 0)
                continue;
            row->calculeHauteurApproximativePourCasesFixes();
            row->calculeHauteurMoyenne();
        }
        for (KLArbreCaseIndividuView *box : *changes) {
            if (box)
                box->autosizeAvecImageFond();
        }
    }
}

double KLArbreBuilder::centreParents(
    const KLArbreCaseIndividuView *pere, const KLArbreCaseIndividuView *mere) const
{
    const bool vertical = isVertical();
    if (pere && mere) {
        // This is the middle of the gap between the parents, not of their centres. Without
        // rotation, a father from 0 to 100 and a mother from 140 to 180 give 120, where the mean
        // of the centres would be 105.
        if (vertical)
            return (pere->tempMaxXAvecRotationEtTailleRelative() + mere->tempMinXIfRotated()) / 2;
        const QRectF fp = pere->tempFrame();
        return (fp.y() + fp.height() + mere->tempFrame().y()) / 2;
    }
    const KLArbreCaseIndividuView *parent = pere ? pere : mere;
    if (!parent)
        return 0;
    const QRectF f = parent->tempFrame();
    return vertical ? f.x() + f.width() / 2 : f.y() + f.height() / 2;
}

// --- Link views ----------------------------------------------------------------------

void KLArbreBuilder::creationCasesTraitsAscendance(bool renew)
{
    if (!takeInfos())
        return;
    const qint64 n = nombreGenerations();
    if (n == 0)
        return;
    qint64 premier = 0;
    // The last row has no parents' row above it: four rows numbered 0 to 3 give the pairs 0-1, 1-2
    // and 2-3.
    qint64 dernier = n - 2;
    // Without a row 0 the numbers start one higher: three rows numbered 1 to 3 give the pairs 1-2
    // and 2-3.
    if (isMixte() && !generation(0)) {
        premier = 1;
        dernier = n - 1;
    }
    const std::shared_ptr<KLArbreTheme> theme = m_infos->defaultTheme();
    const auto lien = [&](KLArbreCaseIndividuView *enfant, KLArbreCaseIndividuView *parent, bool pere) {
        if (!parent)
            return;
        // The parent box holds the link, as it has a single child box here while the child may
        // have two parents. Without renew an existing link is kept.
        std::shared_ptr<KLArbreTraitView> trait = renew ? nullptr : parent->caseTrait();
        if (!trait) {
            const std::shared_ptr<KLArbreTraitView> modele
                = theme ? (pere ? theme->caseTraitHomme() : theme->caseTraitFemme()) : nullptr;
            if (modele) {
                trait = modele->copy();
            } else {
                // A theme without link models still gets plain links.
                trait = std::make_shared<KLArbreTraitView>();
                trait->setTraitPere(pere);
            }
            parent->setCaseTrait(trait);
        }
        // A link that is kept also gets its tree and both ends set again, since they may have
        // changed.
        trait->setArbre(m_arbre);
        trait->setCaseProprietaire(enfant);
        trait->setCaseDestination(parent);
        m_arbre->addCaseTrait(trait);
    };
    for (qint64 i = premier; i <= dernier; ++i) {
        KLArbreGeneration *row = generation(i);
        KLArbreGeneration *parents = generation(i + 1);
        // In a mixed tree n also counts the rows below 0, so the loop can ask for numbers past the
        // oldest row; these give null and are passed over.
        if (!row || !parents)
            continue;
        for (const auto &box : row->arrayCases()) {
            lien(box.get(), parents->casePereWithEnfantId(box->caseID()), true);
            lien(box.get(), parents->caseMereWithEnfantId(box->caseID()), false);
        }
    }
}

void KLArbreBuilder::creationCasesTraitsDescendance(bool nouveaux)
{
    Q_UNUSED(nouveaux);
    if (!m_arbre)
        return;
    // The list may grow while it is walked: take it first.
    const auto cases = m_arbre->arrCasesIndi();
    for (const auto &parent : cases) {
        // Row 0 is kept: the root is a parent here although it also belongs to the ascendancy.
        if (parent->generation() > 0)
            continue;
        for (KLArbreCaseIndividuView *enfant : parent->casesEnfants()) {
            if (!enfant)
                continue;
            const std::shared_ptr<KLArbreTraitView> trait = enfant->caseTrait();
            // No link is made here; a child that carries none stays unlinked.
            if (!trait)
                continue;
            trait->setArbre(m_arbre);
            // The link runs from child to parent as in the ascendancy, but the child carries it,
            // because a parent can have several children.
            trait->setCaseProprietaire(enfant);
            trait->setCaseDestination(parent.get());
            m_arbre->addCaseTrait(trait);
        }
    }
}
