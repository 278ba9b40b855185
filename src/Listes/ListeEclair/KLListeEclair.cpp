#include "Listes/ListeEclair/KLListeEclair.h"

#include "Database/Objets DB/KLLieu.h"
#include "Database/Objets DB/KLNom.h"
#include "Database/Requetes/KLRequeteDictionnaires.h"
#include "Database/Requetes/KLRequeteLieux.h"
#include "Database/Requetes/KLRequeteNoms.h"
#include "Database/Requetes/Requester/KLRequesterEvenement.h"
#include "Imports-Exports/Exports/KLIndividusAExporter.h"
#include "Listes/KLListePreferences.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"

#include <QMetaType>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>

Q_DECLARE_METATYPE(std::shared_ptr<KLListeEclairComptage>)

namespace
{

// The caption keys of the columns, by type; the short caption's key adds
// "_COURT".
constexpr std::array<const char *, 18> kClesColonnes = {
    "KLLOC_LISTES_COLONNE_ECLAIR_CODELIEU",
    "KLLOC_LISTES_COLONNE_ECLAIR_LIEU",
    "KLLOC_LISTES_COLONNE_ECLAIR_NOM",
    "KLLOC_LISTES_COLONNE_ECLAIR_DATEDEBUT",
    "KLLOC_LISTES_COLONNE_ECLAIR_DATEFIN",
    "KLLOC_LISTES_COLONNE_ECLAIR_NB_NAISSANCE",
    "KLLOC_LISTES_COLONNE_ECLAIR_NB_BAPTEME",
    "KLLOC_LISTES_COLONNE_ECLAIR_NB_NAISSANCE_BAPTEME",
    "KLLOC_LISTES_COLONNE_ECLAIR_NB_DECES",
    "KLLOC_LISTES_COLONNE_ECLAIR_NB_INHUMATION",
    "KLLOC_LISTES_COLONNE_ECLAIR_NB_DECES_INHUMATION",
    "KLLOC_LISTES_COLONNE_ECLAIR_NB_MARIAGE",
    "KLLOC_LISTES_COLONNE_ECLAIR_NB_MARIAGERELIGIEUX",
    "KLLOC_LISTES_COLONNE_ECLAIR_NB_CONTRATMARIAGE",
    "KLLOC_LISTES_COLONNE_ECLAIR_NB_AUTREUNION",
    "KLLOC_LISTES_COLONNE_ECLAIR_NB_AUTREEVENT",
    "KLLOC_LISTES_COLONNE_ECLAIR_NB_INDIVIDUS",
    "KLLOC_LISTES_COLONNE_ECLAIR_NB_UNIONS",
};

bool colonneValide(qint64 typeColonne)
{
    return typeColonne >= 0 && typeColonne <= KLListeEclair::kDerniereColonne;
}

// A text followed by the texts of the other entries of its variant group:
// "Quimper (Kemper, Kemperle)"; the entry's text alone in a group of one.
QString avecVariantes(QString principal, qint64 codeID, const QList<qint64> &groupe,
    const std::function<QString(qint64)> &texteDe)
{
    bool premiere = true;
    for (qint64 membre : groupe) {
        if (membre == codeID)
            continue;
        principal += (premiere ? QStringLiteral(" (") : QStringLiteral(", ")) + texteDe(membre);
        premiere = false;
    }
    if (!premiere)
        principal += QLatin1Char(')');
    return principal;
}

// Puts the items of a container in a new order in place: the item at i
// becomes the one that was at ordre[i]. Each item moves once, and no second
// container is made.
template <typename Container, typename Index>
void permuteEnPlace(Container &items, const std::vector<Index> &ordre)
{
    std::vector<bool> fait(ordre.size(), false);
    for (size_t debut = 0; debut < ordre.size(); ++debut) {
        if (fait[debut] || size_t(ordre[debut]) == debut) {
            fait[debut] = true;
            continue;
        }
        auto premier = std::move(items[debut]);
        size_t j = debut;
        while (true) {
            fait[j] = true;
            const size_t k = size_t(ordre[j]);
            if (k == debut) {
                items[j] = std::move(premier);
                break;
            }
            items[j] = std::move(items[k]);
            j = k;
        }
    }
}

// The rank of each record's text in the order of
// KLItemListeEclair::compareChaineVideAtTheEnd, ascending (equal texts, by
// that order, share a rank; empty texts last): each distinct text made
// once for the records of one place and compared once in a sort of the
// distinct texts, not once per comparison of two records. The number of
// ranks of texts that are not empty is given too.
template <typename Texte>
std::vector<quint32> rangsTextes(
    const std::vector<KLItemListeEclair> &records, Texte texteDe, quint32 &nonVides)
{
    std::vector<quint32> rangs(records.size(), 0);
    QHash<QString, quint32> numeros;
    std::vector<QString> textes;
    for (size_t i = 0; i < records.size(); ++i) {
        const QString texte = texteDe(records[i]);
        auto it = numeros.constFind(texte);
        if (it == numeros.constEnd()) {
            it = numeros.insert(texte, quint32(textes.size()));
            textes.push_back(texte);
        }
        rangs[i] = it.value();
    }
    std::vector<quint32> ordre(textes.size());
    for (size_t i = 0; i < ordre.size(); ++i)
        ordre[i] = quint32(i);
    std::sort(ordre.begin(), ordre.end(), [&textes](quint32 a, quint32 b) {
        return KLItemListeEclair::compareChaineVideAtTheEnd(textes[a], textes[b], true) < 0;
    });
    std::vector<quint32> rangDuNumero(textes.size());
    quint32 rang = 0;
    nonVides = 0;
    for (size_t i = 0; i < ordre.size(); ++i) {
        if (i > 0
            && KLItemListeEclair::compareChaineVideAtTheEnd(textes[ordre[i - 1]], textes[ordre[i]], true)
                != 0)
            ++rang;
        rangDuNumero[ordre[i]] = rang;
        if (!textes[ordre[i]].isEmpty())
            nonVides = rang + 1;
    }
    for (quint32 &r : rangs)
        r = rangDuNumero[r];
    return rangs;
}

// The key of each record's sorted column (KLItemListeEclair::compareColonne):
// two records compare by their keys as the column compares them, in its
// direction, empty texts last in both.
std::vector<qint64> clesColonne(const std::vector<KLItemListeEclair> &records, int ordreTri2, bool asc)
{
    using Item = KLItemListeEclair;
    std::vector<qint64> cles(records.size(), 0);
    if (ordreTri2 >= 1 && ordreTri2 <= 3) {
        quint32 nonVides = 0;
        const std::vector<quint32> rangs = ordreTri2 == 1
            ? rangsTextes(
                records, [](const Item &r) { return r.codeLieuUCD(); }, nonVides)
            : ordreTri2 == 2 ? rangsTextes(
                  records, [](const Item &r) { return r.villeLieuUCD(); }, nonVides)
                             : rangsTextes(
                                 records, [](const Item &r) { return r.nomStr(); }, nonVides);
        for (size_t i = 0; i < records.size(); ++i)
            cles[i]
                = asc || rangs[i] >= nonVides ? qint64(rangs[i]) : qint64(nonVides) - 1 - qint64(rangs[i]);
    } else if (ordreTri2 > 3) {
        for (size_t i = 0; i < records.size(); ++i) {
            const qint64 nombre = records[i].nombreColonne(ordreTri2 - 1);
            cles[i] = asc ? nombre : -nombre;
        }
    }
    return cles;
}

} // namespace

