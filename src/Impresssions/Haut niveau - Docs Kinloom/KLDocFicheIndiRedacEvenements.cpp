// The clause of an event in the narrative prose, and the compact line of a
// minor event.
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheIndiRedac.h"

#include "Database/Objets DB/KLLieu.h"
#include "Dates/KLDate.h"
#include "Outils/Categories/KLStringCat.h"

#include <QRegularExpression>

namespace
{

// Turns an event into words in two ways. strEventRedac builds a clause and returns it without
// writing: it picks a wording by type and sex, fills in date and place, shortened when they repeat
// the previous event's, then may add an age. addInfosEvent writes one compact line straight into
// the document, followed by the footnotes. Both leave out a private event when the model hides
// private data, and both take date and place from the same two formatting helpers.
QString docText(const QString &key)
{
    return KLStringCat::localizedStrDocForKey(key);
}
QString docText(const char *key)
{
    return docText(QString::fromLatin1(key));
}

// The wording of an event type by sex; the neutral one for every other type.
QString cleEvenement(qint64 type, bool feminin, bool formatCourt)
{
    const char *key = nullptr;
    switch (type) {
    case 4:
        key = feminin ? "KLLOC_DOC_NEE_LE_A" : "KLLOC_DOC_NE_LE_A";
        break;
    case 6:
        key = feminin ? "KLLOC_DOC_INHUMEE_LE_A" : "KLLOC_DOC_INHUME_LE_A";
        break;
    case 8:
        key = feminin ? "KLLOC_DOC_BAPTISEE_LE_A" : "KLLOC_DOC_BAPTISE_LE_A";
        break;
    case 12:
        key = feminin ? "KLLOC_DOC_DECEDEE_LE_A" : "KLLOC_DOC_DECEDE_LE_A";
        break;
    default:
        // Returned before the short suffix is added, so formatCourt changes nothing for these
        // types.
        return QStringLiteral("KLLOC_DOC_DATE_LIEU");
    }
    QString out = QString::fromLatin1(key);
    if (formatCourt)
        out += QStringLiteral("_COURT");
    return out;
}

} // namespace

QString KLDocFicheIndiRedac::strDateRedigee(const KLEvenement &event) const
{
    // The model's format index is shifted by one for the event's own numbering; a change on either
    // side must keep the two in step.
    return event.dateRedigeeWithFormat(modele().formatDates() + 1, modele().datesGregorien());
}

QString KLDocFicheIndiRedac::strLieuRedige(const KLEvenement &event) const
{
    return event.strLieuWithFormat(
        KLLieu::formatLieuByMenuIndex(modele().formatLieux()), 1, modele().withSubdivision());
}

