// One person's entry in the family book, the book's form of another union
// with its children, and the related persons.
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocLivreRedige.h"

#include "Database/Objets DB/KLLienIndividu.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Objets DB/KLMedia.h"
#include "Database/Objets DB/KLProfession.h"
#include "Database/Requetes/KLRequeteNoms.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLModeleLivre.h"
#include "Outils/Categories/KLStringCat.h"

namespace
{

QString docText(const char *key)
{
    return KLStringCat::localizedStrDocForKey(QString::fromLatin1(key));
}

QString uiText(const char *key)
{
    return KLStringCat::localizedStringForKey(QString::fromLatin1(key));
}

constexpr qint64 kNaissance = 4;
constexpr qint64 kBapteme = 8;
constexpr qint64 kDeces = 12;
constexpr qint64 kInhumation = 6;

} // namespace

void KLDocLivreRedige::addLigneVide(KLDocTarget container)
{
    printDoc()->addText(QString(), printDoc()->addParagrapheTo(container, KLDocImpression::kAlignLeft, false),
        0, QString(), txtSizeNormal(), false, false, false);
}

// Lowers only the parts of the text that match one of the person's recorded profession names, and
// leaves the other capitals alone. If "Boulanger" is recorded, "Boulanger à Lyon" becomes
// "boulanger à Lyon". The match is case-sensitive.
QString KLDocLivreRedige::professionMinuscules(KLIndividu &person) const
{
    QString text = person.profession();
    if (text.isEmpty() || !mMainDocument())
        return text;
    const QList<qint64> professions
        = KLRequeteNoms(mMainDocument()).arrayIDProfessionForProprietaireID(person.codeID());
    for (const qint64 id : professions) {
        const KLProfession profession(id, mMainDocument());
        const QString nom = profession.nomsProfession();
        if (!nom.isEmpty())
            text.replace(nom, nom.toLower());
    }
    return text;
}

// Writes the entry shared by the ascending and descending books: portrait, number and name, main
// events, parents, then the further blocks. A hidden person gets nothing, a masked one the number
// and name. The number's meaning depends on the level: a generation at level 1, a place among the
// siblings at 2 and 3, and the ascendance number at 0.
void KLDocLivreRedige::addInfosIndividu(
    KLIndividu &person, KLDocTarget container, qint64 num, KLUnion *mainUnion, qint64 niveau)
{
    KLDocImpression *doc = printDoc();
    if (!doc || isIndiHidden(person))
        return;
    const KLModeleFiche &m = modele();
    const bool masquees = isIndiInfosMasquees(person);

    // The portrait.
    if (m.withImages() && !masquees) {
        std::optional<KLMedia> image = person.mainImage();
        // A private image needs the option for private data, and an image that can't be printed is
        // left out in any case.
        if (image && (m.donneesPrivees() || !image->prive()) && image->isPrintable()) {
            KLDocTarget p
                = doc->addParagrapheTo(container, KLDocImpression::kAlignCenter, false, 0, true, tabSize());
            doc->addImage(*image, p, 0, kTaillePhoto, true);
        }
    }

    KLDocTarget paragraph = addParagrapheTab(container, KLDocImpression::kAlignBoth, false, 0, false);
    QString prefixe;
    bool gras = true;
    // With num = 3, level 1 gives "III - ", level 2 "3) " and level 0 "3 - ". Level 3 turns the
    // number into a character. Levels 2 and 3 stand inside another person's entry, so their prefix
    // is not bold.
    switch (niveau) {
    case 1:
        prefixe = QStringLiteral("%1 - ").arg(_intToRomain(num));
        break;
    case 2:
        prefixe = QStringLiteral("%1) ").arg(num);
        gras = false;
        break;
    case 3:
        prefixe = QStringLiteral("%1) ").arg(_intToChar(num));
        gras = false;
        break;
    default:
        prefixe = QStringLiteral("%1 - ").arg(num);
        break;
    }
    doc->addText(prefixe, paragraph, 0, QString(), txtSizeNormal(), false, gras, false);
    addTxtNom(&person, paragraph, 1, false);
    // Everything below this point tells more than the name, so a masked person's entry ends here
    // with the blank line that parts it from the next.
    if (masquees) {
        addLigneVide(container);
        return;
    }

    if (m.withNotesIndis() && person.hasNote()) {
        const KLNote &note = person.note();
        if (!note.note().isEmpty() && (m.donneesPrivees() || !note.notePrivee())) {
            doc->addFootnote(docText("KLLOC_DOC_NOTE").arg(note.note()), paragraph, true);
            setPrevSourceFootnote(0);
        }
    }
    const QString profession = professionMinuscules(person);
    if (!profession.isEmpty()) {
        doc->addText(QStringLiteral(", "), paragraph, QString());
        doc->addText(profession, paragraph, 0, QString(), txtSizeNormal(), false, false, false);
    }
    if (!person.titre().isEmpty()) {
        doc->addText(QStringLiteral(", "), paragraph, QString());
        doc->addText(person.titre(), paragraph, 0, QString(), txtSizeNormal(), false, false, false);
    }
    // The flag picks the punctuation before the first event: a comma after a profession or a
    // title, otherwise a space.
    addEvenementsPrincipaux(person, paragraph, !person.profession().isEmpty() || !person.titre().isEmpty());
    doc->addText(QStringLiteral(". "), paragraph, QString());

    if (person.codePere() > 0 || person.codeMere() > 0) {
        KLDocTarget filiation = addParagrapheTab(container, KLDocImpression::kAlignBoth, false, 0, false);
        // The last argument is true only for descendants other than the root, whose parents
        // already stand in the entry above.
        addTxtFiliation(person, filiation, true, !m_modeAsc && person.codeID() != idIndi());
        doc->addText(QStringLiteral("."), filiation, QString());
    }
    addLigneVide(container);
    addAutresInfos(person, container);
    if (m.eventsMineurs())
        addEventsMineurs(person, container);

    if (m_modeAsc) {
        // Without a main union the person is the root of the ascendance, and the block of spouses
        // is written. An ancestor comes with the union it is written under, and just the other
        // unions are added.
        if (!mainUnion)
            blocConjoints(container);
        else if (m.withRemariages())
            addAutresUnions(person, *mainUnion, container);
    }
    if (modeleLivre().withPersonnesLiees())
        addPersonnesLiees(person, container);
}