void KLListeEclair::trieRecords(std::vector<KLItemListeEclair> &records)
{
    // Through the ranks of the records' group texts and the keys of their
    // sorted column, the records moved in place.
    if (records.empty())
        return;
    const KLItemListeEclair &premier = records.front();
    const int groupe = premier.ordreTri1();
    quint32 nonVides = 0;
    const std::vector<quint32> rangs = groupe == KLItemListeEclair::kAucun
        ? std::vector<quint32>(records.size(), 0)
        : rangsTextes(
            records, [groupe](const KLItemListeEclair &r) { return r.texteGroupeTri(groupe); }, nonVides);
    const std::vector<qint64> cles = clesColonne(records, premier.ordreTri2(), premier.sortAsc());
    std::vector<size_t> ordre(records.size());
    for (size_t i = 0; i < ordre.size(); ++i)
        ordre[i] = i;
    std::sort(ordre.begin(), ordre.end(), [&](size_t a, size_t b) {
        if (rangs[a] != rangs[b])
            return rangs[a] < rangs[b];
        if (cles[a] != cles[b])
            return cles[a] < cles[b];
        return a < b;
    });
    permuteEnPlace(records, ordre);
}

namespace
{

// The first year wholly in the Gregorian calendar.
constexpr int kPremiereAnneeGregorienne = 1583;
// The year of the last day a date may have.
constexpr int kDerniereAnnee = 3454;

// Whether the bytes are 1 to max ASCII digits; their value.
bool chiffresOctets(std::string_view text, size_t max, int &valeur)
{
    if (text.empty() || text.size() > max)
        return false;
    valeur = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        valeur = valeur * 10 + (c - '0');
    }
    return true;
}

// The month of a GEDCOM month name, 1 to 12; 0 for another text.
int moisGedcom(std::string_view text)
{
    static constexpr std::array<std::string_view, 12> mois
        = { "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC" };
    const auto it = std::find(mois.begin(), mois.end(), text);
    return it == mois.end() ? 0 : int(it - mois.begin()) + 1;
}

// The days of a month of a Gregorian year.
int joursDuMois(int mois, int annee)
{
    static constexpr std::array<int, 12> jours = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    const bool bissextile = (annee % 4 == 0 && annee % 100 != 0) || annee % 400 == 0;
    return mois == 2 && bissextile ? 29 : jours[size_t(mois - 1)];
}

} // namespace

int KLListeEclairComptage::anneeSimple(std::string_view octets)
{
    // The parts between single spaces, as a split on ' ' gives them: at
    // most three.
    std::array<std::string_view, 3> parts;
    size_t nombre = 0;
    size_t debut = 0;
    while (true) {
        const size_t espace = octets.find(' ', debut);
        if (nombre == parts.size())
            return 0;
        parts[nombre++] = octets.substr(debut, espace == std::string_view::npos ? espace : espace - debut);
        if (espace == std::string_view::npos)
            break;
        debut = espace + 1;
    }
    // A date without a calendar is Julian before the reform: its years
    // are left to the date, which turns them into Gregorian years. So are
    // the years from the one of the last day a date may have on.
    int annee = 0;
    if (!chiffresOctets(parts[nombre - 1], 4, annee) || annee < kPremiereAnneeGregorienne
        || annee >= kDerniereAnnee)
        return 0;
    const int mois = nombre >= 2 ? moisGedcom(parts[nombre - 2]) : 0;
    if (nombre >= 2 && mois == 0)
        return 0;
    int jour = 0;
    if (nombre == 3 && (!chiffresOctets(parts[0], 2, jour) || jour < 1 || jour > joursDuMois(mois, annee)))
        return 0;
    return annee;
}

