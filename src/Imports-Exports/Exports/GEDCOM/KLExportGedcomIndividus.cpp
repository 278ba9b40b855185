// The GEDCOM writer's individual records: name, identity, flags, note,
// user-defined fields, events, person links, family links, media, address.
#include "Imports-Exports/Exports/GEDCOM/KLExportGedcom.h"

#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLienIndividu.h"
#include "Database/Objets DB/KLNom.h"
#include "Database/Objets DB/KLNote.h"
#include "Imports-Exports/Imports/GEDCOM/KLGedcomNoteParts.h"
#include "Outils/Categories/KLStringCat.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace
{

const char *relationText(int type)
{
    static const char *const texts[] = { "Ancestor", "Friend", "Brother/sister in law",
        "Father/mother in law", "Blood relation", "Cousin", "Alias", "Brother/sister", "Twin", "Heir",
        "Uncle/aunt", "Relative", "Reconnu", "Guardian", "Other", "Adoptive parent", "Birth parent" };
    return type >= 1 && type <= 17 ? texts[type - 1] : nullptr;
}

const char *roleText(int type)
{
    static const char *const texts[] = { "Informant", "Registry officer", "Officiating priest", "Godparent",
        "Attending", "Witness", "Other", "Notary", "Bailiff", "Mentioned", "Heir", "Legator", "Twin" };
    return type >= 101 && type <= 113 ? texts[type - 101] : "Other";
}

constexpr int kFiliationAdopted = 5;

const char *filiationText(int filiation)
{
    static const char *const texts[]
        = { "LEGITIMATE_CHILD", "NATURAL_CHILD", "RECOGNIZED_CHILD", "LEGITIMIZED_CHILD", "CHILD_FOUND",
              "ADOPTED_CHILD", "ADULTEROUS_CHILD", "STILLBORN_CHILD", "RELATIONSHIP_UNKNOW" };
    // 0, a legitimate child, is the default: it has no line.
    return filiation >= 1 && filiation <= 8 ? texts[filiation] : nullptr;
}

// The given names with the usual one between double quotes, as a reader
// takes it back. The usual first name is the dictionary's entry, which the
// text may spell in another case ("Polly" for "POLLY"); the first word that
// is that name, outside the text's own quotes and comments, is quoted in the
// spelling of the text.
QString givenNames(const KLExportGedcomLecture::Individu &p)
{
    // Runs of blanks collapsed, no other character changed (the no-break
    // space inside "عبد\u00a0الله" is the name's own).
    QString prenoms = KLStringCat::removeDoubleSpaces(p.prenoms);
    if (p.prenomUsuel.isEmpty())
        return prenoms;
    const KLCharacterSet separators = KLIndividu::separatorsForPrenoms();
    bool quoted = false;
    int comments = 0;
    for (qsizetype start = 0; start < prenoms.size();) {
        qsizetype end = start;
        while (end < prenoms.size() && !separators.contains(prenoms.at(end)))
            ++end;
        if (end > start && !quoted && comments == 0
            && QStringView(prenoms).mid(start, end - start).compare(p.prenomUsuel, Qt::CaseInsensitive)
                == 0) {
            prenoms.insert(end, QLatin1Char('"'));
            prenoms.insert(start, QLatin1Char('"'));
            break;
        }
        if (end < prenoms.size()) {
            const QChar separator = prenoms.at(end);
            if (separator == QLatin1Char('"'))
                quoted = !quoted;
            else if (separator == QLatin1Char('('))
                ++comments;
            else if (separator == QLatin1Char(')') && comments > 0)
                --comments;
        }
        start = end + 1;
    }
    return prenoms;
}

// A surname that begins with a particle of the surname list gives it apart
// (SPFX), without its trailing space, and the bare surname (SURN). Readers
// join SPFX and SURN with a blank: an elided particle ("d'"), which stands
// against the surname, stays in SURN ("d'Este"), and so does a particle that
// the surname does not follow after one blank.
struct SurnamePieces {
    QString particle;
    QString surname;
};

SurnamePieces surnamePieces(const QString &surname)
{
    if (surname.isEmpty())
        return { QString(), surname };
    for (const QString &particle : KLNom::listeParticules()) {
        // Most surnames begin with none: the first letter tells at once.
        if (particle.front() != surname.front() || !surname.startsWith(particle)
            || !particle.endsWith(QLatin1Char(' ')))
            continue;
        const QString bare = surname.mid(particle.size());
        if (!bare.isEmpty() && bare == bare.trimmed())
            return { particle.trimmed(), bare };
        break;
    }
    return { QString(), surname };
}

// A text in the NAME value, where a slash marks the surname: one of its own
// is a blank there (GIVN, SURN and NSFX give the text as it is).
QString inNameValue(const QString &text)
{
    QString out = text;
    return out.replace(QLatin1Char('/'), QLatin1Char(' '));
}

} // namespace

