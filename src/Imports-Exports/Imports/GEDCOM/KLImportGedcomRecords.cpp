// The record passes of the GEDCOM import: what each level-0 record makes,
// and which block goes to which tag handler.
#include "Imports-Exports/Imports/GEDCOM/KLImportGedcom.h"

#include "Imports-Exports/Imports/GEDCOM/KLGedcomNoteParts.h"
#include "Imports-Exports/Imports/GEDCOM/KLGedcomRepositoryLines.h"
#include "Imports-Exports/Imports/GEDCOM/KLGedcomTags.h"

#include "Database/Objets DB/KLAdresse.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLNote.h"
#include "Database/Objets DB/KLSource.h"
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRequete.h"
#include "Database/Requetes/KLRequeteUnions.h"
#include "Dates/KLDate.h"
#include "MainDocument/MyDocument.h"

#include <QSet>

#include <algorithm>
#include <deque>

namespace
{

bool is(const QString &tag, const char *name)
{
    return tag == QLatin1String(name);
}

int filiationCode(const QString &value)
{
    static const QStringList codes { "LEGITIMATE_CHILD", "NATURAL_CHILD", "RECOGNIZED_CHILD",
        "LEGITIMIZED_CHILD", "CHILD_FOUND", "ADOPTED_CHILD", "ADULTEROUS_CHILD", "STILLBORN_CHILD" };
    const qsizetype index = codes.indexOf(value);
    return index < 0 ? 8 : int(index);
}

int typeUnionCode(const QString &value)
{
    if (value == QLatin1String("MARRIED"))
        return 0;
    if (value == QLatin1String("ENGAGEMENT"))
        return 1;
    if (value == QLatin1String("SEPARATED"))
        return 2;
    if (value == QLatin1String("DIVORCED"))
        return 3;
    if (value == QLatin1String("COMMON_LAW") || value == QLatin1String("PACS"))
        return 4;
    if (value == QLatin1String("COHABITATION"))
        return 5;
    return 6;
}

// A block that the event handler reads, of those a record leaves for after
// its own fields.
bool isEventBlock(const QString &tag)
{
    return !is(tag, "OBJE") && !is(tag, "_IMG") && !is(tag, "ASSO") && !is(tag, "SOUR");
}

// A tag of another program's own ("_DCAUSE", "MUGL", "1 FATH @I2@"), with
// a value, a pointer, lines under it or nothing at all: an event of its own,
// as other programs read it.
bool isOtherProgramsTag(const QString &tag)
{
    return !KLGedcomTags::isGedcomTag(tag);
}

bool isAddressTag(const QString &tag)
{
    static const QStringList tags { "ADDR", "PHON", "EMAIL", "FAX", "_FAX", "WWW" };
    return tags.contains(tag);
}

} // namespace

// --- Shared steps ------------------------------------------------------------------------------

bool KLImportGedcom::placeRow(const QString &table, qint64 codeID)
{
    return checkWrite(KLRequete(m_document).addTupleInTable(table, codeID), table);
}

bool KLImportGedcom::rowIsFree(const QString &table, qint64 codeID)
{
    if (!KLRequete(m_document).isCodeIDInTable(table, codeID))
        return true;
    if (!failed())
        m_failure = klError(KLErrorCode::RecordWriteFailed, {},
            QStringLiteral("%1: the identifier %2 is taken").arg(table).arg(codeID));
    return false;
}

KLResult<void> KLImportGedcom::saveNoteOf(KLNote &note, qint64 owner, qint64 typeNote)
{
    note.setCodeProprietaire(owner);
    note.setTypeNote(typeNote);
    return note.saveNote();
}

// --- Passes ------------------------------------------------------------------------------------

#define KL_PASS(kind, handler, progress)                                                                     \
    {                                                                                                        \
        double done = 0;                                                                                     \
        for (const KLGedcomRecordRef &ref : m_records.records(kind)) {                                       \
            if (cancelled() || failed())                                                                     \
                return;                                                                                      \
            handler(ref);                                                                                    \
            notifyAvancement();                                                                              \
            progress;                                                                                        \
        }                                                                                                    \
        (void)done;                                                                                          \
    }

void KLImportGedcom::traiteNotes()
{
    KL_PASS(KLGedcomKind::Note, traiteNote, (void)0)
}

void KLImportGedcom::traiteIndividus()
{
    m_presetLinks = KLGedcomParentLinks::resolve(childLinksAhead(), [this] { return carryOn(); });
    if (m_presetLinks.stopped)
        return;
    KL_PASS(KLGedcomKind::Individual, traiteIndividu, m_delegate->changeProgressionIndividu(++done))
}

void KLImportGedcom::traiteUnions()
{
    KL_PASS(KLGedcomKind::Family, traiteUnion, m_delegate->changeProgressionUnion(++done))
    if (!cancelled() && !failed())
        linkChildren();
}

