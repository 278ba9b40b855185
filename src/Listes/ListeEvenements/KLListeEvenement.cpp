/*
 * Builds the event list: it turns the settings into filters and sort keys, prepares a search whose
 * row builder lays out group rows and event rows, then produces the text of each cell. The plan is
 * made first, its builder runs where the search runs, and the result comes back through
 * appliqueResultat, which fixes how group rows are read. Positive identifiers in the rows are
 * events; zero or negative ones are group rows. Grouping by town with a date sort takes its own
 * path, where rows are collected and sorted in memory before being laid out.
 */
#include "Listes/ListeEvenements/KLListeEvenement.h"

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRequeteLiens.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "Database/Requetes/KLRequeteSources.h"
#include "Database/Requetes/Requester/KLRequesterEvenement.h"
#include "Dates/KLDate.h"
#include "Listes/KLListeCommun.h"
#include "Listes/KLListeIndividu.h"
#include "Listes/KLListePreferences.h"
#include "Listes/KLListeRuptures.h"
#include "Outils/Categories/KLStringCat.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace
{

// The caption keys of the columns, by type; the short caption's key adds
// "_COURT".
constexpr std::array<const char *, 12> kClesColonnes = {
    "KLLOC_LISTES_COLONNE_EVENEMENT_TYPE",
    "KLLOC_LISTES_COLONNE_EVENEMENT_DATE",
    "KLLOC_LISTES_COLONNE_EVENEMENT_LIEU",
    "KLLOC_LISTES_COLONNE_EVENEMENT_SUBDIVISION",
    "KLLOC_LISTES_COLONNE_EVENEMENT_INDIVIDU",
    "KLLOC_LISTES_COLONNE_EVENEMENT_NUMERO_SOSA",
    "KLLOC_LISTES_COLONNE_EVENEMENT_AGE",
    "KLLOC_LISTES_COLONNE_EVENEMENT_TEMOINS",
    "KLLOC_LISTES_COLONNE_EVENEMENT_SOURCES",
    "KLLOC_LISTES_COLONNE_EVENEMENT_MEDIAS",
    "KLLOC_LISTES_COLONNE_EVENEMENT_NOTES",
    "KLLOC_LISTES_COLONNE_EVENEMENT_ANNIVERSAIRE",
};

// Keeps a column type within the caption table and the cell switch; callers return an empty text
// outside this range.
bool colonneValide(int typeColonne)
{
    return typeColonne >= 0 && typeColonne <= KLListeEvenement::kDerniereColonne;
}

// Picks the function that writes the group row when a record opens a new group. An unknown
// grouping gives an empty function, which the row builder tests before calling, so the events are
// then listed without groups.
KLListeRupture groupePourSettings(
    qint64 groupement, qint64 lieu, qint64 duree, const KLListeIntitulesDates &intitules)
{
    switch (groupement) {
    case 0:
        // The localiser is read under its lock: the captions can be looked
        // up by the search's worker.
        return KLListeRuptures::surEntier(QStringLiteral("EventType"),
            [](qint64 key, KLListeLignes &o) { o.appendIntitule(KLEvenement::strTypeEvenement(key, true)); });
    case 1:
        return KLListeRuptures::surLieu(lieu);
    // The person's group row carries a negative number, which intituleForGroupRowWithCodeId
    // negates again to find the person.
    case 2:
        return KLListeRuptures::surEntier(QStringLiteral("codeIndi"), KLListeRuptures::entreeNegative);
    case 3:
        return KLListeRuptures::surPeriode(duree, intitules);
    default:
        return {};
    }
}

KLAttributedString plain(const QString &text)
{
    return KLAttributedString(text);
}

// The numbers of an event-type family, "61, 68, 59, 69", after ", " when
// the text has some already.
void ajouteFamille(QString &texte, std::initializer_list<int> types)
{
    // The separator depends on the text and not on the position in the family, so families can be
    // chained: "4, 8" followed by 12 and 6 becomes "4, 8, 12, 6".
    for (int type : types) {
        if (!texte.isEmpty())
            texte += QStringLiteral(", ");
        texte += QString::number(type);
    }
}

// The events of a grouping by town in the order of the town's sort key
// and of their date, put in order here rather than by the engine: each
// engine row read into a compact entry (its identifier, its date, its
// town), the towns' texts kept once per place, the towns ranked once, the
// entries sorted by the ranks, then laid out with a group row for each
// new place. The order is the engine's for the same keys: towns with a
// name first, by the bytes of their sort text, then by place identifier
// (none first); inside a town the dated events first, by date in the
// asked direction; ties in the order read. An event read twice is listed
// once.
class KLEvenementsParVille
{
public:
    explicit KLEvenementsParVille(bool dateAscendante)
        : m_dateAscendante(dateAscendante)
    {
    }

    // Copies what the sort needs out of the row, so nothing refers to the row once the call
    // returns. Nothing is ordered or deduplicated yet: that waits for acheve.
    void ajoute(const KLRequesterLigne &row)
    {
        const auto &index = m_colonnes.pour(row);
        const qint64 codeID = row.entier(index[0]);
        // Identifiers of zero or less denote group rows in the result, so such a row can't be
        // listed as an event.
        if (codeID <= 0)
            return;
        Evenement e;
        e.codeID = codeID;
        e.lieu = lieu(row, index);
        // Despite the column's name, a non-zero value marks the event as undated, and such events
        // sort last in their town.
        e.sansDate = row.entier(index[4]) != 0;
        // The sort date may be null, a number or some other value. The three classes are kept
        // apart because values of different classes can't be compared directly; compareDate orders
        // the classes first.
        if (row.isNull(index[5])) {
            e.classeDate = 0;
        } else if (const auto date = row.nombre(index[5])) {
            e.classeDate = 1;
            e.date = *date;
        } else {
            e.classeDate = 2;
            // The index is taken before the text is pushed, so it points at the entry about to be
            // added.
            e.texteDate = quint32(m_textesDate.size());
            m_textesDate.push_back(octets(row, index[5]));
        }
        // The reading position is the last sort key. std::sort isn't stable, so without it events
        // with equal keys could come out in a varying order.
        e.ordre = quint32(m_evenements.size());
        m_evenements.push_back(e);
    }

    // Call once, after the last ajoute: ranks the places, sorts the events by those ranks, then
    // writes the group rows and records into the result.
    void acheve(KLListeResultat &out)
    {
        rangeLieux();
        std::sort(m_evenements.begin(), m_evenements.end(),
            [this](const Evenement &a, const Evenement &b) { return avant(a, b); });
        // Room for each event and one group row per place.
        out.lignes.reserve(qsizetype(m_evenements.size() + m_lieux.size()));
        // Empty until the first group is written, so a first group numbered 0 still gets its row;
        // a plain 0 as starting value would hide it.
        std::optional<qint64> precedent;
        for (size_t i = 0; i < m_evenements.size(); ++i) {
            const Evenement &e = m_evenements[i];
            // Tested before the group row is written, so a repeated event can neither be counted
            // twice nor open a group.
            if (dejaVu(i))
                continue;
            const qint64 groupe = m_lieux[e.lieu].groupe;
            if (!precedent || *precedent != groupe)
                KLListeRuptures::entreeNegative(groupe, out.lignes);
            precedent = groupe;
            out.lignes.appendRecord(e.codeID);
            // Counts events alone; group rows are in the lines but not in this number.
            ++out.nbElement;
        }
    }

private:
    // A distinct place as the rows give it. The code and its class serve the comparison, groupe is
    // the number written in the group row, and rang means nothing until rangeLieux has run.
    struct Lieu {
        std::string ville;
        std::string texteCode;
        qint64 code = 0;
        qint64 groupe = 0;
        quint32 rang = 0;
        quint8 classeCode = 0; // 0 none, 1 a number, 2 another value
        bool sansVille = false;
    };
    // Places and date texts are held as indexes, not pointers, because their vectors may
    // reallocate while rows are still being added. texteDate has a meaning only when classeDate is
    // 2.
    struct Evenement {
        qint64 codeID = 0;
        double date = 0;
        quint32 lieu = 0;
        quint32 ordre = 0;
        quint32 texteDate = 0;
        quint8 classeDate = 0; // 0 none, 1 a number, 2 another value
        bool sansDate = false;
    };

    // Both branches give UTF-8 bytes in an owned string, so comparisons go by byte whichever way
    // the row held its text.
    static std::string octets(const KLRequesterLigne &row, int colonne)
    {
        if (const auto utf8 = row.utf8(colonne))
            return std::string(utf8->data(), size_t(utf8->size()));
        return row.texte(colonne).toStdString();
    }

    // The place of the row: one entry for each place identifier.
    quint32 lieu(const KLRequesterLigne &row, const std::array<int, 6> &index)
    {
        Lieu l;
        if (row.isNull(index[1])) {
            l.classeCode = 0;
        } else if (row.isEntier(index[1])) {
            l.classeCode = 1;
            l.code = row.entier(index[1]);
        } else {
            l.classeCode = 2;
            l.texteCode = octets(row, index[1]);
        }
        // A place identifier always joins the same town.
        const bool partage = l.classeCode != 2;
        // No place gets the smallest 64-bit value as its key, so it isn't confused with a place
        // whose identifier is 0.
        const qint64 cle = l.classeCode == 0 ? std::numeric_limits<qint64>::min() : l.code;
        // A known place returns here, before its town text is read and copied again. Values that
        // aren't integers skip the map and get a new entry for each row; rangeLieux later gives
        // equal ones the same rank.
        if (partage) {
            const auto it = m_lieuParCode.constFind(cle);
            if (it != m_lieuParCode.constEnd())
                return *it;
        }
        l.groupe = row.entier(index[1]);
        l.ville = octets(row, index[2]);
        l.sansVille = row.entier(index[3]) != 0;
        m_lieux.push_back(std::move(l));
        // Taken after the push, so this is the index of the new entry; the events and the map both
        // store it.
        const quint32 n = quint32(m_lieux.size() - 1);
        if (partage)
            m_lieuParCode.insert(cle, n);
        return n;
    }

    // Orders by class first (none, number, other value), then by value within the class. Two
    // places without an identifier compare equal.
    static int compareCode(const Lieu &a, const Lieu &b)
    {
        if (a.classeCode != b.classeCode)
            return a.classeCode < b.classeCode ? -1 : 1;
        if (a.classeCode == 1)
            return a.code < b.code ? -1 : (a.code > b.code ? 1 : 0);
        return a.texteCode.compare(b.texteCode);
    }

    // Sorts the places once and stores a number in each, so that comparing two events compares two
    // integers instead of two town names. Indexes are sorted rather than the places themselves,
    // because the events refer to places by position.
    void rangeLieux()
    {
        std::vector<quint32> ordre(m_lieux.size());
        for (size_t i = 0; i < ordre.size(); ++i)
            ordre[i] = quint32(i);
        const auto compare = [this](quint32 x, quint32 y) {
            const Lieu &a = m_lieux[x];
            const Lieu &b = m_lieux[y];
            // Places without a town go last, whatever their text.
            if (a.sansVille != b.sansVille)
                return a.sansVille ? 1 : -1;
            if (const int c = a.ville.compare(b.ville))
                return c;
            // Two places with the same town text stay apart by identifier: Lyon with code 12 and
            // Lyon with code 40 get ranks 0 and 1, hence two groups.
            return compareCode(a, b);
        };
        std::sort(ordre.begin(), ordre.end(), [&](quint32 x, quint32 y) { return compare(x, y) < 0; });
        quint32 rang = 0;
        for (size_t i = 0; i < ordre.size(); ++i) {
            // Equal neighbours share a rank. This matters for places whose identifier isn't an
            // integer, since each of their rows has its own entry: with different ranks, an event
            // read twice would not be recognised.
            if (i > 0 && compare(ordre[i - 1], ordre[i]) != 0)
                ++rang;
            m_lieux[ordre[i]].rang = rang;
        }
    }

    // The direction reverses the whole result, classes included: ascending puts null dates before
    // numbers and numbers before other values, descending does the opposite. Returns 0 for equal
    // dates in both directions.
    int compareDate(const Evenement &a, const Evenement &b) const
    {
        int c = 0;
        if (a.classeDate != b.classeDate)
            c = a.classeDate < b.classeDate ? -1 : 1;
        else if (a.classeDate == 1)
            c = a.date < b.date ? -1 : (b.date < a.date ? 1 : 0);
        else if (a.classeDate == 2)
            c = m_textesDate[a.texteDate].compare(m_textesDate[b.texteDate]);
        return m_dateAscendante ? c : -c;
    }

    // The order given to std::sort: town rank, dated before undated, date, reading position. As no
    // two events share a reading position, two different entries never tie.
    bool avant(const Evenement &a, const Evenement &b) const
    {
        const quint32 ra = m_lieux[a.lieu].rang, rb = m_lieux[b.lieu].rang;
        if (ra != rb)
            return ra < rb;
        // Compared outside compareDate so that the direction doesn't touch it: undated events stay
        // last in their town even when the newest come first.
        if (a.sansDate != b.sansDate)
            return !a.sansDate;
        if (const int c = compareDate(a, b))
            return c < 0;
        return a.ordre < b.ordre;
    }

    // Uses the same keys as avant except the reading position, so after sorting the entries that
    // match here stand next to one another.
    bool memesCles(const Evenement &a, const Evenement &b) const
    {
        return m_lieux[a.lieu].rang == m_lieux[b.lieu].rang && a.sansDate == b.sansDate
            && compareDate(a, b) == 0;
    }

    // Whether the event of a sorted entry came before among the entries of
    // the same keys (the same event always has the same keys).
    bool dejaVu(size_t i) const
    {
        // Walks back through the neighbours of equal keys and stops at the first different one.
        // With events 5, 9, 5 in one town on one date, the third entry meets 9, then 5, and is
        // dropped. The cost grows with the length of such a run, not with the whole list. It is
        // valid only on sorted entries.
        for (size_t j = i; j > 0 && memesCles(m_evenements[j - 1], m_evenements[i]); --j) {
            if (m_evenements[j - 1].codeID == m_evenements[i].codeID)
                return true;
        }
        return false;
    }

    bool m_dateAscendante;
    // The order of these names fixes the positions read elsewhere: index[0] is CodeID, index[1]
    // codeLieu, and so on to index[5] for DateTri. A name moved here must be moved in ajoute and
    // lieu too.
    KLColonnesLigne<6> m_colonnes { { QStringLiteral("CodeID"), QStringLiteral("codeLieu"),
        QStringLiteral("VilleUCD"), QStringLiteral("hasVille"), QStringLiteral("hasDate"),
        QStringLiteral("DateTri") } };
    std::vector<Lieu> m_lieux;
    QHash<qint64, quint32> m_lieuParCode;
    std::vector<Evenement> m_evenements;
    std::vector<std::string> m_textesDate;
};

} // namespace

