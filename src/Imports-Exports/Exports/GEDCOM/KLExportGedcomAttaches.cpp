// The GEDCOM writer's notes, media and addresses, written inside the
// records that own them.
#include "Imports-Exports/Exports/GEDCOM/KLExportGedcom.h"

#include "Database/Objets DB/KLMediaFiles.h"
#include "Imports-Exports/Imports/GEDCOM/KLGedcomMediaTitle.h"
#include "Imports-Exports/Imports/GEDCOM/KLGedcomNoteParts.h"

#include <QDir>
#include <QFileInfo>

void KLExportGedcom::noteGed(const Lecture::Note &note, int level, bool isTagNote)
{
    if (note.privee && !m_prefs.donneesPrivees)
        return;
    if (note.note.isEmpty())
        return;
    // A formatted text goes out whole; a plain one as the notes the import
    // joined, each apart again. A source's note is its TEXT, unless it holds
    // the several notes of a file.
    const bool formatted = m_prefs.miseEnFormeNotes == 0 && !note.noteRTF.isEmpty();
    const QStringList parts = formatted ? QStringList { note.noteRTF } : KLGedcomNoteParts::split(note.note);
    for (const QString &part : parts) {
        // A text several notes hold is their one note record, which each
        // names (a source's too, whose TEXT would be one more note).
        if (const QString xref = formatted ? QString() : notePartagee(part, note.privee); !xref.isEmpty()) {
            m_w.pointer(level, u"NOTE", xref);
            continue;
        }
        m_w.textLines(
            level, isTagNote || parts.size() > 1 ? QStringView(u"NOTE") : QStringView(u"TEXT"), part);
        // A private note that goes out says so, as the import reads it.
        if (note.privee)
            m_w.line(level + 1, u"RESN", QStringLiteral("privacy"));
    }
}

void KLExportGedcom::collecteNotesPartagees()
{
    if (!m_prefs.exporteNotes)
        return;
    // The notes that go out through noteGed, as plain texts: a person's as
    // it goes out when its details do, a union's when it has a record, the
    // events' of those, the other records' and the links' whatever the
    // selection. A text one of them does not write after all is a record
    // named once; one that goes out otherwise (the value on an event's
    // line) is not counted, and a text counted once stays inline.
    QHash<std::pair<QString, bool>, int> holders;
    const auto hold = [&](const QString &text, bool privee) {
        if (text.isEmpty() || (privee && !m_prefs.donneesPrivees))
            return;
        for (const QString &part : KLGedcomNoteParts::split(text))
            ++holders[{ part, privee }];
    };
    const auto personOut = [&](qint64 id) {
        const auto person = m_data.individus.constFind(id);
        return person != m_data.individus.cend() && m_selection.contient(id)
            && !m_filtre.masque(person->confidentiel).detailsRetenus;
    };
    // Each event that has a note, and whether it goes out.
    QHash<qint64, std::pair<const Lecture::Evenement *, bool>> events;
    for (auto it = m_data.evenements.cbegin(); it != m_data.evenements.cend(); ++it) {
        std::optional<bool> ownerOut;
        for (const Lecture::Evenement &event : *it) {
            if (!m_data.notes.contains(event.codeID))
                continue;
            if (!ownerOut)
                ownerOut = personOut(it.key()) || unionEcrite(it.key());
            events.insert(event.codeID, { &event, *ownerOut && (!event.prive || m_prefs.donneesPrivees) });
        }
    }
    for (auto it = m_data.notes.cbegin(); it != m_data.notes.cend(); ++it) {
        const qint64 owner = it.key();
        if (m_prefs.miseEnFormeNotes == 0 && !it->noteRTF.isEmpty())
            continue;
        if (const auto person = m_data.individus.constFind(owner); person != m_data.individus.cend()) {
            if (personOut(owner)) {
                const auto made = m_personnesNotees.insert(owner, personneNotee(owner, *person));
                hold(made->note.note, it->privee);
            }
        } else if (m_data.unions.contains(owner)) {
            if (unionEcrite(owner))
                hold(it->note, it->privee);
        } else if (const auto event = events.constFind(owner); event != events.cend()) {
            // One plain line of an other event or an EVEN may be its line's value.
            const int type = event->first->eventType;
            const bool onLine = (type == 15 || type == 57 || tagGedcom(type) == QLatin1String("EVEN"))
                && !it->privee && it->noteRTF.isEmpty() && !it->note.contains(QLatin1Char('\n'));
            if (event->second && !onLine)
                hold(it->note, it->privee);
        } else {
            hold(it->note, it->privee);
        }
    }
    for (const QList<Lecture::Lien> &liens : std::as_const(m_data.liens)) {
        for (const Lecture::Lien &lien : liens)
            hold(lien.commentaire, false);
    }
    for (auto it = holders.cbegin(); it != holders.cend(); ++it) {
        if (*it > 1)
            m_notesPartagees.insert(it.key(), 0);
    }
}

