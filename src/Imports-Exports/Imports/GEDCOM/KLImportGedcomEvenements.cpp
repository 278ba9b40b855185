// The GEDCOM import's handlers of events, dates and places.
#include "Imports-Exports/Imports/GEDCOM/KLImportGedcom.h"

#include "Imports-Exports/Imports/GEDCOM/KLGedcomPlaceForm.h"
#include "Imports-Exports/Imports/GEDCOM/KLGedcomTags.h"

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLienSource.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Objets DB/KLNote.h"
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRequeteLieux.h"
#include "Dates/CV5Date.h"
#include "Dates/KLDate.h"
#include "Dates/KLGedcomDateCalendar.h"
#include "Dictionnaires/KLLocaliseLieu.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"

namespace
{

bool is(const QString &tag, const char *name)
{
    return tag == QLatin1String(name);
}

// The event type of a TYPE text, -1 when the table does not hold it; the
// title it gives, if any.
qint64 typeForTypeText(const QString &text, bool union_, QString &titre)
{
    static const QHash<QString, qint64> person { { "LDS Baptism", 0 }, { "Census", 7 },
        { "LDS Confirmation", 11 }, { "LDS Endowment", 14 }, { "LDS Sealing child", 22 },
        { "Occupation", 23 }, { "Acquisition", 24 }, { "Honors", 25 }, { "Alive", 26 },
        { "Military service", 27 }, { "Property sale", 28 }, { "Travel", 29 }, { "Residence", 30 },
        { "Title", 33 }, { "Post mortem", 38 } };
    static const QHash<QString, qint64> couple { { "LDS Sealing spouse", 63 }, { "Residence", 64 },
        { "Separation", 65 }, { "Adoption", 66 }, { "Religious marriage", 68 }, { "Other union", 69 },
        { "PACS", 69 } };
    const auto &table = union_ ? couple : person;
    const auto found = table.constFind(text);
    if (found == table.constEnd())
        return -1;
    if (union_ && text == QLatin1String("PACS"))
        titre = text;
    return *found;
}

} // namespace