void KLImportGedcom::traiteRepositories()
{
    KL_PASS(KLGedcomKind::Repository, traiteRepository, (void)0)
}

void KLImportGedcom::traiteSources()
{
    if (!m_options.importSources)
        return;
    KL_PASS(KLGedcomKind::Source, traiteSource, m_delegate->changeProgressionSource(++done))
    if (!cancelled() && !failed())
        keepUnnamedRepositories();
}

void KLImportGedcom::traiteMedias()
{
    KL_PASS(KLGedcomKind::Media, traiteMedia, (void)0)
    dropCopiedNoteRecords();
}

#undef KL_PASS

// --- NOTE --------------------------------------------------------------------------------------

void KLImportGedcom::traiteNote(const KLGedcomRecordRef &ref)
{
    KLGedcomRecordLines record = m_records.record(ref.line, &m_report.log);
    if (record.isEmpty())
        return;
    logUnread(record, { "RESN", "SOUR" });
    // Its citations go to the owners of its text.
    for (const KLGedcomRecordLines &block : KLGedcomRecords::blocks(record)) {
        if (is(block.first().tag, "SOUR"))
            m_noteRecordCitations[ref.codeID] << block;
    }
    bool prive = false;
    const QString text = noteGED(record, &prive);
    if (text.isEmpty())
        return;
    if (!placeRow(QStringLiteral("Notes"), ref.codeID))
        return;
    KLNote note(ref.codeID, 12, m_document);
    note.decodeGedcom(text, m_fromKinloomPC);
    note.setNotePrivee(prive);
    if (check(saveNoteOf(note, 0, 12)))
        ++m_report.notes;
}

void KLImportGedcom::dropCopiedNoteRecords()
{
    // A note record that only owners without a note row of their own point
    // to (citations, person links, repositories, owners whose note holds
    // more) lives on in their texts: its own row, which nothing shows or
    // writes out, goes.
    KLRequete requete(m_document);
    for (auto it = m_noteRecords.cbegin(); it != m_noteRecords.cend(); ++it) {
        if (failed())
            return;
        if (it->isStored() && !m_takenNoteRecords.contains(it.key()))
            checkWrite(requete.executeSQL(
                           QStringLiteral("DELETE FROM Notes WHERE CodeID = ? AND CodeProprietaire = 0"),
                           { it.key() }),
                QStringLiteral("note record"));
    }
}

// --- Shared source -----------------------------------------------------------------------------

void KLImportGedcom::createSharedSource()
{
    if (!m_options.sharedSource || failed() || cancelled())
        return;
    KLSource source(m_document);
    source.setTitre(m_options.sharedSourceName);
    source.setTypeSource(6);
    source.setNatureActe(0);
    source.setDateGED(KLDate::dateDuJour().dateGed());
    if (check(source.saveSource()))
        m_sharedSourceCodeID = source.codeID();
}

// --- INDI --------------------------------------------------------------------------------------