// Works in two steps: it first chooses the clauses among four event types, then writes them in one
// sentence. Choosing first lets it return before any punctuation when nothing is to be written.
void KLDocLivreRedige::addEvenementsPrincipaux(KLIndividu &person, KLDocTarget paragraph, bool apresProfTitre)
{
    const KLModeleFiche &m = modele();
    const bool vides = m.withEvtsVides();
    const double aujourdhui = KLDate::sdnFromGedcom(KLDate::dateDuJour().dateGed(), QString());
    // A last date beyond today counts as still living, which keeps an empty clause for a missing
    // death or burial out of the text.
    const bool vivant = person.lastDateTri() > aujourdhui;
    const qint64 naissanceDefaut = KLEvenement::defaultMainEventNaissanceType();
    const qint64 decesDefaut = KLEvenement::defaultMainEventDecesType();

    struct Clause {
        qint64 type;
        std::optional<KLEvenement> event;
        bool parDefaut;
    };
    QList<Clause> clauses;
    // The death, read once: its clause and the burial's age both take it.
    std::optional<KLEvenement> deces;
    // The order of this list is the order of the sentence. The death comes before the burial,
    // whose age depends on it.
    for (const qint64 type : { kNaissance, kBapteme, kDeces, kInhumation }) {
        std::optional<KLEvenement> event = person.eventOfType(type);
        if (event && event->codeID() <= 0)
            event.reset();
        // Copied here because the event itself is moved into its clause below. It is kept even
        // when a private death gets no clause.
        if (type == kDeces)
            deces = event;
        const bool naissance = type == kNaissance || type == kBapteme;
        const bool parDefaut = naissance ? naissanceDefaut == type : decesDefaut == type;
        bool ecrit = false;
        if (event)
            ecrit = !event->prive() || m.donneesPrivees();
        else
            ecrit = vides && parDefaut && (naissance || !vivant);
        if (ecrit)
            clauses.append({ type, std::move(event), parDefaut });
    }
    if (clauses.isEmpty())
        return;

    KLDocImpression *doc = printDoc();
    doc->addText(apresProfTitre ? QStringLiteral(", ") : QStringLiteral(" "), paragraph, QString());
    std::optional<KLDate> prevDate;
    qint64 prevLieu = 0;
    // The age at the death, for the burial's.
    QString ageDeces;
    double triDeces = 0;
    if (deces) {
        ageDeces = person.strAgeAtEvent(*deces, 1);
        triDeces = deces->dateTri();
    }
    bool premiere = true;
    for (const Clause &c : clauses) {
        if (!premiere)
            doc->addText(QStringLiteral(", "), paragraph, QString());
        premiere = false;
        bool withAge = c.type != kNaissance;
        // The burial drops its age in two cases: the death has an age and the burial is sorted
        // after it, or there is no age at death, empty events are on and the burial has no age to
        // give either. A burial sorted no later than the death keeps its age.
        if (c.type == kInhumation) {
            if (!ageDeces.isEmpty() && c.event && c.event->dateTri() > triDeces)
                withAge = false;
            else if (ageDeces.isEmpty() && vides && (!c.event || person.strAgeAtEvent(*c.event, 1).isEmpty()))
                withAge = false;
        }
        const KLEvenement *event = c.event ? &*c.event : nullptr;
        // The previous clause's date and place go along, so that the wording can take account of
        // what has just been said.
        const QString clause = strEventRedac(event, person, c.type, prevDate ? &*prevDate : nullptr, prevLieu,
            withAge, false, vides && c.parDefaut);
        doc->addText(clause, paragraph, QString());
        addEventFootnotes(const_cast<KLEvenement *>(event), paragraph);
        if (event) {
            // An event without a date leaves the earlier date in force, whereas the place is
            // replaced by each event, even by none.
            if (!event->dateGed().isEmpty())
                prevDate = event->date();
            prevLieu = event->codeLieu();
        }
    }
}