KLListeEvenement::KLListeEvenement(MyDocument *document, qint64 idObjetRacine)
    : KLListe(document, idObjetRacine)
{
}

KLListeFabriqueRequester KLListeEvenement::fabriqueRequester() const
{
    return fabriqueRequesterDe<KLRequesterEvenement>();
}

// A column can be sorted when it has an engine column: person, Sosa number, age and anniversary
// have none. The range is checked on the 64-bit value before the cast, so a large number can't be
// cut down to a valid type.
bool KLListeEvenement::canDoTriOnTableColumn(qint64 typeColonne) const
{
    return typeColonne >= 0 && typeColonne <= kDerniereColonne
        && colonneMoteurEvenement(int(typeColonne)) > 0;
}

// --- Filters ------------------------------------------------------------------------------

void KLListeEvenement::initialiseListeFiltres()
{
    KLListe::initialiseListeFiltres();
    appendFiltrePane(true, 100);
}

// Adds at most one filter on the event type. The comparison with autres serves both modes: with
// marriage and birth ticked and the other types on, the text is "12, 6" and those types are left
// out; with birth alone ticked and the others off, it is "4, 8" and those are kept.
void KLListeEvenement::addFiltresTypeEvenementWithPreferences(const KLListePreferences &prefs)
{
    const bool autres = prefs.isTypeEvenementAutre();
    QString types;
    // With the other types, the unticked families are left out; without
    // them, the ticked families are kept.
    if (prefs.isTypeEvenementMariage() != autres)
        ajouteFamille(types, { 61, 68, 59, 69 });
    if (prefs.isTypeEvenementNaissance() != autres)
        ajouteFamille(types, { 4, 8 });
    if (prefs.isTypeEvenementDece() != autres)
        ajouteFamille(types, { 12, 6 });
    // Nothing ticked at all: only the type 53, which no event has.
    if (!autres && types.isEmpty())
        types = QString::number(53);
    // The text is empty here only when the other types and the three families are ticked: nothing
    // is left out, so no filter is needed.
    if (!types.isEmpty())
        addFiltre(KLFiltre(204, autres ? 3 : 2, types));
}