void KLImportGedcom::traiteIndividu(const KLGedcomRecordRef &ref)
{
    const KLGedcomRecordLines record = m_records.record(ref.line, &m_report.log);
    if (record.isEmpty() || !rowIsFree(QStringLiteral("Individus"), ref.codeID))
        return;
    // A new person under its identifier: there is no row to read.
    KLIndividu fiche(m_document);
    fiche.setCodeID(ref.codeID);
    // Signed only by its SIGN line, whatever the setting for new persons.
    fiche.setSignature(0);
    // Its parents as the unions pass will give them, so that its one save
    // writes them.
    presetParents(fiche);
    KLNote note(m_document, 1);
    const QList<KLGedcomRecordLines> blocks = KLGedcomRecords::blocks(record);
    // The person's own fields first; events, media, links and citations
    // need its row.
    QList<const KLGedcomRecordLines *> later;
    // The citations of its name and of the attributes kept in its note,
    // which are the person's.
    std::deque<KLGedcomRecordLines> nameCitations;
    QList<KLAdresse> adresses;
    QList<std::pair<qint64, int>> parentLinks;
    const CitationSinkScope sink(*this, &nameCitations, &later);
    bool filiationGiven = false;
    bool named = false;
    // The names after the first one, kept as lines of the person's note.
    QStringList otherNames;
    bool occupied = false;
    bool titled = false;
    // What has no field, for the person's note.
    QStringList kept;
    for (const KLGedcomRecordLines &block : blocks) {
        const KLGedcomLine &first = block.first();
        const QString &tag = first.tag;
        if (is(tag, "NAME")) {
            if (named)
                otherNames << otherNameGED(block);
            else
                nomGED(block, fiche);
            // The notes of every name join the person's, their citations are the person's.
            // So are those under its pieces.
            for (const KLGedcomRecordLines &sub : KLGedcomRecords::blocks(block, first.level + 1)) {
                if (is(sub.first().tag, "NOTE")) {
                    addNoteGED(sub, note);
                } else if (is(sub.first().tag, "SOUR")) {
                    nameCitations.push_back(sub);
                    later << &nameCitations.back();
                } else {
                    keepNestedAttaches(sub, note, &nameCitations, &later);
                }
            }
            named = true;
        } else if (is(tag, "SEX")) {
            sexeGED(block, fiche);
        } else if (is(tag, "ALIA")) {
            // Its notes and citations are the person's.
            keepNestedAttaches(block, note, &nameCitations, &later);
            if (first.valueIsPointer())
                later << &block;
            else
                aliaGED(block, fiche);
        } else if (is(tag, "OCCU") && isPlain(block) && !occupied) {
            // The first occupation alone is the person's; any other, and one
            // with a date, a place or a note, is an occupation event.
            occuGED(block, fiche);
            occupied = !fiche.profession().isEmpty();
        } else if (is(tag, "TITL") && isPlain(block) && !titled) {
            titleGED(block, fiche);
            titled = !fiche.titre().isEmpty();
        } else if (is(tag, "REFN")) {
            refnGED(block, fiche);
        } else if (is(tag, "SIGN")) {
            signGED(block, fiche);
        } else if (is(tag, "_FIL") || is(tag, "_CLS") || is(tag, "_ULS") || is(tag, "_SEC") || is(tag, "RESN")
            || is(tag, "FAMC") || is(tag, "FAMS")) {
            if (is(tag, "_FIL")) {
                filiationGiven = true;
                fiche.setFiliation(filiationCode(first.value));
                // Another program's _FIL, whose value the table does not know.
                if (filiationCode(first.value) == 8 && first.value != QLatin1String("RELATIONSHIP_UNKNOW"))
                    logLine(first, "KLLOC_GEDCOM_LOG_VALUE_DROPPED", first.value);
            } else if (is(tag, "_CLS") && first.value == QLatin1String("YES"))
                fiche.setSansPosterite(true);
            else if (is(tag, "_ULS") && first.value == QLatin1String("YES"))
                fiche.setSansAlliance(true);
            else if (is(tag, "_SEC") && first.value == QLatin1String("YES"))
                fiche.setSecondaire(true);
            else if (is(tag, "RESN"))
                fiche.setConfidentiel(true);
            // FAMC and FAMS: family links come from the FAM records; the
            // pedigree of a FAMC line chose among them ahead (readFamcLines).
            // Their notes and citations are the person's.
            if (is(tag, "FAMC"))
                logUnread(block, { "PEDI", "_FREL", "_MREL", "NOTE", "SOUR" });
            else
                logUnread(block, { "NOTE", "SOUR" });
            keepNestedAttaches(block, note, &nameCitations, &later);
        } else if (isAddressTag(tag) || is(tag, "_URL")) {
            personAddressGED(block, adresses);
            keepNestedAttaches(block, note, &nameCitations, &later);
        } else if (is(tag, "RESI") && residenceAddressGED(block, adresses)) {
            // A residence that says nothing but its address is the address alone.
        } else if (is(tag, "OBJE") || is(tag, "_IMG") || is(tag, "ASSO") || is(tag, "SOUR") || is(tag, "FACT")
            || KLGedcomTags::individualEventTags().contains(tag)) {
            // A residence with a text is a residence event too, and a FACT
            // an event of its TYPE.
            later << &block;
        } else if (KLGedcomTags::individualAttributTags().contains(tag) || is(tag, "RIN") || is(tag, "NMR")
            || is(tag, "NCHI")) {
            // An attribute is the user field bound to its tag when it fits,
            // else an event of its own; a tag of GEDCOM that is no
            // attribute (RIN, PLAC) a line of the note.
            if (fitsUserField(block, fiche))
                paraGED(block, fiche);
            else if (!KLGedcomTags::attributeEventTitle(tag == QLatin1String("RIN") ? QString() : tag)
                          .isEmpty())
                later << &block;
            else
                keepCitedInNote(block, kept, nameCitations, later);
        } else if (is(tag, "NOTE")) {
            addNoteGED(block, note);
        } else if (isOtherProgramsTag(tag)) {
            later << &block;
        } else {
            // Left out (a change date …) but for the notes and citations in it.
            dropKeepingAttaches(block, note, &nameCitations, &later);
        }
    }
    // The other names, then what has no field, after the note's own text.
    if (!appendKept(otherNames + kept, note))
        return;
    childFamilies(fiche, note, parentLinks, filiationGiven);
    if (fiche.titre() == fiche.prefixe())
        fiche.setPrefixe(QString());
    if (fiche.codeNom() == 0)
        fiche.setCodeNom(codeIDNom(QString()));
    // The events first, each row alone: the person's one save then takes
    // its main birth and death from them. Its identifier was free, so these
    // are all its events.
    m_personEvents.clear();
    // By position: the note records read on the way add their citations.
    for (qsizetype i = 0; i < later.size(); ++i) {
        const KLGedcomRecordLines *block = later.at(i);
        if (!failed() && isEventBlock(block->first().tag))
            eventGED(*block, &fiche, nullptr);
    }
    // The file's first event of a type is the one a reader keeps when it
    // keeps one (its birth, its death): a later one of that type is never
    // the main one.
    QList<KLEvenement> firstOfType;
    QSet<qint64> types;
    for (const KLEvenement &event : std::as_const(m_personEvents)) {
        if (!types.contains(event.eventType())) {
            types.insert(event.eventType());
            firstOfType << event;
        }
    }
    fiche.takeMainEventsFrom(firstOfType);
    m_personEvents.clear();
    if (failed() || !check(fiche.saveIndividuKeepingID()))
        return;
    ++m_report.individus;
    if (!note.note().isEmpty() && !check(saveNoteOf(note, ref.codeID, 1)))
        return;
    if (m_idNum1Sosa == 0)
        m_idNum1Sosa = ref.codeID;
    savePersonAddresses(adresses, ref.codeID);
    saveParentLinks(ref.codeID, parentLinks);
    for (qsizetype i = 0; i < later.size(); ++i) {
        const KLGedcomRecordLines *block = later.at(i);
        if (failed())
            return;
        const QString &tag = block->first().tag;
        if (is(tag, "OBJE") || is(tag, "_IMG"))
            mediaGED(*block, ref.codeID, 0, kCitationOfPerson);
        else if (is(tag, "ASSO"))
            assoGED(*block, ref.codeID, false);
        else if (is(tag, "ALIA"))
            aliaLinkGED(*block, ref.codeID);
        else if (is(tag, "SOUR"))
            sourceGED(*block, ref.codeID, kCitationOfPerson);
    }
}

