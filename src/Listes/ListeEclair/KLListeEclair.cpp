#include "Listes/ListeEclair/KLListeEclair.h"

#include "Database/Objets DB/KLLieu.h"
#include "Database/Objets DB/KLNom.h"
#include "Database/Requetes/KLRequeteDictionnaires.h"
#include "Database/Requetes/Requester/KLRequesterEvenement.h"
#include "Imports-Exports/Exports/KLIndividusAExporter.h"
#include "Listes/KLListePreferences.h"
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
template <typename Container> void permuteEnPlace(Container &items, const std::vector<size_t> &ordre)
{
    std::vector<bool> fait(ordre.size(), false);
    for (size_t debut = 0; debut < ordre.size(); ++debut) {
        if (fait[debut] || ordre[debut] == debut) {
            fait[debut] = true;
            continue;
        }
        auto premier = std::move(items[debut]);
        size_t j = debut;
        while (true) {
            fait[j] = true;
            const size_t k = ordre[j];
            if (k == debut) {
                items[j] = std::move(premier);
                break;
            }
            items[j] = std::move(items[k]);
            j = k;
        }
    }
}

// Puts the records in the order of KLItemListeEclair::compare (ties in the
// order given), with each record's group text made once and the records
// moved in place.
void trie(std::vector<KLItemListeEclair> &records)
{
    const int groupe = records.empty() ? 0 : records.front().ordreTri1();
    std::vector<QString> textes;
    textes.reserve(records.size());
    for (const KLItemListeEclair &record : records)
        textes.push_back(groupe != KLItemListeEclair::kAucun ? record.texteGroupeTri(groupe) : QString());
    std::vector<size_t> ordre(records.size());
    for (size_t i = 0; i < ordre.size(); ++i)
        ordre[i] = i;
    std::stable_sort(ordre.begin(), ordre.end(), [&](size_t a, size_t b) {
        if (groupe != KLItemListeEclair::kAucun) {
            const int c = KLItemListeEclair::compareChaineVideAtTheEnd(textes[a], textes[b], true);
            if (c != 0)
                return c < 0;
        }
        return records[a].compareColonne(records[b]) < 0;
    });
    textes.clear();
    textes.shrink_to_fit();
    permuteEnPlace(records, ordre);
}

bool chiffres(QStringView text, qsizetype max)
{
    if (text.isEmpty() || text.size() > max)
        return false;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

} // namespace

int KLListeEclairComptage::anneeGregorienne(const QString &dateGed)
{
    // The plain Gregorian forms "1850", "MAR 1850" and "12 MAR 1850", most
    // of a family file's dates, are read here; every other form (a
    // qualifier, a range, another calendar) through the date itself.
    static const QStringList mois
        = { QStringLiteral("JAN"), QStringLiteral("FEB"), QStringLiteral("MAR"), QStringLiteral("APR"),
              QStringLiteral("MAY"), QStringLiteral("JUN"), QStringLiteral("JUL"), QStringLiteral("AUG"),
              QStringLiteral("SEP"), QStringLiteral("OCT"), QStringLiteral("NOV"), QStringLiteral("DEC") };
    const QList<QStringView> parts = QStringView(dateGed).split(QLatin1Char(' '));
    const QStringView annee = parts.constLast();
    bool simple = chiffres(annee, 4) && parts.size() <= 3;
    if (simple && parts.size() >= 2)
        simple = mois.contains(parts.at(parts.size() - 2));
    if (simple && parts.size() == 3)
        simple = chiffres(parts.at(0), 2) && parts.at(0).toInt() >= 1 && parts.at(0).toInt() <= 31;
    if (simple) {
        const int y = annee.toInt();
        if (y > 0)
            return y;
    }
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
}