// Lists the person's unions other than the one the entry belongs to. The single-parent union is
// added by hand so that its children appear too.
void KLDocLivreRedige::addAutresUnions(KLIndividu &person, KLUnion &mainUnion, KLDocTarget container)
{
    QList<KLUnion> unions = person.unions();
    if (std::optional<KLUnion> seul = person.unionMonoparentale())
        unions.append(*seul);
    qsizetype visibles = 0;
    for (const KLUnion &u : unions) {
        const auto cache = [&](qint64 id) {
            // A missing spouse does not hide the union; only a recorded person who is hidden does.
            if (id <= 0)
                return false;
            return isIndiHidden(KLIndividu::initLightWithCodeID(id, mMainDocument()));
        };
        if (!cache(u.epouxID()) && !cache(u.epouseID()))
            visibles += 1;
    }
    // The main union is part of this count, so a count of 1 leaves nothing to list and the heading
    // is not written.
    if (visibles <= 1)
        return;
    KLDocTarget heading = addParagrapheTab(container, KLDocImpression::kAlignBoth, false, 0, false);
    printDoc()->addText(argsElided(headingText("KLLOC_DOC_AUTRES_UNIONS"), { person.strPrenomUsuel() }), heading, 0,
        QString(), txtSizeNormal(), true, false, false);
    for (KLUnion &u : unions)
        if (u.codeID() != mainUnion.codeID())
            conjointEnfantsOfUnion(u, person.codeID(), container);
    addLigneVide(container);
}

// Writes another union in one short paragraph: the spouse seen from indiID, the marriage in
// brackets, then the children who may be shown. A single-parent union has a fixed text in place of
// the spouse.
void KLDocLivreRedige::conjointEnfantsOfUnion(KLUnion &famille, qint64 indiID, KLDocTarget container)
{
    KLDocImpression *doc = printDoc();
    if (!doc)
        return;
    const KLModeleFiche &m = modele();
    KLDocTarget paragraph = nullptr;
    if (famille.isMonoparentale()) {
        paragraph = doc->addParagrapheTo(container, KLDocImpression::kAlignLeft, false, 1, false, 0);
        doc->addText(docText("KLLOC_DOC_CONJOINT_NON_CITE"), paragraph, 0, QString(), txtSizeNormal(), false,
            false, false);
    } else {
        paragraph = doc->addParagrapheTo(container, KLDocImpression::kAlignBoth, false, 1, false, 0);
        KLIndividu conjoint(
            famille.epouxID() == indiID ? famille.epouseID() : famille.epouxID(), mMainDocument());
        addTxtNumNomDates(&conjoint, paragraph, 2, false);
        const KLEvenement mariage = famille.mainEventMariage();
        // An ID of 0 or less stands for no recorded marriage, and a private one needs the option
        // for private data.
        if (mariage.codeID() > 0 && (m.donneesPrivees() || !mariage.prive())) {
            const QString date
                = mariage.strDateWithFormat(m.formatDates() + 1, false, m.datesGregorien(), 3, false);
            // The place without its preposition, as the cards write it, and
            // the separator only between a date and a place.
            const QString lieu = mariage.strLieuWithFormat(
                KLLieu::formatLieuByMenuIndex(m.formatLieux()), 0, m.withSubdivision());
            QStringList parts;
            // Keeping only the parts with text gives "1850 - Lyon" for both, "Lyon" for a place
            // alone, and no brackets at all when both are empty.
            for (const QString &part : { date, lieu })
                if (!part.trimmed().isEmpty())
                    parts << part.trimmed();
            const QString text = parts.join(QStringLiteral(" - "));
            if (!text.isEmpty())
                doc->addText(QStringLiteral(" (%1%2 %3)")
                                 .arg(KLEvenement::strTypeEvenement(mariage.eventType(), true),
                                     uiText("KLLOC_2PTS"), text),
                    paragraph, 0, QString(), txtSizeNormal(), false, false, false);
        }
    }
    doc->addText(QStringLiteral(". "), paragraph, QString());

    QList<KLIndividu> enfants = famille.orderedEnfants();
    // These pointers lead into enfants, so that list has to stay alive and unchanged until the
    // last child is written.
    QList<KLIndividu *> visibles;
    for (KLIndividu &enfant : enfants)
        if (!isIndiHidden(enfant))
            visibles.append(&enfant);
    // Without a child to show, the paragraph ends at the full stop already written, with no
    // introduction left hanging.
    if (visibles.isEmpty())
        return;
    doc->addLineBreakTo(paragraph);
    doc->addText(docText("KLLOC_DOC_D_OU"), paragraph, QString());
    bool premier = true;
    for (KLIndividu *enfant : visibles) {
        doc->addText(premier ? QStringLiteral(" ") : QStringLiteral(", "), paragraph, QString());
        premier = false;
        addTxtNomDates(enfant, paragraph, 2, true);
    }
    doc->addText(QStringLiteral("."), paragraph, QString());
}