// --- FAM ---------------------------------------------------------------------------------------

KLImportGedcom::FamilyMembers KLImportGedcom::familyMembers(const Lines &record, KLGedcomLog *log) const
{
    FamilyMembers members;
    for (qsizetype k = 1; k < record.size(); ++k) {
        const KLGedcomLine &line = record.at(k);
        if (line.level != 1)
            continue;
        const QString &tag = line.tag;
        const auto person = [&] {
            return m_records.idFor(
                line.value, KLGedcomKind::Individual, log ? m_lines.fileLine(line.index) : 0, log);
        };
        if (is(tag, "HUSB")) {
            members.husband = person();
        } else if (is(tag, "WIFE")) {
            members.wife = person();
        } else if (is(tag, "CHIL")) {
            if (const qint64 child = person()) {
                members.children << child;
                members.childLines << (log ? m_lines.fileLine(line.index) : 0);
            }
        } else if (is(tag, "NOTE") || is(tag, "SOUR") || is(tag, "OBJE") || is(tag, "_IMG") || is(tag, "CENS")
            || KLGedcomTags::unionEventTags().contains(tag)
            || (isOtherProgramsTag(tag) && !KLGedcomTags::isReadOtherwise(tag, true))) {
            members.holdsMore = true;
        }
    }
    return members;
}