void KLExportGedcom::traiteIndividuID(qint64 codeID)
{
    const auto found = m_data.individus.constFind(codeID);
    if (found == m_data.individus.cend())
        return;
    const Lecture::Individu &p = *found;
    const KLIndividusAExporter::Masque masque = m_filtre.masque(p.confidentiel);
    const bool full = !masque.detailsRetenus;
    const QString &confidentiel = m_texteConfidentiel;
    const QString given = masque.prenomsRemplaces ? confidentiel : givenNames(p);
    // A missing surname is stored as a text that is no one's name, in the
    // language the entry was made in: it goes out as an empty surname.
    const QString surname = masque.nomRemplace ? confidentiel
        : KLNom::isTexteSansNom(p.nom)         ? QString()
                                               : p.nom;

    FamillesC familles;
    m_w.record('I', codeID, u"INDI");
    QString name = inNameValue(given) + QLatin1Char('/') + inNameValue(surname) + QLatin1Char('/');
    // The suffix follows the surname, as peers that read only the value expect it.
    if (full && !p.suffixe.isEmpty())
        name += QLatin1Char(' ') + inNameValue(p.suffixe);
    m_w.line(1, u"NAME", name);
    m_w.line(2, u"GIVN", given);
    if (full) {
        // A person without surname has none between the slashes and an empty
        // SURN. A comma separates surnames in SURN: a surname holding one is
        // given by the value alone, which keeps it whole.
        const SurnamePieces pieces = surnamePieces(surname);
        if (!surname.contains(QLatin1Char(','))) {
            if (!pieces.particle.isEmpty())
                m_w.line(2, u"SPFX", pieces.particle);
            m_w.line(2, u"SURN", pieces.surname);
        }
        if (!p.prefixe.isEmpty())
            m_w.line(2, u"NPFX", p.prefixe);
        if (!p.suffixe.isEmpty())
            m_w.line(2, u"NSFX", p.suffixe);
        if (!p.surnom.isEmpty())
            m_w.line(2, u"NICK", p.surnom);
    }
    // What its note gives, from the count of shared notes when it made it.
    std::optional<PersonneNotee> notee;
    if (full) {
        if (m_personnesNotees.contains(codeID)) {
            notee = m_personnesNotees.take(codeID);
        } else {
            notee = personneNotee(codeID, p);
        }
    }
    // The further names its note keeps, as NAMEs of their own after its first.
    const KLGedcomNameLines::Split &autres = notee ? notee->autres : KLGedcomNameLines::Split {};
    if (full) {
        for (const KLGedcomNameLines::Name &nom : autres.names)
            autreNomGed(nom);
        if (!p.titre.isEmpty())
            m_w.line(1, u"TITL", p.titre);
    }
    if (p.sexe == 'm')
        m_w.line(1, u"SEX", QStringLiteral("M"));
    else if (p.sexe == 'f')
        m_w.line(1, u"SEX", QStringLiteral("F"));
    if (p.confidentiel)
        m_w.line(1, u"RESN", QStringLiteral("privacy"));
    if (full) {
        if (!p.profession.isEmpty())
            m_w.line(1, u"OCCU", p.profession);
        if (!p.numero.isEmpty())
            m_w.line(1, u"REFN", p.numero);
        if (p.signature == 1)
            m_w.line(1, u"SIGN", QStringLiteral("YES"));
        else if (p.signature == 2)
            m_w.line(1, u"SIGN", QStringLiteral("NO"));
        if (p.sansPosterite)
            m_w.line(1, u"_CLS", QStringLiteral("YES"));
        if (p.sansAlliance)
            m_w.line(1, u"_ULS", QStringLiteral("YES"));
        if (p.secondaire)
            m_w.line(1, u"_SEC", QStringLiteral("YES"));
        if (const char *fil = filiationText(p.filiation))
            m_w.line(1, u"_FIL", QString::fromLatin1(fil));
        familles = notee->familles;
        if (m_prefs.exporteNotes)
            noteGed(notee->note, 1, true);
        citationsOf(codeID, 1);
        for (const Lecture::ChampUtilisateur &champ : std::as_const(m_data.champs)) {
            if (champ.numOrdre < 0 || champ.numOrdre > 12 || champ.tag.isEmpty())
                continue;
            const QString &value = p.champs[size_t(champ.numOrdre)];
            if (!value.isEmpty())
                m_w.line(1, champ.tag, value);
        }
        traiteEvents(codeID, false);
        if (m_prefs.exporteIndisLies) {
            for (const Lecture::Lien &lien : m_data.liens.value(codeID))
                lienIndiIndiGed(lien);
            for (const Lecture::Lien &lien : m_data.liensVers.value(codeID)) {
                // The parents of a family it goes out in are said by its FAMC line.
                const std::pair<qint64, int> said { lien.destination, int(lien.type) };
                const bool inFamily = std::any_of(familles.autres.cbegin(), familles.autres.cend(),
                    [&](const FamilleC &autre) { return autre.liens.contains(said); });
                if (!inFamily)
                    lienIndiIndiGed(lien);
            }
        }
    }
    famS(codeID);
    famC(codeID, p, familles);
    if (full) {
        traiteMediaID(codeID, 1);
        if (m_prefs.exporteAdresses)
            traiteAdresse(codeID);
    }
}