QString KLExportGedcom::notePartagee(const QString &part, bool privee)
{
    const auto found = m_notesPartagees.find({ part, privee });
    if (found == m_notesPartagees.end())
        return QString();
    if (*found == 0) {
        m_notesPartageesEcrites.append(found.key());
        *found = int(m_notesPartageesEcrites.size());
    }
    return QStringLiteral("@NS%1@").arg(*found);
}

void KLExportGedcom::noteOf(qint64 owner, int level, bool isTagNote)
{
    const auto found = m_data.notes.constFind(owner);
    if (found != m_data.notes.cend())
        noteGed(*found, level, isTagNote);
}

void KLExportGedcom::traiteMediaID(qint64 owner, int level)
{
    if (!m_prefs.exporteMedias)
        return;
    const auto links = m_data.liensMedias.constFind(owner);
    if (links == m_data.liensMedias.cend())
        return;
    for (const Lecture::LienMedia &link : *links) {
        const auto found = m_data.medias.constFind(link.media);
        if (found == m_data.medias.cend())
            continue;
        const Lecture::Media &media = *found;
        if (media.prive && !m_prefs.donneesPrivees)
            continue;
        // The title heads the media's note (as the import keeps it), and
        // stays in when a private note does.
        auto note = m_data.notes.constFind(link.media);
        if (note != m_data.notes.cend() && note->privee && !m_prefs.donneesPrivees)
            note = m_data.notes.cend();
        const KLGedcomMediaTitle::Split titled
            = KLGedcomMediaTitle::split(note == m_data.notes.cend() ? QString() : note->note);
        m_w.line(level, u"OBJE");
        m_w.line(level + 1, u"FORM", QFileInfo(media.fileName).suffix());
        if (!titled.title.isEmpty())
            m_w.longLine(level + 1, u"TITL", titled.title);
        // In the media folder, relative to the GEDCOM file; a file of the
        // package relative to the package, never as a path of this machine;
        // any other as the user gave it.
        if (!m_mediaFolderName.isEmpty())
            m_w.longLine(level + 1, u"FILE",
                m_mediaFolderName + QLatin1Char('/') + addUniqueMediaToCopy(link.media, media));
        else
            m_w.longLine(level + 1, u"FILE", mediaPathOutside(media.filePath));
        if (!media.dateGed.isEmpty())
            m_w.dateLine(level + 1, u"DATE", media.dateGed);
        if (media.prive)
            m_w.line(level + 1, u"RESN", QStringLiteral("privacy"));
        if (link.principal)
            m_w.line(level + 1, u"_PRIM", QStringLiteral("Y"));
        if (m_prefs.exporteNotes && note != m_data.notes.cend()) {
            if (titled.title.isEmpty())
                noteGed(*note, level + 1, true);
            else
                noteGed(Lecture::Note { titled.note, {}, note->privee }, level + 1, true);
        }
    }
}

QString KLExportGedcom::mediaPathOutside(const QString &path)
{
    // Media files are named by many records: each path is resolved once,
    // the package once a run.
    if (const auto known = m_mediaPaths.constFind(path); known != m_mediaPaths.cend())
        return *known;
    if (m_resolvedPackage.isNull() && !m_packagePath.isEmpty())
        m_resolvedPackage = KLMediaFiles::resolvedPath(m_packagePath);
    const QString value = resolvedMediaPath(path);
    m_mediaPaths.insert(path, value);
    return value;
}