namespace
{

// A key of the row as the engine gives it: absent when NULL (an event
// without a place record, a person without a surname record) or empty.
std::pair<bool, qint64> cleLigne(const KLRequesterLigne &row, int colonne)
{
    if (row.isNull(colonne))
        return { false, 0 };
    if (row.isEntier(colonne))
        return { true, row.entier(colonne) };
    const QString texte = row.texte(colonne);
    if (texte.isEmpty())
        return { false, 0 };
    return { true, texte.trimmed().toLongLong() };
}

} // namespace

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
    const Cles cles
        = { m_variantesLieux ? cleLigne(row, index[kRattachementLieu]) : std::pair<bool, qint64>(),
              cleLigne(row, index[kCodeLieu]),
              m_variantesNoms ? cleLigne(row, index[kRattachementNom]) : std::pair<bool, qint64>(),
              cleLigne(row, index[kCodeNom]) };
    const qint64 cleLieu = cles[0].second >= 1 ? cles[0].second : cles[1].second;
    const qint64 cleNom = cles[2].second >= 1 ? cles[2].second : cles[3].second;

    const QPair<qint64, qint64> cle(cleNom, cleLieu);
    auto it = m_index.constFind(cle);
    qsizetype position;
    if (it == m_index.constEnd()) {
        position = qsizetype(m_records.size());
        m_index.insert(cle, position);
        KLItemListeEclair &record = m_records.emplace_back(cleNom, cleLieu);
        record.setOrdreTri1(m_ordreTri1);
        record.setOrdreTri2(m_ordreTri2);
        record.setSortAsc(m_ordreAsc);
        m_cles.push_back(cles);
    } else {
        position = it.value();
        if (cles < m_cles[size_t(position)])
            m_cles[size_t(position)] = cles;
    }
    KLItemListeEclair &record = m_records[size_t(position)];
    const qint64 type = row.entier(index[kEventType]);
    // A union's event comes once per spouse: it counts once in a record. A
    // person's event comes once, and is not kept.
    bool compte = type < 53;
    if (!compte) {
        const qint64 codeID = row.entier(index[kCodeID]);
        const qsizetype avant = m_eventsComptes.size();
        m_eventsComptes.insert({ cle, codeID });
        compte = m_eventsComptes.size() != avant;
        if (compte)
            record.ajouteEvent(codeID);
    }
    if (compte) {
        record.compteType(type);
        record.compteAnnee(annee(row, index[kDateGed]));
    }
    const qint64 codeIndi = row.entier(index[kCodeIndi]);
    const qsizetype avant = m_indisComptes.size();
    m_indisComptes.insert({ cle, codeIndi });
    if (m_indisComptes.size() != avant)
        record.ajouteProprietaireIndi(codeIndi);
}

int KLListeEclairComptage::annee(const KLRequesterLigne &row, int colonne)
{
    // A date read from the database is looked up by its bytes, without
    // making its text.
    if (const auto octets = row.utf8(colonne)) {
        const std::string_view cle(octets->data(), size_t(octets->size()));
        auto it = m_anneesOctets.find(cle);
        if (it == m_anneesOctets.end())
            it = m_anneesOctets.emplace(std::string(cle), anneeGregorienne(QString::fromUtf8(*octets))).first;
        return it->second;
    }
    const QString dateGed = row.texte(colonne);
    auto it = m_annees.constFind(dateGed);
    if (it == m_annees.constEnd())
        it = m_annees.insert(dateGed, anneeGregorienne(dateGed));
    return it.value();
}

void KLListeEclairComptage::ordonne()
{
    std::vector<size_t> ordre(m_records.size());
    for (size_t i = 0; i < ordre.size(); ++i)
        ordre[i] = i;
    std::stable_sort(
        ordre.begin(), ordre.end(), [this](size_t a, size_t b) { return m_cles[a] < m_cles[b]; });
    permuteEnPlace(m_records, ordre);
    permuteEnPlace(m_cles, ordre);
    // Each key's record moved: its index follows.
    std::vector<qsizetype> place(ordre.size());
    for (size_t i = 0; i < ordre.size(); ++i)
        place[ordre[i]] = qsizetype(i);
    for (auto it = m_index.begin(); it != m_index.end(); ++it)
        it.value() = place[size_t(it.value())];
}

std::vector<KLItemListeEclair> KLListeEclairComptage::prendreRecords()
{
    m_index.clear();
    m_indisComptes.clear();
    m_eventsComptes.clear();
    m_annees.clear();
    m_anneesOctets.clear();
    m_cles.clear();
    m_cles.shrink_to_fit();
    return m_records.prendre();
}

