// The family blocks of the individual detail card: the spouses with their
// children, the parents and the siblings, and the titled empty frames that
// the couple, spouses and children codes write on this card (the couple
// cards and the narrative documents replace them with their own).
//
// Every block is one table in the card's table style: a header row whose
// single cell holds the block's title, then its body rows; an empty
// paragraph follows the table. A block with nothing to show writes nothing,
// not even its title.
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheIndiCouple.h"

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Objets DB/KLMedia.h"
#include "Outils/Categories/KLStringCat.h"

#include <optional>

namespace
{

const QString kLeft = KLDocImpression::kAlignLeft;
const QString kCenter = KLDocImpression::kAlignCenter;

QString docText(const char *key)
{
    return KLStringCat::localizedStrDocForKey(QString::fromLatin1(key));
}

// The block's table with its title row: one header cell over every column.
KLDocTarget tableTitree(KLDocImpression &doc, KLDocTarget target, const QList<double> &colonnes,
    const QString &titre, qint64 taille)
{
    KLDocTarget table = doc.addTableTo(target, colonnes, QStringLiteral("TableKinloom"));
    KLDocTarget cellule = doc.addTblCellTo(doc.addTblLineTo(table, true), 100, colonnes.size(), true);
    KLDocTarget paragraph = doc.addParagrapheTo(cellule, kLeft, true, 0, true, 0);
    doc.addText(titre, paragraph, 0, QStringLiteral("styleGroupRow"), taille, false, true, false);
    return table;
}

// The empty paragraph after a block's table.
void finBloc(KLDocImpression &doc, KLDocTarget target, qint64 taille)
{
    doc.addText(
        QString(), doc.addParagrapheTo(target, kLeft, false), 0, QString(), taille, false, false, false);
}

// A titled frame with one empty row.
KLDocTarget cadreVide(
    KLDocImpression *doc, KLDocTarget target, double largeur, const QString &titre, qint64 taille)
{
    if (!doc)
        return nullptr;
    KLDocTarget table = tableTitree(*doc, target, { largeur }, titre, taille);
    KLDocTarget cellule = doc->addTblCellTo(doc->addTblLineTo(table, false), 100);
    doc->addText(QString(), doc->addParagrapheTo(cellule, kLeft, true), QString());
    finBloc(*doc, target, taille);
    return table;
}

} // namespace

// --- Titled empty frames ---------------------------------------------------------------------

KLDocTarget KLDocFicheIndiCouple::blocCouple(KLDocTarget target)
{
    return cadreVide(printDoc(), target, 50, QStringLiteral("COUPLE"), m_txtSizeNormal);
}

KLDocTarget KLDocFicheIndiCouple::blocConjoints(KLDocTarget target)
{
    return cadreVide(printDoc(), target, 100, docText("KLLOC_DOC_BLOC_CONJOINTS_CAP"), m_txtSizeNormal);
}

KLDocTarget KLDocFicheIndiCouple::blocEnfants(KLDocTarget target)
{
    return cadreVide(printDoc(), target, 100, docText("KLLOC_DOC_BLOC_ENFANTS_CAP"), m_txtSizeNormal);
}

// --- Spouses and children --------------------------------------------------------------------

namespace
{

// A union as the block writes it: the spouse (none for a union of one
// parent) and the spouse's picture that the model lets the card print.
struct UnionConjoint {
    KLUnion unionIndi;
    std::optional<KLIndividu> conjoint;
    std::optional<KLMedia> image;
};

// The line of the union's main event: its type, then its date and place.
// A private event is left out unless the model prints private data.
QString ligneUnion(const KLUnion &u, const KLModeleFiche &m)
{
    const KLEvenement event = u.mainEventMariage();
    if (event.codeID() <= 0 || (event.prive() && !m.donneesPrivees()))
        return QString();
    const QString date = event.strDateWithFormat(m.formatDates() + 1, false, m.datesGregorien(), 3, false);
    const QString lieu
        = event.strLieuWithFormat(KLLieu::formatLieuByMenuIndex(m.formatLieux()), 0, m.withSubdivision());
    QString ligne;
    if (!date.isEmpty() && !lieu.isEmpty())
        ligne = date + QStringLiteral(" - ") + lieu;
    else if (lieu.isEmpty())
        ligne = date;
    else
        ligne = lieu;
    if (ligne.isEmpty())
        return ligne;
    return KLEvenement::strTypeEvenement(event.eventType(), true)
        + KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_2PTS")) + QLatin1Char(' ') + ligne;
}

} // namespace