// The surname limit needs both the option and a chosen surname; with the option on but no positive
// identifier, the list stays unlimited. Variants of the surname are included.
void KLListeEvenement::addFiltresLimitationPatronymeWithPreferences(const KLListePreferences &prefs)
{
    if (!prefs.isLimitationPatronyme() || prefs.filtreLimitationPatronymeCodeID() <= 0)
        return;
    addFiltre(KLFiltre(211, 2, QVariant::fromValue(prefs.filtreLimitationPatronymeCodeID()),
        { { QStringLiteral("withVariantes"), true } }));
}

// --- Search -------------------------------------------------------------------------------

QList<int> KLListeEvenement::colonneATrierWithPreferences(const KLListePreferences &prefs)
{
    // Gives the engine columns that bring the rows of one group together. They come before the
    // table's own sort, in this order.
    switch (prefs.filtreEvenementGroupement()) {
    case 0:
        return { 102 };
    case 1:
        switch (prefs.filtreGroupementLieu()) {
        case 0:
            // preparerRecherche recognises the grouping by town from this exact pair, so a change
            // here must be repeated in its test.
            return { 104, 103 };
        case 1:
            return { 105 };
        case 2:
            return { 106 };
        case 3:
            return { 107 };
        // A place level outside 0 to 3 gives no sort column, and the row builder lists nothing for
        // it.
        default:
            return {};
        }
    case 2:
        return { 108, 109 };
    case 3:
        return { 101 };
    default:
        return {};
    }
}

