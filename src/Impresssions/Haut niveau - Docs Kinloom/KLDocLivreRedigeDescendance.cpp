// The descendants of the book's root person, branch by branch: a child with
// grandchildren heads a branch of its own, mentioned in its parents' list
// and written later under a banner; the others are written in full inside
// their parents' entry. A person reached twice is written once and referred
// back to afterwards.
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocLivreRedige.h"

#include "Impresssions/Haut niveau - Docs Kinloom/KLModeleLivre.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLProgressMonitor.h"

#include <algorithm>

namespace
{

QString docText(const char *key)
{
    return KLStringCat::localizedStrDocForKey(QString::fromLatin1(key));
}

// The indentation of a person's lines by its level in the branch.
qint32 tabPourNiveau(qint64 niveau)
{
    // Level 1 is the head of a branch, level 2 its children and level 3 its grandchildren. The
    // head's lines have no indentation.
    return niveau == 2 ? 4 : niveau == 3 ? 5 : 0;
}

const QString kGroupRow = QStringLiteral("styleGroupRow");

} // namespace

// The limit is inclusive: with a maximum of 3, generation 3 is still written and 4 is not. Without
// limitNbGen no generation is out of range.
bool KLDocLivreRedige::horsLimite(qint64 generation) const
{
    const KLModeleLivre &m = modeleLivre();
    return m.limitNbGen() && m.maxGenerations() < generation;
}

// Tells how far the descent goes below a person, added to depth and capped at 3. Called with 0 it
// gives 0 for a person without children, 1 with children, 2 with grandchildren and 3 beyond that.
// The cap is enough for tetesDeBranche, which asks only whether the value reaches 2.
qint64 KLDocLivreRedige::_profondeurBranche(KLIndividu &person, qint64 depth)
{
    if (depth >= 3 || person.nombreEnfants() == 0)
        return depth;
    // The result depends on the starting depth, so both go into the key. Depth is 0 to 2 at this
    // point, which keeps the keys apart: person 10 at depth 2 gives 42, person 11 at depth 0 gives
    // 44.
    const qint64 key = person.codeID() * 4 + depth;
    if (const auto known = m_profondeurs.constFind(key); known != m_profondeurs.cend())
        return *known;
    qint64 result = depth + 1;
    for (KLIndividu &enfant : person.enfants()) {
        // A masked child still counts as a child, through the depth + 1 above, but what lies below
        // it does not.
        if (isIndiInfosMasquees(enfant))
            continue;
        result = std::max(result, _profondeurBranche(enfant, depth + 1));
        if (result >= 3)
            break;
    }
    m_profondeurs.insert(key, result);
    return result;
}

// Picks the children who have grandchildren of their own. The answer depends on who is already
// recorded, so both passes call it at the same point: after recording the person and before going
// down to the children.
QList<qint64> KLDocLivreRedige::tetesDeBranche(KLIndividu &person, qint64 generation)
{
    QList<qint64> tetes;
    const KLModeleLivre &m = modeleLivre();
    // When at most two generations remain, children and grandchildren fit inside the entry as
    // levels 2 and 3, and no branch is opened. With a maximum of 5, a person of generation 3 has
    // no heads, while one of generation 2 may have some.
    if (m.limitNbGen() && m.maxGenerations() - generation <= 2)
        return tetes;
    for (KLIndividu &enfant : person.enfants()) {
        if (isIndiHidden(enfant) || isIndiDejaVu(enfant))
            continue;
        if (_profondeurBranche(enfant, 0) + 1 > 2)
            tetes.append(enfant.codeID());
    }
    return tetes;
}

// Names a branch after its head and the spouses with whom the head had children, in the order of
// the unions. Unions without children and hidden spouses are left out; if no spouse remains, the
// text for unknown ones takes their place.
QString KLDocLivreRedige::_nomBranche(KLIndividu &person)
{
    QStringList noms;
    for (KLUnion &u : person.unions()) {
        if (u.orderedEnfantsID().isEmpty())
            continue;
        const qint64 autreID = u.epouxID() == person.codeID() ? u.epouseID() : u.epouxID();
        if (autreID <= 0)
            continue;
        const KLIndividu autre(autreID, mMainDocument());
        if (!isIndiHidden(autre))
            noms << strRedacNomPrenomUsuel(autre);
    }
    const QString liste = noms.isEmpty() ? docText("KLLOC_DOC_SS_BRANCHE_INCONNUS")
                                         : noms.join(docText("KLLOC_DOC_SOUS_BRANCHE_PUIS"));
    return docText("KLLOC_DOC_SOUS_BRANCHE_L2").arg(strRedacNomPrenomUsuel(person), liste);
}

