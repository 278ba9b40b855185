// The GEDCOM writer's individual records: name, identity, flags, note,
// user-defined fields, events, person links, family links, media, address.
#include "Imports-Exports/Exports/GEDCOM/KLExportGedcom.h"

#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLienIndividu.h"
#include "Database/Objets DB/KLNom.h"
#include "Outils/Categories/KLStringCat.h"

#include <algorithm>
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
    for (const QString &particle : KLNom::listeParticules()) {
        if (!surname.startsWith(particle) || !particle.endsWith(QLatin1Char(' ')))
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

    QList<std::pair<qint64, int>> autres;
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
        if (m_prefs.exporteNotes)
            noteOf(codeID, 1, true);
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
            autres = autresFamillesC(codeID, p);
            for (const Lecture::Lien &lien : m_data.liens.value(codeID))
                lienIndiIndiGed(lien);
            for (const Lecture::Lien &lien : m_data.liensVers.value(codeID)) {
                // The parents of a family it goes out in are said by its FAMC line.
                const bool inFamily = std::any_of(autres.cbegin(), autres.cend(), [&](const auto &autre) {
                    const Lecture::Union u = m_data.unions.value(autre.first);
                    return autre.second == lien.type
                        && (u.epoux == lien.destination || u.epouse == lien.destination);
                });
                if (!inFamily)
                    lienIndiIndiGed(lien);
            }
        }
    }
    famS(codeID);
    famC(codeID, p, autres);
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
    m_unionSet.insert(unionID);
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

void KLExportGedcom::famC(
    qint64 codeID, const Lecture::Individu &p, const QList<std::pair<qint64, int>> &autres)
{
    famCParents(p);
    // Then its other families, as another program reads them; a birth
    // family says nothing, so that the import gives the child its own
    // family first again.
    for (const auto &[unionID, type] : autres) {
        m_w.pointer(1, u"FAMC", 'F', unionID);
        if (type == 16)
            m_w.line(2, u"PEDI", QStringLiteral("adopted"));
        m_autresEnfants[unionID] << codeID;
        collecteUnion(unionID);
    }
}

QList<std::pair<qint64, int>> KLExportGedcom::autresFamillesC(qint64 codeID, const Lecture::Individu &p) const
{
    // Another family is only ever a second one: without its own family
    // first, a reader would take it for the child's parents.
    if (!famCParentsEcrite(p))
        return {};
    QHash<qint64, int> parents;
    for (const Lecture::Lien &lien : m_data.liensVers.value(codeID)) {
        if ((lien.type == 16 || lien.type == 17) && m_selection.contient(lien.destination))
            parents.insert(lien.destination, int(lien.type));
    }
    const auto partners = [](const Lecture::Union &u) {
        QList<qint64> list;
        for (const qint64 id : { u.epoux, u.epouse }) {
            if (id != 0)
                list << id;
        }
        return list;
    };
    QList<std::pair<qint64, int>> candidates;
    // The linked parents that have a union with someone who is not their
    // partner by a link of the same kind: a union a single parent's link may
    // have come from as well.
    QSet<qint64> partial;
    for (auto it = parents.cbegin(); it != parents.cend(); ++it) {
        for (const qint64 unionID : m_data.unionsDe.value(it.key())) {
            const QList<qint64> couple = partners(m_data.unions.value(unionID));
            const bool whole = std::all_of(
                couple.cbegin(), couple.cend(), [&](qint64 id) { return parents.value(id) == it.value(); });
            if (!whole) {
                partial.insert(it.key());
                continue;
            }
            const bool known = std::any_of(candidates.cbegin(), candidates.cend(),
                [&](const auto &candidate) { return candidate.first == unionID; });
            if (unionID != p.codeUnionParents && !known && unionEcrite(unionID))
                candidates << std::pair { unionID, it.value() };
        }
    }
    // A link says who the parent is, not which of the parent's unions the
    // child belongs to: a union is the child's family only when it is the
    // one its links can name, else the links go out as they are.
    QList<std::pair<qint64, int>> autres;
    for (const auto &candidate : std::as_const(candidates)) {
        const QList<qint64> couple = partners(m_data.unions.value(candidate.first));
        const bool shared = std::any_of(candidates.cbegin(), candidates.cend(), [&](const auto &other) {
            if (other.first == candidate.first)
                return false;
            const QList<qint64> otherCouple = partners(m_data.unions.value(other.first));
            return std::any_of(
                couple.cbegin(), couple.cend(), [&](qint64 id) { return otherCouple.contains(id); });
        });
        if (shared || (couple.size() == 1 && partial.contains(couple.first())))
            continue;
        autres << candidate;
    }
    // In the order of the unions, whatever the order of the links.
    std::sort(autres.begin(), autres.end());
    return autres;
}

bool KLExportGedcom::famCParentsEcrite(const Lecture::Individu &p) const
{
    if (p.codeUnionParents == 0 || !unionEcrite(p.codeUnionParents))
        return false;
    // A union without partners goes with its children.
    const Lecture::Union &u = *m_data.unions.constFind(p.codeUnionParents);
    return m_selection.contient(u.epoux) || m_selection.contient(u.epouse) || (u.epoux == 0 && u.epouse == 0);
}

void KLExportGedcom::famCParents(const Lecture::Individu &p)
{
    if (!famCParentsEcrite(p))
        return;
    m_w.pointer(1, u"FAMC", 'F', p.codeUnionParents);
    // An adopted child's family is its adoptive one, as the import reads it.
    if (p.filiation == kFiliationAdopted && !m_filtre.masque(p.confidentiel).detailsRetenus)
        m_w.line(2, u"PEDI", QStringLiteral("adopted"));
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
