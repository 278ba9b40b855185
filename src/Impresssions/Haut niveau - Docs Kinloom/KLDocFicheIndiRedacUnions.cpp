// The union paragraphs of the narrative card, with the spouses and children.
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheIndiRedac.h"

#include "Database/Objets DB/KLLieu.h"
#include "Database/Objets DB/KLMedia.h"
#include "Database/Requetes/KLRequeteEvenements.h"
#include "Dates/KLDate.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLModeleLivre.h"
#include "Outils/Categories/KLStringCat.h"

namespace
{

QString docText(const char *key)
{
    return KLStringCat::localizedStrDocForKey(QString::fromLatin1(key));
}

bool feminin(const KLIndividu &person)
{
    return person.sexe() == KLIndividu::kSexeFeminin;
}

// The pronoun of the person, not capitalised.
QString pronomMinuscule(const KLIndividu &person)
{
    return docText(feminin(person) ? "KLLOC_DOC_ELLE" : "KLLOC_DOC_IL");
}

// A spouse of the union, when its record can be read.
std::optional<KLIndividu> conjoint(qint64 id, MyDocument *document)
{
    // Also covers the empty side of a union with a single parent, whose id is not positive.
    if (id <= 0 || !document)
        return std::nullopt;
    KLIndividu person(id, document);
    if (!person.isStored())
        return std::nullopt;
    return person;
}

// The key of the end of a union by its event type; none for another type.
const char *cleFinUnion(qint64 type)
{
    switch (type) {
    case 54:
        return "KLLOC_DOC_DIVORCE";
    case 55:
        return "KLLOC_DOC_DEMANDE_DIVORCE";
    case 65:
        return "KLLOC_DOC_SEPARATION";
    case 67:
        return "KLLOC_DOC_ANNUL_MAR";
    default:
        return nullptr;
    }
}

// The blood relation of a subject one or no generation below the common
// ancestor to the other spouse.
const char *cleSangDecale(qint64 lo, qint64 hi, bool subjectFeminin)
{
    // lo and hi count the generations up to the common ancestor, the subject having the smaller
    // count. With 0 and 1 the subject is the ancestor and so the parent; with 1 and 2 the
    // subject's parent is the other's grandparent, which makes an uncle or aunt.
    if (lo == 0 && hi == 1)
        return subjectFeminin ? "KLLOC_DOC_SANG_MERE" : "KLLOC_DOC_SANG_PERE";
    if (lo == 0 && hi == 2)
        return subjectFeminin ? "KLLOC_DOC_SANG_GM" : "KLLOC_DOC_SANG_GP";
    if (lo == 1 && hi == 2)
        return subjectFeminin ? "KLLOC_DOC_SANG_TANTE" : "KLLOC_DOC_SANG_ONCLE";
    if (lo == 1 && hi == 3)
        return subjectFeminin ? "KLLOC_DOC_SANG_GT" : "KLLOC_DOC_SANG_GO";
    return "KLLOC_DOC_SANG_INDEFINI";
}

} // namespace

// --- Spouses block ------------------------------------------------------------------------

KLDocTarget KLDocFicheIndiRedac::blocConjoints(KLDocTarget target)
{
    KLIndividu *indi = mainIndi();
    if (!printDoc() || !indi || !mMainDocument())
        return nullptr;
    // The single-parent union is not part of unions(); it is added last and so takes the last
    // place number.
    QList<KLUnion> unions = indi->unions();
    if (std::optional<KLUnion> seul = indi->unionMonoparentale())
        unions.append(std::move(*seul));
    if (unions.isEmpty())
        return nullptr;
    m_tabSize = 0;
    KLDocTarget closing = nullptr;
    // Counted from 1, as addInfosUnion keeps the wording of a first union for place 1 and says
    // "then" for the others.
    qint64 place = 0;
    for (KLUnion &famille : unions) {
        addInfosUnion(famille, target, ++place, indi, true);
        closing = addClosingParagraph(target);
    }
    return closing;
}

// --- Widowhood ----------------------------------------------------------------------------

