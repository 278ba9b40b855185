// The identity paragraph of the narrative card and the filiation sentence.
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheIndiRedac.h"

#include "Dates/KLDate.h"
#include "Outils/Categories/KLStringCat.h"

namespace
{

QString docText(const char *key)
{
    return KLStringCat::localizedStrDocForKey(QString::fromLatin1(key));
}

// Today as a GEDCOM phrase, whatever the program's language.
QString gedcomDuJour(const QDate &jour)
{
    static const char *const mois[]
        = { "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC" };
    // month() runs from 1 to 12, hence the -1: 5 March 2024 gives "5 MAR 2024". The date has to be
    // valid, since an invalid QDate answers month 0 and the index would fall before the table.
    return QStringLiteral("%1 %2 %3")
        .arg(jour.day())
        .arg(QLatin1String(mois[jour.month() - 1]))
        .arg(jour.year());
}

// The opening keys of the complete filiation by code, son and daughter.
struct CleFiliation {
    const char *fils;
    const char *fille;
};
// The position of a row is the filiation code itself, so the order of the rows must not change:
// code 2 reads the third row. A new code goes at the end; the bounds check in strFormatFiliation
// follows the size of the table.
constexpr CleFiliation kClesFiliation[] = {
    { "KLLOC_DOC_FILS_LEGITIME", "KLLOC_DOC_FILLE_LEGITIME" },
    { "KLLOC_DOC_FILS_NATUREL", "KLLOC_DOC_FILLE_NATURELLE" },
    { "KLLOC_DOC_FILS_RECONNU", "KLLOC_DOC_FILLE_RECONNUE" },
    { "KLLOC_DOC_FILS_LEGITIME2", "KLLOC_DOC_FILLE_LEGITIME2" },
    { "KLLOC_DOC_FILS_TROUVE", "KLLOC_DOC_FILLE_TROUVEE" },
    { "KLLOC_DOC_FILS_ADOPTE", "KLLOC_DOC_FILLE_ADOPTEE" },
    { "KLLOC_DOC_FILS_ADULTERIN", "KLLOC_DOC_FILLE_ADULTERINE" },
    { "KLLOC_DOC_FILS_MORTNE", "KLLOC_DOC_FILLE_MORTNEE" },
};
// Taken for a code outside the table, and also when the model does not ask for the filiation.
constexpr CleFiliation kFiliationInconnue { "KLLOC_DOC_FILS_NONCONNUE", "KLLOC_DOC_FILLE_NONCONNUE" };

} // namespace

// --- Identity paragraph ---------------------------------------------------------------------