void KLImportGedcom::eventGED(const Lines &block, KLIndividu *individu, KLUnion *union_)
{
    const KLGedcomLine &first = block.first();
    qint64 type = -1;
    qint64 owner = 0;
    // A FACT is an event of its TYPE, as an EVEN.
    const QString eventTag = is(first.tag, "FACT") ? QStringLiteral("EVEN") : first.tag;
    if (individu) {
        type = KLGedcomTags::individualEventTags().indexOf(eventTag);
        owner = individu->codeID();
    } else if (union_) {
        const qsizetype index = KLGedcomTags::unionEventTags().indexOf(eventTag);
        type = index < 0 ? -1 : 54 + index;
        owner = union_->codeID();
    }
    // An attribute with no field of its own is an other event of its owner,
    // titled after its tag; its value is the event's text.
    const QString attribute
        = type < 0 ? KLGedcomTags::attributeEventTitle(first.tag, union_ != nullptr) : QString();
    if (!attribute.isEmpty())
        type = individu ? 15 : 57;
    if (type < 0 || owner == 0)
        return;
    // The line of an event (a family's census among them) says whether it
    // took place; an attribute's holds its value.
    const bool eventLine = attribute.isEmpty() || is(first.tag, "CENS");
    if (eventLine) {
        // Only an event's line can say that it did not take place.
        const QString upper = first.value.toUpper();
        if (upper == QLatin1String("N") || upper == QLatin1String("NO"))
            return;
    }
    if (type == 36)
        type = 23;

    KLEvenement event(m_document);
    KLNote note(m_document, 3);
    event.setEventType(type);
    event.setCodeProprietaire(owner);
    QString eventText = KLGedcomRecords::valueAt(block);
    // Another program's tag pointing to a record ("1 FATH @I2@"): the person
    // it names is the event's linked person, a media record its media.
    const KLGedcomLine *pointer = nullptr;
    if (!attribute.isEmpty() && first.valueIsPointer()) {
        pointer = &first;
        eventText.clear();
    }
    if (!attribute.isEmpty()) {
        event.setTitre(attribute);
    } else if (individu && (type == 23 || type == 30 || type == 33) && !is(first.tag, "EVEN")) {
        // The value of an occupation, a residence or a title is what the
        // event is about: its title, as a peer reads it.
        event.setTitre(eventText);
        eventText.clear();
    }
    if (eventLine && eventText.compare(QLatin1String("Y"), Qt::CaseInsensitive) == 0) {
        // "Y" only says that the event took place.
        eventText.clear();
    }
    // What has no field (an ordinance's status and temple), for the note.
    QStringList kept;
    // Citations, witnesses and media need the event's row: they follow its
    // one write.
    const QList<KLGedcomRecordLines> subs = KLGedcomRecords::blocks(block, 2);
    QList<const KLGedcomRecordLines *> attached;
    // The citations nested in what it leaves out.
    std::deque<KLGedcomRecordLines> nested;
    const CitationSinkScope sink(*this, &nested, &attached);
    for (const KLGedcomRecordLines &sub : subs) {
        if (failed())
            return;
        const KLGedcomLine &head = sub.first();
        const QString &tag = head.tag;
        if (KLGedcomRecords::isContinuation(head)) {
            // The event's own text, read above.
        } else if (is(tag, "TYPE") && !attribute.isEmpty()) {
            // The title of an attribute's event names its tag: its kind is
            // kept in the note.
            keepInNote(sub, kept);
        } else if (is(tag, "TYPE")) {
            QString titre;
            const QString text = KLGedcomRecords::valueAt(sub);
            const qint64 typed = typeForTypeText(text, union_ != nullptr, titre);
            if (typed >= 0) {
                event.setEventType(typed);
                if (!titre.isEmpty())
                    event.setTitre(titre);
            } else if (text != KLEvenement::strTypeEvenement(event.eventType(), true)) {
                event.setTitre(text);
            }
        } else if (is(tag, "DATE")) {
            dateGED(sub, event);
        } else if (is(tag, "PLAC")) {
            placeGED(sub, event);
        } else if (is(tag, "SOUR") || is(tag, "ASSO") || is(tag, "OBJE") || is(tag, "_IMG")) {
            attached << &sub;
        } else if (is(tag, "_SUR")) {
            event.setTitre(KLGedcomRecords::valueAt(sub));
        } else if (is(tag, "CAUS")) {
            event.setCause(KLGedcomRecords::valueAt(sub));
        } else if (is(tag, "_FNA") || is(tag, "_FNM")) {
            event.setRechercheActe(head.value == QLatin1String("NOT_FOUND") ? 2
                    : head.value == QLatin1String("YES")                    ? 1
                                                                            : 0);
        } else if (is(tag, "AGE")) {
            event.setAgeSurActe(head.value);
        } else if (is(tag, "RESN")) {
            event.setPrive(true);
        } else if (is(tag, "NOTE")) {
            addNoteGED(sub, note);
        } else if (individu && is(block.first().tag, "RESI") && isResidenceAddressTag(tag)) {
            // The person's address, read with its record (residenceAddressGED).
        } else if (is(tag, "ADDR") || is(tag, "PHON") || is(tag, "EMAIL") || is(tag, "WWW")) {
            addrGED(sub);
        } else if (is(tag, "STAT") || is(tag, "TEMP")) {
            keepInNote(sub, kept);
        } else if (is(tag, "FAMC") && is(block.first().tag, "ADOP")) {
            // The adoptive family, read with the child's families (readAdoptions).
            logUnread(sub, { "ADOP" });
        } else if (!attribute.isEmpty()) {
            // What else an attribute says, as its note kept it before.
            keepInNote(sub, kept);
        } else {
            // Left out (a partner's age …) but for the notes and citations in it.
            dropKeepingAttaches(sub, note, &nested, &attached);
        }
    }
    if (failed() || !check(event.saveEvenementLeavingOwner()))
        return;
    if (individu)
        m_personEvents << event;
    if (pointer)
        pointedRecordGED(*pointer, event.codeID());
    // By position: the note records read on the way add their citations.
    for (qsizetype i = 0; i < attached.size(); ++i) {
        const KLGedcomRecordLines *sub = attached.at(i);
        if (failed())
            return;
        const QString &tag = sub->first().tag;
        if (is(tag, "SOUR"))
            sourceGED(*sub, event.codeID(), 0);
        else if (is(tag, "ASSO"))
            assoGED(*sub, event.codeID(), true);
        else
            mediaGED(*sub, event.codeID(), 0, kCitationOfEvent);
    }
    if (!eventText.isEmpty()) {
        KLNote text(m_document, 3);
        text.decodeGedcom(eventText, false);
        text.setNotePrivee(false);
        if (note.note().isEmpty())
            note = text;
        else if (!check(note.appendNote(text)))
            return;
    }
    if (!appendKept(kept, note))
        return;
    if (!note.note().isEmpty() && !check(saveNoteOf(note, event.codeID(), 3)))
        return;
    if (m_sharedSourceCodeID) {
        KLLienSource lien(m_document);
        lien.setXrefSource(m_sharedSourceCodeID);
        lien.setXrefProprietaire(event.codeID());
        lien.setTypeProprietaire(0);
        check(lien.saveLienSource());
    }
}

