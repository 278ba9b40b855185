// The GEDCOM import's handlers of citations, repositories, person links,
// attributes, media, notes and addresses.
#include "Imports-Exports/Imports/GEDCOM/KLImportGedcom.h"

#include "Imports-Exports/Imports/GEDCOM/KLGedcomCitationText.h"
#include "Imports-Exports/Imports/GEDCOM/KLGedcomMediaTitle.h"
#include "Imports-Exports/Imports/GEDCOM/KLGedcomNoteParts.h"
#include "Imports-Exports/Imports/GEDCOM/KLGedcomTags.h"

#include "Database/Objets DB/KLAdresse.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLienAdresse.h"
#include "Database/Objets DB/KLLienIndividu.h"
#include "Database/Objets DB/KLLienMedia.h"
#include "Database/Objets DB/KLLienSource.h"
#include "Database/Objets DB/KLMedia.h"
#include "Database/Objets DB/KLNote.h"
#include "Database/Objets DB/KLSource.h"
#include "Database/Requetes/KLRequete.h"
#include "Database/Requetes/KLRequeteAdresses.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace
{

bool is(const QString &tag, const char *name)
{
    return tag == QLatin1String(name);
}

// The lines from position `at` of the block with every deeper line after it.
KLGedcomRecordLines subBlock(const KLGedcomRecordLines &block, qsizetype at)
{
    KLGedcomRecordLines lines { block.at(at) };
    const int level = block.at(at).level;
    for (qsizetype k = at + 1; k < block.size() && block.at(k).level > level; ++k)
        lines << block.at(k);
    return lines;
}

int personLinkKind(const QString &rela)
{
    static const QStringList kinds { "Ancestor", "Friend", "Brother/sister in law", "Father/mother in law",
        "Blood relation", "Cousin", "Alias", "Brother/sister", "Twin", "Heir", "Uncle/aunt", "Relative",
        "Reconnu", "Guardian", "Other", "Adoptive parent", "Birth parent" };
    const qsizetype index = kinds.indexOf(rela);
    return index < 0 ? -1 : int(index) + 1;
}

int eventRoleKind(const QString &rela)
{
    static const QHash<QString, int> roles { { "Informant", 101 }, { "Registry officer", 102 },
        { "Officiating priest", 103 }, { "Godparent", 104 }, { "Godfather", 104 }, { "Godmother", 104 },
        { "Attending", 105 }, { "Witness", 106 }, { "Other", 107 }, { "Notary", 108 }, { "Bailiff", 109 },
        { "Mentioned", 110 }, { "Heir", 111 }, { "Legator", 112 }, { "Twin", 113 } };
    return roles.value(rela, -1);
}

} // namespace

// --- Citations and repositories --------------------------------------------------------------

void KLImportGedcom::sourceGED(const Lines &block, qint64 owner, qint64 ownerKind)
{
    if (!m_options.importSources)
        return;
    const KLGedcomLine &first = block.first();
    // A citation without pointer describes its source in its own text: that
    // text becomes a source of the import, one for each description.
    const qint64 source = first.valueIsPointer()
        ? m_records.idFor(first.value, KLGedcomKind::Source, m_lines.fileLine(first.index), &m_report.log)
        : inlineSource(KLGedcomRecords::valueAt(block));
    if (source == 0)
        return;
    KLLienSource lien(m_document);
    lien.setXrefSource(source);
    lien.setXrefProprietaire(owner);
    lien.setTypeProprietaire(ownerKind);
    QList<qsizetype> media;
    lien.setCitation(KLGedcomCitationText::join(citationParts(block, media)));
    if (!check(lien.saveLienSource()))
        return;
    // A citation holds no media: they go to what it documents.
    for (const qsizetype at : std::as_const(media)) {
        logLine(block.at(at), "KLLOC_GEDCOM_LOG_CITATION_MEDIA");
        mediaGED(subBlock(block, at), owner, 0);
    }
}