KLDocTarget KLDocFicheIndiRedac::blocIdentite(KLDocTarget target)
{
    KLDocImpression *doc = printDoc();
    KLIndividu *indi = mainIndi();
    if (!doc || !indi)
        return nullptr;
    const KLModeleFiche &m = modele();
    // True when the model lets private data be printed; it says nothing about the person. Hence
    // the form of the tests below: shown if prive, or if the record is not private.
    const bool prive = m.donneesPrivees();

    // The framed header: numbers, name and dates.
    KLDocTarget table = doc->addTableTo(target, { 100 }, QStringLiteral("TableKinloom"));
    KLDocTarget cell = doc->addTblCellTo(doc->addTblLineTo(table, true), 100, 1, true);
    KLDocTarget header = doc->addParagrapheTo(cell, KLDocImpression::kAlignCenter, true, 0, true, 0);
    if (m.withNumeros()) {
        if (const QString numeros = indi->strNumerosFromPrefs(); !numeros.isEmpty())
            doc->addText(QStringLiteral("%1 %2 - ")
                             .arg(KLStringCat::localizedStringForKey(
                                      QStringLiteral("KLLOC_LISTES_COLONNE_INDIVIDU_NUMERO_COURT")),
                                 numeros),
                header, 0, QStringLiteral("styleSosa"), txtSizeBig(), false, true, false);
    }
    addTxtNom(indi, header, 0, false);

    const std::optional<KLEvenement> naissance = indi->mainEventForStrings(false);
    const std::optional<KLEvenement> deces = indi->mainEventForStrings(true);
    // An event counts for the header when the person has an id for it, its record was read and
    // privacy allows it. The date strings below stay empty otherwise, so a non-empty date also
    // proves that the optional behind it holds a value.
    const auto montre = [&](qint64 id, const std::optional<KLEvenement> &event) {
        return id > 0 && event && event->codeID() > 0 && (prive || !event->prive());
    };
    const QString dateNaissance = montre(indi->mainEventNaissanceID(), naissance)
        ? indi->strDateNaissanceWithFormat(m.formatDates() + 1, false, m.datesGregorien(), 3)
        : QString();
    const QString dateDeces = montre(indi->mainEventDecesID(), deces)
        ? indi->strDateDecesWithFormat(m.formatDates() + 1, false, m.datesGregorien(), 3)
        : QString();
    // Two dates are joined by a dash and need no symbol, as their order tells which is which. A
    // date standing alone takes the symbol of its event, or a birth could not be told from a
    // death.
    QString ligne;
    if (!dateNaissance.isEmpty() && !dateDeces.isEmpty())
        ligne = KLStringCat::capitalizedFirstLetterString(dateNaissance + QStringLiteral(" - ") + dateDeces);
    else if (!dateNaissance.isEmpty())
        ligne = QStringLiteral("%1 %2").arg(
            naissance->strSymbolForEventType(1), KLStringCat::capitalizedFirstLetterString(dateNaissance));
    else if (!dateDeces.isEmpty())
        ligne = QStringLiteral("%1 %2").arg(
            deces->strSymbolForEventType(1), KLStringCat::capitalizedFirstLetterString(dateDeces));
    if (!ligne.isEmpty())
        doc->addText(ligne, doc->addParagrapheTo(cell, KLDocImpression::kAlignCenter, true, 0, true, 0), 0,
            QStringLiteral("styleGroupRow"), txtSizeBig(), false, true, false);

    if (editApp() == kEditAppPages)
        doc->addInvisibleTableTo(target);
    else
        addClosingParagraph(target);

    // The identity paragraph: the name, its note, then the four main events.
    KLDocTarget paragraph = doc->addParagrapheTo(target, KLDocImpression::kAlignBoth, false);
    addTxtNom(indi, paragraph, 1, false);
    if (m.withNotesIndis() && indi->hasNote()) {
        const KLNote &note = indi->note();
        if (prive || !note.notePrivee()) {
            doc->addFootnote(docText("KLLOC_DOC_NOTE").arg(note.note()), paragraph, true);
            // Another footnote now stands between the last source and the next one, so
            // addEventFootnotes must not print "ibidem" for it.
            m_prevSourceFootnote = 0;
        }
    }
    doc->addText(QStringLiteral(" "), paragraph, QString());

    // A person with no date at all, or whose latest date is still to come,
    // may be alive: no empty death or burial is told.
    const double today = KLDate::sdnFromGedcom(gedcomDuJour(this->today()), QString());
    const bool maybeAlive = indi->lastDateTri() > today;
    // Date and place of the last event told, handed to strEventRedac so that the next one can be
    // phrased relative to them.
    std::optional<KLDate> prevDate;
    qint64 prevLieu = 0;
    bool written = false;
    const qint64 mainNaissance = KLEvenement::defaultMainEventNaissanceType();
    const qint64 mainDeces = KLEvenement::defaultMainEventDecesType();
    std::optional<KLEvenement> evenementDeces;
    // The order matters: the death has to be handled before type 6, which reads evenementDeces,
    // and the previous date and place are passed on from one event to the next.
    for (const qint64 type : { KLEvenement::kNaissance, qint64(8), KLEvenement::kDeces, qint64(6) }) {
        const bool naissanceOuBapteme = type == KLEvenement::kNaissance || type == 8;
        const qint64 mainType = naissanceOuBapteme ? mainNaissance : mainDeces;
        std::optional<KLEvenement> event = indi->eventOfType(type);
        if (event && !event->isStored())
            event.reset();
        const bool vide = !event || event->codeID() == 0;
        // An empty event is told only if the model wants empty events and the type is the main one
        // of its pair. If the main birth type is 8, for example, a missing baptism is told and a
        // missing birth is passed over. On the death side the person must also not be possibly
        // alive.
        const bool ecrit = vide ? m.withEvtsVides() && type == mainType && (naissanceOuBapteme || !maybeAlive)
                                : (!event->prive() || prive);
        // The age at a death that is not told does not count.
        if (type == KLEvenement::kDeces)
            evenementDeces = ecrit ? event : std::nullopt;
        if (!ecrit)
            continue;
        bool withAge = type != KLEvenement::kNaissance;
        if (type == 6) {
            // The age is told once: at the death, unless the burial is the
            // same day.
            const QString ageDeces = evenementDeces ? indi->strAgeAtEvent(*evenementDeces, 1) : QString();
            // With an age known at the death, a burial sorted after it drops its own age; one with
            // the same sort date keeps it.
            if (!ageDeces.isEmpty()) {
                if (event && evenementDeces && event->dateTri() > evenementDeces->dateTri())
                    withAge = false;
            } else if (m.withEvtsVides() && (!event || indi->strAgeAtEvent(*event, 1).isEmpty())) {
                withAge = false;
            }
        }
        if (written)
            doc->addText(QStringLiteral(", "), paragraph, QString());
        // The birth opens the list and has nothing to refer to; it gets a null date and place 0.
        const bool relative = type != KLEvenement::kNaissance;
        doc->addText(
            strEventRedac(event ? &*event : nullptr, *indi, type, relative && prevDate ? &*prevDate : nullptr,
                relative ? prevLieu : 0, withAge, false, m.withEvtsVides() && mainType == type),
            paragraph, QString());
        // Safe to call for an empty event: addEventFootnotes returns at once on a null pointer or
        // a codeID of 0.
        addEventFootnotes(event ? &*event : nullptr, paragraph);
        if (type != 6) {
            // The date survives an undated event but the place does not. After a birth on 1 MAR
            // 1850 at place 12 and an undated baptism at place 15, the death receives 1 MAR 1850
            // with place 15.
            if (event && !event->date().dateGed().isEmpty())
                prevDate = event->date();
            prevLieu = event ? event->codeLieu() : 0;
            written = true;
        }
    }
    doc->addText(QStringLiteral(". "), paragraph, QString());

    // The ids are tested before the paragraph is created, because addTxtFiliation writes nothing
    // without a parent and an empty paragraph would remain.
    if (indi->codePere() > 0 || indi->codeMere() > 0) {
        KLDocTarget filiation = doc->addParagrapheTo(target, KLDocImpression::kAlignBoth, false);
        addTxtFiliation(*indi, filiation, true, false);
        // addTxtFiliation leaves its sentence open, since it is also used in the middle of a union
        // paragraph; the caller closes it.
        doc->addText(QStringLiteral("."), filiation, QString());
    }
    // This paragraph is the one returned, although the other information and the minor events are
    // written after it.
    KLDocTarget closing = addClosingParagraph(target);
    addAutresInfos(*indi, target);
    if (m.eventsMineurs())
        addEventsMineurs(*indi, target);
    return closing;
}