int KLListeEclairComptage::anneeCourante(std::string_view octets)
{
    if (const int annee = anneeSimple(octets))
        return annee;
    // A qualifier before a plain form: the year of that form.
    const auto apres = [&octets](std::string_view mot, std::string_view &reste) {
        if (octets.size() <= mot.size() || octets.substr(0, mot.size()) != mot)
            return false;
        reste = octets.substr(mot.size());
        return true;
    };
    std::string_view reste;
    for (std::string_view mot : { "ABT ", "EST ", "CAL ", "BEF ", "AFT ", "TO " }) {
        if (apres(mot, reste))
            return anneeSimple(reste);
    }
    // A range of two plain forms in different years, the earlier first:
    // the year of its start (an inverted range reads as no date, and one
    // within a year is left to the date itself).
    const auto intervalle = [&reste](std::string_view separateur) {
        const size_t milieu = reste.find(separateur);
        if (milieu == std::string_view::npos)
            return 0;
        const int debut = anneeSimple(reste.substr(0, milieu));
        const int fin = anneeSimple(reste.substr(milieu + separateur.size()));
        return debut > 0 && fin > debut ? debut : 0;
    };
    if (apres("BET ", reste))
        return intervalle(" AND ");
    if (apres("FROM ", reste))
        return reste.find(" TO ") == std::string_view::npos ? anneeSimple(reste) : intervalle(" TO ");
    return 0;
}

int KLListeEclairComptage::anneeGregorienne(const QString &dateGed)
{
    // The plain Gregorian forms "1850", "MAR 1850" and "12 MAR 1850", most
    // of a family file's dates, and those forms after a qualifier or in a
    // range, are read here; every other form (another calendar, a phrase)
    // through the date itself.
    const QByteArray octets = dateGed.toUtf8();
    if (const int annee = anneeCourante(std::string_view(octets.constData(), size_t(octets.size()))))
        return annee;
    return KLListe::anneeGregorienne(dateGed);
}

// --- Counting -----------------------------------------------------------------------------

KLListeEclairComptage::KLListeEclairComptage(
    bool variantesNoms, bool variantesLieux, int ordreTri1, int ordreTri2, bool ordreAsc)
    : m_variantesNoms(variantesNoms)
    , m_variantesLieux(variantesLieux)
    , m_ordreTri1(ordreTri1)
    , m_ordreTri2(ordreTri2)
    , m_ordreAsc(ordreAsc)
    , m_colonnes({ QStringLiteral("rattachementLieu"), QStringLiteral("codeLieu"),
          QStringLiteral("rattachementNom"), QStringLiteral("codeNom"), QStringLiteral("EventType"),
          QStringLiteral("CodeID"), QStringLiteral("codeIndi"), QStringLiteral("DateGed") })
{
    m_attente.reserve(kAttente);
}

namespace
{

// A key of the row as the engine gives it: absent when NULL (an event
// without a place record, a person without a surname record) or empty.
std::pair<bool, qint64> cleLigne(const KLRequesterLigne &row, int colonne)
{
    // Most keys are integers: told first.
    if (row.isEntier(colonne))
        return { true, row.entier(colonne) };
    if (row.isNull(colonne))
        return { false, 0 };
    const QString texte = row.texte(colonne);
    if (texte.isEmpty())
        return { false, 0 };
    return { true, texte.trimmed().toLongLong() };
}

} // namespace

QPair<qint64, qint64> KLListeEclairComptage::cleGroupe(const Cles &cles)
{
    // The principal entry of a variant group stands for its group.
    const auto &v = cles.valeurs;
    return { v[2] >= 1 ? v[2] : v[3], v[0] >= 1 ? v[0] : v[1] };
}

KLListeEclairComptage::Cles::Cles(const std::array<std::pair<bool, qint64>, 4> &paires)
{
    for (size_t k = 0; k < paires.size(); ++k) {
        valeurs[k] = paires[k].second;
        presentes |= quint8(paires[k].first ? 1u << k : 0u);
    }
}

std::strong_ordering KLListeEclairComptage::Cles::operator<=>(const Cles &other) const
{
    for (size_t k = 0; k < valeurs.size(); ++k) {
        if (const auto c = presente(k) <=> other.presente(k); c != 0)
            return c;
        if (const auto c = valeurs[k] <=> other.valeurs[k]; c != 0)
            return c;
    }
    return std::strong_ordering::equal;
}

void KLListeEclairComptage::ajoute(const QVariantMap &row)
{
    ajoute(KLListeLigneDictionnaire(row));
}