QString KLExportGedcom::resolvedMediaPath(const QString &path) const
{
    if (m_packagePath.isEmpty() || path.isEmpty() || QDir::isRelativePath(path)
        || !KLMediaFiles::isPathInResolvedPackage(m_resolvedPackage, path))
        return path;
    // Both sides resolved as the package test resolves them.
    const QString package = QFileInfo(m_packagePath).canonicalFilePath();
    const QFileInfo file(path);
    const QString resolved = file.exists() ? file.canonicalFilePath() : QDir::cleanPath(path);
    const QString relative = QDir(package.isEmpty() ? m_packagePath : package).relativeFilePath(resolved);
    return relative.startsWith(QLatin1String("..")) ? path : relative;
}

bool KLExportGedcom::adresseEcrite(const Lecture::Adresse &a) const
{
    if (a.prive && !m_prefs.donneesPrivees)
        return false;
    for (const QString *value :
        { &a.nomsIndividus, &a.adresse1, &a.adresse2, &a.ville, &a.departement, &a.codePostal, &a.pays,
            &a.tel, &a.telPro, &a.telPortable, &a.email, &a.email2, &a.fax, &a.pageWeb }) {
        if (!value->isEmpty())
            return true;
    }
    return a.prive;
}

void KLExportGedcom::adresseLines(const Lecture::Adresse &a, int level)
{
    // The address structure of a residence: its ADDR line with the
    // structured lines under it, then the phones beside it (three at most),
    // and the 5.5.1 lines of the e-mails, the fax and the web page.
    const std::pair<const char16_t *, const QString *> lines[]
        = { { u"ADR1", &a.adresse1 }, { u"ADR2", &a.adresse2 }, { u"CITY", &a.ville },
              { u"STAE", &a.departement }, { u"POST", &a.codePostal }, { u"CTRY", &a.pays } };
    const std::pair<const char16_t *, const QString *> contacts[]
        = { { u"PHON", &a.tel }, { u"PHON", &a.telPro }, { u"PHON", &a.telPortable }, { u"EMAIL", &a.email },
              { u"EMAIL", &a.email2 }, { u"FAX", &a.fax }, { u"WWW", &a.pageWeb } };
    bool details = a.prive;
    for (const auto &[tag, value] : lines)
        details = details || !value->isEmpty();
    // The ADDR line names the persons who live there; without names, it is
    // the street, as a reader of free-form addresses takes it.
    if (!a.nomsIndividus.isEmpty() || details)
        m_w.line(level, u"ADDR", a.nomsIndividus.isEmpty() ? a.adresse1 : a.nomsIndividus);
    if (a.prive)
        m_w.line(level + 1, u"RESN", QStringLiteral("privacy"));
    for (const auto &[tag, value] : lines) {
        if (!value->isEmpty())
            m_w.line(level + 1, tag, *value);
    }
    for (const auto &[tag, value] : contacts) {
        if (!value->isEmpty())
            m_w.line(level, tag, *value);
    }
}

void KLExportGedcom::adresseDeResidence(qint64 codeID)
{
    if (!m_prefs.exporteAdresses)
        return;
    qsizetype seen = 0;
    for (const Lecture::Adresse &a : m_data.adresses.value(codeID)) {
        if (!adresseEcrite(a))
            continue;
        if (seen++ == m_adressesPrises) {
            adresseLines(a, 2);
            ++m_adressesPrises;
            return;
        }
    }
}

void KLExportGedcom::traiteAdresse(qint64 codeID)
{
    // One residence for each address its residences did not take.
    qsizetype seen = 0;
    for (const Lecture::Adresse &a : m_data.adresses.value(codeID)) {
        if (!adresseEcrite(a) || seen++ < m_adressesPrises)
            continue;
        m_w.line(1, u"RESI");
        adresseLines(a, 2);
    }
}