void KLImportGedcom::traiteUnion(const KLGedcomRecordRef &ref)
{
    const KLGedcomRecordLines record = m_records.record(ref.line, &m_report.log);
    if (record.isEmpty() || !rowIsFree(QStringLiteral("Unions"), ref.codeID))
        return;
    const KLGedcomLine &head = record.first();
    const FamilyMembers members = familyMembers(record, &m_report.log);
    // A union of one person with itself is no union; a family that names
    // nobody and holds nothing leaves nothing to keep. Every other family is
    // a union, with one partner or none.
    if (members.sameSpouses()) {
        logLine(head, "KLLOC_GEDCOM_LOG_SAME_SPOUSES", head.reference);
        return;
    }
    if (members.husband == 0 && members.wife == 0 && members.children.isEmpty() && !members.holdsMore) {
        logLine(head, "KLLOC_GEDCOM_LOG_EMPTY_FAMILY", head.reference);
        return;
    }
    KLUnion fiche(ref.codeID, m_document);
    fiche.setEpouxID(members.husband);
    fiche.setEpouseID(members.wife);
    KLNote note(m_document, 2);
    std::deque<KLGedcomRecordLines> citations;
    QList<const KLGedcomRecordLines *> later;
    const CitationSinkScope sink(*this, &citations, &later);
    const QList<KLGedcomRecordLines> blocks = KLGedcomRecords::blocks(record);
    for (const KLGedcomRecordLines &block : blocks) {
        const KLGedcomLine &first = block.first();
        const QString &tag = first.tag;
        if (is(tag, "HUSB") || is(tag, "WIFE") || is(tag, "CHIL")) {
            // Their notes and citations are the union's.
            logUnread(block, { "NOTE", "SOUR" });
            keepNestedAttaches(block, note, &citations, &later);
        } else if (is(tag, "_UST")) {
            fiche.setTypeUnion(typeUnionCode(first.value));
            logUnread(block, {});
        } else if (isAddressTag(tag)) {
            addrGED(block);
        } else if (is(tag, "NOTE")) {
            addNoteGED(block, note);
        } else if (is(tag, "OBJE") || is(tag, "_IMG") || is(tag, "SOUR") || is(tag, "FACT")
            || KLGedcomTags::unionEventTags().contains(tag)) {
            later << &block;
        } else if (is(tag, "NCHI") || is(tag, "CENS") || is(tag, "RESN") || isOtherProgramsTag(tag)) {
            // An event of its own: a census, which has no type of union
            // event, and a restriction, whose value ("locked") the union's
            // private flag cannot hold, too.
            later << &block;
        } else {
            dropKeepingAttaches(block, note, &citations, &later);
        }
    }
    // The events first, as for a person: the union's one save takes its
    // main event from them.
    // By position: the note records read on the way add their citations.
    for (qsizetype i = 0; i < later.size(); ++i) {
        const KLGedcomRecordLines *block = later.at(i);
        if (!failed() && isEventBlock(block->first().tag))
            eventGED(*block, nullptr, &fiche);
    }
    if (failed() || !check(fiche.saveUnionKeepingID()))
        return;
    ++m_report.unions;
    if (!note.note().isEmpty() && !check(saveNoteOf(note, ref.codeID, 2)))
        return;
    for (qsizetype i = 0; i < later.size(); ++i) {
        const KLGedcomRecordLines *block = later.at(i);
        if (failed())
            return;
        const QString &tag = block->first().tag;
        if (is(tag, "OBJE") || is(tag, "_IMG"))
            mediaGED(*block, ref.codeID, 0, kCitationOfUnion);
        else if (is(tag, "SOUR"))
            sourceGED(*block, ref.codeID, kCitationOfUnion);
    }
    for (qsizetype c = 0; c < members.children.size(); ++c) {
        const qint64 child = members.children.at(c);
        m_childLinks.append(ChildLink { child, members.husband, members.wife, ref.codeID,
            members.childLines.at(c), famcRank(child, ref.codeID) });
    }
}

void KLImportGedcom::readFamcLines()
{
    // Read from the lines as they stand: only FAMC lines and the PEDI lines
    // under them are decoded.
    m_famcUnions.clear();
    m_pedigrees.clear();
    m_individualLines.clear();
    const qint32 count = m_lines.count();
    for (const KLGedcomRecordRef &ref : m_records.records(KLGedcomKind::Individual)) {
        if (!carryOn())
            return;
        m_individualLines.insert(ref.codeID, ref.line);
        QList<qint64> unions;
        bool birthFound = false;
        qint32 end = ref.line + 1;
        while (end < count && !m_lines.line(end).startsWith(u"0 "))
            ++end;
        readAdoptions(ref.codeID, ref.line + 1, end);
        for (qint32 i = ref.line + 1; i < end; ++i) {
            if (!m_lines.line(i).startsWith(u"1 FAMC"))
                continue;
            const KLGedcomLine famc = m_lines.decode(i);
            if (famc.tag != QLatin1String("FAMC") || famc.level != 1)
                continue;
            const qint64 union_ = m_records.idFor(famc.value, KLGedcomKind::Family, 0, nullptr);
            bool birth = false;
            for (qint32 j = i + 1; j < count && m_lines.line(j).startsWith(u"2 "); ++j) {
                if (!m_lines.line(j).startsWith(u"2 PEDI"))
                    continue;
                const KLGedcomLine pedi = m_lines.decode(j);
                birth = birth
                    || (pedi.tag == QLatin1String("PEDI")
                        && pedi.value.trimmed().compare(QLatin1String("birth"), Qt::CaseInsensitive) == 0);
            }
            if (union_ == 0 || unions.contains(union_))
                continue;
            readPedigree(ref.codeID, i, union_);
            if (birth && !birthFound) {
                unions.prepend(union_);
                birthFound = true;
            } else {
                unions.append(union_);
            }
        }
        if (!unions.isEmpty())
            m_famcUnions.insert(ref.codeID, unions);
    }
}