void KLListeEclairComptage::ajoute(const KLRequesterLigne &row)
{
    enum {
        kRattachementLieu,
        kCodeLieu,
        kRattachementNom,
        kCodeNom,
        kEventType,
        kCodeID,
        kCodeIndi,
        kDateGed
    };
    const auto &index = m_colonnes.pour(row);
    // Each key read once: a missing one reads as 0.
    const Cles cles(std::array<std::pair<bool, qint64>, 4> {
        m_variantesLieux ? cleLigne(row, index[kRattachementLieu]) : std::pair<bool, qint64>(),
        cleLigne(row, index[kCodeLieu]),
        m_variantesNoms ? cleLigne(row, index[kRattachementNom]) : std::pair<bool, qint64>(),
        cleLigne(row, index[kCodeNom]) });
    const qint64 type = row.entier(index[kEventType]);
    // A person's event has no use for its identifier.
    m_attente.push_back({ cles, type, type < 53 ? 0 : row.entier(index[kCodeID]),
        row.entier(index[kCodeIndi]), annee(row, index[kDateGed]) });
    if (m_attente.size() == kAttente)
        compteAttente();
}

void KLListeEclairComptage::compteAttente()
{
    // The slots of the rows' keys, then their groups, asked of the memory
    // for all the rows waiting before any is read, so that their fetches
    // overlap; the rows are counted in the order they came.
    for (const Attente &ligne : m_attente)
        m_index.prepare(cleGroupe(ligne.cles));
    for (Attente &ligne : m_attente) {
        ligne.groupe = m_index.trouveOuAjoute(cleGroupe(ligne.cles), quint32(m_groupes.size()));
        if (ligne.groupe == m_groupes.size())
            m_groupes.ajoute().cles = ligne.cles;
        else
            __builtin_prefetch(&m_groupes[ligne.groupe]);
    }
    for (const Attente &ligne : m_attente) {
        const quint32 position = ligne.groupe;
        Groupe &groupe = m_groupes[position];
        if (ligne.cles < groupe.cles)
            groupe.cles = ligne.cles;
        // A union's event comes once per spouse: it counts once in a group.
        // A person's event comes once, and is not kept.
        bool compte = ligne.type < 53;
        if (!compte) {
            compte = m_eventsComptes.insere(qint64(position), ligne.codeID);
            if (compte) {
                m_events.push_back({ ligne.codeID, groupe.dernierEvent });
                groupe.dernierEvent = qint32(m_events.size() - 1);
            }
        }
        if (compte) {
            ++groupe.nombres[size_t(KLItemListeEclair::rangType(ligne.type))];
            KLItemListeEclair::elargitAnnees(groupe.anneeDebut, groupe.anneeFin, ligne.annee);
        }
        m_personnes.push_back({ ligne.codeIndi, position });
        ++groupe.lignes;
    }
    m_attente.clear();
}

void KLListeEclairComptage::IndexGroupes::prepare(const QPair<qint64, qint64> &cle) const
{
    if (!m_cases.empty())
        __builtin_prefetch(&m_cases[hache(cle) & (m_cases.size() - 1)]);
}

size_t KLListeEclairComptage::IndexGroupes::hache(const QPair<qint64, qint64> &cle)
{
    quint64 h = (quint64(cle.first) * 0x9E3779B97F4A7C15ull) ^ (quint64(cle.second) + 0x632BE59BD9B4E019ull);
    h *= 0xBF58476D1CE4E5B9ull;
    return size_t(h ^ (h >> 31));
}

quint32 KLListeEclairComptage::IndexGroupes::trouveOuAjoute(const QPair<qint64, qint64> &cle, quint32 nouveau)
{
    if ((m_nombre + 1) * 2 > m_cases.size())
        agrandit();
    const size_t masque = m_cases.size() - 1;
    for (size_t i = hache(cle) & masque;; i = (i + 1) & masque) {
        Case &c = m_cases[i];
        if (c.numero == 0) {
            c = { cle.first, cle.second, nouveau + 1 };
            ++m_nombre;
            return nouveau;
        }
        if (c.nom == cle.first && c.lieu == cle.second)
            return c.numero - 1;
    }
}

void KLListeEclairComptage::IndexGroupes::agrandit()
{
    std::vector<Case> anciennes(std::max<size_t>(64, m_cases.size() * 2));
    anciennes.swap(m_cases);
    const size_t masque = m_cases.size() - 1;
    for (const Case &c : anciennes) {
        if (c.numero == 0)
            continue;
        size_t i = hache({ c.nom, c.lieu }) & masque;
        while (m_cases[i].numero != 0)
            i = (i + 1) & masque;
        m_cases[i] = c;
    }
}

void KLListeEclairComptage::IndexGroupes::clear()
{
    std::vector<Case>().swap(m_cases);
    m_nombre = 0;
}

int KLListeEclairComptage::annee(const KLRequesterLigne &row, int colonne)
{
    // A date read from the database is read from its bytes, without making
    // its text; the other forms are looked up by their bytes.
    if (const auto octets = row.utf8(colonne)) {
        const std::string_view cle(octets->data(), size_t(octets->size()));
        if (const int courante = anneeCourante(cle))
            return courante;
        auto it = m_anneesOctets.find(cle);
        if (it == m_anneesOctets.end())
            it = m_anneesOctets
                     .emplace(std::string(cle), KLListe::anneeGregorienne(QString::fromUtf8(*octets)))
                     .first;
        return it->second;
    }
    const QString dateGed = row.texte(colonne);
    auto it = m_annees.constFind(dateGed);
    if (it == m_annees.constEnd())
        it = m_annees.insert(dateGed, anneeGregorienne(dateGed));
    return it.value();
}