KLItemListeEclair &KLRecordsEclair::emplace_back(qint64 idNom, qint64 idLieu)
{
    if (m_blocs.empty() || m_blocs.back().size() == kBloc) {
        m_blocs.emplace_back();
        m_blocs.back().reserve(kBloc);
    }
    ++m_size;
    return m_blocs.back().emplace_back(idNom, idLieu);
}

std::vector<KLItemListeEclair> KLRecordsEclair::prendre()
{
    std::vector<KLItemListeEclair> records;
    records.reserve(m_size);
    for (auto &bloc : m_blocs) {
        for (KLItemListeEclair &record : bloc)
            records.push_back(std::move(record));
        std::vector<KLItemListeEclair>().swap(bloc);
    }
    m_blocs.clear();
    m_size = 0;
    return records;
}

void KLListeEclairComptage::completer(MyDocument *document)
{
    QHash<qint64, QString> noms;
    QHash<qint64, KLLieu> lieux;
    m_records.forEach([&](KLItemListeEclair &record) {
        if (record.idNom() != 0) {
            auto nom = noms.constFind(record.idNom());
            if (nom == noms.constEnd())
                nom = noms.insert(record.idNom(), KLNom(record.idNom(), document).nomTri());
            record.setNomStr(nom.value());
        }
        if (record.idLieu() != 0) {
            auto lieu = lieux.constFind(record.idLieu());
            if (lieu == lieux.constEnd())
                lieu = lieux.insert(record.idLieu(), KLLieu(record.idLieu(), document));
            record.setVilleLieuUCD(lieu->villeUCD());
            record.setCodeLieuUCD(lieu->codeLieuUCD());
            record.setDepartementLieu(lieu->departement());
            record.setRegionLieu(lieu->region());
            record.setPaysLieu(lieu->pays());
        }
    });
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
    const auto [ordreTri2, ordreAsc] = ordreTri2WithDescriptors(descriptors);
    plan.setConstructeurLigne([=] {
        auto comptage = std::make_shared<KLListeEclairComptage>(
            variantesNoms, variantesLieux, ordreTri1, ordreTri2, ordreAsc);
        return [comptage](const KLRequesterLigne &row, KLListeResultat &out) {
            if (out.valeurs.isEmpty())
                out.valeurs.append(QVariant::fromValue(comptage));
            comptage->ajoute(row);
        };
    });
    return plan;
}

void KLListeEclair::appliqueResultat(KLListeResultat resultat)
{
    m_arrayOfStat.clear();
    int ordreTri1 = KLItemListeEclair::kAucun;
    if (!resultat.valeurs.isEmpty()) {
        const auto comptage = resultat.valeurs.constFirst().value<std::shared_ptr<KLListeEclairComptage>>();
        if (comptage) {
            comptage->ordonne();
            comptage->completer(mainDocument());
            m_arrayOfStat = comptage->prendreRecords();
        }
    }
    trie(m_arrayOfStat);
    if (!m_arrayOfStat.empty())
        ordreTri1 = m_arrayOfStat.front().ordreTri1();
    KLListeResultat lignes;
    lignes.lignes = groupeStatistiqueWithOrdreTri1(ordreTri1);
    lignes.nbElement = qint64(m_arrayOfStat.size());
    KLListe::appliqueResultat(std::move(lignes));
}

KLListeLignes KLListeEclair::groupeStatistiqueWithOrdreTri1(int ordreTri1) const
{
    KLListeLignes lignes;
    lignes.reserve(qsizetype(m_arrayOfStat.size()));
    const QString autres = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_LISTES_COLONNES_AUTRES"));
    std::optional<QString> precedente;
    qint64 numero = 1;
    for (const KLItemListeEclair &record : m_arrayOfStat) {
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
    appendSectionColonnes(menu, "KLLOC_LISTES_COLONNES_SEPARATOR_ECLAIR_STATISTIQUES", { 5, 6, 7, 8, 9, 10 });
    // Spacers (an untitled, disabled item) between the unions, the other
    // events and the persons.
    auto espace = [&menu](std::initializer_list<int> types) {
        menu.append({ KLListeColonneMenu::Sorte::Titre, QString(), 0 });
        for (int type : types)
            menu.append({ KLListeColonneMenu::Sorte::Colonne, QString(), type });
    };
    espace({ 11, 12, 13, 14, 17 });
    espace({ 15 });
    espace({ kNbIndividus });
    return menu;
}