void KLImportGedcom::repoGED(const Lines &block, KLSource &source)
{
    // Its notes join the source's (traiteSource).
    logUnread(block, { "CALN", "NOTE", "NAME" });
    const int own = block.first().level + 1;
    for (qsizetype k = 0; k < block.size(); ++k) {
        const KLGedcomLine &line = block.at(k);
        if (is(line.tag, "NAME") && line.level == own) {
            // A repository written in the source, without record.
            if (source.repository().isEmpty())
                source.setRepository(KLGedcomRecords::valueAt(block, k));
        } else if (is(line.tag, "REPO")) {
            if (line.value.startsWith(QLatin1Char('@'))) {
                const auto found = m_dicoRepositories.constFind(line.value);
                if (found != m_dicoRepositories.constEnd()) {
                    source.setRepository(found->value(QStringLiteral("NAME")));
                    source.setUrl(found->value(QStringLiteral("WWW")));
                }
            } else {
                source.setRepository(KLGedcomRecords::valueAt(block, k));
            }
        } else if (is(line.tag, "CALN")) {
            source.setCote(KLGedcomRecords::valueAt(block, k));
            logUnread(subBlock(block, k), { "MEDI" });
        } else if (is(line.tag, "MEDI")) {
            source.setStrNatureActe(line.value);
        }
    }
}

// --- Person links ----------------------------------------------------------------------------

void KLImportGedcom::assoGED(const Lines &block, qint64 owner, bool ownerIsEvent)
{
    const KLGedcomLine &first = block.first();
    const qint64 linked = m_records.idFor(
        first.value, KLGedcomKind::Individual, m_lines.fileLine(first.index), &m_report.log);
    if (linked == 0)
        return;
    int kind = 0;
    QString titre;
    QString commentaire;
    QString titl;
    logUnread(block, { "TYPE", "RELA", "TITL", "NOTE", "SOUR" });
    QList<qsizetype> citations;
    for (qsizetype k = 1; k < block.size(); ++k) {
        const KLGedcomLine &line = block.at(k);
        if (line.level != first.level + 1)
            continue;
        if (is(line.tag, "SOUR")) {
            // The link has no citations: they are its owner's.
            citations << k;
        } else if (is(line.tag, "RELA")) {
            const int found = ownerIsEvent ? eventRoleKind(line.value) : personLinkKind(line.value);
            if (found >= 0) {
                kind = found;
            } else if (!line.value.isEmpty()) {
                // A relation of its own wording: another link (or role), under its title.
                kind = ownerIsEvent ? 107 : 15;
                titre = line.value;
            }
        } else if (is(line.tag, "TITL")) {
            titl = KLGedcomRecords::valueAt(block, k);
        } else if (is(line.tag, "NOTE")) {
            // Every note of the link, in file order.
            const QString text = noteText(subBlock(block, k));
            if (!text.isEmpty())
                commentaire
                    = commentaire.isEmpty() ? text : commentaire + KLGedcomNoteParts::kSeparator + text;
        }
    }
    for (const qsizetype at : std::as_const(citations))
        sourceGED(subBlock(block, at), owner, ownerIsEvent ? kCitationOfEvent : kCitationOfPerson);
    if (!titl.isEmpty() && (kind == 107 || kind == 15))
        titre = titl;
    // "1 ASSO @I2@ / 2 RELA Adoptive parent": I2 is the owner's adoptive
    // parent, the origin of the link that holds the role.
    if (!ownerIsEvent && KLLienIndividu::isOrientedType(kind))
        insertPersonLink(linked, owner, kind, titre, commentaire);
    else
        insertPersonLink(owner, linked, kind, titre, commentaire);
}

void KLImportGedcom::insertPersonLink(
    qint64 origin, qint64 destination, int kind, const QString &titre, const QString &commentaire)
{
    KLRequete requete(m_document);
    const qint64 codeID = nextID();
    if (!checkWrite(codeID > 0, QStringLiteral("person link identifier")))
        return;
    checkWrite(requete.insertIntoTable(QStringLiteral("LiensIndividus"),
                   { { QStringLiteral("CodeID"), codeID }, { QStringLiteral("XrefOrigine"), origin },
                       { QStringLiteral("XrefDestination"), destination },
                       { QStringLiteral("TypeLienIndividu"), kind }, { QStringLiteral("Titre"), titre },
                       { QStringLiteral("Commentaire"), commentaire } }),
        QStringLiteral("person link"));
}

// --- Attributes ------------------------------------------------------------------------------