// A union has a record when at least one of its sides is accepted: no
// partner on that side, or an exported one.
bool KLExportGedcom::unionEcrite(qint64 unionID) const
{
    const auto found = m_data.unions.constFind(unionID);
    if (found == m_data.unions.cend())
        return false;
    const bool husband = found->epoux == 0 || m_selection.contient(found->epoux);
    const bool wife = found->epouse == 0 || m_selection.contient(found->epouse);
    return husband || wife;
}

void KLExportGedcom::collecteUnion(qint64 unionID)
{
    if (m_unionSet.contains(unionID))
        return;
    m_unionSet.insert(unionID, true);
    m_unions << unionID;
    ++m_avancementMax;
}

void KLExportGedcom::famS(qint64 codeID)
{
    for (const qint64 unionID : m_data.unionsDe.value(codeID)) {
        const Lecture::Union u = m_data.unions.value(unionID);
        // A union whose other side is unknown leaves nobody out: it goes
        // with the person, its events with it.
        const qint64 other = u.epoux == codeID ? u.epouse : u.epoux;
        bool taken = other == 0 || m_selection.contient(other);
        if (!taken) {
            for (const qint64 child : m_data.enfantsDe(unionID)) {
                if (m_selection.contient(child)) {
                    taken = true;
                    break;
                }
            }
        }
        if (!taken || !unionEcrite(unionID))
            continue;
        m_w.pointer(1, u"FAMS", 'F', unionID);
        collecteUnion(unionID);
    }
}

