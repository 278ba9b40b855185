/*
 * Takes a snapshot of a person box's texts when it is constructed, then writes back the rows that
 * were edited when valider is called. The constructor keeps one weak frame and one tab per frame
 * of the box, in the same order, so a single index serves for the frames, the tabs and the typed
 * texts. valider first checks that the box still holds these very frames, and only then lets
 * appliquer copy and change fields.
 */
#include "Arbres/KLArbreCaseSaisieEtat.h"

#include "Arbres/Cases/Frame/KLArbreFrameConjoint.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenu.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenuChamp.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLIndividuArbre.h"
#include "Outils/Categories/KLStringCat.h"

namespace
{

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

} // namespace

KLArbreCaseSaisieEtat::KLArbreCaseSaisieEtat(KLArbreCaseView *caseView)
{
    auto *indi = dynamic_cast<KLArbreCaseIndividuView *>(caseView);
    if (!indi)
        return;
    // weak_from_this gives an empty pointer when no shared_ptr owns the box; valider would then
    // stop at its first test.
    m_case = indi->weak_from_this();
    for (const std::shared_ptr<KLArbreFrameView> &frame : indi->arrayFrames()) {
        // Null frames are appended too, and get a tab without rows below, so that positions stay
        // equal to those in arrayFrames().
        m_frames.append(frame);
        Onglet onglet;
        // The test for null keeps a missing frame from passing for the person's when frameIndi()
        // is null as well.
        onglet.frameIndi = frame && frame == indi->frameIndi();
        if (frame && !onglet.frameIndi)
            onglet.titre = titreOnglet(*frame);
        if (frame && frame->contenu())
            onglet.lignes = lignes(*frame->contenu());
        onglet.hauteurDocument = hauteurDocument(onglet.lignes.size());
        onglet.chaineClavier = onglet.lignes.size() >= 2;
        m_onglets.append(onglet);
    }
}

bool KLArbreCaseSaisieEtat::retablirCache(qsizetype onglet, qsizetype ligne, const QString &texte) const
{
    // An index outside the tabs or the rows hides the button, since there is no original text to
    // go back to.
    if (onglet < 0 || onglet >= m_onglets.size())
        return true;
    const QList<Ligne> &lignes = m_onglets.at(onglet).lignes;
    if (ligne < 0 || ligne >= lignes.size())
        return true;
    // Compared with the original text, not the text at opening: a row already typed over in an
    // earlier session shows its button at once.
    return texte == lignes.at(ligne).texteOriginal;
}

KLArbreCaseSaisieMaker::Resultat KLArbreCaseSaisieEtat::valider(const QList<QStringList> &textes) const
{
    KLArbreCaseSaisieMaker::Resultat resultat;
    const std::shared_ptr<KLArbreCaseView> caseView = m_case.lock();
    if (!caseView)
        return resultat;
    // The frames must be those the dialog showed, in the same places: the
    // tree's undo finds them again by position.
    const QList<std::shared_ptr<KLArbreFrameView>> &frames = caseView->arrayFrames();
    // Equal sizes also make the indexing of both lists below valid.
    if (frames.size() != m_frames.size())
        return resultat;
    // All frames are compared before any field is written, so a mismatch leaves no box half
    // changed. A frame destroyed since locks to null and differs from the live one now in its
    // place.
    for (qsizetype i = 0; i < frames.size(); ++i) {
        if (frames.at(i) != m_frames.at(i).lock())
            return resultat;
    }
    // Set even when no text differs; caseModified is what tells a real change.
    resultat.valide = true;
    for (qsizetype i = 0; i < m_onglets.size(); ++i) {
        const std::shared_ptr<KLArbreFrameContenu> contenu = frames.at(i) ? frames.at(i)->contenu() : nullptr;
        QList<std::shared_ptr<KLArbreFrameContenuChamp>> copies;
        // value(i) gives an empty list for a tab without texts, which changes nothing there.
        if (contenu)
            copies = appliquer(*contenu, m_onglets.at(i).lignes, textes.value(i));
        if (!copies.isEmpty())
            resultat.caseModified = true;
        // Empty lists are appended as well, since a list's position is what ties it to its frame.
        resultat.arrayModifs.append(copies);
    }
    return resultat;
}

QString KLArbreCaseSaisieEtat::titreUnion(qint64 numeroLit, qint64 sexe)
{
    if (numeroLit != 0)
        return text("KLLOC_ARBRE_EDITION_ONGLET_UNION_TITLE").arg(numeroLit);
    // Any sex other than the feminine constant, including the 0 that titreOnglet passes when there
    // is no person, is compared here as is.
    return text(sexe == KLIndividu::kSexeFeminin ? "KLLOC_ARBRE_CONJOINT_NON_CITE_FEMME"
                                                 : "KLLOC_ARBRE_CONJOINT_NON_CITE_HOMME");
}

QString KLArbreCaseSaisieEtat::titreOnglet(const KLArbreFrameView &frame)
{
    const auto *conjoint = dynamic_cast<const KLArbreFrameConjoint *>(&frame);
    const auto *individu = dynamic_cast<const KLArbreFrameIndividu *>(&frame);
    const qint64 sexe = individu && individu->individu() ? individu->individu()->sexe() : 0;
    return titreUnion(conjoint ? conjoint->numeroLit() : 0, sexe);
}

QList<KLArbreCaseSaisieEtat::Ligne> KLArbreCaseSaisieEtat::lignes(const KLArbreFrameContenu &contenu)
{
    QList<Ligne> out;
    double offset = kOffsetInitial;
    for (qsizetype i = 0; i < contenu.nombreChamps(); ++i) {
        const std::shared_ptr<KLArbreFrameContenuChamp> champ = contenu.champAtIndex(i);
        // A skipped field does not advance the offset, so separators leave no gap: three kept rows
        // lie at 12, 39 and 66.
        if (!champ || champ->isSeparator())
            continue;
        Ligne ligne;
        ligne.typeChamp = champ->typeChamp();
        ligne.libelle = champ->labelForEdition();
        ligne.texte = champ->texteStringValue();
        ligne.texteOriginal = champ->originalText();
        ligne.modifie = champ->modified();
        ligne.offset = offset;
        out.append(ligne);
        offset += kHauteurLigne;
    }
    return out;
}

double KLArbreCaseSaisieEtat::hauteurDocument(qsizetype nombreLignes)
{
    // Three rows give 12 + 3 * 27 + 8 = 101; a tab without rows gives 20.
    return kOffsetInitial + double(nombreLignes) * kHauteurLigne + kMargeBas;
}

QList<std::shared_ptr<KLArbreFrameContenuChamp>> KLArbreCaseSaisieEtat::appliquer(
    const KLArbreFrameContenu &contenu, const QList<Ligne> &lignes, const QStringList &textes)
{
    QList<std::shared_ptr<KLArbreFrameContenuChamp>> copies;
    // Stops at the shorter list, so rows without a typed text keep theirs.
    for (qsizetype i = 0; i < lignes.size() && i < textes.size(); ++i) {
        const Ligne &ligne = lignes.at(i);
        if (textes.at(i) == ligne.texte)
            continue;
        // Looked up by type because a row's index is not the field's index once separators are
        // left out.
        const std::shared_ptr<KLArbreFrameContenuChamp> champ = contenu.champWithType(ligne.typeChamp);
        if (!champ)
            continue;
        // The copy must come before the two changes, or the undo would get the new text back.
        copies.append(champ->copy());
        champ->changeTexte(textes.at(i));
        champ->setModified(true);
    }
    return copies;
}
