// The ancestors of the book's root person, generation by generation, each
// couple under its Sosa numbers and once only, however many lines reach it.
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocLivreRedige.h"

#include "Impresssions/Haut niveau - Docs Kinloom/KLModeleLivre.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLProgressMonitor.h"

namespace
{

QString docText(const char *key)
{
    return KLStringCat::localizedStrDocForKey(QString::fromLatin1(key));
}

} // namespace

// Counts the couples that addAscendanceGeneration will go through, so that the progress has a
// total before anything is written. It works one whole generation at a time: each call adds its
// own unions, gathers the parents' unions of their spouses and recurses with generation + 1. With
// one starting union whose two spouses both have recorded parents, and nothing above, the result
// is 1 + 2 = 3.
qint64 KLDocLivreRedige::addNbCouplesGenerationAsc(
    qint64 generation, const QList<qint64> &unions, qint64 count)
{
    const KLModeleLivre &m = modeleLivre();
    if (m.limitNbGen() && m.maxGenerations() < generation)
        return count;
    QList<qint64> suivante;
    for (const qint64 unionID : unions) {
        count += 1;
        // Only the union and its spouses are read, and let go at once.
        const KLUnion famille(unionID, mMainDocument());
        for (const qint64 conjointID : { famille.epouxID(), famille.epouseID() }) {
            if (conjointID <= 0)
                continue;
            const KLIndividu conjoint(conjointID, mMainDocument());
            const qint64 parents = conjoint.codeUnionParents();
            // A masked person ends its line here, as in the writing pass. The two conditions have
            // to stay alike, or the total no longer fits what is written.
            if (parents > 0 && !isIndiInfosMasquees(conjoint) && !uniontraitee(parents)) {
                suivante.append(parents);
                // Marked when queued, not when visited, so that two siblings of the same
                // generation don't queue their parents twice.
                ajouterUnionTraitee(parents);
            }
        }
    }
    if (!suivante.isEmpty())
        return addNbCouplesGenerationAsc(generation + 1, suivante, count);
    return count;
}

void KLDocLivreRedige::addTitreGeneration(KLDocTarget body, qint64 generation)
{
    KLDocImpression *doc = printDoc();
    KLDocTarget paragraph
        = doc->addParagrapheTo(body, KLDocImpression::kAlignCenter, true, 0, true, 0, modele().clrBandeaux());
    doc->addText(docText("KLLOC_DOC_GEN_X").arg(generation), paragraph, QStringLiteral("styleGroupRow"));
}

KLDocTarget KLDocLivreRedige::blocAscendance(KLDocTarget body)
{
    KLDocImpression *doc = printDoc();
    KLIndividu *racine = mainIndi();
    if (!doc || !racine)
        return nullptr;
    const bool masquee = isIndiInfosMasquees(*racine);
    qint64 total = 0;
    if (!masquee) {
        // The root's parents' union counts even when there is none.
        ajouterUnionTraitee(racine->codeUnionParents());
        total = addNbCouplesGenerationAsc(2, { racine->codeUnionParents() }, 0);
    }
    debutProgression(total, docText("KLLOC_DOC_HEADER_ASCENDANCE"));
    // The count has marked the unions it met. Without this reset the writing pass would take them
    // for done and stop after the first couple.
    viderUnionsTraitees();

    doc->addNewSectionTo(body, QStringLiteral("hdrAscendance"), QStringLiteral("footer1"));
    addTitreGeneration(body, 1);
    enregistrerIndi(racine->codeID(), qint64(1));
    addInfosIndividu(*racine, body, 1, nullptr, 0);
    // The number kept for a union is the husband's: 2 here, so the root's father is 2 and the
    // mother 3.
    if (!masquee && racine->codeUnionParents() > 0) {
        ajouterUnionTraitee(racine->codeUnionParents());
        addAscendanceGeneration(2, { { racine->codeUnionParents(), 2 } }, body);
    }
    // The album continues the pass.
    if (!m_withAlbum)
        finProgression();
    if (isCancelled())
        return nullptr;
    return doc->addFinSectionTo(
        body, m_nbColonnes, colSpaceEnCm(), false, QStringLiteral("top"), true);
}

// Writes one generation, then recurses with the unions gathered for the next. The map goes from a
// union's ID to the husband's number, and the wife takes the number after it.
void KLDocLivreRedige::addAscendanceGeneration(
    qint64 generation, const QMap<qint64, qint64> &unions, KLDocTarget body)
{
    const KLModeleLivre &m = modeleLivre();
    if (isCancelled() || (m.limitNbGen() && m.maxGenerations() < generation) || unions.isEmpty())
        return;
    KLDocImpression *doc = printDoc();
    // The couples by their numbers, smallest first.
    QMap<qint64, qint64> parNumero;
    // Turning the map round loses no couple, since the numbers differ: they come from 2n and 2n +
    // 2 with a different even n for each couple.
    for (auto it = unions.cbegin(); it != unions.cend(); ++it)
        parNumero.insert(it.value(), it.key());

    QMap<qint64, qint64> suivante;
    bool premier = true;
    for (auto it = parNumero.cbegin(); it != parNumero.cend(); ++it) {
        const qint64 traitees = m_unionsTraiteesOrdre.size();
        if (traitees % m_modulo == 0) {
            if (annulationDemandee())
                return;
            avancerProgression(traitees);
        }
        const qint64 n = it.key();
        KLUnion famille(it.value(), mMainDocument());
        // The title waits for the first couple; later couples get a separator instead.
        if (premier)
            addTitreGeneration(body, generation);
        else
            doc->addSeparatorTo(body);
        premier = false;

        const auto conjoint = [&](qint64 id, qint64 numero, qint64 numeroParents) {
            if (id <= 0)
                return;
            KLIndividu person(id, mMainDocument());
            enregistrerIndi(id, numero);
            addInfosIndividu(person, body, numero, &famille, 0);
            const qint64 parents = person.codeUnionParents();
            // A union reached by several lines keeps the number of the first one. If persons 4 and
            // 5 have the same parents, these are numbered from 8 and the place at 10 is left out.
            if (parents > 0 && !isIndiInfosMasquees(person) && !uniontraitee(parents)) {
                suivante.insert(parents, numeroParents);
                ajouterUnionTraitee(parents);
            }
        };
        conjoint(famille.epouxID(), n, 2 * n);
        // The wife is n + 1, so her parents start at 2(n + 1) = 2n + 2. For the couple 6 and 7,
        // his parents get 12 and 13, hers 14 and 15.
        conjoint(famille.epouseID(), n + 1, 2 * n + 2);
        addInfosUnion(famille, body, 1, nullptr, true);
        doc->addText(QString(), doc->addParagrapheTo(body, KLDocImpression::kAlignLeft, false), 0, QString(),
            txtSizeNormal(), false, false, false);
    }
    if (!suivante.isEmpty())
        addAscendanceGeneration(generation + 1, suivante, body);
}