void KLExportGedcom::famC(qint64 codeID, const Lecture::Individu &p, const FamillesC &familles)
{
    famCParents(p, familles.propre);
    // Then its other families, as another program reads them; a birth
    // family says nothing, so that the import gives the child its own
    // family first again.
    for (const FamilleC &autre : familles.autres) {
        m_w.pointer(1, u"FAMC", 'F', autre.unionID);
        pedigreeLines(m_data.unions.value(autre.unionID), autre.pere, autre.mere);
        m_autresEnfants[autre.unionID] << codeID;
        collecteUnion(autre.unionID);
    }
}

void KLExportGedcom::pedigreeLines(const Lecture::Union &u, const QString &pere, const QString &mere)
{
    if (u.epoux == 0 || u.epouse == 0 || pere == mere) {
        const QString &word = u.epoux != 0 ? pere : mere;
        if (!word.isEmpty())
            m_w.line(2, u"PEDI", word);
        return;
    }
    // Each side its own word, as the import and other programs read them.
    const QString birth = QStringLiteral("birth");
    m_w.line(2, u"_FREL", pere.isEmpty() ? birth : pere);
    m_w.line(2, u"_MREL", mere.isEmpty() ? birth : mere);
}

namespace
{

constexpr QStringView kFamcLine = u"FAMC: ";

// A name as the import writes it in a note and as a person's names give it:
// without slashes and quotes, spaces simplified, case folded.
QString nameKey(QString text)
{
    text.remove(QLatin1Char('"'));
    text.replace(QLatin1Char('/'), QLatin1Char(' '));
    return text.simplified().toCaseFolded();
}

// The single lines of a note that stand as notes of their own, by part
// ("FAMC: foster, Mark Lowe, Eva Lowe", as the import appends them): split
// at the import's separators of notes, and joined again without some.
struct NoteLines {
    static QList<QStringList> pieces(const QString &note)
    {
        QList<QStringList> out;
        for (const QString &part : KLGedcomNoteParts::split(note))
            out << part.split(KLNote::kSeparateurNotes);
        return out;
    }
    static QString joined(const QList<QStringList> &pieces)
    {
        QStringList parts;
        for (const QStringList &piece : pieces) {
            if (!piece.isEmpty())
                parts << piece.join(KLNote::kSeparateurNotes);
        }
        return parts.join(KLGedcomNoteParts::kSeparator);
    }
};

const QString kBirth;
const QString kAdopted = QStringLiteral("adopted");
const QString kGuardian = QStringLiteral("guardian");

// The pedigree word of a link kind from a parent to its child.
const QString *linkWord(int type)
{
    switch (type) {
    case 17:
        return &kBirth;
    case 16:
        return &kAdopted;
    case 14:
        return &kGuardian;
    default:
        return nullptr;
    }
}

} // namespace

const QList<qint64> &KLExportGedcom::personnesNommees(const QString &name)
{
    // Made once a run, the empty name standing for none, which names no one.
    if (m_personnesParNom.isEmpty()) {
        m_personnesParNom.insert(QString(), {});
        for (auto it = m_data.individus.cbegin(); it != m_data.individus.cend(); ++it) {
            const Lecture::Individu &p = *it;
            const QString nom = KLNom::isTexteSansNom(p.nom) ? QString() : p.nom;
            const QString key = nameKey(p.prenoms + QLatin1Char(' ') + nom + QLatin1Char(' ') + p.suffixe);
            if (!key.isEmpty())
                m_personnesParNom[key] << it.key();
        }
    }
    const auto found = m_personnesParNom.constFind(nameKey(name));
    return found == m_personnesParNom.cend() ? m_personnesParNom[QString()] : *found;
}