void KLImportGedcom::pointedRecordGED(const KLGedcomLine &line, qint64 eventID)
{
    const KLGedcomTarget target = m_records.target(line.value);
    if (target.kind == KLGedcomKind::Individual && target.codeID > 0) {
        // A linked person of no role of its own, as the export reads it back.
        insertPersonLink(eventID, target.codeID, 107, QString(), QString());
    } else if (target.kind == KLGedcomKind::Media && target.codeID > 0) {
        if (m_options.importImages)
            lienMedia(target.codeID, eventID, false);
    } else {
        // A pointer to nothing, or to a record that has no place here.
        m_records.idFor(line.value, KLGedcomKind::Individual, m_lines.fileLine(line.index), &m_report.log);
    }
}

void KLImportGedcom::dateGED(const Lines &block, KLEvenement &event)
{
    QString date;
    QString time;
    logUnread(block, { "TIME" });
    for (const KLGedcomLine &line : block) {
        if (is(line.tag, "DATE"))
            date = dateGedcomToMoteurDates(line.value.trimmed());
        else if (is(line.tag, "TIME"))
            time = line.value.trimmed();
    }
    if (date.isEmpty())
        return;
    // A date without calendar escape is Gregorian in GEDCOM; one that the
    // date engine would take as Julian, coming before the reform, is kept
    // behind the Gregorian escape so that it stands for the days the file
    // gives.
    if (KLGedcomDateCalendar::isJulianBeforeReformOnly(date)) {
        const QString gregorian = KLGedcomDateCalendar::withCalendarEscape(date, u"@#DGREGORIAN@");
        CV5Date reread;
        if (reread.Analyse(KLDate::dateTextWithoutComment(gregorian), true))
            date = gregorian;
    }
    // Nothing the file says about a date is lost: a text the date engine
    // does not read ("Abt. 1885", "Unknown") is kept as the date text, as
    // typed and without sort value, and the log names it. A date phrase
    // alone ("(Unknown)") is a GEDCOM date: it is kept without a word.
    event.setDateGed(date);
    event.setTimeGed(time);
    if (!KLDate::dateTextWithoutComment(date).isEmpty() && !KLGedcomDateCalendar::readsAsDate(date))
        logLine(block.first(), "KLLOC_GEDCOM_LOG_BAD_DATE", date);
}

QString KLImportGedcom::remplaceDateGregorienneParDateRepublicaine(const QString &word)
{
    static const QStringList years { "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII",
        "XIII", "XIV" };
    qsizetype digits = 0;
    while (digits < word.size() && word.at(digits).isDigit())
        ++digits;
    const int year = word.left(digits).toInt();
    return year >= 1 && year <= 14 ? QStringLiteral("an ") + years.at(year - 1) : word;
}

QString KLImportGedcom::dateGedcomToMoteurDates(const QString &date)
{
    static const QString escape = QStringLiteral("@#DFRENCH R@");
    QString upper = date.toUpper();
    if (!upper.contains(escape) || !upper.contains(QLatin1String(" AND ")))
        return date;
    if (!upper.startsWith(escape)) {
        upper.remove(escape);
        upper = escape + QLatin1Char(' ') + KLStringCat::removeDoubleSpaces(upper);
    }
    QStringList words = upper.split(QLatin1Char(' '));
    const qsizetype andAt = words.indexOf(QStringLiteral("AND"));
    if (andAt > 0)
        words[andAt - 1] = remplaceDateGregorienneParDateRepublicaine(words.at(andAt - 1));
    words.last() = remplaceDateGregorienneParDateRepublicaine(words.last());
    return words.join(QLatin1Char(' '));
}

qint64 KLImportGedcom::codeIDLieu(const QString &ville, const QString &code, const QString &departement,
    const QString &region, const QString &pays, double latitude, double longitude)
{
    if (ville.isEmpty() && code.isEmpty() && departement.isEmpty() && region.isEmpty() && pays.isEmpty())
        return 0;
    const QString key = QStringList { ville, code, departement, region, pays }.join(QChar(0x1F)).toLower();
    const auto cached = m_places.constFind(key);
    if (cached != m_places.constEnd())
        return *cached;
    // A place of the family file is found by the lookup of the data layer,
    // read once for the whole run; a place of this import by the key above.
    if (!m_filePlacesRead) {
        m_filePlaces = KLRequeteLieux(m_document).placesByExactKey();
        m_filePlacesRead = true;
    }
    qint64 found = m_filePlaces.value(KLRequeteLieux::exactPlaceKey(ville, code, departement, region, pays));
    if (found == 0) {
        KLLieu lieu(m_document);
        lieu.setVille(ville);
        lieu.setCodeLieu(code);
        lieu.setDepartement(departement);
        lieu.setRegion(region);
        lieu.setPays(pays);
        lieu.setLatitude(latitude);
        lieu.setLongitude(longitude);
        if (!check(lieu.saveLieu()))
            return 0;
        found = lieu.codeID();
    }
    m_places.insert(key, found);
    return found;
}