void KLImportGedcom::paraGED(const Lines &block, KLIndividu &fiche)
{
    // An attribute is a value: what is under it (a date, a place) has no field.
    logUnread(block, {},
        is(block.first().tag, "RESI") ? "KLLOC_GEDCOM_LOG_RESI_DROPPED" : "KLLOC_GEDCOM_LOG_TAG_DROPPED");
    for (qsizetype k = 0; k < block.size(); ++k) {
        const KLGedcomLine &line = block.at(k);
        const QString tag = is(line.tag, "RIN") ? QStringLiteral("IDNO") : line.tag;
        if (!KLGedcomTags::individualAttributTags().contains(tag))
            continue;
        const QString value = KLGedcomRecords::valueAt(block, k);
        if (value.isEmpty())
            return;
        const int field = userFieldForTag(tag);
        if (field < 0 || field >= KLIndividu::kNombreChamps) {
            logLine(line, "KLLOC_GEDCOM_LOG_NO_USER_FIELD", tag);
            return;
        }
        const QString &old = fiche.champ(field);
        fiche.setChamp(field,
            tag == QLatin1String("IDNO") && !old.isEmpty() ? QStringLiteral("%1 - %2").arg(old, value)
                                                           : value);
        check(KLRequeteAdresses(m_document).activeChampUtilisateurForTag(tag));
        return;
    }
}

// --- Media -----------------------------------------------------------------------------------