// The overridable mapping, which the search uses for the sort key; a derived list may send a
// column to another engine column.
int KLListeEvenement::colonneMoteur(int typeColonne) const
{
    return colonneMoteurEvenement(typeColonne);
}

// Returns 0 for columns computed from the persons when the cell is drawn, which the engine can't
// sort on.
int KLListeEvenement::colonneMoteurEvenement(int typeColonne)
{
    switch (typeColonne) {
    case kType:
        return 111;
    case kDate:
        return 101;
    case kLieu:
        return 104;
    case kSubdivision:
        return 110;
    case kTemoins:
        return 112;
    case kSources:
        return 113;
    case kMedias:
        return 114;
    case kNote:
        return 115;
    default:
        return 0;
    }
}

void KLListeEvenement::recupereArrayColonne(QList<KLColonne> &colonnes, QList<KLColonneTri> &tri,
    const KLListePreferences &prefs, const QList<KLListeTri> &descriptors)
{
    // The lists arrive holding what the base plan put there, and are rebuilt from nothing.
    colonnes.clear();
    tri.clear();
    // The grouping's keys go first and ascending, whatever the table's sort: otherwise the rows of
    // one group would be scattered and its group row repeated.
    for (int colonne : colonneATrierWithPreferences(prefs))
        addColonneTri(colonne, true, colonnes, tri);
    // A table without a sort order (a preset saved without one) lists the
    // events by date, oldest first.
    int type = kDate;
    bool ascending = true;
    // Only the first sort order of the table counts. Its key is the column type written as text.
    if (!descriptors.isEmpty()) {
        bool ok = false;
        type = descriptors.first().key.toInt(&ok);
        ascending = descriptors.first().ascending;
        // A key that isn't a number, or a column the engine can't sort, is reported; the search
        // then keeps just the grouping's keys.
        if (!ok || colonneMoteur(type) <= 0) {
            reportProgrammingError(
                QStringLiteral("recupereArrayColonne (KLListeEvenement) : colonne non traitée !"));
            return;
        }
    }
    const int moteur = colonneMoteur(type);
    // The grouping's own column already selected (grouped and sorted by
    // date): only the sort key is added.
    bool present = false;
    for (const KLColonne &colonne : std::as_const(colonnes))
        present = present || colonne.getTypeColonne() == moteur;
    if (present)
        tri.append(KLColonneTri(moteur, ascending));
    else
        addColonneTri(moteur, ascending, colonnes, tri);
}