KLExportGedcom::FamillesC KLExportGedcom::famillesC(qint64 codeID, const Lecture::Individu &p)
{
    FamillesC out;
    // Another family is only ever a second one: without its own family
    // first, a reader would take it for the child's parents.
    if (!famCParentsEcrite(p))
        return out;
    const qint64 own = p.codeUnionParents;
    const auto partners = [](const Lecture::Union &u) {
        QList<qint64> list;
        for (const qint64 id : { u.epoux, u.epouse }) {
            if (id != 0)
                list << id;
        }
        return list;
    };
    // The parents by the kind of their links to the child.
    QHash<qint64, int> parents;
    if (m_prefs.exporteIndisLies) {
        for (const Lecture::Lien &lien : m_data.liensVers.value(codeID)) {
            if (linkWord(lien.type) && m_selection.contient(lien.destination))
                parents.insert(lien.destination, int(lien.type));
        }
    }
    // The parents its note names in a family, with their word: a line names
    // one union, whose other partners are its linked parents (or its own
    // parents), or it stays in the note. The note is read only where it
    // goes out.
    QHash<qint64, QHash<qint64, QString>> named;
    QHash<qint64, QStringList> lines;
    const auto note = m_data.notes.constFind(codeID);
    QList<std::pair<QString, QStringList>> noted;
    if (m_prefs.exporteNotes && note != m_data.notes.cend() && note->noteRTF.isEmpty()
        && !(note->privee && !m_prefs.donneesPrivees) && note->note.contains(kFamcLine)) {
        for (const QStringList &piece : NoteLines::pieces(note->note)) {
            for (const QString &line : piece) {
                if (!line.startsWith(kFamcLine) || line.contains(QLatin1Char('\n')))
                    continue;
                const QStringList fields = line.mid(kFamcLine.size()).split(QStringLiteral(", "));
                if (fields.size() >= 2 && !fields.first().isEmpty())
                    noted.append({ line, fields });
            }
        }
    }
    // A partner another line names (two words in one family give a line
    // each).
    QSet<qint64> namedAnywhere;
    for (const auto &[line, fields] : std::as_const(noted)) {
        for (qsizetype k = 1; k < fields.size(); ++k) {
            for (const qint64 id : personnesNommees(fields.at(k)))
                namedAnywhere.insert(id);
        }
    }
    for (const auto &[line, fields] : std::as_const(noted)) {
        const QString &word = fields.first();
        const QStringList names = fields.mid(1);
        std::optional<std::pair<qint64, QHash<qint64, QString>>> match;
        bool ambiguous = false;
        for (const qint64 first : personnesNommees(names.first())) {
            for (const qint64 unionID : m_data.unionsDe.value(first)) {
                QList<qint64> left = partners(m_data.unions.value(unionID));
                QHash<qint64, QString> sides;
                for (const QString &name : names) {
                    const QList<qint64> &persons = personnesNommees(name);
                    const auto at = std::find_if(
                        left.begin(), left.end(), [&](qint64 id) { return persons.contains(id); });
                    if (at == left.end())
                        break;
                    sides.insert(*at, word);
                    left.erase(at);
                }
                const bool fits = sides.size() == names.size()
                    && std::all_of(left.cbegin(), left.cend(),
                        [&](qint64 id) {
                            return unionID == own || parents.contains(id) || namedAnywhere.contains(id);
                        })
                    && std::all_of(
                        sides.keyBegin(), sides.keyEnd(), [&](qint64 id) { return m_selection.contient(id); })
                    && unionEcrite(unionID);
                if (!fits || (match && match->first == unionID))
                    continue;
                ambiguous = ambiguous || match.has_value();
                match = std::pair { unionID, sides };
            }
        }
        if (!match || ambiguous || lines.value(match->first).contains(line))
            continue;
        for (auto side = match->second.cbegin(); side != match->second.cend(); ++side)
            named[match->first].insert(side.key(), side.value());
        lines[match->first] << line;
    }
    // Its own family says what its note gives, else its filiation.
    {
        const Lecture::Union u = m_data.unions.value(own);
        const bool adopted
            = p.filiation == kFiliationAdopted && !m_filtre.masque(p.confidentiel).detailsRetenus;
        const QString word = adopted ? kAdopted : kBirth;
        out.propre.unionID = own;
        out.propre.pere = named.value(own).value(u.epoux, word);
        out.propre.mere = named.value(own).value(u.epouse, word);
        out.propre.lignes = lines.value(own);
    }
    // The word of a partner in a union: its note's, else its link's.
    const auto wordOf = [&](qint64 unionID, qint64 id) -> const QString * {
        const auto said = named.constFind(unionID);
        if (said != named.cend()) {
            if (const auto side = said->constFind(id); side != said->cend())
                return &*side;
        }
        const auto link = parents.constFind(id);
        return link == parents.cend() ? nullptr : linkWord(*link);
    };
    const auto whole = [&](qint64 unionID) {
        const QList<qint64> couple = partners(m_data.unions.value(unionID));
        return !couple.isEmpty()
            && std::all_of(couple.cbegin(), couple.cend(), [&](qint64 id) { return wordOf(unionID, id); });
    };
    QList<qint64> candidates;
    const auto consider = [&](qint64 unionID) {
        if (unionID != own && !candidates.contains(unionID) && unionEcrite(unionID) && whole(unionID))
            candidates << unionID;
    };
    // The linked parents that have a union someone of which is not named: a
    // union a single parent's link may have come from as well.
    QSet<qint64> partial;
    for (auto it = parents.cbegin(); it != parents.cend(); ++it) {
        for (const qint64 unionID : m_data.unionsDe.value(it.key())) {
            if (!whole(unionID))
                partial.insert(it.key());
            consider(unionID);
        }
    }
    for (auto it = named.cbegin(); it != named.cend(); ++it)
        consider(it.key());
    // A link says who the parent is, not which of the parent's unions the
    // child belongs to: a union is the child's family only when it is the
    // one its links can name, else the links go out as they are.
    for (const qint64 candidate : std::as_const(candidates)) {
        const Lecture::Union u = m_data.unions.value(candidate);
        const QList<qint64> couple = partners(u);
        const bool shared = std::any_of(candidates.cbegin(), candidates.cend(), [&](qint64 other) {
            if (other == candidate)
                return false;
            const QList<qint64> otherCouple = partners(m_data.unions.value(other));
            return std::any_of(
                couple.cbegin(), couple.cend(), [&](qint64 id) { return otherCouple.contains(id); });
        });
        if (shared || (couple.size() == 1 && partial.contains(couple.first())))
            continue;
        FamilleC autre;
        autre.unionID = candidate;
        if (u.epoux != 0)
            autre.pere = *wordOf(candidate, u.epoux);
        if (u.epouse != 0)
            autre.mere = *wordOf(candidate, u.epouse);
        for (const qint64 id : couple) {
            if (!named.value(candidate).contains(id))
                autre.liens << std::pair { id, parents.value(id) };
        }
        autre.lignes = lines.value(candidate);
        out.autres << autre;
    }
    // In the order of the unions, whatever the order of the links.
    std::sort(out.autres.begin(), out.autres.end(),
        [](const FamilleC &a, const FamilleC &b) { return a.unionID < b.unionID; });
    return out;
}