// Gives the title under which a head's branch will be written. An empty result means that the
// branch goes on under the parent's title. The index belongs to the caller and runs through all
// the unions of one parent, so the ranks don't start again with each union.
QString KLDocLivreRedige::titreDeBranche(KLIndividu &enfant, qint64 nbTetes, qint64 &brancheIndex)
{
    // A single head is no split, so it takes no title and uses up no index.
    if (nbTetes < 2)
        return QString();
    const qint64 i = brancheIndex++;
    if (!m_premiereCesure) {
        // The first three heads have titles of their own, and the numbered form starts at 2: the
        // fourth head has i = 3 and gets 3 - 1 = 2.
        return i == 0 ? docText("KLLOC_DOC_BRANCHE_AINEE")
            : i == 1  ? docText("KLLOC_DOC_BRANCHE_CADETTE")
            : i == 2  ? docText("KLLOC_DOC_BRANCHE_BENJAMINE")
                      : docText("KLLOC_DOC_BRANCHE_BENJAMINE_N").arg(i - 1);
    }
    // After the first split the first head continues the branch.
    if (i == 0)
        return QString();
    QString nom;
    if (enfant.nombreUnions() > 0) {
        nom = _nomBranche(enfant);
    } else {
        // Each head without a union gets a name of its own.
        QString inconnus = docText("KLLOC_DOC_SS_BRANCHE_INCONNUS");
        // The counter starts at 1, so the first such head gets the plain text, the second "(2)"
        // and the third "(3)". The titles also serve as bookmark names and as targets of the
        // references back, so they need to differ.
        if (m_nbBrancheConjointNonConnu > 1)
            inconnus = QStringLiteral("%1 (%2)").arg(inconnus).arg(m_nbBrancheConjointNonConnu);
        m_nbBrancheConjointNonConnu += 1;
        nom = docText("KLLOC_DOC_SOUS_BRANCHE_L2").arg(strRedacNomPrenomUsuel(enfant), inconnus);
    }
    // addDescendanceIndi looks for this same prefix in the title to set the banner on two lines,
    // so it has to be put in unchanged.
    return docText("KLLOC_DOC_SOUS_BRANCHE_L1") + nom;
}

// --- Counting pass ------------------------------------------------------------------------------------

qint64 KLDocLivreRedige::addNbIndisDesc(qint64 generation, KLIndividu &person, qint64 count)
{
    if (horsLimite(generation) || isIndiDejaVu(person))
        return count;
    // Only the presence of the record matters in this pass. blocDescendance forgets these entries
    // before the writing starts.
    enregistrerIndi(person.codeID(), QStringLiteral("x"));
    count += 1;
    const QList<qint64> tetes = tetesDeBranche(person, generation);
    if (person.hasEnfants()) {
        QList<KLUnion> unions = person.unions();
        if (std::optional<KLUnion> seul = person.unionMonoparentale())
            unions.append(*seul);
        for (const KLUnion &u : unions) {
            for (KLIndividu &enfant : u.orderedEnfants())
                if (!tetes.contains(enfant.codeID()))
                    count = addNbIndisDesc(generation + 1, enfant, count);
        }
    }
    for (const qint64 tete : tetes) {
        KLIndividu head(tete, mMainDocument());
        count = addNbIndisDesc(generation + 1, head, count);
    }
    return count;
}

// --- Extinction --------------------------------------------------------------------------------------------