// Returns a builder with its own memory: the column positions and the events already seen. It
// serves a single search, as reusing it would drop events listed by the earlier one.
KLListeRecherche::ConstructeurLigne KLListeEvenement::constructeurLignePourGroupement(
    qint64 filtreEvenementGroupement, qint64 filtreGroupementLieu, qint64 filtreGroupementDate,
    const KLListeIntitulesDates &intitules)
{
    // Decides what a duplicate is: by person, the pair of event and person; otherwise the event
    // alone, the second number being 0.
    const bool parIndividu = filtreEvenementGroupement == 2;
    // A place level outside 0 to 3: no grouping runs, and nothing is listed.
    const bool sansLignes
        = filtreEvenementGroupement == 1 && (filtreGroupementLieu < 0 || filtreGroupementLieu > 3);
    return [groupe = groupePourSettings(
                filtreEvenementGroupement, filtreGroupementLieu, filtreGroupementDate, intitules),
               parIndividu, sansLignes,
               colonnes = KLColonnesLigne<2>({ QStringLiteral("CodeID"), QStringLiteral("codeIndi") }),
               vues = QSet<std::pair<qint64, qint64>>()](
               const KLRequesterLigne &row, KLListeResultat &r) mutable {
        // Leaves the result empty without reading the row.
        if (sansLignes)
            return;
        const auto &index = colonnes.pour(row);
        const qint64 codeID = row.entier(index[0]);
        // Grouped by person, a union's event comes once for each spouse;
        // otherwise each event comes once.
        const std::pair<qint64, qint64> cle(codeID, parIndividu ? row.entier(index[1]) : 0);
        if (codeID <= 0)
            return;
        // One look-up: the set grows only with a pair not seen yet.
        const qsizetype vus = vues.size();
        // The size tells whether the pair was new. Event 30 with persons 7 and 8 enters as (30, 7)
        // and (30, 8) and is listed twice by person; under another grouping both are (30, 0) and
        // the second is skipped.
        vues.insert(cle);
        if (vues.size() == vus)
            return;
        // After the duplicate test, so a skipped row opens no group, and before the record,
        // because a group row stands above its events.
        if (groupe)
            groupe(row, r.lignes);
        r.lignes.appendRecord(codeID);
        ++r.nbElement;
    };
}

// Wraps the same row builder for rows given as dictionaries, so both forms follow the same
// grouping and duplicate rules.
KLListeRecherche::Constructeur KLListeEvenement::constructeurPourGroupement(qint64 filtreEvenementGroupement,
    qint64 filtreGroupementLieu, qint64 filtreGroupementDate, const KLListeIntitulesDates &intitules)
{
    return KLListeRecherche::depuisDictionnaires(constructeurLignePourGroupement(
        filtreEvenementGroupement, filtreGroupementLieu, filtreGroupementDate, intitules));
}