QString KLImportGedcom::mediaPathFromGedcom(const QString &file) const
{
    // A URL is kept as it is.
    static const QRegularExpression url(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+://"));
    if (url.match(file).hasMatch())
        return file;
    QString path = file;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A Windows drive letter: "/<drive>/…", as the media candidates read it.
    static const QRegularExpression drive(QStringLiteral("^([A-Za-z]):/"));
    if (const auto match = drive.match(path); match.hasMatch())
        path = QLatin1Char('/') + match.captured(1) + path.mid(2);
    if (QDir::isRelativePath(path)) {
        // From the GEDCOM file's own folder, its links resolved as the media
        // candidates resolve them, so that the file they copy into the
        // package is found as this media's.
        const QFileInfo gedcom(m_filePath);
        const QString folder = gedcom.canonicalPath();
        path = (folder.isEmpty() ? gedcom.absolutePath() : folder) + QLatin1Char('/') + path;
    }
    return QDir::cleanPath(path);
}

void KLImportGedcom::lienMedia(qint64 mediaID, qint64 owner, bool principal)
{
    if (mediaID == 0 || owner == 0)
        return;
    KLLienMedia lien(m_document);
    lien.setXrefMedia(mediaID);
    lien.setXrefProprietaire(owner);
    lien.setMediaPrincipal(principal);
    check(lien.saveLienMedia());
}

void KLImportGedcom::mediaGED(const Lines &block, qint64 owner, qint64 mediaRecordID, qint64 citationKind)
{
    if (!m_options.importImages)
        return;
    QString file;
    QString date;
    QString title;
    const KLGedcomLine *titleLine = nullptr;
    bool prive = false;
    bool principal = false;
    KLNote note(m_document, 9);
    if (block.first().valueIsPointer()) {
        // A link to a media record, never its owner's main one.
        logUnread(block, {});
    } else {
        logUnread(block,
            citationKind == -1 ? std::initializer_list<const char *> { "FILE", "FORM", "TITL", "NOTE", "RESN",
                "_PRIM", "DATE" }
                               : std::initializer_list<const char *> {
                                   "FILE", "FORM", "TITL", "NOTE", "RESN", "_PRIM", "DATE", "SOUR" });
    }
    // A media holds no citations: those under it are its owner's.
    QList<qsizetype> citations;
    // The media's own lines are those directly under its OBJE line; a FILE
    // line (GEDCOM 5.5.1) holds the form and the title under it. A DATE
    // deeper down is another record's (the change date under CHAN).
    const int own = block.first().level + 1;
    bool inFile = false;
    for (qsizetype k = 0; k < block.size(); ++k) {
        const KLGedcomLine &line = block.at(k);
        const QString &tag = line.tag;
        if (line.level <= own)
            inFile = false;
        if (k == 0 && is(tag, "OBJE")) {
            if (line.valueIsPointer()) {
                const qint64 record = m_records.idFor(
                    line.value, KLGedcomKind::Media, m_lines.fileLine(line.index), &m_report.log);
                lienMedia(record, owner, false);
                // The citations of the media record are those of what it
                // documents, as those of an inline media are.
                if (record != 0 && owner != 0 && citationKind >= 0) {
                    for (const Lines &citation : mediaRecordCitations(record))
                        sourceGED(citation, owner, citationKind);
                    m_mediaCitationsGiven.insert(record);
                }
                return;
            }
        } else if (is(tag, "TITL") && (line.level == own || (line.level == own + 1 && inFile))) {
            if (!titleLine) {
                title = KLGedcomRecords::valueAt(block, k);
                titleLine = &line;
            }
        } else if (line.level != own) {
            continue;
        } else if (is(tag, "FILE")) {
            inFile = true;
            if (file.isEmpty())
                file = KLGedcomRecords::valueAt(block, k);
        } else if (is(tag, "NOTE")) {
            addNoteGED(subBlock(block, k), note);
        } else if (is(tag, "SOUR") && citationKind >= 0) {
            citations << k;
        } else if (is(tag, "RESN")) {
            prive = true;
        } else if (is(tag, "_PRIM")) {
            principal = line.value == QLatin1String("Y") || line.value.isEmpty();
        } else if (is(tag, "DATE")) {
            date = line.value;
        }
    }
    for (const qsizetype at : std::as_const(citations))
        sourceGED(subBlock(block, at), owner, citationKind);
    if (file.isEmpty())
        return;
    // The model has no title for a media: it heads the media's note, on a
    // line of its own named after its tag, as the export reads it back.
    if (titleLine && !title.isEmpty())
        KLGedcomMediaTitle::headNote(note, title);
    const QString path = mediaPathFromGedcom(file);
    qint64 mediaID = mediaRecordID;
    if (mediaID == 0) {
        mediaID = m_mediaByPath.value(path);
        if (mediaID == 0)
            mediaID = KLRequeteMedias(m_document).codeIDMediaWithFilePath(path);
    }
    const bool isNew = mediaRecordID != 0 || mediaID == 0;
    if (isNew) {
        // Stored as the file names it, unverified: nothing is read or copied
        // until the user has confirmed the list of media paths.
        if (mediaID == 0)
            mediaID = nextID();
        if (!checkWrite(mediaID > 0, QStringLiteral("media identifier")))
            return;
        KLMedia media(m_document);
        media.setCodeID(mediaID);
        media.setOriginalFilePath(path);
        media.setFileName(QFileInfo(path).fileName());
        media._makeFileNameUCD();
        media._makeFilePathUCD();
        if (!checkWrite(KLRequete(m_document)
                            .insertIntoTable(QStringLiteral("Medias"),
                                { { QStringLiteral("CodeID"), mediaID }, { QStringLiteral("FilePath"), path },
                                    { QStringLiteral("FilePathUCD"), media.filePathUCD() },
                                    { QStringLiteral("FileName"), media.fileName() },
                                    { QStringLiteral("FileNameUCD"), media.fileNameUCD() },
                                    { QStringLiteral("DateGed"), date },
                                    { QStringLiteral("Private"), prive ? 1 : 0 } }),
                QStringLiteral("media")))
            return;
        m_mediaByPath.insert(path, mediaID);
        m_report.mediaPaths << file;
        ++m_report.medias;
        if (!note.note().isEmpty() && !check(saveNoteOf(note, mediaID, 9)))
            return;
        if (titleLine && !title.isEmpty())
            logLine(*titleLine, "KLLOC_GEDCOM_LOG_KEPT_IN_MEDIA_NOTE", QStringLiteral("TITL"));
    }
    lienMedia(mediaID, owner, principal);
}

// --- Notes -----------------------------------------------------------------------------------

QString KLImportGedcom::noteGED(const Lines &lines, bool *prive) const
{
    if (prive)
        *prive = false;
    if (lines.isEmpty())
        return {};
    // The note's own text: its first line with the CONC and CONT lines
    // directly under it, never the texts of what is nested in it (a
    // citation's PAGE, DATA or TEXT).
    const int level = lines.first().level + 1;
    for (const KLGedcomLine &line : lines) {
        if (prive && line.level == level && is(line.tag, "RESN"))
            *prive = true;
    }
    return KLGedcomNoteParts::cleaned(KLGedcomRecords::valueAt(lines));
}

void KLImportGedcom::noteGedRtf(const Lines &block, KLNote &note, bool takeRecord)
{
    const KLGedcomLine &first = block.first();
    // The citations under a note are those of its owner, when it has a row
    // to take them.
    if (m_citationSink.citations) {
        logUnread(block, { "RESN", "SOUR" });
        for (const Lines &sub : KLGedcomRecords::blocks(block, first.level + 1)) {
            if (!is(sub.first().tag, "SOUR"))
                continue;
            m_citationSink.citations->push_back(sub);
            if (m_citationSink.later)
                *m_citationSink.later << &m_citationSink.citations->back();
        }
    } else {
        logUnread(block, { "RESN" });
    }
    if (first.valueIsPointer()) {
        const qint64 record
            = m_records.idFor(first.value, KLGedcomKind::Note, m_lines.fileLine(first.index), &m_report.log);
        if (record == 0)
            return;
        // Its citations are those of the owner of its text.
        if (m_citationSink.citations && !m_citationSink.given.contains(record)) {
            m_citationSink.given.insert(record);
            for (const Lines &citation : m_noteRecordCitations.value(record)) {
                m_citationSink.citations->push_back(citation);
                if (m_citationSink.later)
                    *m_citationSink.later << &m_citationSink.citations->back();
            }
        }
        // Read once, before any owner that takes its row adds to it.
        auto stored = m_noteRecords.find(record);
        if (stored == m_noteRecords.end())
            stored = m_noteRecords.insert(record, KLNote(record, 12, m_document));
        if (!stored->isStored())
            return; // a note record without text
        if (takeRecord && !m_takenNoteRecords.contains(record)) {
            // The first owner takes the note record's row.
            m_takenNoteRecords.insert(record);
            note = *stored;
            return;
        }
        // Every other owner gets a copy of its text.
        KLNote copy(m_document, note.typeNote());
        copy.setNote(stored->note());
        copy.setNoteRTF(stored->noteRTF());
        copy.setNotePrivee(stored->notePrivee());
        note = copy;
        return;
    }
    bool prive = false;
    const QString text = noteGED(block, &prive);
    KLNote fresh(m_document, note.typeNote());
    fresh.decodeGedcom(text, m_fromKinloomPC);
    fresh.setNotePrivee(prive);
    note = fresh;
}

void KLImportGedcom::addNoteGED(const Lines &block, KLNote &note)
{
    if (note.note().isEmpty()) {
        noteGedRtf(block, note);
        return;
    }
    // A note that joins another keeps a note record's row for an owner of its own.
    KLNote more(m_document, note.typeNote());
    noteGedRtf(block, more, false);
    // Joined so that the export writes it apart again.
    if (!more.note().isEmpty())
        check(note.appendNote(more, KLGedcomNoteParts::kSeparator));
}

bool KLImportGedcom::keepNestedAttaches(
    const Lines &block, KLNote &note, std::deque<Lines> *citations, QList<const Lines *> *later)
{
    bool found = false;
    for (qsizetype k = 1; k < block.size();) {
        const KLGedcomLine &line = block.at(k);
        const bool isNote = is(line.tag, "NOTE");
        const bool isCitation = is(line.tag, "SOUR") && citations;
        if (!isNote && !isCitation) {
            ++k;
            continue;
        }
        const Lines sub = subBlock(block, k);
        found = true;
        if (isNote) {
            addNoteGED(sub, note);
        } else {
            citations->push_back(sub);
            // A deque keeps its elements where they are as it grows.
            if (later)
                *later << &citations->back();
        }
        k += sub.size();
    }
    return found;
}

void KLImportGedcom::dropKeepingAttaches(
    const Lines &block, KLNote &note, std::deque<Lines> *citations, QList<const Lines *> *later)
{
    const KLGedcomLine &first = block.first();
    if (!keepNestedAttaches(block, note, citations, later)) {
        logLine(first, "KLLOC_GEDCOM_LOG_TAG_DROPPED", first.tag);
        return;
    }
    // Its own line alone, then what is under it but the notes and citations.
    m_report.log << KLGedcomLogEntry { m_lines.fileLine(first.index),
        QStringLiteral("KLLOC_GEDCOM_LOG_TAG_DROPPED"), first.tag };
    const int level = first.level;
    for (qsizetype k = 1; k < block.size();) {
        const KLGedcomLine &line = block.at(k);
        if (is(line.tag, "NOTE") || (is(line.tag, "SOUR") && citations)) {
            k += subBlock(block, k).size();
            continue;
        }
        if (!KLGedcomRecords::isContinuation(line) || line.level > level + 1)
            m_report.log << KLGedcomLogEntry { m_lines.fileLine(line.index),
                QString::fromLatin1(line.level == level + 1 ? "KLLOC_GEDCOM_LOG_TAG_DROPPED"
                                                            : "KLLOC_GEDCOM_LOG_UNDER_DROPPED"),
                line.tag };
        ++k;
    }
}

// --- Addresses -------------------------------------------------------------------------------

void KLImportGedcom::addrGED(const Lines &block)
{
    // The family file keeps no addresses of persons or unions read from a
    // GEDCOM file: said in the log rather than lost without a word.
    const KLGedcomLine &first = block.first();
    logLine(first, "KLLOC_GEDCOM_LOG_ADDRESS_DROPPED", first.tag);
}

namespace
{

// The fields that a contact line fills, in the order they are taken.
QList<KLAdresse::Texte> contactFields(const QString &tag)
{
    if (tag == QLatin1String("PHON"))
        return { KLAdresse::Tel, KLAdresse::TelPro, KLAdresse::TelPortable };
    if (tag == QLatin1String("EMAIL") || tag == QLatin1String("_EMAIL"))
        return { KLAdresse::Email, KLAdresse::Email2 };
    if (tag == QLatin1String("WWW") || tag == QLatin1String("_URL") || tag == QLatin1String("_WWW"))
        return { KLAdresse::PageWeb };
    if (tag == QLatin1String("FAX") || tag == QLatin1String("_FAX"))
        return { KLAdresse::Fax };
    return {};
}

// Puts the value in the first free field of the address; false when every
// field it may take is full.
bool putContact(KLAdresse &adresse, const QList<KLAdresse::Texte> &fields, const QString &value)
{
    for (const KLAdresse::Texte field : fields) {
        if (adresse.texte(field).isEmpty()) {
            adresse.setTexte(field, value);
            return true;
        }
    }
    return false;
}

KLAdresse::Texte structuredField(const QString &tag)
{
    static const QHash<QString, KLAdresse::Texte> fields { { "ADR1", KLAdresse::Adresse1 },
        { "ADR2", KLAdresse::Adresse2 }, { "CITY", KLAdresse::Ville }, { "POST", KLAdresse::CodePostal },
        { "CTRY", KLAdresse::Pays }, { "STAE", KLAdresse::Departement }, { "STAT", KLAdresse::Departement } };
    return fields.value(tag, KLAdresse::NombreTextes);
}

} // namespace

void KLImportGedcom::personAddressGED(const Lines &block, QList<KLAdresse> &adresses)
{
    const KLGedcomLine &first = block.first();
    if (!is(first.tag, "ADDR")) {
        // A contact line of the person: into the address it follows, else the
        // first one with room for it.
        const QString value = KLGedcomRecords::valueAt(block);
        // Its notes and citations are the person's (traiteIndividu).
        logUnread(block, { "NOTE", "SOUR" });
        if (value.isEmpty())
            return;
        // The lines that follow an ADDR are its own, as the 5.5 address
        // structure has them.
        const QList<KLAdresse::Texte> fields = contactFields(first.tag);
        if (!adresses.isEmpty() && putContact(adresses.last(), fields, value))
            return;
        for (KLAdresse &adresse : adresses) {
            if (putContact(adresse, fields, value))
                return;
        }
        adresses << KLAdresse(m_document);
        putContact(adresses.last(), fields, value);
        return;
    }
    // Contact lines read before it join the address it gives.
    const auto contactOnly = [](const KLAdresse &a) {
        for (const KLAdresse::Texte field :
            { KLAdresse::NomsIndividus, KLAdresse::Adresse1, KLAdresse::Adresse2, KLAdresse::CodePostal,
                KLAdresse::Ville, KLAdresse::Departement, KLAdresse::Pays }) {
            if (!a.texte(field).isEmpty())
                return false;
        }
        return true;
    };
    KLAdresse adresse
        = !adresses.isEmpty() && contactOnly(adresses.last()) ? adresses.takeLast() : KLAdresse(m_document);
    const int level = first.level + 1;
    logUnread(block,
        { "ADR1", "ADR2", "ADR3", "CITY", "STAE", "STAT", "POST", "CTRY", "PHON", "EMAIL", "_EMAIL", "WWW",
            "_URL", "_WWW", "FAX", "_FAX", "RESN", "NOTE", "SOUR" });
    QStringList extra;
    for (qsizetype k = 1; k < block.size(); ++k) {
        const KLGedcomLine &line = block.at(k);
        if (line.level != level || KLGedcomRecords::isContinuation(line))
            continue;
        const QString value = KLGedcomRecords::valueAt(block, k);
        if (is(line.tag, "RESN")) {
            adresse.setPrive(true);
        } else if (const KLAdresse::Texte field = structuredField(line.tag);
                   field != KLAdresse::NombreTextes) {
            if (adresse.texte(field).isEmpty())
                adresse.setTexte(field, value);
            else if (!value.isEmpty())
                extra << value;
        } else if (is(line.tag, "ADR3")) {
            extra << value;
        } else if (const QList<KLAdresse::Texte> fields = contactFields(line.tag); !fields.isEmpty()) {
            if (!value.isEmpty() && !putContact(adresse, fields, value))
                extra << value;
        }
    }
    // The free-form lines of the ADDR line, less those the structured lines
    // repeat. Beside a structured street (ADR1) they show the address the
    // structured lines give, but for a first line of their own: the persons
    // who live there, as this program writes it. Without one, the free-form
    // lines are the street lines.
    QStringList structured;
    for (const KLAdresse::Texte field : { KLAdresse::Adresse1, KLAdresse::Adresse2, KLAdresse::Ville,
             KLAdresse::CodePostal, KLAdresse::Departement, KLAdresse::Pays }) {
        if (!adresse.texte(field).isEmpty())
            structured << adresse.texte(field).simplified();
    }
    QStringList freeForm;
    for (const QString &line : KLGedcomRecords::valueAt(block).split(QLatin1Char('\n')))
        freeForm << line.simplified();
    const QString firstLine = freeForm.first();
    freeForm.removeIf([&](const QString &line) {
        return line.isEmpty() || structured.contains(line, Qt::CaseInsensitive);
    });
    if (!adresse.adresse1().isEmpty()) {
        if (!freeForm.isEmpty() && freeForm.first() == firstLine)
            adresse.setNomsIndividus(firstLine);
    } else if (!freeForm.isEmpty()) {
        adresse.setAdresse1(freeForm.takeFirst());
        if (!freeForm.isEmpty() && adresse.adresse2().isEmpty())
            adresse.setAdresse2(freeForm.join(QStringLiteral(", ")));
    }
    // Nothing the file says is lost: a line without a field of its own
    // joins the second street line.
    if (!extra.isEmpty()) {
        extra.prepend(adresse.adresse2());
        extra.removeAll(QString());
        adresse.setAdresse2(extra.join(QStringLiteral(", ")));
    }
    adresses << adresse;
}

bool KLImportGedcom::residenceAddressGED(const Lines &block, QList<KLAdresse> &adresses)
{
    // The address structure of a residence (ADDR, then the phones, e-mails,
    // fax and web page beside it) is one address of the person: the lines
    // of one residence make one address, whatever those before them left
    // room for.
    QList<KLAdresse> own;
    bool other = !KLGedcomRecords::valueAt(block).isEmpty();
    for (const KLGedcomRecordLines &sub : KLGedcomRecords::blocks(block, block.first().level + 1)) {
        const QString &tag = sub.first().tag;
        if (KLGedcomRecords::isContinuation(sub.first()))
            continue;
        if (isResidenceAddressTag(tag))
            personAddressGED(sub, own);
        else
            other = true;
    }
    adresses << own;
    // A residence of nothing at all is an event still.
    return !other && !own.isEmpty();
}

bool KLImportGedcom::isResidenceAddressTag(const QString &tag)
{
    static const QStringList tags { "ADDR", "PHON", "EMAIL", "_EMAIL", "FAX", "_FAX", "WWW", "_WWW", "_URL" };
    return tags.contains(tag);
}

void KLImportGedcom::savePersonAddresses(QList<KLAdresse> &adresses, qint64 owner)
{
    KLRequeteAdresses requete(m_document);
    for (KLAdresse &adresse : adresses) {
        if (failed())
            return;
        adresse.verifVarAdresse();
        // The address of several persons (spouses who live together) is one
        // entry of the address book.
        qint64 codeID = requete.codeIDAdresseWithoutCreation(adresse);
        if (codeID == 0) {
            codeID = nextID();
            if (!checkWrite(codeID > 0, QStringLiteral("address identifier")))
                return;
            adresse.setCodeID(codeID);
            if (!check(adresse.saveAdresse()))
                return;
        }
        KLLienAdresse lien(m_document);
        lien.setIndiPtr(owner);
        lien.setAdressePtr(codeID);
        if (!checkWrite(lien.saveLienAdresse(), QStringLiteral("address link")))
            return;
    }
}

// --- Citation texts and note texts -----------------------------------------------------------

QList<KLGedcomCitationText::Part> KLImportGedcom::citationParts(const Lines &block, QList<qsizetype> &media)
{
    using Part = KLGedcomCitationText::Part;
    QList<Part> parts;
    const auto add = [&](const KLGedcomLine &line, const char *tag, const QString &text) {
        if (text.isEmpty())
            return;
        parts << Part { QString::fromLatin1(tag), text };
        // The page is the citation's own text; the rest has no field of its own.
        if (!is(line.tag, "PAGE"))
            logLine(line, "KLLOC_GEDCOM_LOG_KEPT_IN_CITATION", line.tag);
    };
    const int level = block.first().level + 1;
    for (qsizetype k = 1; k < block.size(); ++k) {
        const KLGedcomLine &line = block.at(k);
        if (line.level != level || KLGedcomRecords::isContinuation(line))
            continue;
        if (is(line.tag, "PAGE")) {
            add(line, "PAGE", KLGedcomRecords::valueAt(block, k));
        } else if (is(line.tag, "QUAY")) {
            add(line, "QUAY", line.value.trimmed());
        } else if (is(line.tag, "NOTE")) {
            add(line, "NOTE", noteText(subBlock(block, k)));
        } else if (is(line.tag, "TEXT")) {
            // The text of a source written in the citation.
            add(line, "TEXT", KLGedcomRecords::valueAt(block, k));
        } else if (is(line.tag, "DATA")) {
            const Lines data = subBlock(block, k);
            logUnread(data, { "DATE", "TEXT", "NOTE" });
            for (qsizetype d = 1; d < data.size(); ++d) {
                const KLGedcomLine &under = data.at(d);
                if (under.level != level + 1)
                    continue;
                if (is(under.tag, "DATE"))
                    add(under, "DATE", under.value.trimmed());
                else if (is(under.tag, "TEXT"))
                    add(under, "TEXT", KLGedcomRecords::valueAt(data, d));
                else if (is(under.tag, "NOTE"))
                    // Beside the data, where the grammar has none: a note of the citation.
                    add(under, "NOTE", noteText(subBlock(data, d)));
            }
        } else if (is(line.tag, "OBJE")) {
            media << k;
        } else {
            logLine(line, "KLLOC_GEDCOM_LOG_TAG_DROPPED", line.tag);
        }
    }
    return parts;
}

qint64 KLImportGedcom::inlineSource(const QString &description)
{
    if (description.trimmed().isEmpty())
        return 0;
    if (const qint64 known = m_inlineSources.value(description))
        return known;
    // Its description is its title, as a source record's TITL is.
    KLSource source(m_document);
    source.setTypeSource(11);
    source.setNatureActe(5);
    source.setDocument(description);
    source.setTitre(description);
    if (!check(source.saveSource()))
        return 0;
    ++m_report.sources;
    m_inlineSources.insert(description, source.codeID());
    return source.codeID();
}

QString KLImportGedcom::noteText(const Lines &block)
{
    const KLGedcomLine &first = block.first();
    if (!first.valueIsPointer())
        return noteGED(block, nullptr);
    // A note record gives its text, as the file gives it, to every owner
    // that has no note row of its own to take it.
    KLNote note(m_document, 0);
    noteGedRtf(block, note, false);
    return note.note();
}

void KLImportGedcom::appendNoteText(KLNote &note, const QString &text, const QString &separator)
{
    KLNote more(m_document, note.typeNote());
    more.decodeGedcom(text, false);
    if (note.note().isEmpty())
        note = more;
    else
        check(note.appendNote(more, separator));
}