KLListeEclairComptage::Groupe &KLListeEclairComptage::BlocsGroupes::ajoute()
{
    if ((m_nombre & (kTailleBloc - 1)) == 0)
        m_blocs.push_back(std::make_unique<Groupe[]>(kTailleBloc));
    return (*this)[m_nombre++];
}

void KLListeEclairComptage::BlocsGroupes::laisseApres(size_t i)
{
    if ((i & (kTailleBloc - 1)) == kTailleBloc - 1 || i + 1 == m_nombre)
        m_blocs[i >> kBitsBloc].reset();
}

void KLListeEclairComptage::BlocsGroupes::clear()
{
    std::vector<std::unique_ptr<Groupe[]>>().swap(m_blocs);
    m_nombre = 0;
}

std::vector<quint32> KLListeEclairComptage::ordreDesCles() const
{
    // Each key as one unsigned number in the order of (present, value): a
    // missing key 0, a present one its value with the sign bit turned over,
    // so that the four compare as numbers. Only the smallest value of all
    // would read as missing: with it, the keys compare as they are.
    struct Rang {
        std::array<quint64, 4> cles;
        quint32 groupe;
    };
    const size_t groupes = m_groupes.size();
    std::vector<Rang> rangs(groupes);
    bool plusPetite = false;
    for (size_t g = 0; g < groupes; ++g) {
        const Cles &cles = m_groupes[g].cles;
        rangs[g].groupe = quint32(g);
        for (size_t k = 0; k < cles.valeurs.size(); ++k) {
            const quint64 valeur = quint64(cles.valeurs[k]) ^ (quint64(1) << 63);
            rangs[g].cles[k] = cles.presente(k) ? valeur : 0;
            plusPetite = plusPetite || (cles.presente(k) && valeur == 0);
        }
    }
    if (plusPetite) {
        std::sort(rangs.begin(), rangs.end(), [this](const Rang &a, const Rang &b) {
            const auto c = m_groupes[a.groupe].cles <=> m_groupes[b.groupe].cles;
            return c != 0 ? c < 0 : a.groupe < b.groupe;
        });
    } else {
        std::sort(rangs.begin(), rangs.end(), [](const Rang &a, const Rang &b) {
            return a.cles != b.cles ? a.cles < b.cles : a.groupe < b.groupe;
        });
    }
    std::vector<quint32> ordre(groupes);
    for (size_t i = 0; i < groupes; ++i)
        ordre[i] = rangs[i].groupe;
    return ordre;
}

void KLListeEclairComptage::ordonne()
{
    faitRecords(true);
}

void KLListeEclairComptage::faitRecords(bool parCles)
{
    if (m_faits)
        return;
    compteAttente();
    m_faits = true;
    m_index.clear();
    m_annees.clear();
    m_anneesOctets.clear();
    m_eventsComptes.clear();
    const size_t groupes = m_groupes.size();
    std::vector<quint32> ordre(groupes);
    for (size_t i = 0; i < groupes; ++i)
        ordre[i] = quint32(i);
    if (parCles)
        ordre = ordreDesCles();
    // The persons of each group, side by side in one array, each group's
    // sorted and told apart.
    std::vector<size_t> debuts(groupes + 1, 0);
    for (size_t g = 0; g < groupes; ++g)
        debuts[g + 1] = debuts[g] + size_t(m_groupes[g].lignes);
    std::vector<qint64> personnes(m_personnes.size());
    {
        std::vector<size_t> places(debuts.begin(), debuts.end() - 1);
        for (const Personne &p : m_personnes)
            personnes[places[p.groupe]++] = p.codeID;
    }
    std::vector<Personne>().swap(m_personnes);
    std::vector<size_t> fins(groupes);
    for (size_t g = 0; g < groupes; ++g) {
        const auto debut = personnes.begin() + qsizetype(debuts[g]);
        const auto fin = personnes.begin() + qsizetype(debuts[g + 1]);
        std::sort(debut, fin);
        fins[g] = size_t(std::unique(debut, fin) - personnes.begin());
    }
    // The records made in the groups' order, each group let go once its
    // record is made, then put in order.
    m_records.clear();
    m_records.reserve(groupes);
    for (size_t g = 0; g < groupes; ++g) {
        const Groupe &groupe = m_groupes[g];
        const QPair<qint64, qint64> cle = cleGroupe(groupe.cles);
        KLItemListeEclair &record = m_records.emplace_back(cle.first, cle.second);
        record.setOrdreTri1(m_ordreTri1);
        record.setOrdreTri2(m_ordreTri2);
        record.setSortAsc(m_ordreAsc);
        for (int rang = 0; rang < KLItemListeEclair::kNombreRangs; ++rang) {
            if (groupe.nombres[size_t(rang)] != 0)
                record.ajouteNombre(rang, groupe.nombres[size_t(rang)]);
        }
        record.compteAnnee(groupe.anneeDebut);
        record.compteAnnee(groupe.anneeFin);
        // The identifiers of a group's list, in the order counted.
        auto codes = [](const std::vector<Lien> &liens, qint32 dernier) {
            std::vector<qint64> out;
            for (qint32 i = dernier; i >= 0; i = liens[size_t(i)].precedent)
                out.push_back(liens[size_t(i)].codeID);
            std::reverse(out.begin(), out.end());
            out.shrink_to_fit();
            return out;
        };
        record.setProprietairesIndi(std::vector<qint64>(
            personnes.begin() + qsizetype(debuts[g]), personnes.begin() + qsizetype(fins[g])));
        if (groupe.dernierEvent >= 0)
            record.setEvents(codes(m_events, groupe.dernierEvent));
        m_groupes.laisseApres(g);
    }
    if (parCles)
        permuteEnPlace(m_records, ordre);
    m_groupes.clear();
    std::vector<Lien>().swap(m_events);
}