// Copies the settings into local values that the builders capture, so the search doesn't go back
// to the preferences object while it runs.
KLListeRecherche KLListeEvenement::preparerRecherche(
    const QList<KLListeTri> &descriptors, const KLListePreferences &prefs)
{
    KLListeRecherche plan = KLListe::preparerRecherche(descriptors, prefs);
    recupereArrayColonne(plan.colonnes, plan.tri, prefs, descriptors);
    // The builders need more than the identifier: the person, the place or the date as well.
    plan.withOnlyID = false;
    const qint64 groupement = prefs.filtreEvenementGroupement();
    const qint64 lieu = prefs.filtreGroupementLieu();
    const qint64 duree = prefs.filtreGroupementDate();
    const KLListeIntitulesDates intitules = KLListeIntitulesDates::localises();
    // Kept waiting until the result is applied: the rows still on show belong to the previous
    // grouping and must go on being read that way.
    m_parIndividuEnAttente = groupement == 2;
    // Grouped by town and sorted by date (the list's default): the rows come
    // in the database's order and are put in order where the search ran.
    const bool parVille = groupement == 1 && lieu == 0 && plan.tri.size() == 3
        && plan.tri.at(0).mTypeColonne() == 104 && plan.tri.at(1).mTypeColonne() == 103
        && plan.tri.at(2).mTypeColonne() == 101;
    // The three keys are then known to be town and date, the order KLEvenementsParVille
    // reproduces. A list that maps its date to another engine column fails the test above and
    // takes the general path.
    if (parVille) {
        const bool ascendante = plan.tri.at(2).mTriAsc();
        for (KLColonneTri &cle : plan.tri)
            cle.setOrdonne(false);
        // Each call makes a new collector, so two searches can't mix their events. The pointer is
        // shared because the row builder and the closing step both need it.
        plan.setConstructeurLigne([ascendante] {
            auto parVille = std::make_shared<KLEvenementsParVille>(ascendante);
            return [parVille](const KLRequesterLigne &row, KLListeResultat &out) {
                // The first row leaves the collector in the result's values, where the closing
                // step finds it; the result has no lines until then.
                if (out.valeurs.isEmpty())
                    out.valeurs.append(QVariant::fromValue(parVille));
                parVille->ajoute(row);
            };
        });
        plan.acheve = [](KLListeResultat &out, const std::shared_ptr<KLDatabase> &) {
            // Without any row, no collector was stored and the result stays empty.
            if (out.valeurs.isEmpty())
                return;
            const auto parVille = out.valeurs.constFirst().value<std::shared_ptr<KLEvenementsParVille>>();
            // The local pointer keeps the collector alive after this. Clearing removes it from the
            // result, which then holds just lines and a count.
            out.valeurs.clear();
            if (parVille)
                parVille->acheve(out);
        };
        return plan;
    }
    // A factory rather than a builder, since each builder remembers the events it has seen.
    plan.setConstructeurLigne([groupement, lieu, duree, intitules] {
        return constructeurLignePourGroupement(groupement, lieu, duree, intitules);
    });
    return plan;
}

// Gathers rows into blocks, then writes the blocks in the order they first appeared. Group A with
// event 1, group B with event 2, then A again with event 3 come out as A with 1 and 3, then B with
// 2.
KLListeLignes KLListeEvenement::regroupeParIndividu(const KLListeLignes &lignes)
{
    // The engine orders by surname and first names: the events of two
    // persons of one name come mixed by date, and each person's group would
    // open again and again. Each person's group is kept once, where it first
    // came, with all of the person's events in their order.
    struct Bloc {
        qsizetype entete = -1; // the group row; -1 for rows before any group
        QList<qint64> records;
    };
    std::vector<Bloc> blocs;
    QHash<qint64, size_t> parGroupe;
    // An index and not a reference, because adding a block may move the others.
    size_t courant = 0;
    bool repete = false;
    for (qsizetype row = 0; row < lignes.size(); ++row) {
        if (!lignes.isGroupRow(row)) {
            // Events that come before any group row go into a block without a header, so they
            // aren't lost.
            if (blocs.empty()) {
                blocs.push_back({});
                courant = 0;
            }
            blocs[courant].records.append(lignes.codeIdAt(row));
            continue;
        }
        // Only group rows that carry a number can be merged. A caption row opens a new block each
        // time, even if the same text came before.
        const bool numero = !lignes.isIntitule(row);
        if (numero) {
            const auto it = parGroupe.constFind(lignes.codeIdAt(row));
            if (it != parGroupe.constEnd()) {
                // The events that follow go to the first block of this person, and the repeated
                // group row is dropped.
                repete = true;
                courant = *it;
                continue;
            }
            // Records the index the block will have, so it must come before the push below.
            parGroupe.insert(lignes.codeIdAt(row), blocs.size());
        }
        courant = blocs.size();
        blocs.push_back({ row, {} });
    }
    // No group came twice, so the rows are already right and the copy is avoided.
    if (!repete)
        return lignes;
    KLListeLignes out;
    out.reserve(lignes.size());
    for (const Bloc &bloc : blocs) {
        if (bloc.entete >= 0) {
            if (lignes.isIntitule(bloc.entete))
                out.appendIntitule(lignes.intituleAt(bloc.entete));
            else
                out.appendGroupe(lignes.codeIdAt(bloc.entete));
        }
        for (qint64 codeID : bloc.records)
            out.appendRecord(codeID);
    }
    return out;
}

// Makes the new grouping current together with its rows. The regrouping comes before the base
// receives the result, so row positions are final by then.
void KLListeEvenement::appliqueResultat(KLListeResultat resultat)
{
    m_parIndividu = m_parIndividuEnAttente;
    if (m_parIndividu)
        resultat.lignes = regroupeParIndividu(resultat.lignes);
    KLListe::appliqueResultat(std::move(resultat));
}