KLExportGedcom::Lecture::Note KLExportGedcom::noteDePersonne(
    qint64 codeID, const FamillesC &familles, const QString &sansNoms)
{
    const auto found = m_data.notes.constFind(codeID);
    if (found == m_data.notes.cend())
        return {};
    Lecture::Note note = *found;
    note.note = sansNoms;
    QStringList said = familles.propre.lignes;
    for (const FamilleC &autre : familles.autres)
        said << autre.lignes;
    // The lines its FAMC lines say are not said twice.
    if (!said.isEmpty()) {
        QList<QStringList> pieces = NoteLines::pieces(note.note);
        for (QStringList &piece : pieces)
            piece.removeIf([&](const QString &line) { return said.contains(line); });
        note.note = NoteLines::joined(pieces);
    }
    return note;
}

KLExportGedcom::PersonneNotee KLExportGedcom::personneNotee(qint64 codeID, const Lecture::Individu &individu)
{
    PersonneNotee out;
    out.autres = autresNoms(codeID);
    out.familles = famillesC(codeID, individu);
    out.note = noteDePersonne(codeID, out.familles, out.autres.note);
    return out;
}

KLGedcomNameLines::Split KLExportGedcom::autresNoms(qint64 codeID) const
{
    const auto found = m_data.notes.constFind(codeID);
    if (found == m_data.notes.cend())
        return {};
    // A formatted note goes out whole; a private one keeps its names, which
    // its privacy covers.
    if (!m_prefs.exporteNotes || !found->noteRTF.isEmpty() || found->privee)
        return { {}, found->note };
    return KLGedcomNameLines::split(found->note);
}