QString KLDocFicheIndiRedac::_strVeuvageIndi(KLIndividu &person, KLUnion &famille, const QString &prenom)
{
    // Tells how long the person had been widowed at the marriage of this union. An empty string
    // means there is nothing to say, and the callers then leave out the clause with its comma.
    MyDocument *document = mMainDocument();
    if (!document)
        return QString();
    const QList<qint64> ids = person.idUnions();
    // The union just before this one in the person's list is taken as the previous one. At
    // position 0, or when the union is not in the list, there is none.
    const qsizetype at = ids.indexOf(famille.codeID());
    if (ids.size() < 2 || at <= 0)
        return QString();
    const KLUnion precedente(ids.at(at - 1), document);
    // A previous union closed by an event of its own, such as a divorce, left no widow or widower.
    if (!precedente.isStored() || precedente.eventFinUnion())
        return QString();
    const std::optional<KLIndividu> ancien = conjoint(
        precedente.epouxID() == person.codeID() ? precedente.epouseID() : precedente.epouxID(), document);
    if (!ancien)
        return QString();
    const std::optional<KLEvenement> deces = ancien->mainEventForStrings(true);
    const KLEvenement mariage = famille.mainEventMariage();
    // A private death or marriage left out of the document gives no duration.
    const bool prive = modele().donneesPrivees();
    // Both events must exist and be allowed in the document, and the marriage must come after the
    // death: a gap of zero or less gives no phrase.
    if (!deces || deces->codeID() <= 0 || mariage.codeID() <= 0 || (!prive && (deces->prive() || mariage.prive()))
        || deces->date().EcartJourAvecLaDate(mariage.date()) <= 0)
        return QString();
    // strAgeAtDate serves here to measure a duration: the first date is the end, the second the
    // start. The durations of unions below use it in the same way.
    const QString duree
        = person.strAgeAtDate(mariage.strDateWithoutComment(), deces->strDateWithoutComment(), 8);
    // Without a first name the pronoun is used, for a clause that follows the person's own name.
    return docText(feminin(person) ? "KLLOC_DOC_VEUVE_DEPUIS" : "KLLOC_DOC_VEUF_DEPUIS")
        .arg(prenom.isEmpty() ? pronomMinuscule(person) : prenom, duree);
}

// --- Union paragraph ----------------------------------------------------------------------