int KLImportGedcom::famcRank(qint64 child, qint64 union_) const
{
    const auto found = m_famcUnions.constFind(child);
    if (found == m_famcUnions.constEnd())
        return ChildLink::kUnranked;
    const qsizetype rank = found->indexOf(union_);
    return rank < 0 ? ChildLink::kUnranked : int(rank);
}

QList<KLImportGedcom::ChildLink> KLImportGedcom::childLinksAhead()
{
    // As the unions pass reads them (see traiteUnion), without a word in the log.
    readFamcLines();
    QList<ChildLink> links;
    QHash<qint64, std::pair<qint64, qint64>> partners;
    for (const KLGedcomRecordRef &ref : m_records.records(KLGedcomKind::Family)) {
        if (!carryOn())
            return {};
        const KLGedcomRecordLines record = m_records.record(ref.line, nullptr);
        if (record.isEmpty())
            continue;
        const FamilyMembers members = familyMembers(record, nullptr);
        if (members.sameSpouses())
            continue;
        partners.insert(ref.codeID, { members.husband, members.wife });
        for (const qint64 child : std::as_const(members.children))
            links.append(ChildLink {
                child, members.husband, members.wife, ref.codeID, 0, famcRank(child, ref.codeID) });
    }
    m_linksOfChild.clear();
    for (const ChildLink &link : std::as_const(links))
        m_linksOfChild[link.child] << link;
    // A family that only the child's FAMC line names is one of its families
    // too, though it gives it no parents.
    for (auto it = m_famcUnions.cbegin(); it != m_famcUnions.cend(); ++it) {
        QList<ChildLink> &own = m_linksOfChild[it.key()];
        for (const qint64 union_ : it.value()) {
            const bool listed = std::any_of(
                own.cbegin(), own.cend(), [&](const ChildLink &l) { return l.union_ == union_; });
            if (!listed && partners.contains(union_)) {
                const auto [father, mother] = partners.value(union_);
                own << ChildLink { it.key(), father, mother, union_, 0, famcRank(it.key(), union_) };
            }
        }
    }
    return links;
}

void KLImportGedcom::presetParents(KLIndividu &fiche) const
{
    const qint64 child = fiche.codeID();
    const auto parents = m_presetLinks.parents.constFind(child);
    if (parents == m_presetLinks.parents.constEnd())
        return;
    fiche.setCodePere(parents->first);
    fiche.setCodeMere(parents->second);
    fiche.setCodeUnionParents(m_presetLinks.unions.value(child));
}

void KLImportGedcom::linkChildren()
{
    const ParentLinks links = KLGedcomParentLinks::resolve(m_childLinks, [this] { return carryOn(); });
    if (links.stopped)
        return;
    for (const qint64 line : links.loops)
        m_report.log << KLGedcomLogEntry { line, QStringLiteral("KLLOC_GEDCOM_LOG_PARENT_LOOP"), QString() };
    writeParentLinks(links);
}

void KLImportGedcom::writeParentLinks(const ParentLinks &links)
{
    // Only the links that the persons were not saved with; a person saved
    // with links that the unions pass does not give loses them.
    KLRequeteUnions requete(m_document);
    const auto write = [&](qint64 child, std::pair<qint64, qint64> parents, qint64 union_) {
        pulse();
        return checkWrite(requete.saveCodeParentForIndividu(child, parents.first, parents.second, union_),
            QStringLiteral("parents"));
    };
    for (auto it = links.unions.cbegin(); it != links.unions.cend(); ++it) {
        if (cancelled())
            return;
        const auto parents = links.parents.value(it.key());
        if (m_presetLinks.unions.contains(it.key()) && m_presetLinks.unions.value(it.key()) == it.value()
            && m_presetLinks.parents.value(it.key()) == parents)
            continue;
        if (!write(it.key(), parents, it.value()))
            return;
    }
    for (auto it = m_presetLinks.unions.cbegin(); it != m_presetLinks.unions.cend(); ++it) {
        if (cancelled())
            return;
        if (!links.unions.contains(it.key()) && !write(it.key(), { 0, 0 }, 0))
            return;
    }
}

// --- REPO --------------------------------------------------------------------------------------