std::vector<KLItemListeEclair> KLListeEclairComptage::prendreRecords()
{
    faitRecords(false);
    return std::move(m_records);
}

void KLListeEclairComptage::completer(MyDocument *document)
{
    completer(document ? document->connection() : std::shared_ptr<KLDatabase>());
}

void KLListeEclairComptage::completer(const std::shared_ptr<KLDatabase> &connexion)
{
    faitRecords(false);
    // Each surname and place read once, all of them in one statement each.
    QList<qint64> idNoms;
    QList<qint64> idLieux;
    {
        QSet<qint64> vusNoms;
        QSet<qint64> vusLieux;
        for (const KLItemListeEclair &record : m_records) {
            if (record.idNom() != 0 && !vusNoms.contains(record.idNom())) {
                vusNoms.insert(record.idNom());
                idNoms.append(record.idNom());
            }
            if (record.idLieu() != 0 && !vusLieux.contains(record.idLieu())) {
                vusLieux.insert(record.idLieu());
                idLieux.append(record.idLieu());
            }
        }
    }
    QHash<qint64, QString> noms;
    if (!idNoms.isEmpty()) {
        for (const KLNom &nom : KLRequeteNoms(connexion).loadNoms(idNoms))
            noms.insert(nom.codeID(), nom.nomTri());
    }
    // A place without a row has empty texts, as a record of it would.
    const auto sansLieu = std::make_shared<const KLItemListeEclair::TextesLieu>();
    QHash<qint64, std::shared_ptr<const KLItemListeEclair::TextesLieu>> lieux;
    if (!idLieux.isEmpty()) {
        for (const KLLieu &place : KLRequeteLieux(connexion).loadLieux(idLieux)) {
            lieux.insert(place.codeID(),
                std::make_shared<const KLItemListeEclair::TextesLieu>(
                    KLItemListeEclair::TextesLieu { place.villeUCD(), place.codeLieuUCD(),
                        place.departement(), place.region(), place.pays() }));
        }
    }
    for (KLItemListeEclair &record : m_records) {
        if (record.idNom() != 0)
            record.setNomStr(noms.value(record.idNom()));
        if (record.idLieu() != 0)
            record.setTextesLieu(lieux.value(record.idLieu(), sansLieu));
    }
}

// --- Life ---------------------------------------------------------------------------------

KLListeEclair::KLListeEclair(MyDocument *document, qint64 idObjetRacine)
    : KLListe(document, idObjetRacine)
{
}

KLListeFabriqueRequester KLListeEclair::fabriqueRequester() const
{
    return fabriqueRequesterDe<KLRequesterEvenement>();
}

bool KLListeEclair::canDoTriOnTableColumn(qint64 typeColonne) const
{
    return colonneValide(typeColonne);
}

// --- Filters ------------------------------------------------------------------------------

void KLListeEclair::initialiseListeFiltres()
{
    KLListe::initialiseListeFiltres();
    for (qint64 pane : { 1, 108, 109 })
        appendFiltrePane(false, pane);
    for (qint64 pane : { 110, 101, 103, 5 })
        appendFiltrePane(true, pane);
}

void KLListeEclair::initialiseFiltresWithPreferences(const KLListePreferences &prefs)
{
    KLListe::initialiseFiltresWithPreferences(prefs);
    // Every event of the chosen persons, places and dates is counted: no
    // event-type, private-data or surname filter.
    if (const auto &filtre = prefs.individusAExporter()) {
        if (!filtre->withIndiSecondaires)
            addFiltre(KLFiltre(5, 2, false));
        if (!filtre->withIndiMarques)
            addFiltre(KLFiltre(3, 2, false));
        if (!filtre->withIndiConfidentiels)
            addFiltre(KLFiltre(4, 2, false));
    }
    addFiltresLimitationDatesWithPreferences(prefs);
    addFiltresLimitationLieuxWithPreferences(prefs);
    addFiltresLimitationPorteurSosaWithPreferences(prefs);
}

// --- Search -------------------------------------------------------------------------------

int KLListeEclair::ordreTri1WithPreferences(const KLListePreferences &prefs)
{
    switch (prefs.filtreEclairGroupement().value_or(0)) {
    case 0:
        switch (prefs.filtreGroupementLieu()) {
        case 0:
            return KLItemListeEclair::kDepartement;
        case 1:
            return KLItemListeEclair::kRegion;
        case 2:
            return KLItemListeEclair::kPays;
        default:
            return KLItemListeEclair::kAucun;
        }
    case 1:
        return KLItemListeEclair::kInitialeVille;
    case 2:
        return KLItemListeEclair::kInitialeNom;
    default:
        return KLItemListeEclair::kAucun;
    }
}