void KLExportGedcom::autreNomGed(const KLGedcomNameLines::Name &nom)
{
    // Its pieces in their order, as the import wrote them: the import of this
    // file gives back the same line.
    m_w.line(1, u"NAME", nom.value());
    for (const auto &[tag, value] : nom.pieces) {
        if (value.isEmpty())
            m_w.line(2, tag);
        else
            m_w.line(2, tag, value);
    }
}

bool KLExportGedcom::famCParentsEcrite(const Lecture::Individu &p) const
{
    if (p.codeUnionParents == 0 || !unionEcrite(p.codeUnionParents))
        return false;
    // A union without partners goes with its children.
    const Lecture::Union &u = *m_data.unions.constFind(p.codeUnionParents);
    return m_selection.contient(u.epoux) || m_selection.contient(u.epouse) || (u.epoux == 0 && u.epouse == 0);
}

void KLExportGedcom::famCParents(const Lecture::Individu &p, const FamilleC &propre)
{
    if (!famCParentsEcrite(p))
        return;
    m_w.pointer(1, u"FAMC", 'F', p.codeUnionParents);
    // An adopted child's family is its adoptive one, as the import reads it;
    // a kind its note gives, that kind.
    pedigreeLines(m_data.unions.value(p.codeUnionParents), propre.pere, propre.mere);
    collecteUnion(p.codeUnionParents);
}

void KLExportGedcom::lienIndiIndiGed(const Lecture::Lien &lien)
{
    if (!m_selection.contient(lien.destination))
        return;
    // Two records of one person: the ALIA pointer, which has no line for a
    // comment; a link with one goes out as an association.
    if (lien.type == KLLienIndividu::kDoublon && (!m_prefs.exporteNotes || lien.commentaire.isEmpty())) {
        m_w.pointer(1, u"ALIA", 'I', lien.destination);
        return;
    }
    // A link of no kind has no relation; another link says its own.
    if (lien.type != 0 && !relationText(lien.type))
        return;
    m_w.pointer(1, u"ASSO", 'I', lien.destination);
    m_w.line(2, u"TYPE", QStringLiteral("INDI"));
    if (lien.type == KLLienIndividu::kAutreIndi && !lien.titre.isEmpty())
        m_w.line(2, u"RELA", lien.titre);
    else if (lien.type != 0)
        m_w.line(2, u"RELA", QString::fromLatin1(relationText(lien.type)));
    if (m_prefs.exporteNotes && !lien.commentaire.isEmpty())
        noteGed(Lecture::Note { lien.commentaire, {}, false }, 2, true);
}

void KLExportGedcom::lienEvtIndiGed(const Lecture::Lien &lien)
{
    if (!m_selection.contient(lien.destination))
        return;
    m_w.pointer(2, u"ASSO", 'I', lien.destination);
    m_w.line(3, u"TYPE", QStringLiteral("INDI"));
    m_w.line(3, u"RELA", QString::fromLatin1(roleText(lien.type)));
    if (lien.type == 107 && !lien.titre.isEmpty())
        m_w.line(3, u"TITL", lien.titre);
    if (m_prefs.exporteNotes && !lien.commentaire.isEmpty())
        noteGed(Lecture::Note { lien.commentaire, {}, false }, 3, true);
}