// --- Cells --------------------------------------------------------------------------------

QString KLListeEvenement::intituleForGroupRowWithCodeId(
    qint64 codeId, qsizetype row, const KLListePreferences &prefs, const QList<int> &colonnes)
{
    // A person and a place may share an identifier: the grouping says which.
    if (codeId < 0 && m_parIndividu && mainDocument()) {
        // The group row holds the person's identifier negated: -42 leads to person 42. The name
        // follows the format settings in force when the cell is drawn.
        return KLIndividu(-codeId, mainDocument())
            .strNomWithFormat(prefs.formatNomPrenom(), prefs.optionWithPrefixe(), prefs.optionWithSuffixe(),
                prefs.formatPrenom(), prefs.optionWithSurnom());
    }
    return KLListe::intituleForGroupRowWithCodeId(codeId, row, prefs, colonnes);
}

// A group row gives its caption whatever the column asked for, and must be handled first: its
// number isn't an event's and can't be used to load one.
KLListeCellule KLListeEvenement::contentForCell(int typeColonne, qsizetype row, qint64 codeId,
    const QList<int> &colonnes, const KLListePreferences &prefs, const QFont &font)
{
    KLListeCellule cell;
    if (codeId <= 0) {
        cell.texte = plain(intituleForGroupRowWithCodeId(codeId, row, prefs, colonnes));
        return cell;
    }
    const KLEvenement event(codeId, mainDocument());
    // The note column shows an image driven by a state and returns without text.
    if (typeColonne == kNote) {
        cell.showImage = true;
        cell.etat = event.hasNote();
        return cell;
    }
    cell.texte
        = colonneValide(typeColonne) ? texteColonne(typeColonne, event, prefs, font) : KLAttributedString();
    // The owner is a person for an individual event and a union for the others, so this number
    // can't be read without knowing the kind of event.
    if (typeColonne == kIndividu)
        cell.hintCodeID = event.codeProprietaire();
    return cell;
}

// The text alone, with the same group and range rules as contentForCell. Here the note column
// isn't an image: texteColonne gives "x" or nothing.
KLAttributedString KLListeEvenement::stringForCol(int typeColonne, qint64 codeId, int, qsizetype row,
    const QList<int> &colonnes, const KLListePreferences &prefs, const QFont &font)
{
    if (codeId <= 0)
        return plain(intituleForGroupRowWithCodeId(codeId, row, prefs, colonnes));
    if (!colonneValide(typeColonne))
        return {};
    return texteColonne(typeColonne, KLEvenement(codeId, mainDocument()), prefs, font);
}

// Gives the date up to which the anniversary column counts the years. On 15 March 2025 it is 13
// March 2026: an event of 16 March 1990 then counts 35 years, the number it reaches the next day.
// Without the two days taken off, an event of 15 March 1990 would count 36 on its own anniversary
// instead of 35.
QString KLListeEvenement::dateReferenceAnniversaire(const QDate &aujourdhui)
{
    static constexpr std::array<const char *, 12> mois
        = { "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC" };
    // From 29 February 2024, adding a year gives 28 February 2025, and the result is 26 February
    // 2025.
    const QDate reference = aujourdhui.addYears(1).addDays(-2);
    if (!reference.isValid())
        return {};
    // A GEDCOM phrase reads the same whatever the user's day and month order.
    return QStringLiteral("%1 %2 %3")
        .arg(reference.day())
        .arg(QLatin1String(mois.at(size_t(reference.month() - 1))))
        .arg(reference.year());
}