QPair<int, bool> KLListeEclair::ordreTri2WithDescriptors(const QList<KLListeTri> &descriptors)
{
    if (descriptors.isEmpty())
        return { 0, true };
    bool ok = false;
    const int type = descriptors.first().key.toInt(&ok);
    return { ok && colonneValide(type) ? type + 1 : 0, descriptors.first().ascending };
}

void KLListeEclair::recupereArrayColonne(QList<KLColonne> &colonnes, QList<KLColonneTri> &tri,
    const KLListePreferences &prefs, const QList<KLListeTri> &)
{
    colonnes.clear();
    tri.clear();
    if (prefs.filtreGrouperVarianteLieux())
        addColonneTri(117, true, colonnes, tri);
    addColonneTri(103, true, colonnes, tri);
    if (prefs.filtreGrouperVarianteNoms())
        addColonneTri(119, true, colonnes, tri);
    // The surname key brings the person's identifier. The texts of the
    // surnames and places are read once per record, not once per row.
    addColonneTri(118, true, colonnes, tri);
    for (int colonne : { 102, 101 })
        colonnes.append(KLColonne(colonne, false));
    // The keys bring their columns, but the list puts its records in order
    // itself (KLListeEclairComptage::ordonne): the rows need none.
    for (KLColonneTri &cle : tri)
        cle.setOrdonne(false);
}

KLListeRecherche KLListeEclair::preparerRecherche(
    const QList<KLListeTri> &descriptors, const KLListePreferences &prefs)
{
    KLListeRecherche plan = KLListe::preparerRecherche(descriptors, prefs);
    recupereArrayColonne(plan.colonnes, plan.tri, prefs, descriptors);
    plan.withOnlyID = false;
    const bool variantesNoms = prefs.filtreGrouperVarianteNoms();
    const bool variantesLieux = prefs.filtreGrouperVarianteLieux();
    const int ordreTri1 = ordreTri1WithPreferences(prefs);
    const auto tri2 = ordreTri2WithDescriptors(descriptors);
    const auto ordreTri2 = tri2.first;
    const auto ordreAsc = tri2.second;
    plan.setConstructeurLigne([=] {
        auto comptage = std::make_shared<KLListeEclairComptage>(
            variantesNoms, variantesLieux, ordreTri1, ordreTri2, ordreAsc);
        return [comptage](const KLRequesterLigne &row, KLListeResultat &out) {
            if (out.valeurs.isEmpty())
                out.valeurs.append(QVariant::fromValue(comptage));
            comptage->ajoute(row);
        };
    });
    // The records made, read, sorted and laid out where the search ran.
    plan.acheve = &KLListeEclair::acheveRecherche;
    return plan;
}

void KLListeEclair::acheveRecherche(KLListeResultat &out, const std::shared_ptr<KLDatabase> &connexion)
{
    if (out.valeurs.isEmpty())
        return;
    const auto comptage = out.valeurs.constFirst().value<std::shared_ptr<KLListeEclairComptage>>();
    if (!comptage)
        return;
    comptage->ordonne();
    comptage->completer(connexion);
    auto records = std::make_shared<std::vector<KLItemListeEclair>>(comptage->prendreRecords());
    trieRecords(*records);
    const int ordreTri1 = records->empty() ? int(KLItemListeEclair::kAucun) : records->front().ordreTri1();
    out.lignes = groupeStatistiqueWithOrdreTri1(*records, ordreTri1);
    out.nbElement = qint64(records->size());
    out.valeurs = { QVariant::fromValue(records) };
}

void KLListeEclair::appliqueResultat(KLListeResultat resultat)
{
    m_arrayOfStat.clear();
    // Rows folded without their end (a list of rows given at once) end here.
    if (!resultat.valeurs.isEmpty()
        && resultat.valeurs.constFirst().metaType()
            == QMetaType::fromType<std::shared_ptr<KLListeEclairComptage>>())
        acheveRecherche(resultat, mainDocument() ? mainDocument()->connection() : nullptr);
    KLListeResultat lignes;
    if (!resultat.valeurs.isEmpty()) {
        if (const auto records
            = resultat.valeurs.constFirst().value<std::shared_ptr<std::vector<KLItemListeEclair>>>()) {
            m_arrayOfStat = std::move(*records);
            lignes.lignes = std::move(resultat.lignes);
        }
    }
    lignes.nbElement = qint64(m_arrayOfStat.size());
    KLListe::appliqueResultat(std::move(lignes));
}

KLListeLignes KLListeEclair::groupeStatistiqueWithOrdreTri1(
    const std::vector<KLItemListeEclair> &records, int ordreTri1)
{
    KLListeLignes lignes;
    lignes.reserve(qsizetype(records.size()));
    const QString autres = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_LISTES_COLONNES_AUTRES"));
    std::optional<QString> precedente;
    qint64 numero = 1;
    for (const KLItemListeEclair &record : records) {
        if (ordreTri1 != KLItemListeEclair::kAucun) {
            const QString cle = record.texteGroupe(ordreTri1);
            if (!precedente || *precedente != cle) {
                lignes.appendIntitule(cle.isEmpty() ? autres : cle.toUpper());
                precedente = cle;
            }
        }
        lignes.appendRecord(numero++);
    }
    return lignes;
}