bool KLDocLivreRedige::rechercheExtinction(const QString &titre, KLIndividu &person)
{
    std::optional<KLDate> deces;
    if (person.mainEventDecesID() > 0)
        if (std::optional<KLEvenement> event = person.mainEventDeces(); event && !event->dateGed().isEmpty())
            deces = event->date();
    if (m_idDernierMortBranche == 0) {
        m_idDernierMortBranche = person.codeID();
        m_dateDecesDernierMort = deces;
    } else if (deces && m_dateDecesDernierMort && deces->EcartJourAvecLaDate(*m_dateDecesDernierMort) < 0) {
        m_idDernierMortBranche = person.codeID();
        m_dateDecesDernierMort = deces;
    }
    // One line that may go on cancels the whole search. The held death is dropped together with
    // the false result, so addExtinction finds nothing to write.
    const auto clear = [this] {
        m_idDernierMortBranche = 0;
        m_dateDecesDernierMort.reset();
        return false;
    };
    // A person already written under another title belongs to another branch, so this one can't be
    // declared extinct through that person.
    if (isIndiDejaVu(person) && valeurIndiTraite(person.codeID()).toString() != titre)
        return clear();
    if (person.hasEnfants()) {
        for (KLIndividu &enfant : person.enfants())
            if (!rechercheExtinction(titre, enfant))
                return false;
        return true;
    }
    // Having no recorded children is not enough. The person must be marked as without issue, or
    // the line counts as possibly continuing.
    if (!person.sansPosterite())
        return clear();
    return true;
}

void KLDocLivreRedige::rechercheExtinctionBranche(const QString &titre, KLIndividu &person)
{
    rechercheExtinction(titre, person);
}

// Writes the extinction of the branch that is ending, not of the one about to start. It is
// therefore called before the next banner, and once more by blocDescendance for the last branch.
// It writes nothing before the first banner, because no search has been run by then.
void KLDocLivreRedige::addExtinction(KLDocTarget container)
{
    if (!modeleLivre().withExtinctionBranches() || !m_dateDecesDernierMort || m_idDernierMortBranche == 0)
        return;
    const KLIndividu mort(m_idDernierMortBranche, mMainDocument());
    printDoc()->addText(docText("KLLOC_DOC_EXTINCTION_BRANCHE")
                            .arg(strRedacNomPrenoms(mort), m_dateDecesDernierMort->strYearNoKeyword()),
        printDoc()->addParagrapheTo(container, false), QString());
}

// --- The walk ----------------------------------------------------------------------------------------------

KLDocTarget KLDocLivreRedige::blocDescendance(KLDocTarget body)
{
    KLDocImpression *doc = printDoc();
    KLIndividu *racine = mainIndi();
    if (!doc || !racine)
        return nullptr;
    m_profondeurs.clear();
    // What an ascendance block recorded before is not this walk's.
    oublierIndis();
    const qint64 total = addNbIndisDesc(1, *racine, 0);
    // The counting pass has recorded the people it met. Left in place, those records would make
    // the root itself look already written and reduce the walk to a reference.
    oublierIndis();
    debutProgression(total, docText("KLLOC_DOC_HEADER_DESCENDANCE"));
    m_nouvelleBranche = false;
    m_nbBrancheConjointNonConnu = 1;
    m_idDernierMortBranche = 0;
    m_dateDecesDernierMort.reset();
    doc->addNewSectionTo(body, QStringLiteral("hdrDescendance"), QStringLiteral("footer1"));
    addDescendanceIndi(*racine, 1, 1, 1, docText("KLLOC_DOC_BRANCHE_PRINCIPALE"), body);
    // The album continues the pass.
    if (!m_withAlbum)
        finProgression();
    if (isCancelled())
        return nullptr;
    addExtinction(body);
    return doc->addFinSectionTo(
        body, m_nbColonnes, colSpaceEnCm(), false, QStringLiteral("top"), true);
}

// Writes the short form of a person who already has an entry: name, dates and the title of the
// branch where the entry is. The title comes from the value recorded by addDescendanceIndi.
void KLDocLivreRedige::addRenvoi(KLIndividu &person, KLDocTarget container, const QString &titre)
{
    KLDocTarget paragraph = addParagrapheTab(container, KLDocImpression::kAlignBoth, false, 0, false);
    addTxtNomDates(&person, paragraph, 1, false);
    printDoc()->addText(docText("KLLOC_DOC_VOIR_BIO").arg(titre), paragraph, QString());
}