void KLImportGedcom::traiteRepository(const KLGedcomRecordRef &ref)
{
    const KLGedcomRecordLines record = m_records.record(ref.line, &m_report.log);
    if (record.isEmpty())
        return;
    // Its values with their continuations; the source reads its name and
    // its web address, and joins its notes to its own.
    QHash<QString, QString> values;
    QStringList notes;
    for (const KLGedcomRecordLines &block : KLGedcomRecords::blocks(record)) {
        const KLGedcomLine &line = block.first();
        if (KLGedcomRecords::isContinuation(line))
            continue;
        if (is(line.tag, "NOTE")) {
            if (const QString text = noteText(block); !text.isEmpty()) {
                notes << text;
                logLine(line, "KLLOC_GEDCOM_LOG_REPO_NOTE_KEPT");
            }
            continue;
        }
        if (!is(line.tag, "NAME") && !is(line.tag, "WWW"))
            logLine(line, "KLLOC_GEDCOM_LOG_TAG_DROPPED", line.tag);
        if (const QString value = KLGedcomRecords::valueAt(block); !value.isEmpty())
            values.insert(line.tag, value);
    }
    const QString &reference = record.first().reference;
    if (!values.isEmpty())
        m_dicoRepositories.insert(reference, values);
    if (!notes.isEmpty())
        m_repositoryNotes.insert(reference, notes);
    m_repositoryRecords << record.first();
    if (const QString name = values.value(QStringLiteral("NAME")); !name.isEmpty())
        m_repositoryByName.insert(name, reference);
}

void KLImportGedcom::keepUnnamedRepositories()
{
    // The family file has no repositories of their own: a repository that
    // no source names is a source that stands for it, of its name, with its
    // repository and its notes, which the export writes back as the
    // repository alone.
    for (const KLGedcomLine &head : std::as_const(m_repositoryRecords)) {
        if (failed())
            return;
        if (m_namedRepositories.contains(head.reference))
            continue;
        const QHash<QString, QString> values = m_dicoRepositories.value(head.reference);
        const QString name = values.value(QStringLiteral("NAME"));
        if (name.isEmpty())
            continue;
        KLSource source(m_document);
        source.setTypeSource(11);
        source.setNatureActe(5);
        source.setDocument(name);
        source.setTitre(name);
        source.setRepository(name);
        source.setUrl(values.value(QStringLiteral("WWW")));
        if (!check(source.saveSource()))
            return;
        ++m_report.sources;
        logLine(head, "KLLOC_GEDCOM_LOG_REPO_AS_SOURCE", name);
        KLNote note(m_document, 7);
        for (const QString &text : m_repositoryNotes.value(head.reference))
            appendNoteText(note, KLGedcomRepositoryLines::kNotePrefix + text, KLGedcomNoteParts::kSeparator);
        if (!note.note().isEmpty() && !check(saveNoteOf(note, source.codeID(), 7)))
            return;
    }
}

// --- SOUR --------------------------------------------------------------------------------------