void KLImportGedcom::placeGED(const Lines &block, KLEvenement &event)
{
    const KLGedcomLine *place = nullptr;
    for (const KLGedcomLine &line : block) {
        if (is(line.tag, "PLAC")) {
            place = &line;
            break;
        }
    }
    // The place is found by its text, split by the FORM under it when it
    // has one: its coordinates and what else hangs on it are not kept.
    const KLGedcomLine *form = nullptr;
    for (qsizetype k = 1; k < block.size(); ++k) {
        const KLGedcomLine &line = block.at(k);
        if (line.level != block.first().level + 1 || KLGedcomRecords::isContinuation(line))
            continue;
        if (is(line.tag, "FORM") && !form && !line.value.trimmed().isEmpty()) {
            form = &line;
            continue;
        }
        const bool coordinates = is(line.tag, "MAP") || is(line.tag, "LATI") || is(line.tag, "LONG");
        logLine(line, coordinates ? "KLLOC_GEDCOM_LOG_COORDINATES_DROPPED" : "KLLOC_GEDCOM_LOG_TAG_DROPPED",
            line.tag);
    }
    if (!place || place->value.isEmpty())
        return;
    // Without a locator, one text under one FORM (or none) always gives the
    // same fields: the place and subdivision it gave are kept for the run.
    const bool byOrder = !m_localiseLieu || m_afficheChoixOrdre;
    QString textKey;
    if (byOrder) {
        textKey = form ? form->value + QChar(0x1F) + place->value : place->value;
        if (const auto known = m_placeTexts.constFind(textKey); known != m_placeTexts.constEnd()) {
            if (event.subdivision().isEmpty() && !known->second.isEmpty())
                event.setSubdivision(known->second);
            event.setCodeLieu(known->first);
            return;
        }
    }
    QHash<QString, QString> fields;
    QString subdivision;
    double latitude = 0;
    double longitude = 0;
    if (byOrder) {
        // The order of the place's own FORM, else the one the user chose for
        // the files of the programs that ask for it, else the header's FORM,
        // else the parts read from the end.
        QStringList order;
        if (form) {
            order = KLGedcomPlaceForm::orderFromForm(form->value);
        } else if (m_afficheChoixOrdre) {
            if (logiciel().toUpper() == QLatin1String("MACFAMILYTREE"))
                m_ordreDesLieux.removeAll(QStringLiteral("codeLieu"));
            order = m_ordreDesLieux;
        } else if (!m_headerPlaceOrder.isEmpty()) {
            order = m_headerPlaceOrder;
        } else {
            order = KLGedcomPlaceForm::orderFromEnd(place->value.count(QLatin1Char(',')) + 1);
        }
        KLGedcomPlaceForm::Split parts = KLGedcomPlaceForm::split(place->value, order);
        fields = std::move(parts.fields);
        subdivision = std::move(parts.subdivision);
        if (event.subdivision().isEmpty() && !subdivision.isEmpty())
            event.setSubdivision(subdivision);
    } else {
        const QVariantMap found = m_localiseLieu->traiteLigne(place->value);
        fields.insert(QStringLiteral("ville"), found.value(QStringLiteral("Commune")).toString());
        fields.insert(QStringLiteral("codeLieu"), found.value(QStringLiteral("codePostal")).toString());
        fields.insert(QStringLiteral("departement"), found.value(QStringLiteral("Departement")).toString());
        fields.insert(QStringLiteral("region"), found.value(QStringLiteral("Region")).toString());
        fields.insert(QStringLiteral("pays"), found.value(QStringLiteral("Pays")).toString());
        latitude = found.value(QStringLiteral("Latitude")).toDouble();
        longitude = found.value(QStringLiteral("Longitude")).toDouble();
        if (found.contains(QStringLiteral("subdivision")))
            event.setSubdivision(found.value(QStringLiteral("subdivision")).toString());
    }
    const qint64 codeLieu = codeIDLieu(fields.value(QStringLiteral("ville")),
        fields.value(QStringLiteral("codeLieu")), fields.value(QStringLiteral("departement")),
        fields.value(QStringLiteral("region")), fields.value(QStringLiteral("pays")), latitude, longitude);
    event.setCodeLieu(codeLieu);
    if (byOrder && !failed())
        m_placeTexts.insert(textKey, { codeLieu, subdivision });
}