bool KLDocFicheIndiRedac::isJourExact(const KLDate &date)
{
    // A day, a month and a year, with an optional calendar escape and era:
    // no keyword (about, before, between …) and no range.
    static const QRegularExpression jour(
        QStringLiteral("^\\s*(@#D[A-Z ]+@\\s*)?\\d{1,2}\\s+[A-Z]{3,4}\\s+\\d{1,4}(\\s*B\\.?C\\.?)?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    // The test reads the stored date text: "12 MAR 1850" passes, "MAR 1850" and "ABT 12 MAR 1850"
    // do not. The bracketed part is cut first, because the pattern must match up to the end of the
    // text.
    QString phrase = date.dateGed();
    // A free comment follows the date between brackets.
    if (const qsizetype comment = phrase.indexOf(u'('); comment >= 0)
        phrase.truncate(comment);
    // The pattern checks the form alone and would take "31 FEB 1850", so the date object must also
    // report itself valid and not empty.
    return jour.match(phrase).hasMatch() && date.isValide() && !date.estVide();
}

QString KLDocFicheIndiRedac::strEventRedac(const KLEvenement *event, const KLIndividu &person, qint64 typeEvt,
    const KLDate *prevDate, qint64 prevLieu, bool withAge, bool formatCourt, bool withEvtsVides)
{
    const KLModeleFiche &m = modele();
    if (event && event->prive() && !m.donneesPrivees())
        return QString();
    // Without an event the clause can still be built from typeEvt; date and place then stay empty
    // and take the wordings for missing data. Type 0 means there is nothing to tell.
    const qint64 type = event ? event->eventType() : typeEvt;
    if (type == 0)
        return QString();
    const QString phrase
        = docText(cleEvenement(type, person.sexe() == KLIndividu::kSexeFeminin, formatCourt));

    // The date, relative to the previous one between two exact days.
    QString date;
    bool relative = false;
    // The gap in days makes sense between two exact days alone. After 3 May, an event on 4 May is
    // "the next day" and one on 5 May the day after that; 6 May gives 3, so relative falls back to
    // false and the full date is written.
    if (event && prevDate && isJourExact(event->date()) && isJourExact(*prevDate)) {
        relative = true;
        switch (prevDate->EcartJourAvecLaDate(event->date())) {
        case 0:
            date = docText("KLLOC_DOC_MEME_JOUR");
            break;
        case 1:
            date = docText("KLLOC_DOC_LENDEMAIN");
            break;
        case 2:
            date = docText("KLLOC_DOC_SURLENDEMAIN");
            break;
        default:
            relative = false;
            break;
        }
    }
    if (!relative && event)
        date = strDateRedigee(*event);
    // Reached for a missing event as well as an undated one. withEvtsVides chooses between the two
    // wordings, so the date slot is filled either way.
    if (date.isEmpty())
        date = withEvtsVides ? docText("KLLOC_DOC_DATE_SANS_INFO")
                             : docText("KLLOC_DOC_DATE_INCONNUE_REDAC").trimmed();

    QString lieu;
    // The test above 0 keeps two events without a place from being told as "the same place". The
    // subdivision is still added, as it can differ within one place.
    if (event && prevLieu > 0 && prevLieu == event->codeLieu()) {
        lieu = docText("KLLOC_DOC_MEME_LIEU");
        if (m.withSubdivision() && !event->subdivision().isEmpty())
            lieu += QStringLiteral(", ") + event->subdivision();
    } else if (event) {
        lieu = strLieuRedige(*event);
    }
    if (lieu.isEmpty() && withEvtsVides)
        lieu = docText("KLLOC_DOC_LIEU_SANS_INFO");

    // Both arguments go in with one call, so a % sign in the date is not taken for the place
    // marker. Without withEvtsVides the place may be empty, and trimming removes the space left at
    // the end.
    QString clause = phrase.arg(date, lieu).trimmed();

    // No age is given at the person's own main birth event. Otherwise the computed age comes
    // first, then the one stated in the record, then the "no information" wording if empty data is
    // to be shown.
    if (withAge && event && event->codeID() != person.mainEventNaissanceID()) {
        const QString age = person.strAgeAtEvent(*event, 3);
        if (!age.isEmpty()) {
            clause += QStringLiteral(", ") + age;
        } else if (!event->ageSurActe().isEmpty()) {
            QString format = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_A_L_AGE_DE"));
            // The number and its unit marker shrink to a single %1, since the text from strAgeActe
            // fills the slot alone; a leftover %an would be printed as it is.
            format.replace(QStringLiteral("%1 %an"), QStringLiteral("%1"));
            clause = KLStringCat::stringByTrimmingWhiteSpace(
                clause + QStringLiteral(", ") + format.arg(strAgeActe(event->ageSurActe())));
        } else if (withEvtsVides) {
            clause += QStringLiteral(", ") + docText("KLLOC_DOC_AGE_SANS_INFO");
        }
    }
    return clause;
}

void KLDocFicheIndiRedac::addInfosEvent(KLEvenement &event, KLDocTarget paragraph)
{
    KLDocImpression *doc = printDoc();
    // Repeats the privacy test of addEventsMineurs because the method is public and can be called
    // directly.
    if (!doc || (event.prive() && !modele().donneesPrivees()))
        return;
    // The second slot is left empty on purpose of the layout: the type goes out as a run of its
    // own, and date and place follow in another.
    const QString titre = docText("KLLOC_DOC_FORMAT_EVT_COMPACT").arg(event.strType(), QString());
    KLDocTarget ligne = paragraph;
    if (m_modeLivre) {
        // The book lists each event in a paragraph of its own beside the current one.
        ligne = doc->addParagrapheTo(
            parentTarget(paragraph), KLDocImpression::kAlignBoth, false, 1, false, m_tabSize);
    } else {
        doc->addLineBreakTo(paragraph);
    }
    doc->addText(titre, ligne, QString());

    const QString date = strDateRedigee(event);
    const QString lieu = strLieuRedige(event);
    QString text;
    if (!date.isEmpty() && !lieu.isEmpty())
        text = date + u' ' + lieu;
    else if (!date.isEmpty())
        text = date + u' ';
    else
        text = lieu + u' ';
    // With neither date nor place, the last branch leaves a single space, so a length of 1 stands
    // for "nothing known". Changing the separators above would break this test.
    if (text.size() == 1)
        text = docText("KLLOC_DOC_DATE_INCONNUE");
    doc->addText(text, ligne, QString());
    // Comes last because the footnote marks are added at the end of the paragraph, after the text
    // they belong to.
    addEventFootnotes(&event, ligne);
}