void KLImportGedcom::traiteSource(const KLGedcomRecordRef &ref)
{
    const KLGedcomRecordLines record = m_records.record(ref.line, &m_report.log);
    if (record.isEmpty() || !placeRow(QStringLiteral("Sources"), ref.codeID))
        return;
    KLSource source(ref.codeID, m_document);
    source.setTypeSource(11);
    source.setNatureActe(5);
    KLNote note(m_document, 7);
    KLNote text(m_document, 7);
    // A source holds no citations.
    const CitationSinkScope sink(*this, nullptr, nullptr);
    // TITL is the full title (the document), ABBR the short one (the title),
    // as the export writes them; a source with only one of them has it for
    // both, so that the export writes back what it read.
    QString titl;
    QString abbr;
    // The notes of its own repository, and its other repositories.
    QStringList repositoryNotes;
    bool repositoryRead = false;
    QList<KLGedcomRepositoryLines::Repository> others;
    // Its publication facts, which join its notes as typed text does.
    KLNote publication(m_document, 7);
    QList<const KLGedcomRecordLines *> media;
    const QList<KLGedcomRecordLines> blocks = KLGedcomRecords::blocks(record);
    for (const KLGedcomRecordLines &block : blocks) {
        const KLGedcomLine &first = block.first();
        const QString &tag = first.tag;
        const QString value = KLGedcomRecords::valueAt(block);
        if (is(tag, "ABBR")) {
            abbr = value;
        } else if (is(tag, "TITL")) {
            titl = value;
        } else if (is(tag, "_ARCH")) {
            source.setArchivage(value);
        } else if (is(tag, "TYPE")) {
            source.setStrTypeSource(value);
        } else if (is(tag, "MEDI")) {
            source.setStrNatureActe(value);
        } else if (is(tag, "REPO")) {
            // The notes under the REPO line say how the source is held
            // there: they are the source's own.
            for (const KLGedcomRecordLines &sub : KLGedcomRecords::blocks(block, first.level + 1)) {
                if (is(sub.first().tag, "NOTE"))
                    addNoteGED(sub, note);
            }
            if (first.valueIsPointer())
                m_namedRepositories.insert(first.value);
            if (!repositoryRead) {
                repositoryRead = true;
                repoGED(block, source);
                repositoryNotes = m_repositoryNotes.value(first.value);
                continue;
            }
            // The source has one repository: any other, with its call number
            // and its notes, is the last part of its note, which the export
            // writes back as a repository.
            KLSource other(m_document);
            repoGED(block, other);
            if (!other.repository().isEmpty() || !other.cote().isEmpty()) {
                others.append({ other.repository(), other.cote(), m_repositoryNotes.value(first.value) });
                logLine(first, "KLLOC_GEDCOM_LOG_KEPT_IN_NOTE", tag);
            }
        } else if (is(tag, "QUAY")) {
            source.setCertitude(value.toLongLong());
        } else if (is(tag, "CALN")) {
            source.setCote(value);
        } else if (is(tag, "OBJE") || is(tag, "_IMG")) {
            media << &block;
        } else if (is(tag, "RESN")) {
            source.setSourcePrivee(true);
        } else if (is(tag, "AUTH")) {
            source.setAuteur(value);
        } else if (is(tag, "NOTE")) {
            addNoteGED(block, note);
        } else if (is(tag, "TEXT")) {
            // Its text has no field of its own: it is a note of the source
            // after its notes, as another program reads it.
            addNoteGED(block, text);
        } else if (is(tag, "PUBL")) {
            // Its publication facts, which another program keeps in a field
            // of the source, join the last of its notes as typed text does.
            if (publication.note().isEmpty()) {
                noteGedRtf(block, publication);
            } else {
                KLNote more(m_document, 7);
                noteGedRtf(block, more, false);
                if (!more.note().isEmpty())
                    check(publication.appendNote(more));
            }
        } else {
            // Its data (the events it records, the agency) has no field; the
            // notes in it join the source's.
            dropKeepingAttaches(block, note, nullptr, nullptr);
        }
    }
    if (!text.note().isEmpty()) {
        if (note.note().isEmpty())
            note = text;
        else if (!check(note.appendNote(text, KLGedcomNoteParts::kSeparator)))
            return;
    }
    if (!publication.note().isEmpty()) {
        if (note.note().isEmpty())
            note = publication;
        else if (!check(note.appendNote(publication)))
            return;
    }
    // The repositories that a file of 5.5, as the export writes it, names at
    // the end of the source's note.
    if (note.noteRTF().isEmpty() && !note.note().isEmpty()) {
        QString own = note.note();
        const QList<KLGedcomRepositoryLines::Repository> named = KLGedcomRepositoryLines::takeNaming(own);
        for (KLGedcomRepositoryLines::Repository repository : named) {
            if (const auto found = m_repositoryByName.constFind(repository.name);
                found != m_repositoryByName.cend()) {
                m_namedRepositories.insert(*found);
                repository.notes = m_repositoryNotes.value(*found);
            }
            others << repository;
        }
        if (!named.isEmpty())
            note.setNote(own);
    }
    for (const QString &repositoryNote : std::as_const(repositoryNotes))
        appendNoteText(
            note, KLGedcomRepositoryLines::kNotePrefix + repositoryNote, KLGedcomNoteParts::kSeparator);
    if (!others.isEmpty())
        appendNoteText(note, KLGedcomRepositoryLines::part(others), KLGedcomNoteParts::kSeparator);
    source.setDocument(titl.isEmpty() ? abbr : titl);
    source.setTitre(abbr.isEmpty() ? titl : abbr);
    if (failed() || !check(source.saveSource()))
        return;
    ++m_report.sources;
    if (!note.note().isEmpty() && !check(saveNoteOf(note, ref.codeID, 7)))
        return;
    for (const KLGedcomRecordLines *block : std::as_const(media))
        mediaGED(*block, ref.codeID, 0);
}

// --- OBJE --------------------------------------------------------------------------------------

void KLImportGedcom::traiteMedia(const KLGedcomRecordRef &ref)
{
    const KLGedcomRecordLines record = m_records.record(ref.line, &m_report.log);
    // Its citations went to the owners linked to it.
    if (!record.isEmpty())
        mediaGED(record, 0, ref.codeID, m_mediaCitationsGiven.contains(ref.codeID) ? kCitationsGiven : -1);
}

const QList<KLGedcomRecordLines> &KLImportGedcom::mediaRecordCitations(qint64 mediaID)
{
    if (m_mediaRecordCitations.isEmpty()) {
        // Read once for every media record: an empty list for those without.
        for (const KLGedcomRecordRef &ref : m_records.records(KLGedcomKind::Media)) {
            QList<KLGedcomRecordLines> &citations = m_mediaRecordCitations[ref.codeID];
            for (const KLGedcomRecordLines &block :
                KLGedcomRecords::blocks(m_records.record(ref.line, nullptr))) {
                if (is(block.first().tag, "SOUR"))
                    citations << block;
            }
        }
    }
    static const QList<KLGedcomRecordLines> none;
    const auto found = m_mediaRecordCitations.constFind(mediaID);
    return found == m_mediaRecordCitations.cend() ? none : *found;
}