// Writes a person, then the children who head no branch inside the same entry, then each head as a
// new entry at level 1. It calls itself for the heads and, through addEnfantsUnion, for the other
// children.
void KLDocLivreRedige::addDescendanceIndi(KLIndividu &person, qint64 generation, qint64 ordreFratrie,
    qint64 niveau, const QString &titreBranche, KLDocTarget container)
{
    KLDocImpression *doc = printDoc();
    if (isCancelled() || horsLimite(generation))
        return;
    setTabSize(tabPourNiveau(niveau));
    // The separator stands between two heads that follow each other. The root has nothing before
    // it, and a banner already separates the entry below it.
    if (!m_nouvelleBranche && niveau == 1 && person.codeID() != idIndi())
        doc->addSeparatorTo(container);
    m_nouvelleBranche = false;
    if (isIndiDejaVu(person)) {
        addRenvoi(person, container, valeurIndiTraite(person.codeID()).toString());
        return;
    }
    // Recorded before going down, so that a descendant reached again by another line gets a
    // reference instead of a second entry.
    enregistrerIndi(person.codeID(), titreBranche);
    addInfosIndividu(person, container, niveau == 1 ? generation : ordreFratrie, nullptr, niveau);
    const qint64 ecrits = ordreIndisTraites().size();
    if (ecrits % modulo() == 0) {
        if (annulationDemandee())
            return;
        avancerProgression(ecrits);
    }

    QList<KLUnion> unions = person.unions();
    qint64 place = 0;
    for (KLUnion &u : unions) {
        const qint64 autreID = u.epouxID() == person.codeID() ? u.epouseID() : u.epouxID();
        if (autreID > 0 && isIndiHidden(KLIndividu(autreID, mMainDocument())))
            continue;
        // Counted after the hidden spouses are skipped, so the numbers of the unions shown have no
        // gaps.
        place += 1;
        addInfosUnion(u, container, place, &person, false);
        doc->addText(QString(),
            doc->addParagrapheTo(container, KLDocImpression::kAlignLeft, false, 0, false, tabSize()), 0,
            QString(), txtSizeNormal(), false, false, false);
    }

    qint64 visibles = 0;
    for (const KLIndividu &enfant : person.enfants())
        if (!isIndiHidden(enfant))
            visibles += 1;
    const QList<qint64> tetes = tetesDeBranche(person, generation);
    QHash<qint64, QString> titres;
    if (visibles > 0) {
        // Added after the loop over the unions, so the single-parent union gives a list of
        // children but no union text.
        if (std::optional<KLUnion> seul = person.unionMonoparentale())
            unions.append(*seul);
        qint64 brancheIndex = 0;
        for (KLUnion &u : unions)
            addEnfantsUnion(
                u, container, person, generation + 1, niveau + 1, titreBranche, tetes, brancheIndex, titres);
    }
    if (isCancelled())
        return;
    // Set after addEnfantsUnion has asked for the titles, since titreDeBranche reads it: the first
    // split still gets the elder and younger branch names, later ones get sub-branches.
    if (tetes.size() >= 2)
        m_premiereCesure = true;

    // A head may have been written in the meantime, inside the branch of an earlier head. The
    // recursive call then finds it recorded and writes a reference under the banner.
    for (const qint64 teteID : tetes) {
        if (isCancelled())
            return;
        KLIndividu tete(teteID, mMainDocument());
        QString titre = titres.value(teteID);
        if (!titre.isEmpty()) {
            // This has to come before the reset below, which drops the death found for the branch
            // that is ending.
            addExtinction(container);
            doc->addBookmarkStart(titre, container);
            KLDocTarget banniere = doc->addParagrapheTo(
                container, KLDocImpression::kAlignCenter, true, 0, true, 0, modele().clrBandeaux());
            const QString sousBranche = docText("KLLOC_DOC_SOUS_BRANCHE_L1");
            // A sub-branch title is its prefix followed by a name. The banner puts the prefix on
            // the first line and the rest on the second, while the bookmark keeps the whole title.
            if (!sousBranche.isEmpty() && titre.contains(sousBranche)) {
                doc->addText(sousBranche.trimmed(), banniere, kGroupRow);
                doc->addLineBreakTo(banniere);
                doc->addText(QString(titre).remove(titre.indexOf(sousBranche), sousBranche.size()), banniere,
                    kGroupRow);
            } else {
                doc->addText(titre, banniere, kGroupRow);
            }
            doc->addBookmarkEndTo(container);
            m_nouvelleBranche = true;
            if (modeleLivre().withExtinctionBranches()) {
                m_idDernierMortBranche = 0;
                m_dateDecesDernierMort.reset();
                rechercheExtinctionBranche(titre, tete);
            }
        } else {
            // The branch goes on without a banner, and the people in it are recorded under the
            // parent's title, which is where references must lead.
            titre = titreBranche;
        }
        addDescendanceIndi(tete, generation + 1, 1, 1, titre, container);
    }
}