// Works in three stages: columns that depend on the event alone, then those of an individual
// event's owner, then those of a union's two spouses. The persons are thus not loaded for the
// first group of columns.
KLAttributedString KLListeEvenement::texteColonne(
    int typeColonne, const KLEvenement &event, const KLListePreferences &prefs, const QFont &font)
{
    MyDocument *document = mainDocument();
    switch (typeColonne) {
    case kType:
        return plain(event.strTypeAndSurcharge());
    case kDate:
        return plain(event.strDateWithFormat(prefs.formatDate(), true, prefs.optionDateGregorien(),
            KLListeIndividu::symboleDate(prefs), false));
    case kLieu:
        return plain(event.strLieuWithFormat(prefs.formatLieu(), 0, prefs.optionWithSubdivision()));
    case kSubdivision:
        return plain(event.subdivision());
    case kTemoins:
        // The three counts below each query the links of the event whenever a cell is drawn;
        // nothing is kept between calls.
        return plain(QString::number(KLRequeteLiens(document).arrayCodeIDLiensIndis(event.codeID()).size()));
    case kSources:
        return plain(
            QString::number(KLRequeteSources(document).arrayCodeIDLiensSources(event.codeID()).size()));
    case kMedias:
        return plain(
            QString::number(KLRequeteMedias(document).liensMediaIdForProprietaire(event.codeID()).size()));
    case kNote:
        return plain(event.hasNote() ? QStringLiteral("x") : QString());
    default:
        break;
    }

    // Must be known before the owner is loaded: the same owner number is read as a person here and
    // as a union further down.
    const bool individuel = event.isIndividualEvent();
    if (individuel) {
        KLIndividu owner(event.codeProprietaire(), document);
        switch (typeColonne) {
        case kIndividu:
            return attributedStringForIndividu(&owner, prefs, font);
        case kSosa:
            return attributedStringForNumeroSosa(&owner, prefs);
        case kAge:
            // The age at one's own birth or baptism is left blank.
            if (event.eventType() == KLEvenement::kNaissance || event.eventType() == KLEvenement::kBapteme)
                return {};
            return plain(owner.strAgeAtEvent(event, 4));
        case kAnniversaire:
            return plain(owner.strAgeAtDate(
                dateReferenceAnniversaire(KLDate::aujourdhui()), event.strDateWithoutComment(), 4));
        default:
            return {};
        }
    }

    const KLUnion u(event.codeProprietaire(), document);
    KLIndividu epoux(u.epouxID(), document);
    KLIndividu epouse(u.epouseID(), document);
    // Exclusion hides a spouse's Sosa number and age, and blanks the anniversary if either is
    // excluded. The person column below still names both.
    const bool epouxVisible = !isIndividuExclu(epoux, prefs);
    const bool epouseVisible = !isIndividuExclu(epouse, prefs);
    const QString lui = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_LUI_CAP_2PTS"));
    const QString elle = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_ELLE_CAP_2PTS"));
    switch (typeColonne) {
    case kIndividu: {
        KLAttributedString texte = attributedStringForIndividu(&epoux, prefs, font);
        texte.append(QStringLiteral(" & "));
        texte.append(attributedStringForIndividu(&epouse, prefs, font));
        return texte;
    }
    case kSosa: {
        KLAttributedString texte;
        // Filled only once the husband's part is written, so a wife shown alone has no comma
        // before her. With numbers 12 and 13 the text is the husband's label, 12, a comma, the
        // wife's label, 13.
        QString separateur;
        if (epouxVisible && !epoux.strSosa().isEmpty()) {
            texte.append(lui + QLatin1Char(' '));
            texte.append(attributedStringForNumeroSosa(&epoux, prefs));
            separateur = QStringLiteral(", ");
        }
        if (epouseVisible && !epouse.strSosa().isEmpty()) {
            texte.append(separateur + elle + QLatin1Char(' '));
            texte.append(attributedStringForNumeroSosa(&epouse, prefs));
        }
        return texte;
    }
    case kAge: {
        QString texte;
        QString separateur;
        // An excluded spouse and an unknown age both give an empty text, so a single test drops
        // the label in either case.
        const QString ageEpoux = epouxVisible ? epoux.strAgeAtEvent(event, 4) : QString();
        if (!ageEpoux.isEmpty()) {
            texte += lui + QLatin1Char(' ') + ageEpoux;
            separateur = QStringLiteral(", ");
        }
        const QString ageEpouse = epouseVisible ? epouse.strAgeAtEvent(event, 4) : QString();
        if (!ageEpouse.isEmpty())
            texte += separateur + elle + QLatin1Char(' ') + ageEpouse;
        return plain(texte);
    }
    case kAnniversaire:
        if (!epouxVisible || !epouseVisible)
            return {};
        // The years run from the event's date, not from a birth, so the count belongs to the union
        // and is written once, without a label.
        return plain(epoux.strAgeAtDate(
            dateReferenceAnniversaire(KLDate::aujourdhui()), event.strDateWithoutComment(), 4));
    default:
        return {};
    }
}

// --- Column catalogue ---------------------------------------------------------------------

QString KLListeEvenement::intituleForTypeColonne(int typeColonne) const
{
    // The flag passed after the type chooses between the full and the short caption; both come
    // from the same table of keys.
    return KLListeCommun::intituleColonne(
        kClesColonnes, typeColonne, false, QStringLiteral("intituleForTypeColonne (KLListeEvenement)"));
}

QString KLListeEvenement::intituleCourtForTypeColonne(int typeColonne) const
{
    return KLListeCommun::intituleColonne(
        kClesColonnes, typeColonne, true, QStringLiteral("intituleCourtForTypeColonne (KLListeEvenement)"));
}

// The anniversary column has a caption and a cell text but isn't offered in this menu; a derived
// list that wants it must add it to its own.
QList<KLListeColonneMenu> KLListeEvenement::listeColonneToShow() const
{
    QList<KLListeColonneMenu> menu;
    appendSectionColonnes(menu, "KLLOC_LISTES_COLONNES_SEPARATOR_INFO_EVENEMENT",
        { kType, kDate, kLieu, kSubdivision, kTemoins, kSources, kMedias, kNote });
    appendSectionColonnes(
        menu, "KLLOC_LISTES_COLONNES_SEPARATOR_INFO_EVENEMENT_INDIVIDU", { kIndividu, kSosa, kAge });
    return menu;
}