void KLDocFicheIndiRedac::addInfosUnion(
    KLUnion &famille, KLDocTarget parent, qint64 placeUnion, KLIndividu *conjointPrincipal, bool withEnfants)
{
    KLDocImpression *doc = printDoc();
    MyDocument *document = mMainDocument();
    if (!doc || !document)
        return;
    const KLModeleFiche &m = modele();
    // Null outside the book, or when the model is of another class. The options that belong to the
    // book are tested through this pointer, so they count as off on a plain card.
    const KLModeleLivre *livre = m_modeLivre ? dynamic_cast<const KLModeleLivre *>(&m) : nullptr;
    const bool prive = m.donneesPrivees();
    const auto montre = [&](bool recordPrive) { return prive || !recordPrive; };
    const auto add
        = [&](const QString &text, KLDocTarget paragraph) { doc->addText(text, paragraph, QString()); };
    const auto addStyled = [&](const QString &text, KLDocTarget paragraph, bool italique, bool gras) {
        doc->addText(text, paragraph, 0, QString(), txtSizeNormal(), italique, gras, false);
    };
    const auto spacer = [&]() {
        KLDocTarget p = doc->addParagrapheTo(parent, KLDocImpression::kAlignLeft, false);
        addStyled(QString(), p, false, false);
        return p;
    };
    std::optional<KLIndividu> epoux = conjoint(famille.epouxID(), document);
    std::optional<KLIndividu> epouse = conjoint(famille.epouseID(), document);
    // One hidden spouse is enough to hide the union: neither its picture nor its paragraph is
    // written.
    const bool cache = (epoux && isIndiHidden(*epoux)) || (epouse && isIndiHidden(*epouse));

    // The union's picture, in the book.
    if (m_modeLivre && !cache && m.withImages()) {
        if (std::optional<KLMedia> image = famille.mainImage();
            image && image->isPrintable() && montre(image->prive())) {
            KLDocTarget p
                = doc->addParagrapheTo(parent, KLDocImpression::kAlignCenter, false, 0, true, m_tabSize);
            doc->addImage(*image, p, 0, kTaillePhoto, true);
        }
    }

    // Has to come before the test for two readable spouses, which a union with a single parent
    // cannot pass.
    if (famille.isMonoparentale()) {
        KLDocTarget p = addParagrapheTab(parent, KLDocImpression::kAlignBoth, false, 0, false);
        const std::optional<KLIndividu> &seul = famille.epouxID() > 0 ? epoux : epouse;
        if (seul && !isIndiHidden(*seul) && isIndiInfosMasquees(*seul))
            add(docText("KLLOC_DOC_CONJOINT_NON_CITE_REDAC").arg(pronom(*seul)), p);
        return;
    }
    if (cache || !epoux || !epouse)
        return;

    const QString prenom1 = strPrenomConfidentiel(*epoux);
    const QString prenom2 = strPrenomConfidentiel(*epouse);
    KLEvenement mariage = famille.mainEventMariage();
    const bool aMariage = mariage.codeID() > 0;
    // A union of another type is still told as a marriage when its main event is a civil or
    // religious one.
    const bool estMariage = famille.typeUnion() == 0
        || (aMariage
            && (mariage.eventType() == KLEvenement::kMariageCivil
                || mariage.eventType() == KLEvenement::kMariageReligieux));
    // Feminine plurals need two women; a mixed couple and two men share the masculine forms.
    const bool deuxFemmes = feminin(*epoux) && feminin(*epouse);
    KLDocTarget paragraph = addParagrapheTab(parent, KLDocImpression::kAlignBoth, false, 0, false);

    // Called right after the verb or the title, so that the footnote mark falls on those words and
    // not at the end of the paragraph.
    const auto noteUnion = [&]() {
        if (!m.withNotesIndis() || !famille.hasNote())
            return;
        const KLNote &note = famille.note();
        if (!montre(note.notePrivee()))
            return;
        doc->addFootnote(docText("KLLOC_DOC_NOTE").arg(note.note()), paragraph, true);
        m_prevSourceFootnote = 0;
    };

    // Who formed the union with whom.
    if (conjointPrincipal) {
        // The card's person is the subject of the sentence and this is the spouse it names,
        // whichever side of the union each one is on.
        KLIndividu &autre = famille.epouxID() == conjointPrincipal->codeID() ? *epouse : *epoux;
        add(pronom(*conjointPrincipal) + u' ', paragraph);
        const char *key = placeUnion == 1
            ? (estMariage ? "KLLOC_DOC_SE_MARIE" : "KLLOC_DOC_S_UNIT")
            : (estMariage ? "KLLOC_DOC_SE_MARIE_ENSUITE" : "KLLOC_DOC_S_UNIT_ENSUITE");
        add(docText(key), paragraph);
        noteUnion();
        const QString avec = docText("KLLOC_DOC_AVEC_UNION");
        // The translation may be a single blank, for a language that needs no word here. It is
        // then written alone; wrapping it as well would leave three blanks.
        add(avec == u" " ? avec : QStringLiteral(" %1 ").arg(avec), paragraph);
        addTxtNomDates(&autre, paragraph, 1, false);
        // Short form, which continues the sentence with a comma. Nothing is written for a spouse
        // without parents.
        addTxtFiliation(autre, paragraph, false, false);
    } else {
        const char *key = deuxFemmes ? (estMariage ? "KLLOC_DOC_MARIAGE_F" : "KLLOC_DOC_UNION_F")
                                     : (estMariage ? "KLLOC_DOC_MARIAGE" : "KLLOC_DOC_UNION");
        // Either name may call for an elided "de", so the title goes through argsElided and not
        // through a plain arg().
        addStyled(argsElided(docText(key), { prenom1, prenom2 }), paragraph, false, true);
        noteUnion();
    }

    // When and where, and the ages of the spouses.
    const bool veuvages = livre && livre->withDureeVeuvages();
    if (aMariage && montre(mariage.prive())) {
        const QString phrase
            = strEventRedac(&mariage, *epoux, 0, nullptr, 0, false, false, m.withEvtsVides());
        if (!phrase.isEmpty())
            add(u' ' + phrase, paragraph);
        // Before the full stop, so that the footnote marks stand inside the sentence.
        addEventFootnotes(&mariage, paragraph);
        if (!phrase.isEmpty())
            add(QStringLiteral(". "), paragraph);

        // Format 4 is used to compare the ages and to know whether there is one; format 1 gives
        // the words that are printed.
        const QString a1 = epoux->strAgeAtEvent(mariage, 1);
        const QString a4 = epoux->strAgeAtEvent(mariage, 4);
        const QString b4 = epouse->strAgeAtEvent(mariage, 4);
        if (!a4.isEmpty() || !b4.isEmpty()) {
            // Equal ages are told once for both spouses. An empty a4 is ruled out first, as two
            // unknown ages are not an equality.
            if (!a4.isEmpty() && a4 == b4) {
                add(docText(deuxFemmes ? "KLLOC_DOC_ELLES_SONT" : "KLLOC_DOC_ILS_SONT").arg(a1), paragraph);
                if (veuvages) {
                    const QString w1 = _strVeuvageIndi(*epoux, famille, prenom1);
                    const QString w2 = _strVeuvageIndi(*epouse, famille, prenom2);
                    // "et" joins the two clauses when both exist; with one alone, only the comma
                    // before it is written.
                    if (!w1.isEmpty() || !w2.isEmpty())
                        add(QStringLiteral(", ") + w1
                                + (!w1.isEmpty() && !w2.isEmpty()
                                        ? QStringLiteral(" %1 ").arg(docText("KLLOC_DOC_ET"))
                                        : QString())
                                + w2,
                            paragraph);
                }
            } else {
                const QString b1 = epouse->strAgeAtEvent(mariage, 1);
                const QString aged = QStringLiteral(" %1 ").arg(
                    KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_AGE_UNIONS")));
                // Writes the name, the age and, if asked, the widowhood. It returns true when that
                // last clause was written, because a comma must then close it before "et".
                const auto age = [&](KLIndividu &p, const QString &a) {
                    add(p.strPrenomUsuel() + aged + a, paragraph);
                    const QString w = veuvages ? _strVeuvageIndi(p, famille, QString()) : QString();
                    if (!w.isEmpty())
                        add(QStringLiteral(", %1").arg(w), paragraph);
                    return !w.isEmpty();
                };
                // The call to age() in this condition is what writes the first spouse. It must
                // stay ahead of the test on b1, or that age would be lost whenever the other
                // spouse has none.
                if (!a1.isEmpty() && age(*epoux, a1) && !b1.isEmpty())
                    add(QStringLiteral(","), paragraph);
                if (!a1.isEmpty() && !b1.isEmpty())
                    add(QStringLiteral(" %1 ").arg(docText("KLLOC_DOC_ET")), paragraph);
                if (!b1.isEmpty())
                    age(*epouse, b1);
            }
            add(QStringLiteral(". "), paragraph);
        }
    } else {
        // Reached without a marriage and also with a private one left out, so the text does not
        // reveal which of the two it is.
        add(u' ' + docText("KLLOC_DOC_DATE_INCONNUE_REDAC").trimmed() + QStringLiteral(". "), paragraph);
    }

    // The blood relationship of the spouses, in the book.
    if (livre && livre->withConsanguinite()) {
        qint64 dH = 0, dW = 0;
        if (const std::optional<KLIndividu> ancetre
            = famille.commonAncestorAtMaxDegre(livre->degreConsanguinite(), &dH, &dW)) {
            const qint64 lo = std::min(dH, dW), hi = std::max(dH, dW);
            // dH and dW are the generations from each spouse up to the ancestor. 1 and 1 are
            // siblings, 2 and 2 first cousins, and 3 and 3 cousins of degree 3; 1 and 2 go to the
            // other branch, where the two spouses have different roles.
            if (dH == dW || lo >= 2) {
                if (lo == 1) {
                    add(docText(epoux->sexe() != epouse->sexe() ? "KLLOC_DOC_FRERE_SOEUR"
                                : feminin(*epoux)               ? "KLLOC_DOC_SOEURS"
                                                                : "KLLOC_DOC_FRERES"),
                        paragraph);
                } else if (lo >= 2) {
                    if (lo == 2)
                        add(docText(
                                deuxFemmes ? "KLLOC_DOC_COUSINES_GERMAINES" : "KLLOC_DOC_COUSINS_GERMAINS"),
                            paragraph);
                    else
                        add(docText(deuxFemmes ? "KLLOC_DOC_COUSINES_DEGRE_X" : "KLLOC_DOC_COUSINS_DEGRE_X")
                                .arg(lo),
                            paragraph);
                    QString via = docText("KL_LOC_DOC_VIA_ANCETRE").arg(strRedacNomPrenoms(*ancetre));
                    // No-break spaces hold the ancestor's dates together on one line.
                    if (QString dates = ancetre->strNaisDecesCourtWithPrivate(prive); !dates.isEmpty())
                        via += u' ' + dates.replace(u' ', QChar(0x00A0));
                    doc->addFootnote(via, paragraph, true);
                    add(QStringLiteral(". "), paragraph);
                }
            } else {
                // The subject is the spouse nearer to the ancestor, as cleSangDecale expects. With
                // dH = 1 and dW = 2 the sentence makes epoux the uncle of epouse; with the values
                // swapped, epouse is the aunt of epoux.
                KLIndividu &sujet = dH < dW ? *epoux : *epouse;
                KLIndividu &objet = dH < dW ? *epouse : *epoux;
                add(docText("KLLOC_DOC_DEGRE_DECALE")
                        .arg(strPrenomConfidentiel(sujet), docText(cleSangDecale(lo, hi, feminin(sujet))),
                            strPrenomConfidentiel(objet)),
                    paragraph);
            }
        }
    }

    // How the union ended, and how long it lasted (the duration in the book):
    // a duration is counted only from a marriage the document shows.
    const bool durees = livre && livre->withDureeUnions();
    const bool mariageMontre = aMariage && montre(mariage.prive());
    const std::optional<KLEvenement> fin = famille.eventFinUnion();
    if (fin && montre(fin->prive())) {
        // An end of another type has no phrase and is passed over here.
        if (const char *kind = cleFinUnion(fin->eventType())) {
            // Left empty when the duration is not wanted or not known; the sentence then tells the
            // end of the union alone.
            QString duree;
            if (durees && mariageMontre) {
                const QString l
                    = epoux->strAgeAtDate(fin->strDateWithoutComment(), mariage.strDateWithoutComment(), 8);
                if (!l.isEmpty())
                    duree = docText("KLLOC_DOC_AU_BOUT_DE").arg(l);
            }
            add(docText("KLLOC_DOC_FIN_UNION").arg(duree, docText(kind)), paragraph);
        }
    } else if (!fin && durees && mariageMontre) {
        // (A hidden end of the union is no death's: no duration then.)
        const std::optional<KLEvenement> d1 = epoux->mainEventForStrings(true);
        const std::optional<KLEvenement> d2 = epouse->mainEventForStrings(true);
        const bool has1 = d1 && d1->codeID() > 0, has2 = d2 && d2->codeID() > 0;
        // The union lasts until the first death. In _strVeuvageIndi a later argument gives a
        // positive gap, so a negative one here means that d2 is the earlier. With no death at all
        // this refers to d2, which may be empty, so has1 and has2 are tested before it is read.
        const std::optional<KLEvenement> &deces
            = has1 && has2 ? (d1->date().EcartJourAvecLaDate(d2->date()) < 0 ? d2 : d1) : (has1 ? d1 : d2);
        if ((has1 || has2) && montre(deces->prive())) {
            const QString l
                = epoux->strAgeAtDate(deces->strDateWithoutComment(), mariage.strDateWithoutComment(), 8);
            if (!l.isEmpty())
                add(docText("KLLOC_DOC_DUREE_UNION").arg(l), paragraph);
        }
    }

    const QList<KLIndividu> enfants = famille.enfants();
    // Hidden children count here: a union that has some is not said to be childless. The firm
    // wording needs one spouse marked as without descendants; otherwise no child is merely known.
    if (enfants.isEmpty())
        add(docText(epoux->sansPosterite() || epouse->sansPosterite() ? "KLLOC_DOC_PAS_D_ENFANT"
                                                                      : "KLLOC_DOC_PAS_D_ENFANT_CONNU"),
            paragraph);

    // The other events of the union.
    const QString align = m_modeLivre ? KLDocImpression::kAlignBoth : KLDocImpression::kAlignLeft;
    // Indents the events and children on a card. The end of the method sets it back to 0, so a
    // return placed in between would leave the following paragraphs indented.
    if (!m_modeLivre)
        m_tabSize = 1;
    // The events are chosen before the heading is written, so that the text
    // output, which cannot take a paragraph back, has no empty block either.
    QList<KLEvenement> autres;
    for (const qint64 eventID :
        KLRequeteEvenements(document).chronologieForUnion(famille, m.eventsMineurs(), false, false)) {
        // The marriage has been told above, or left out as private; in neither case does it belong
        // in this list.
        if (eventID == mariage.codeID())
            continue;
        KLEvenement event(eventID, document);
        if (event.isStored() && montre(event.prive()))
            autres.append(std::move(event));
    }
    if (!autres.isEmpty()) {
        spacer();
        KLDocTarget events = addParagrapheTab(parent, align, false, 0, true);
        addStyled(headingText("KLLOC_DOC_EVENTS_UNION"), events, true, false);
        for (KLEvenement &event : autres)
            addInfosEvent(event, events);
    }

    // The children, each with its own spouses and descendants.
    if (withEnfants) {
        // Hidden children are removed before the heading is written, so a union whose children are
        // all hidden gets no heading.
        QList<KLIndividu> montres;
        for (const KLIndividu &enfant : enfants)
            if (!isIndiHidden(enfant))
                montres.append(enfant);
        if (!montres.isEmpty()) {
            spacer();
            KLDocTarget p = addParagrapheTab(parent, align, false, 0, true);
            QString label = KLStringCat::capitalizedFirstLetterString(
                docText(montres.size() == 1 ? "KLLOC_DOC_ENFANT_DE" : "KLLOC_DOC_ENFANTS_DE"));
            // The first name is added as a separate run of text, so the "de" of the label has to
            // be elided here, against the name that will follow.
            label = elision(label, prenom1, false);
            addStyled(label, p, true, false);
            addStyled(prenom1, p, true, false);
            addStyled(QStringLiteral(" %1 ").arg(docText("KLLOC_DOC_ET")), p, true, false);
            addStyled(prenom2, p, true, false);
            addStyled(QStringLiteral(" "), p, true, false);
            addStyled(docText(enfants.size() == 1 ? "KLLOC_DOC_ENFANT_EST" : "KLLOC_DOC_ENFANTS_SONT"), p,
                true, false);
            for (KLIndividu &enfant : montres)
                indiConjointsDesc(&enfant, parent, false);
        }
    }
    if (!m_modeLivre)
        m_tabSize = 0;
}

// --- Spouses and children lists -------------------------------------------------------------

void KLDocFicheIndiRedac::indiConjointsDesc(KLIndividu *person, KLDocTarget parent, bool)
{
    KLDocImpression *doc = printDoc();
    MyDocument *document = mMainDocument();
    if (!doc || !person || isIndiHidden(*person))
        return;
    const KLModeleFiche &m = modele();
    const bool prive = m.donneesPrivees();
    const auto add
        = [&](const QString &text, KLDocTarget paragraph) { doc->addText(text, paragraph, QString()); };
    KLDocTarget paragraph = nullptr;
    // The book and the card lay out a child differently: the card starts with a tab and may number
    // the name, the book does neither.
    if (m_modeLivre) {
        paragraph = doc->addParagrapheTo(parent, KLDocImpression::kAlignBoth, false, 1, false, 0);
        addTxtNom(person, paragraph, 2, false);
    } else {
        paragraph = doc->addParagrapheTo(parent, KLDocImpression::kAlignBoth, false, 0, false, 1);
        add(QStringLiteral("\t"), paragraph);
        addTxtNumNom(person, paragraph, 1, false);
    }
    // A person already told elsewhere is referred to and not repeated, which also keeps the unions
    // and descendants from being written twice.
    if (isIndiDejaVu(*person)) {
        add(docText(person->sexe() == KLIndividu::kSexeFeminin ? "KLLOC_DOC_QUI_PRECEDE_F"
                                                              : "KLLOC_DOC_QUI_PRECEDE"),
            paragraph);
        return;
    }
    // The name stays but dates, unions and descendants are withheld; the full stop ends the entry
    // here.
    if (isIndiInfosMasquees(*person)) {
        add(QStringLiteral("."), paragraph);
        return;
    }

    // Birth first, then death. An event that is missing or may not be shown is skipped together
    // with its comma.
    for (const bool deces : { false, true }) {
        const std::optional<KLEvenement> event = person->mainEventForStrings(deces);
        const qint64 id = deces ? person->mainEventDecesID() : person->mainEventNaissanceID();
        if (id <= 0 || !event || event->codeID() <= 0 || !(prive || !event->prive()))
            continue;
        add(QStringLiteral(", ") + strEventRedac(&*event, *person, 0, nullptr, 0, false, true, false),
            paragraph);
        // The age belongs to the death; at the birth it would say nothing.
        if (deces)
            if (const QString age = person->strAgeAtEvent(*event, 3); !age.isEmpty())
                add(QStringLiteral(", %1").arg(age), paragraph);
    }
    add(QStringLiteral(". "), paragraph);

    const QString pronoun = pronom(*person);
    if (m.conjointsEnfants() && document) {
        const QList<KLUnion> unions = person->unions();
        if (!unions.isEmpty()) {
            bool first = true;
            for (const KLUnion &famille : unions) {
                std::optional<KLIndividu> autre = conjoint(
                    famille.epouxID() == person->codeID() ? famille.epouseID() : famille.epouxID(), document);
                // Skipped without clearing first, so the opening wording goes to the first spouse
                // actually written, even if an earlier one is hidden.
                if (!autre || isIndiHidden(*autre))
                    continue;
                add(first ? docText("KLLOC_DOC_UNION_1_ENFANT").arg(pronoun)
                          : docText("KLLOC_DOC_UNION_N_ENFANT"),
                    paragraph);
                first = false;
                addTxtNom(&*autre, paragraph, 2, false);
                // A masked spouse is named, but the date of the marriage is held back.
                if (isIndiInfosMasquees(*autre))
                    continue;
                const KLEvenement mariage = famille.mainEventMariage();
                if (mariage.codeID() > 0 && (prive || !mariage.prive()))
                    if (const QString date = strDateRedigee(mariage); !date.isEmpty())
                        add(u' ' + date, paragraph);
            }
            add(QStringLiteral(". "), paragraph);
        }
    }

    if (m.descendanceEnfants()) {
        QString phrase;
        // A person marked as without descendants gets the firm phrase; one with no child to show
        // gets the wording "none known" further down.
        if (person->sansPosterite()) {
            phrase = docText("KLLOC_DOC_SANS_DESC_REDAC").arg(pronoun);
        } else {
            QStringList prenoms;
            // Filtering comes before counting, so the number in the phrase matches the names
            // listed.
            for (const KLIndividu &enfant : person->enfants())
                if (!isIndiHidden(enfant))
                    prenoms << strPrenomConfidentiel(enfant);
            const qsizetype n = prenoms.size();
            QString noms;
            // Three names give "A, B et C" and two give "A et B": "et" is kept for the last, and
            // the first has no separator.
            for (qsizetype i = 0; i < n; ++i) {
                if (noms.isEmpty())
                    noms = prenoms.at(i);
                else if (i == n - 1)
                    noms += QStringLiteral(" %1 %2").arg(docText("KLLOC_DOC_ET"), prenoms.at(i));
                else
                    noms += QStringLiteral(", %1").arg(prenoms.at(i));
            }
            // In the plural the names are inserted last, so a "%" sign inside one of them cannot
            // be taken for a placeholder.
            if (n == 0)
                phrase = docText("KLLOC_DOC_SANS_DESC_CONNUE_REDAC").arg(pronoun);
            else if (n == 1)
                phrase = docText("KLLOC_DOC_DESC_1_REDAC").arg(pronoun, noms);
            else
                phrase = docText("KLLOC_DOC_DESC_NB_REDAC").arg(pronoun).arg(n).arg(noms);
        }
        add(phrase, paragraph);
    }
}

// A compact entry for one union: the spouse of indiID, the marriage in brackets, then the children
// on the same line.
void KLDocFicheIndiRedac::conjointEnfantsOfUnion(KLUnion &famille, qint64 indiID, KLDocTarget parent)
{
    KLDocImpression *doc = printDoc();
    MyDocument *document = mMainDocument();
    if (!doc || !document)
        return;
    const KLModeleFiche &m = modele();
    const auto add
        = [&](const QString &text, KLDocTarget paragraph) { doc->addText(text, paragraph, QString()); };
    KLDocTarget paragraph = doc->addParagrapheTo(parent, KLDocImpression::kAlignBoth, false, 0, false, 1);
    // With no second spouse to name, a fixed phrase takes the place of both the name and the
    // marriage.
    if (famille.isMonoparentale()) {
        doc->addText(docText("KLLOC_DOC_CONJOINT_NON_CITE"), paragraph, 0, QString(), txtSizeNormal(), false,
            true, false);
    } else {
        add(QStringLiteral("\t"), paragraph);
        std::optional<KLIndividu> autre
            = conjoint(famille.epouxID() == indiID ? famille.epouseID() : famille.epouxID(), document);
        if (autre)
            addTxtNumNomDates(&*autre, paragraph, 1, false);
        const KLEvenement mariage = famille.mainEventMariage();
        if (m.donneesPrivees() || !mariage.prive()) {
            const QString date
                = mariage.strDateWithFormat(m.formatDates() + 1, false, m.datesGregorien(), 3, false);
            const QString lieu = mariage.strLieuWithFormat(
                KLLieu::formatLieuByMenuIndex(m.formatLieux()), 0, m.withSubdivision());
            // Only what exists: no dangling separator.
            const QString texte
                = date.isEmpty() || lieu.isEmpty() ? date + lieu : QStringLiteral("%1 - %2").arg(date, lieu);
            // With neither date nor place the brackets are left out altogether.
            if (!texte.isEmpty())
                doc->addText(QStringLiteral(" (%1%2 %3)")
                                 .arg(KLEvenement::strTypeEvenement(mariage.eventType(), true),
                                     KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_2PTS")), texte),
                    paragraph, 0, QString(), txtSizeNormal(), false, false, false);
        }
    }
    add(QStringLiteral(". "), paragraph);
    const QList<KLIndividu> enfants = famille.orderedEnfants();
    if (!enfants.isEmpty()) {
        add(docText("KLLOC_DOC_D_OU"), paragraph);
        bool first = true;
        // Taken by value because addTxtNomDates wants a pointer it may modify, while the list is
        // const.
        for (KLIndividu enfant : enfants) {
            add(first ? QStringLiteral(" ") : QStringLiteral(", "), paragraph);
            first = false;
            addTxtNomDates(&enfant, paragraph, 3, false);
        }
        add(QStringLiteral(". "), paragraph);
    }
}