// Writes one union's children under a heading. Generation and level are those of the children,
// already raised by the caller. Titles given to heads go into titres, where addDescendanceIndi
// finds them when it writes the banners.
void KLDocLivreRedige::addEnfantsUnion(KLUnion &famille, KLDocTarget container, KLIndividu &descendant,
    qint64 generation, qint64 niveau, const QString &titreBranche, const QList<qint64> &tetes,
    qint64 &brancheIndex, QHash<qint64, QString> &titres)
{
    KLDocImpression *doc = printDoc();
    if (isCancelled() || horsLimite(generation))
        return;
    const qint64 autreID = famille.epouxID() == descendant.codeID() ? famille.epouseID() : famille.epouxID();
    std::optional<KLIndividu> autre;
    if (autreID > 0)
        autre.emplace(autreID, mMainDocument());
    // A hidden parent suppresses the list of a couple's children. A single-parent union is exempt
    // from this test.
    if (!famille.isMonoparentale() && (isIndiHidden(descendant) || (autre && isIndiHidden(*autre))))
        return;
    QList<KLIndividu> enfants = famille.orderedEnfants();
    if (enfants.isEmpty())
        return;

    // The heading takes the indentation of the parents' line.
    const qint32 retrait = niveau == 3 ? 4 : 0;
    KLDocTarget heading
        = doc->addParagrapheTo(container, KLDocImpression::kAlignBoth, false, 0, true, retrait);
    if (retrait != 0)
        doc->addText(QStringLiteral("\t"), heading, QString());
    QString texte;
    // The parents are named in the heading when the person has more than one list of children to
    // tell apart; otherwise the general text is enough.
    if (descendant.nombreUnions() > 1 || descendant.unionMonoparentale()) {
        const QString autrePrenom = autre && !famille.isMonoparentale()
            ? strPrenomConfidentiel(*autre)
            : docText("KLLOC_DOC_CONJOINT_INCONNU");
        texte = argsElided(docText(descendant.sexe() == KLIndividu::kSexeFeminin ? "KLLOC_DOC_ENFANTS_UNIONS_F"
                                                                                 : "KLLOC_DOC_ENFANTS_UNIONS_M"),
            { strPrenomConfidentiel(descendant), autrePrenom });
    } else {
        texte = docText("KLLOC_DOC_ENFANTS_UNION");
    }
    doc->addText(texte, heading, 0, niveau < 3 ? kGroupRow : QString(), txtSizeNormal(), false, false, false);

    const qint64 nbTetes = tetes.size();
    for (KLIndividu &enfant : enfants) {
        if (isCancelled())
            return;
        if (isIndiHidden(enfant))
            continue;
        // A head gets one line here, with its place among the siblings and a pointer to its own
        // entry, which follows after all the unions.
        if (tetes.contains(enfant.codeID())) {
            const QString titre = titreDeBranche(enfant, nbTetes, brancheIndex);
            titres.insert(enfant.codeID(), titre);
            setTabSize(tabPourNiveau(niveau));
            KLDocTarget ligne = addParagrapheTab(container, KLDocImpression::kAlignBoth, false, 0, false);
            doc->addText(QStringLiteral("%1) ").arg(enfant.placeFratrie()), ligne, 0, QString(),
                txtSizeNormal(), false, false, false);
            addTxtNom(&enfant, ligne, 1, false);
            // The numeral is the children's generation, the same one that opens the head's entry:
            // children of a person of generation II are announced in III.
            doc->addText(titre.isEmpty() ? docText("KLLOC_DOC_QUI_SUIT_EN_X").arg(_intToRomain(generation))
                                         : docText("KLLOC_DOC_AUTEUR_BRANCHE").arg(titre),
                ligne, QString());
            doc->addText(QStringLiteral("."), ligne, QString());
            doc->addText(
                QString(), doc->addParagrapheTo(container, KLDocImpression::kAlignLeft, false), QString());
            continue;
        }
        // Set again for each child, because the entry written for the previous one may have
        // changed the tab size for its own children.
        setTabSize(tabPourNiveau(niveau));
        if (isIndiDejaVu(enfant))
            addRenvoi(enfant, container, valeurIndiTraite(enfant.codeID()).toString());
        else
            addDescendanceIndi(enfant, generation, enfant.placeFratrie(), niveau, titreBranche, container);
    }
}