// Writes the people tied to this one by a recorded link, each as a sentence made of pronoun,
// relation and name. The links are gathered first, so that a person whose links all lead to hidden
// or unstored people gets no heading.
void KLDocLivreRedige::addPersonnesLiees(KLIndividu &person, KLDocTarget container)
{
    KLDocImpression *doc = printDoc();
    if (!doc || !mMainDocument())
        return;
    struct Lien {
        KLLienIndividu lien;
        KLIndividu autre;
        bool origine;
    };
    QList<Lien> liens;
    const QList<qint64> ids = person.liensIndis();
    for (const qint64 id : ids) {
        KLLienIndividu lien(id, mMainDocument());
        if (!lien.isStored())
            continue;
        // A link has two ends, and the person may be at either. The side found here picks the
        // other person now and the direction of the wording later: seen from the other end, the
        // relation needs the opposite term.
        const bool origine = lien.isXrefOrigine(person.codeID());
        KLIndividu autre(origine ? lien.xrefDestination() : lien.xrefOrigine(), mMainDocument());
        if (!autre.isStored() || isIndiHidden(autre))
            continue;
        liens.append({ std::move(lien), std::move(autre), origine });
    }
    if (liens.isEmpty())
        return;

    const QString prenom = person.strPrenomUsuel();
    KLDocTarget heading = doc->addParagrapheTo(container, KLDocImpression::kAlignBoth, false, 0, true, 0);
    const QString titre
        = elision(headingText(ids.size() == 1 ? "KLLOC_DOC_LIEN" : "KLLOC_DOC_LIENS"), prenom, false);
    doc->addText(titre.arg(prenom), heading, 0, QString(), txtSizeNormal(), true, false, false);

    const QString pronoun = pronom(person);
    for (Lien &l : liens) {
        QString relation = l.origine ? person.lienIndiIndiSens1Redac(l.lien.typeLienIndividu())
                                     : person.lienIndiIndiSens2Redac(l.lien.typeLienIndividu());
        // For type 15, a title entered on the link replaces the standard wording. Without a title
        // the standard wording stays.
        if (!l.lien.titre().isEmpty() && l.lien.typeLienIndividu() == 15)
            relation = docText("KLLOC_DOC_AUTRE_LIEN").arg(l.lien.titre());
        KLDocTarget paragraph
            = doc->addParagrapheTo(container, KLDocImpression::kAlignBoth, false, 1, true, 0);
        bool elided = false;
        // The relation's last word may be shortened before the name that follows. When it is, the
        // two are joined directly, as in "d'Anne"; otherwise the space is added below.
        relation = elision(relation, strRedacNomPrenoms(l.autre), true, &elided);
        doc->addText(
            QStringLiteral("%1 %2").arg(pronoun, relation) + (elided ? QString() : QStringLiteral(" ")),
            paragraph, QString());
        addTxtNom(&l.autre, paragraph, 2, false);
        if (!l.lien.commentaire().isEmpty())
            doc->addText(QStringLiteral(" (%1)").arg(l.lien.commentaire()), paragraph, 0, QString(),
                txtSizeSmall(), false, false, false);
        doc->addText(QStringLiteral("."), paragraph, QString());
    }
    addLigneVide(container);
}