KLDocTarget KLDocFicheIndiCouple::blocConjointsEnfants(KLDocTarget target)
{
    KLDocImpression *doc = printDoc();
    KLIndividu *indi = mainIndi();
    if (!doc || !indi)
        return nullptr;
    const KLModeleFiche &m = modele();

    QList<UnionConjoint> unions;
    for (const KLUnion &u : unionsMainIndi())
        unions.append({ u, std::nullopt, std::nullopt });
    if (std::optional<KLUnion> seul = indi->unionMonoparentale())
        unions.append({ std::move(*seul), std::nullopt, std::nullopt });
    if (unions.isEmpty())
        return nullptr;

    bool colonneImages = false;
    for (UnionConjoint &u : unions) {
        if (u.unionIndi.isMonoparentale())
            continue;
        u.conjoint = u.unionIndi.epouxID() == idIndi() ? u.unionIndi.epouse() : u.unionIndi.epoux();
        if (!m.withImages() || !u.conjoint)
            continue;
        u.image = u.conjoint->mainImage();
        if (u.image && ((u.image->prive() && !m.donneesPrivees()) || !u.image->isPrintable()))
            u.image.reset();
        colonneImages = colonneImages || u.image;
    }

    const QList<double> colonnes = colonneImages ? QList<double> { 35, 15, 50 } : QList<double> { 50, 50 };
    KLDocTarget table = tableTitree(
        *doc, target, colonnes, docText("KLLOC_DOC_BLOC_CONJOINTS_ENFANTS_CAP"), m_txtSizeNormal);

    for (UnionConjoint &u : unions) {
        KLDocTarget ligne = doc->addTblLineTo(table, false);
        KLDocTarget cellConjoint = doc->addTblCellTo(ligne, colonnes.first());
        if (u.unionIndi.isMonoparentale()) {
            doc->addText(docText("KLLOC_DOC_CONJOINT_NON_CITE"),
                doc->addParagrapheTo(cellConjoint, kLeft, true), 0, QString(), m_txtSizeNormal, false, true,
                false);
        } else {
            addTxtNumNomDates(u.conjoint ? &*u.conjoint : nullptr,
                doc->addParagrapheTo(cellConjoint, kLeft, true), 1, false);
            doc->addText(
                ligneUnion(u.unionIndi, m), doc->addParagrapheTo(cellConjoint, kLeft, true), QString());
        }
        if (colonneImages) {
            KLDocTarget paragraph = doc->addParagrapheTo(doc->addTblCellTo(ligne, 15), kCenter, true);
            if (u.image)
                doc->addImage(*u.image, paragraph, 0, 0.14 * largeurUtileModele(), false);
        }

        KLDocTarget cellEnfants = doc->addTblCellTo(ligne, 50, 1, false, false, true, true, false);
        QList<KLIndividu> enfants = u.unionIndi.orderedEnfants();
        if (enfants.isEmpty()) {
            doc->addText(docText("KLLOC_DOC_SANS_DESC_CONNUE"),
                doc->addParagrapheTo(cellEnfants, kLeft, true), QString());
            continue;
        }
        doc->addText(docText("KLLOC_DOC_D_OU"), doc->addParagrapheTo(cellEnfants, kLeft, true), QString());
        for (KLIndividu &enfant : enfants)
            indiConjointsDesc(&enfant, cellEnfants, false);
    }

    finBloc(*doc, target, m_txtSizeNormal);
    return table;
}

// --- Parents ---------------------------------------------------------------------------------

KLDocTarget KLDocFicheIndiCouple::blocParents(KLDocTarget target)
{
    KLDocImpression *doc = printDoc();
    KLIndividu *indi = mainIndi();
    if (!doc || !indi || (indi->codePere() == 0 && indi->codeMere() == 0))
        return nullptr;

    KLDocTarget table
        = tableTitree(*doc, target, { 50, 50 }, docText("KLLOC_DOC_BLOC_PARENTS_CAP"), m_txtSizeNormal);
    KLDocTarget ligne = doc->addTblLineTo(table, false);
    // The father always on the left and the mother on the right, each cell
    // written also when that parent is unknown.
    auto parent = [&](KLDocTarget cellule, qint64 codeID) {
        KLDocTarget paragraph = doc->addParagrapheTo(cellule, kLeft, true);
        if (codeID <= 0)
            return;
        KLIndividu person(codeID, mMainDocument());
        addTxtNumNomDatesProfAge(&person, paragraph, 1);
    };
    parent(doc->addTblCellTo(ligne, 50), indi->codePere());
    parent(doc->addTblCellTo(ligne, 50, 1, false, false, true, true, false), indi->codeMere());

    if (modele().withFiliation() && (indi->codePere() > 0 || indi->codeMere() > 0)) {
        KLDocTarget cellule = doc->addTblCellTo(doc->addTblLineTo(table, false), 100, 2, false);
        doc->addText(
            indi->strFiliationWithPlaceFratrie(true), doc->addParagrapheTo(cellule, kLeft, true), QString());
    }

    finBloc(*doc, target, m_txtSizeNormal);
    return table;
}

// --- Siblings --------------------------------------------------------------------------------

KLDocTarget KLDocFicheIndiCouple::blocFratrie(KLDocTarget target)
{
    KLDocImpression *doc = printDoc();
    KLIndividu *indi = mainIndi();
    if (!doc || !indi)
        return nullptr;
    QList<KLIndividu> fratrie = indi->fratrie();
    if (fratrie.size() < 2)
        return nullptr;

    KLDocTarget table
        = tableTitree(*doc, target, { 100 }, docText("KLLOC_DOC_BLOC_FRATRIE_CAP"), m_txtSizeNormal);
    KLDocTarget cellule = doc->addTblCellTo(doc->addTblLineTo(table, false), 100);
    // Half-siblings are listed with the full siblings.
    for (KLIndividu &person : fratrie)
        if (person.codeID() != idIndi())
            indiConjointsDesc(&person, cellule, true);

    finBloc(*doc, target, m_txtSizeNormal);
    return table;
}