// --- Filiation -------------------------------------------------------------------------------

QString KLDocFicheIndiRedac::strFormatFiliation(KLIndividu &person)
{
    // For a daughter, code 2 gives KLLOC_DOC_FILLE_RECONNUE; codes -1 and 8 fall outside the eight
    // rows and give the unknown filiation.
    const int code = person.filiation();
    const CleFiliation &cles = modele().withFiliation() && code >= 0 && code < int(std::size(kClesFiliation))
        ? kClesFiliation[code]
        : kFiliationInconnue;
    // A person whose sex is not feminine, unknown included, takes the masculine key.
    return docText(person.sexe() == KLIndividu::kSexeFeminin ? cles.fille : cles.fils);
}

// The complete form opens with the phrase of the filiation code and adds the age of the parents at
// the birth; the short one opens with a comma, to continue a sentence. With modeDesc the parents
// are given by first name and followed by "cited above".
void KLDocFicheIndiRedac::addTxtFiliation(
    KLIndividu &person, KLDocTarget paragraph, bool redactionComplete, bool modeDesc)
{
    KLDocImpression *doc = printDoc();
    if (!doc || (person.codePere() < 1 && person.codeMere() < 1))
        return;
    std::optional<KLIndividu> pere = person.codePere() > 0 ? person.pere() : std::nullopt;
    std::optional<KLIndividu> mere = person.codeMere() > 0 ? person.mere() : std::nullopt;
    if (pere && !pere->isStored())
        pere.reset();
    if (mere && !mere->isStored())
        mere.reset();

    QString opening;
    if (redactionComplete) {
        opening = strFormatFiliation(person);
    } else {
        const char *key = person.sexe() == KLIndividu::kSexeFeminin ? "KLLOC_DOC_FILLE_DE"
            : person.sexe() == KLIndividu::kSexeMasculin            ? "KLLOC_DOC_FILS_DE"
                                                                    : "KLLOC_DOC_ENFANT_DE";
        opening = QStringLiteral(", ") + docText(key);
    }
    const QString nomPere = pere ? strRedacNomPrenoms(*pere) : QString();
    const QString nomMere = mere ? strRedacNomPrenoms(*mere) : QString();
    // The opening ends with "de", which must agree with the name that follows: the father's, or
    // the mother's when there is no father to name.
    opening = elision(opening, nomPere.isEmpty() ? nomMere : nomPere, true);
    doc->addText(opening, paragraph, QString());

    const int level = modele().typeFiche() == 4 || modele().typeFiche() == 5 ? 2 : 1;
    const std::optional<KLEvenement> naissance = person.mainEventForStrings(false);
    // Writes one parent and returns the age text, because the punctuation after the father depends
    // on it.
    const auto parent = [&](KLIndividu &p) {
        if (modeDesc)
            doc->addText(strPrenomConfidentiel(p), paragraph, QString());
        else
            addTxtNomDates(&p, paragraph, level, false);
        QString age;
        if (redactionComplete && naissance && naissance->codeID() > 0)
            age = p.strAgeAtEvent(*naissance, 2);
        if (!age.isEmpty())
            doc->addText(QStringLiteral(", %1").arg(age), paragraph, QString());
        return age;
    };
    QString agePere;
    if (pere)
        agePere = parent(*pere);
    if (person.codePere() > 0 && person.codeMere() > 0) {
        // The age is set between commas, so a second comma closes it: "Jean, 32 ans, et de Marie"
        // against "Jean et de Marie".
        doc->addText((agePere.isEmpty() ? QStringLiteral(" %1 ") : QStringLiteral(", %1 "))
                         .arg(docText("KLLOC_DOC_ET")),
            paragraph, QString());
        // The elided form is joined to the name without a blank, while "de" needs one.
        doc->addText(elidesBefore(nomMere) ? docText("KLLOC_DOC_FILIATION_D_APOS").replace(u'\'', u'\u2019')
                                         : docText("KLLOC_DOC_FILIATION_DE") + u' ',
            paragraph, QString());
    }
    if (mere)
        parent(*mere);
    // "cited above" agrees with the parents written: both, or one of them.
    if (modeDesc && (pere || mere))
        doc->addText(docText(pere && mere ? "KLLOC_DOC_QUI_PRECEDENT"
                                 : pere   ? "KLLOC_DOC_QUI_PRECEDENT_M"
                                          : "KLLOC_DOC_QUI_PRECEDENT_F"),
            paragraph, QString());
}