const KLItemListeEclair *KLListeEclair::dicoStatsToPrint(qint64 numero) const
{
    if (numero < 1 || numero > qint64(m_arrayOfStat.size()))
        return nullptr;
    return &m_arrayOfStat[size_t(numero - 1)];
}

// --- Cells --------------------------------------------------------------------------------

QString KLListeEclair::texteLieu(qint64 idLieu, bool variantes) const
{
    const KLLieu lieu(idLieu, mainDocument());
    const QString ville = lieu.strLieuWithFormat(4, 0);
    if (!variantes || lieu.rattachement() <= 0)
        return ville;
    MyDocument *document = mainDocument();
    return avecVariantes(ville, idLieu,
        KLRequeteDictionnaires(document).arrayCodeIDLieuxVariantes(lieu.rattachement()),
        [document](qint64 codeID) { return KLLieu(codeID, document).strLieuWithFormat(4, 0); });
}

QString KLListeEclair::texteNom(qint64 idNom, bool variantes) const
{
    KLNom nom(idNom, mainDocument());
    const QString texteNom = nom.strNom();
    if (!variantes || nom.rattachement() <= 0)
        return texteNom;
    MyDocument *document = mainDocument();
    return avecVariantes(texteNom, idNom,
        KLRequeteDictionnaires(document).arrayCodeIDNomsVariantes(nom.rattachement()),
        [document](qint64 codeID) { return KLNom(codeID, document).strNom(); });
}

KLAttributedString KLListeEclair::stringForCol(int typeColonne, qint64 codeId, int, qsizetype row,
    const QList<int> &colonnes, const KLListePreferences &prefs, const QFont &)
{
    if (codeId <= 0)
        return KLAttributedString(arrayOfResultats(colonnes).intituleAt(row));
    const KLItemListeEclair *record = dicoStatsToPrint(codeId);
    if (!record || !colonneValide(typeColonne))
        return {};
    switch (typeColonne) {
    case kCodeLieu:
        return KLAttributedString(record->idLieu() != 0
                ? KLLieu(record->idLieu(), mainDocument()).strLieuWithFormat(6, 0)
                : QString());
    case kLieu:
        return KLAttributedString(record->idLieu() != 0
                ? texteLieu(record->idLieu(), prefs.filtreGrouperVarianteLieux())
                : KLStringCat::localizedStringForKey(
                    QStringLiteral("KLLOC_LISTES_COLONNES_SEPARATOR_ECLAIR_LIEU_NONCONNU")));
    case kNom:
        return KLAttributedString(
            record->idNom() > 0 ? texteNom(record->idNom(), prefs.filtreGrouperVarianteNoms()) : QString());
    case kDateDebut:
    case kDateFin: {
        const qint64 annee = record->nombreColonne(typeColonne);
        return KLAttributedString(annee >= 1 ? QString::number(annee) : QString());
    }
    default:
        return KLAttributedString(QString::number(record->nombreColonne(typeColonne)));
    }
}

KLListeCellule KLListeEclair::contentForCell(int typeColonne, qsizetype row, qint64 codeId,
    const QList<int> &colonnes, const KLListePreferences &prefs, const QFont &font)
{
    // Quick-list cells never carry a record hint.
    KLListeCellule cell;
    cell.texte = stringForCol(typeColonne, codeId, 0, row, colonnes, prefs, font);
    return cell;
}

// --- Column catalogue ---------------------------------------------------------------------

QString KLListeEclair::intituleForTypeColonne(int typeColonne) const
{
    if (!colonneValide(typeColonne)) {
        reportProgrammingError(
            QStringLiteral("intituleForTypeColonne (KLListeEclair) : colonne non traitée !"));
        return {};
    }
    return KLStringCat::localizedStringForKey(QLatin1String(kClesColonnes.at(size_t(typeColonne))));
}

QString KLListeEclair::intituleCourtForTypeColonne(int typeColonne) const
{
    if (!colonneValide(typeColonne)) {
        reportProgrammingError(
            QStringLiteral("intituleCourtForTypeColonne (KLListeEclair) : colonne non traitée !"));
        return {};
    }
    return KLStringCat::localizedStringForKey(
        QLatin1String(kClesColonnes.at(size_t(typeColonne))) + QStringLiteral("_COURT"));
}

QList<KLListeColonneMenu> KLListeEclair::listeColonneToShow() const
{
    QList<KLListeColonneMenu> menu;
    appendSectionColonnes(menu, "KLLOC_LISTES_COLONNES_SEPARATOR_ECLAIR_INFORMATIONS", { 2, 1, 0, 3, 4 });
    menu.append({ KLListeColonneMenu::Sorte::Separateur, QString(), 0 });
    appendSectionColonnes(menu, "KLLOC_LISTES_COLONNES_SEPARATOR_ECLAIR_STATISTIQUES", { 5, 6, 7, 8, 9, 10 });
    // Spacers between the unions, the other events and the persons.
    auto espace = [&menu](std::initializer_list<int> types) {
        menu.append({ KLListeColonneMenu::Sorte::Espace, QString(), 0 });
        for (int type : types)
            menu.append({ KLListeColonneMenu::Sorte::Colonne, QString(), type });
    };
    espace({ 11, 12, 13, 14, 17 });
    espace({ 15 });
    espace({ kNbIndividus });
    return menu;
}
