/*
 * Keeps a display snapshot of the family around the centre person and answers the tables from it:
 * row counts, cell values, pop-up titles, buttons and editability. A reload takes the locks,
 * checks the row caches against a key of the database and settings, then rebuilds the rows,
 * reading only those not kept, and notes which ones changed. Between reloads the getters combine
 * this snapshot with m_etat, whose tempParams hold the values of a row being created. For spouses
 * and children that row comes after the loaded ones; the parents table keeps its two rows.
 */
#include "MainDocument/SaisieParente/KLSaisieParenteContenu.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Objets DB/KLPrenom.h"
#include "Database/Requetes/KLRequeteIndividus.h"
#include "Database/Requetes/KLRequeteNoms.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QMutexLocker>

#include <algorithm>

namespace Col = KLSaisieParenteColonnes;

namespace
{

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// The date and place of an event as the tables show them; empty for a
// missing event.
QString dateOf(const std::optional<KLEvenement> &event)
{
    return event && event->codeID() > 0 ? event->strDateSlashUnChiffreWithComment() : QString();
}

bool isEventTypeColumn(const QString &colonne)
{
    return colonne == Col::typeEventNaissance || colonne == Col::typeEventDeces
        || colonne == Col::typeEventUnion;
}

// Any column other than the birth and death kinds gets the union setting, so callers pass one of
// the three event kind columns.
QString settingOfColumn(const QString &colonne)
{
    if (colonne == Col::typeEventNaissance)
        return QStringLiteral("KLPrefsDefaultEventNaissance");
    if (colonne == Col::typeEventDeces)
        return QStringLiteral("KLPrefsDefaultEventDeces");
    return QStringLiteral("KLPrefsDefaultEventUnion");
}

// The order matters: choixTypes names the types in this order, and titrePopUp uses a cell's value
// less one as an index into those names.
QList<qint64> typesOfColumn(const QString &colonne)
{
    if (colonne == Col::typeEventNaissance)
        return { 4, 8 };
    if (colonne == Col::typeEventDeces)
        return { 12, 6 };
    if (colonne == Col::typeEventUnion)
        return { 61, 68, 59, 69 };
    return {};
}

// A prefix test, not an equality: prenomsFormates depends on it to let the spouse's first names
// column through as well as the person's own.
bool isPrenomsColumn(const QString &colonne)
{
    return colonne.startsWith(Col::prenoms);
}

} // namespace

KLSaisieParenteContenu::KLSaisieParenteContenu(MyDocument *document, const KLSaisieParenteEtat &etat)
    : m_document(document)
    , m_etat(etat)
{
}

// Clamps the stored setting to a valid index, so a stale or odd value still selects an item. With
// 2 choices a stored 5 gives 1 and a stored -1 gives 0; with 0 choices the result is 0.
int KLSaisieParenteContenu::defaultEventIndex(const QString &key, int choices)
{
    const qint64 stored = KLUserDefaults::standardUserDefaults().integerForKey(key);
    return int(std::clamp<qint64>(stored, 0, std::max(0, choices - 1)));
}

// The column identifiers of each table in display order. The same identifiers are the keys of
// Ligne::valeurs and of tempParams, so a cell's value is looked up by its column name.
QStringList KLSaisieParenteContenu::colonnes(KLSaisieParenteTable table)
{
    switch (table) {
    case KLSaisieParenteTable::parents:
        return { Col::type, Col::nom, Col::prenoms, Col::typeEventNaissance, Col::dateNaissance,
            Col::lieuNaissance, Col::typeEventDeces, Col::dateDeces, Col::lieuDeces, Col::saisieFlash };
    case KLSaisieParenteTable::conjoints:
        return { Col::ordre, Col::nom, Col::prenoms, Col::typeEventUnion, Col::date, Col::lieu,
            Col::saisieFlash };
    case KLSaisieParenteTable::enfants:
        return { Col::lit, Col::nom, Col::prenoms, Col::sexe, Col::typeEventNaissance, Col::dateNaissance,
            Col::lieuNaissance, Col::typeEventDeces, Col::dateDeces, Col::lieuDeces, Col::secondaire,
            Col::sansPosterite, Col::sansAlliance, Col::saisieFlash, Col::separatorUnion, Col::nombreUnions,
            Col::nomConjoint, Col::prenomsConjoint, Col::saisieConjoint };
    case KLSaisieParenteTable::aucune:
        break;
    }
    return {};
}

QStringList KLSaisieParenteContenu::choixTypes(const QString &colonne)
{
    QStringList names;
    for (qint64 type : typesOfColumn(colonne))
        names << KLEvenement::strTypeEvenement(type, true);
    return names;
}

// --- Reload --------------------------------------------------------------------------

void KLSaisieParenteContenu::reload(const KLIndiNavigation *navigation)
{
    Source source;
    // Without a navigation the source stays empty, and the reload then clears the snapshot down to
    // two parent rows without a person.
    if (navigation) {
        source.hasCentre = navigation->indiCentral().has_value();
        source.centreID = navigation->indiCentralID();
        source.pere = navigation->lePere();
        source.mere = navigation->laMere();
        source.unions = navigation->unions();
        source.enfants = navigation->enfants();
        // One entry per child, in the order of enfants: readRows pairs the two lists by index.
        for (const KLIndividu &child : source.enfants)
            source.parentConjointIDs << navigation->parentConjointIDForEnfant(child);
        source.indexOfSelectedChild = navigation->indexOfSelectedChild();
    }
    reload(std::move(source));
}

// Cached by place, not by event: two events at the same place cost one formatting. The cache is
// emptied at the start of readRows, so a renamed place shows after the next reload.
QString KLSaisieParenteContenu::lieuOf(const std::optional<KLEvenement> &event) const
{
    if (!event || event->codeID() <= 0)
        return {};
    // Places recur among a family's events: each is read once per reload.
    const auto found = m_lieux.constFind(event->codeLieu());
    if (found != m_lieux.constEnd())
        return *found;
    const QString text = event->strLieuWithFormat(4, 0, false);
    m_lieux.insert(event->codeLieu(), text);
    return text;
}

QString KLSaisieParenteContenu::nomOf(const KLIndividu &person) const
{
    // A family shares its surnames: each is read once per reload.
    const auto found = m_noms.constFind(person.codeNom());
    if (found != m_noms.constEnd())
        return *found;
    const QString text = person.strNom();
    m_noms.insert(person.codeNom(), text);
    return text;
}

QString KLSaisieParenteContenu::sexeOf(qint64 sexe) const
{
    const auto found = m_sexes.constFind(sexe);
    if (found != m_sexes.constEnd())
        return *found;
    const QString text = KLIndividu::stringBySexe(sexe);
    m_sexes.insert(sexe, text);
    return text;
}

// Fills the birth and death cells. The kind is stored as its menu index plus one: the second item,
// index 1, is stored as 2. A person without a stored main event shows the default kind from the
// settings, which is why cleActuelle includes those defaults.
void KLSaisieParenteContenu::addEvents(Ligne &ligne, KLIndividu &person) const
{
    const std::optional<KLEvenement> naissance = person.mainEventNaissance();
    const std::optional<KLEvenement> deces = person.mainEventDeces();
    ligne.valeurs.insert(Col::dateNaissance, dateOf(naissance));
    ligne.valeurs.insert(Col::lieuNaissance, lieuOf(naissance));
    ligne.valeurs.insert(Col::dateDeces, dateOf(deces));
    ligne.valeurs.insert(Col::lieuDeces, lieuOf(deces));
    const bool hasNaissance = person.mainEventNaissanceID() > 0 && naissance && naissance->codeID() > 0;
    const bool hasDeces = person.mainEventDecesID() > 0 && deces && deces->codeID() > 0;
    ligne.valeurs.insert(Col::typeEventNaissance,
        1
            + (hasNaissance
                    ? int(KLEvenement::indexMenuEvenementsMajeursNaissanceByType(naissance->eventType()))
                    : defaultEventIndex(settingOfColumn(Col::typeEventNaissance), 2)));
    ligne.valeurs.insert(Col::typeEventDeces,
        1
            + (hasDeces ? int(KLEvenement::indexMenuEvenementsMajeursDecesByType(deces->eventType()))
                        : defaultEventIndex(settingOfColumn(Col::typeEventDeces), 2)));
}

// Builds the columns that depend on the person alone. Those that depend on the person's place in
// the family, such as the order of a union or the lit, are added by readRows, so that the result
// can be cached by person.
KLSaisieParenteContenu::Ligne KLSaisieParenteContenu::ligneIndividu(KLIndividu person) const
{
    Ligne ligne;
    ligne.codeID = person.codeID();
    ligne.sexe = person.sexe();
    ligne.valeurs.insert(Col::nom, nomOf(person));
    ligne.valeurs.insert(Col::prenoms, person.prenoms());
    ligne.valeurs.insert(Col::sexe, sexeOf(person.sexe()));
    ligne.valeurs.insert(Col::secondaire, person.secondaire());
    ligne.valeurs.insert(Col::sansPosterite, person.sansPosterite());
    ligne.valeurs.insert(Col::sansAlliance, person.sansAlliance());
    ligne.valeurs.insert(QStringLiteral("surnom"), person.surnom());
    ligne.valeurs.insert(QStringLiteral("profession"), person.profession());
    ligne.valeurs.insert(QStringLiteral("titre"), person.titre());
    ligne.prenoms = formattedPrenoms(person.prenoms(), person.loadedPrenomUsuelID());
    addEvents(ligne, person);
    return ligne;
}

// The connection's change counter, or -1 without a document or connection. validerCache takes the
// negative value to mean that nothing can be kept.
qint64 KLSaisieParenteContenu::changementsDe(const MyDocument *document)
{
    const auto connection = document ? document->connection() : nullptr;
    return connection ? connection->totalChanges() : -1;
}

// Everything a cached row depends on besides its own record: the connection's changes, the commits
// of others, the list font size built into the formatted first names, and the default kinds shown
// for missing events. A new setting that affects a cached row has to be added here, or rows read
// before it changed would stay.
KLSaisieParenteContenu::Cle KLSaisieParenteContenu::cleActuelle() const
{
    Cle cle;
    cle.changements = changementsDe(m_document);
    // Commits made by other connections (the document's workers).
    if (const auto connection = m_document ? m_document->connection() : nullptr)
        cle.version = connection->dataVersion();
    cle.tailleListes
        = KLUserDefaults::standardUserDefaults().floatForKey(QStringLiteral("KLAppFontSizeListes"));
    cle.defauts[0] = defaultEventIndex(settingOfColumn(Col::typeEventNaissance), 2);
    cle.defauts[1] = defaultEventIndex(settingOfColumn(Col::typeEventDeces), 2);
    cle.defauts[2] = defaultEventIndex(settingOfColumn(Col::typeEventUnion), 4);
    return cle;
}

// Forgets the rows kept from one reload to the next. The place, surname, sex and first name caches
// are not touched here, since readRows empties them each time.
void KLSaisieParenteContenu::oublierLignes()
{
    m_personnes.clear();
    m_enfantsLus.clear();
    m_unions.clear();
}

// Decides which cached rows outlive this reload: all when the key is unchanged, all but the
// written row when a single known write explains the difference, otherwise none.
void KLSaisieParenteContenu::validerCache()
{
    const Cle cle = cleActuelle();
    if (cle.changements < 0) {
        // Without a file nothing tells a change: every row is read again.
        m_cle.reset();
        oublierLignes();
        return;
    }
    const KLSaisieParenteEtat::EcritureDeLigne &ecriture = m_etat.ecritureDeLigne;
    // The key as it would have been just before the recorded write. Only the counter is put back;
    // the other parts are the current ones, so a changed font size, default or foreign commit
    // makes the comparison fail and every row is read again.
    Cle avantEcriture = cle;
    avantEcriture.changements = ecriture.changementsAvant;
    if (m_cle && *m_cle == cle)
        return;
    // Both ends of the write must fit. With rows read at counter 100 and a write recorded from 100
    // to 103, a current counter of 103 drops only the written row. At 104 something else was
    // written too, and all rows go.
    if (m_cle && ecriture.changementsAvant >= 0 && ecriture.changementsApres == cle.changements
        && *m_cle == avantEcriture) {
        // The only change since the rows were read is a write within one row.
        m_personnes.remove(ecriture.personne);
        m_enfantsLus.remove(ecriture.personne);
        m_unions.remove(ecriture.unionID);
    } else {
        oublierLignes();
    }
    // Set only once the stale rows are gone: from here on the key vouches for what remains in the
    // caches.
    m_cle = cle;
}

// Both locks are held for the whole reload, so the counter read by validerCache still describes
// the rows that readRows reads or keeps.
void KLSaisieParenteContenu::reload(Source source)
{
    // The document's lock first, as for every reader that takes both.
    std::optional<QMutexLocker<QRecursiveMutex>> documentLock;
    std::unique_lock<QRecursiveMutex> connectionLock;
    if (m_document) {
        documentLock.emplace(&m_document->documentLock());
        if (const auto &connection = m_document->connection())
            connectionLock = connection->lockConnection();
    }
    // Must come before readRows, which takes rows from the caches without checking them, and which
    // also overwrites the m_hasCentre and m_centreID compared just below.
    validerCache();
    // The rows of one family are kept, not those of every person shown.
    if (source.hasCentre != m_hasCentre || source.centreID != m_centreID)
        oublierLignes();
    readRows(std::move(source));
    // commencerLecture opened the transaction only if some row had to be read. It is ended here,
    // while the connection is still locked.
    if (m_lecture && m_lecture->isActive())
        (void)m_lecture->commit();
    m_lecture.reset();
}

// Called before each uncached row is read; only the first call of a reload opens the transaction,
// and the later ones find m_lecture set.
void KLSaisieParenteContenu::commencerLecture()
{
    // The rows not kept are read as one snapshot: one read transaction
    // instead of a lock taken and released per statement. A reload that
    // finds every row kept begins none; one that reads waits for no other
    // connection's reader.
    if (m_lecture || !m_document)
        return;
    if (const auto &connection = m_document->connection())
        m_lecture.emplace(connection, KLTransaction::Reading);
}

// The row of a parent or spouse, from the cache when possible. It is returned by value because
// readRows adds columns that depend on the row's position, and these must not reach the cached
// copy.
KLSaisieParenteContenu::Ligne KLSaisieParenteContenu::lignePersonne(const KLIndividu &person)
{
    const auto found = m_personnes.constFind(person.codeID());
    if (found != m_personnes.constEnd())
        return *found;
    ++m_lignesLues;
    commencerLecture();
    Ligne ligne = ligneIndividu(person);
    m_personnes.insert(person.codeID(), ligne);
    return ligne;
}

// A child's row has more than a parent's or spouse's: its unions, whether it has children, and its
// first spouse. It therefore has its own cache, and the same person may be held in both with
// different contents.
KLSaisieParenteContenu::Ligne KLSaisieParenteContenu::ligneEnfant(const KLIndividu &person)
{
    const auto found = m_enfantsLus.constFind(person.codeID());
    if (found != m_enfantsLus.constEnd())
        return *found;
    ++m_lignesLues;
    commencerLecture();
    KLIndividu child = person;
    Ligne ligne = ligneIndividu(child);
    // The child's unions and children by their identifiers only; its
    // first spouse (in union order) as a light record.
    const QList<qint64> unions = child.idUnions();
    ligne.nombreUnions = int(unions.size());
    ligne.hasUnions = ligne.nombreUnions > 0;
    // Only the existence of children is needed, since isEnabled uses it to lock the sansPosterite
    // column.
    ligne.hasEnfants = m_document
        && !KLRequeteIndividus(m_document).enfantsIdForIndividu(child.codeID(), child.sexe()).isEmpty();
    // The test for an empty list comes first because first() needs at least one element. An
    // identifier of 0 then leads to the branch without a spouse.
    const qint64 spouseID
        = unions.isEmpty() ? 0 : KLUnion(unions.first(), m_document).conjointIdForIndiId(child.codeID());
    if (spouseID > 0) {
        KLIndividu spouse = KLIndividu::initLightWithCodeID(spouseID, m_document);
        ligne.hasPremierConjoint = true;
        ligne.valeurs.insert(Col::nomConjoint, nomOf(spouse));
        ligne.valeurs.insert(Col::prenomsConjoint, spouse.prenoms());
        ligne.prenomsConjoint = formattedPrenoms(spouse.prenoms(), spouse.loadedPrenomUsuelID());
    } else {
        // Empty strings rather than absent keys, so the spouse cells hold a text value even
        // without a spouse.
        ligne.valeurs.insert(Col::nomConjoint, QString());
        ligne.valeurs.insert(Col::prenomsConjoint, QString());
    }
    ligne.valeurs.insert(Col::nombreUnions, ligne.nombreUnions);
    m_enfantsLus.insert(child.codeID(), ligne);
    return ligne;
}

// Holds only the columns of the union's main event. readRows merges them into the spouse's row, so
// a write to the union can drop this part and leave the spouse's cached row in place.
KLSaisieParenteContenu::Ligne KLSaisieParenteContenu::ligneUnion(const KLCoupleUnionConjoint &pair)
{
    const qint64 unionID = pair.couple().codeID();
    const auto found = m_unions.constFind(unionID);
    if (found != m_unions.constEnd())
        return *found;
    ++m_lignesLues;
    commencerLecture();
    Ligne ligne;
    KLUnion couple = pair.couple();
    const qint64 mainID = couple.mainEventMariageCodeID();
    // The event is fetched only when the union has a main one. Otherwise date and place are empty
    // and the kind comes from the settings.
    const std::optional<KLEvenement> mariage
        = mainID > 0 ? std::optional<KLEvenement>(couple.mainEventMariage()) : std::nullopt;
    ligne.valeurs.insert(Col::date, dateOf(mariage));
    ligne.valeurs.insert(Col::lieu, lieuOf(mariage));
    ligne.valeurs.insert(Col::typeEventUnion,
        1
            + (mariage && mariage->codeID() > 0
                    ? int(KLEvenement::indexMenuEvenementsMajeursUnionByType(mariage->eventType()))
                    : defaultEventIndex(settingOfColumn(Col::typeEventUnion), 4)));
    m_unions.insert(unionID, ligne);
    return ligne;
}

namespace
{

// The rows whose snapshot differs; none when the rows are not the same ones.
std::optional<QList<int>> changedRows(const KLSaisieParenteContenu::Ligne *before, int beforeCount,
    const KLSaisieParenteContenu::Ligne *after, int afterCount)
{
    // The two kinds of empty answer differ: nullopt means the rows cannot be matched, an empty
    // list means they match and none changed. Persons 5 and 7 followed by 7 and 5 give nullopt; 5
    // and 7 twice, with a new date for 7, give row 1.
    if (beforeCount != afterCount)
        return std::nullopt;
    QList<int> rows;
    for (int row = 0; row < afterCount; ++row) {
        // Another person or union in the row (rows moved): not the same rows.
        if (before[row].codeID != after[row].codeID || before[row].unionID != after[row].unionID)
            return std::nullopt;
        if (!(before[row] == after[row]))
            rows << row;
    }
    return rows;
}

} // namespace

// The rows of the table that the last reload changed, or nullopt when the snapshots were not
// comparable. A table value outside the three indexed tables also gives nullopt.
std::optional<QList<int>> KLSaisieParenteContenu::lignesChangees(KLSaisieParenteTable table) const
{
    const int t = int(table);
    return t >= 0 && t < 3 ? m_changees[t] : std::nullopt;
}

void KLSaisieParenteContenu::readRows(Source source)
{
    // The rows as the last reload read them, to tell which ones changed.
    const Ligne parentsAvant[2] = { std::move(m_parents[0]), std::move(m_parents[1]) };
    const QList<Ligne> conjointsAvant = std::move(m_conjoints);
    const QList<Ligne> enfantsAvant = std::move(m_enfants);
    // Compared before the members take the new centre further down; after that the test would be
    // true for every reload.
    const bool memeCentre = m_hasCentre == source.hasCentre && m_centreID == source.centreID;
    const bool creationAvant = m_creationAuChargement;
    m_creationAuChargement = m_etat.creationEnCours();
    // A creation in progress at either reload rules out a comparison by row, because a row being
    // created is counted by nombreLignes but is not in the lists compared here.
    const bool comparable = memeCentre && !creationAvant && !m_creationAuChargement;

    // These small caches serve one reload only. No key guards them, so they start empty each time.
    m_lieux.clear();
    m_noms.clear();
    m_sexes.clear();
    m_prenoms.clear();
    m_lignesLues = 0;
    // Lets formattedPrenoms use its cache while the rows are built; it is switched off again once
    // they are done.
    m_inReload = true;
    m_hasCentre = source.hasCentre;
    m_centreID = source.centreID;
    m_indexOfSelectedChild = source.indexOfSelectedChild;
    for (int i = 0; i < 2; ++i) {
        const std::optional<KLIndividu> &parent = i == 0 ? source.pere : source.mere;
        m_parents[i] = parent && parent->codeID() > 0 ? lignePersonne(*parent) : Ligne();
        // The label follows the person's recorded sex, not the row: a person in row 0 whose sex is
        // not kSexeMasculin gets the mother's label. An empty row is labelled by its position,
        // father first.
        const bool pere
            = parent && parent->codeID() > 0 ? parent->sexe() == KLIndividu::kSexeMasculin : i == 0;
        m_parents[i].valeurs.insert(
            Col::type, text(pere ? "KL_LOC_ABREVIATION_PERE" : "KL_LOC_ABREVIATION_MERE"));
        // An empty parent row still shows the default event kinds, so that it looks ready for
        // entry.
        if (m_parents[i].codeID <= 0) {
            m_parents[i].valeurs.insert(
                Col::typeEventNaissance, 1 + defaultEventIndex(settingOfColumn(Col::typeEventNaissance), 2));
            m_parents[i].valeurs.insert(
                Col::typeEventDeces, 1 + defaultEventIndex(settingOfColumn(Col::typeEventDeces), 2));
            m_parents[i].valeurs.insert(Col::saisieFlash, true);
        }
    }

    m_conjoints.clear();
    // One entry per union, 0 where the spouse is unknown, so that an index in this list is also a
    // row of the spouses table.
    QList<qint64> spouseIDs;
    for (qsizetype i = 0; i < source.unions.size(); ++i) {
        const KLCoupleUnionConjoint &pair = source.unions.at(i);
        const bool hasSpouse = pair.conjoint().codeID() > 0;
        // A union without a known spouse still gets a row, with its event but no order number. A
        // known spouse in the third union gets "3".
        Ligne ligne = hasSpouse ? lignePersonne(pair.conjoint()) : Ligne();
        spouseIDs << (hasSpouse ? pair.conjoint().codeID() : 0);
        ligne.unionID = pair.couple().codeID();
        if (hasSpouse)
            ligne.valeurs.insert(Col::ordre, QString::number(i + 1));
        else
            ligne.valeurs.insert(Col::saisieFlash, true);
        // Merged after the person's columns, so that the union's event columns win should a key be
        // present in both.
        const Ligne evenement = ligneUnion(pair);
        for (auto it = evenement.valeurs.cbegin(); it != evenement.valeurs.cend(); ++it)
            ligne.valeurs.insert(it.key(), it.value());
        m_conjoints << ligne;
    }

    m_enfants.clear();
    for (qsizetype i = 0; i < source.enfants.size(); ++i) {
        Ligne ligne = ligneEnfant(source.enfants.at(i));
        // A missing or zero other parent leaves the index at -1 and the child without a union
        // number.
        const qint64 other = i < source.parentConjointIDs.size() ? source.parentConjointIDs.at(i) : 0;
        const qsizetype index = other > 0 ? spouseIDs.indexOf(other) : -1;
        // 0 stands for no matching union, otherwise the union's row plus one. A child of the
        // second spouse has index 1 and numeroLit 2; the cell holds "3", one more, like the event
        // kinds, while titrePopUp shows "2". A spouse found in two unions gives the first of them.
        ligne.numeroLit = index >= 0 ? int(index) + 1 : 0;
        ligne.valeurs.insert(Col::lit, QString::number(ligne.numeroLit + 1));
        ligne.valeurs.insert(Col::separatorUnion, QString());
        m_enfants << ligne;
    }
    m_inReload = false;

    // Every table is reset, so that no list of changed rows from an earlier reload survives.
    if (!comparable) {
        for (auto &changees : m_changees)
            changees.reset();
        return;
    }
    m_changees[int(KLSaisieParenteTable::parents)] = changedRows(parentsAvant, 2, m_parents, 2);
    m_changees[int(KLSaisieParenteTable::conjoints)] = changedRows(conjointsAvant.constData(),
        int(conjointsAvant.size()), m_conjoints.constData(), int(m_conjoints.size()));
    m_changees[int(KLSaisieParenteTable::enfants)] = changedRows(
        enfantsAvant.constData(), int(enfantsAvant.size()), m_enfants.constData(), int(m_enfants.size()));
}

// --- Rows ----------------------------------------------------------------------------

const KLSaisieParenteContenu::Ligne *KLSaisieParenteContenu::ligne(KLSaisieParenteTable table, int row) const
{
    switch (table) {
    case KLSaisieParenteTable::parents:
        return row >= 0 && row < 2 ? &m_parents[row] : nullptr;
    case KLSaisieParenteTable::conjoints:
        return row >= 0 && row < m_conjoints.size() ? &m_conjoints.at(row) : nullptr;
    case KLSaisieParenteTable::enfants:
        return row >= 0 && row < m_enfants.size() ? &m_enfants.at(row) : nullptr;
    case KLSaisieParenteTable::aucune:
        break;
    }
    return nullptr;
}

int KLSaisieParenteContenu::rowOfPerson(KLSaisieParenteTable table, qint64 codeID) const
{
    // Rows without a person must not be found, so an identifier of 0 or less gets -1 at once.
    if (codeID <= 0)
        return -1;
    const int rows = table == KLSaisieParenteTable::parents ? 2
        : table == KLSaisieParenteTable::conjoints          ? nombreUnions()
                                                            : nombreEnfants();
    for (int row = 0; row < rows; ++row) {
        if (ligne(table, row)->codeID == codeID)
            return row;
    }
    return -1;
}

int KLSaisieParenteContenu::rowOfUnion(qint64 unionID) const
{
    for (int row = 0; unionID > 0 && row < nombreUnions(); ++row) {
        if (m_conjoints.at(row).unionID == unionID)
            return row;
    }
    return -1;
}

// Loaded rows plus the one being created, if it is shown. With 3 unions loaded, a union being
// created makes 4 rows, but one created through creationFlashEnCours leaves 3. The parents table
// has 2 rows even with no parent known.
int KLSaisieParenteContenu::nombreLignes(KLSaisieParenteTable table) const
{
    switch (table) {
    case KLSaisieParenteTable::parents:
        return 2;
    case KLSaisieParenteTable::conjoints:
        return nombreUnions() + (m_etat.creationUnionEnCours && !m_etat.creationFlashEnCours ? 1 : 0);
    case KLSaisieParenteTable::enfants:
        return nombreEnfants() + (m_etat.creationEnfantEnCours ? 1 : 0);
    case KLSaisieParenteTable::aucune:
        break;
    }
    return 0;
}

// The range is checked first; m_etat then decides from the numbers of loaded rows, which it does
// not know itself.
bool KLSaisieParenteContenu::isRowInCreation(KLSaisieParenteTable table, int row) const
{
    if (row < 0 || row >= nombreLignes(table))
        return false;
    return m_etat.isRowInCreation(table, row, nombreUnions(), nombreEnfants());
}

// --- Values --------------------------------------------------------------------------

KLAttributedString KLSaisieParenteContenu::formattedPrenoms(
    const QString &prenoms, qint64 prenomUsuelID) const
{
    if (prenoms.isEmpty())
        return {};
    // First names recur in a family too; the cache lasts one reload.
    const QString key = QString::number(std::max<qint64>(0, prenomUsuelID)) + QLatin1Char(':') + prenoms;
    if (m_inReload) {
        const auto found = m_prenoms.constFind(key);
        if (found != m_prenoms.constEnd())
            return *found;
    }
    // An unsaved person that serves only to format the names.
    KLIndividu person(m_document);
    person.setPrenoms(prenoms);
    person.setPrenomUsuelID(std::max<qint64>(0, prenomUsuelID));
    const float size
        = KLUserDefaults::standardUserDefaults().floatForKey(QStringLiteral("KLAppFontSizeListes"));
    KLAttributedString text = person.attributedStrPrenomsWithFontSize(size, false, false, false, false, true);
    if (m_inReload)
        m_prenoms.insert(key, text);
    return text;
}

// Turns what tempParams holds into what the cell shows. A place is held as an identifier, a date
// as a GED string, and the kinds and the lit as indexes from 0. The conversions give the same form
// as the loaded rows, so the tables need not know which sort of row they draw.
QVariant KLSaisieParenteContenu::valeurEnCreation(KLSaisieParenteTable table, const QString &colonne) const
{
    const QVariant stored = m_etat.tempParams.value(colonne);
    if (colonne.startsWith(Col::lieu)) {
        const qint64 codeID = stored.toLongLong();
        if (codeID <= 0 || !m_document)
            return QString();
        const KLLieu lieu(codeID, m_document);
        return lieu.strLieuWithFormat(4, 0);
    }
    if (colonne.startsWith(Col::date)) {
        // This event only formats the date and is not saved here.
        KLEvenement event(m_document);
        event.setDateGed(stored.toString());
        event.setCodeID(1);
        event.setCodeProprietaire(1);
        return event.strDateSlashUnChiffreWithComment();
    }
    if (colonne.startsWith(Col::saisieFlash))
        return true;
    if (isPrenomsColumn(colonne))
        return stored.toString();
    // Held from 0, shown from 1, as in readRows: a stored 2 gives 3.
    if (colonne == Col::lit)
        return stored.toInt() + 1;
    if (colonne == Col::nombreUnions)
        return 0;
    if (isEventTypeColumn(colonne))
        return stored.toInt() + 1;
    (void)table;
    return stored;
}

// The order of the tests decides the source: first the row being created, then the spouse being
// added to the selected child, whose typed names replace the loaded ones, and only then the
// snapshot.
QVariant KLSaisieParenteContenu::valeur(KLSaisieParenteTable table, int row, const QString &colonne) const
{
    if (row < 0 || row >= nombreLignes(table))
        return {};
    if (isRowInCreation(table, row))
        return valeurEnCreation(table, colonne);
    if (table == KLSaisieParenteTable::enfants && m_etat.creationConjointEnfantEnCours
        && row == m_indexOfSelectedChild && (colonne == Col::nomConjoint || colonne == Col::prenomsConjoint))
        return m_etat.tempParams.value(colonne).toString();
    const Ligne *line = ligne(table, row);
    if (!line)
        return {};
    // Spouses and children have no meaning without a centre person; the parents table still
    // answers, with its empty rows.
    if (table != KLSaisieParenteTable::parents && !m_hasCentre)
        return {};
    return line->valeurs.value(colonne);
}

// The formatted counterpart of valeur for first name columns, with the same order of sources.
// Other columns give an empty text.
KLAttributedString KLSaisieParenteContenu::prenomsFormates(
    KLSaisieParenteTable table, int row, const QString &colonne) const
{
    if (!isPrenomsColumn(colonne) || row < 0 || row >= nombreLignes(table))
        return {};
    if (isRowInCreation(table, row)) {
        const QString typed = m_etat.tempParams.value(colonne).toString();
        qint64 usuel = 0;
        const QString nomUsuel = m_etat.tempParams.value(QStringLiteral("prenomUsuel")).toString();
        // The usual name is held as text while typing, so its identifier is looked up. The lookup
        // creates nothing: drawing a cell must not write to the database, and an unknown name is
        // shown without a usual one.
        if (!nomUsuel.isEmpty() && m_document) {
            KLPrenom prenom(m_document);
            prenom.setPrenom(nomUsuel);
            usuel = KLRequeteNoms(m_document).codeIDPrenomWithoutCreation(prenom);
        }
        return formattedPrenoms(typed, usuel);
    }
    if (table == KLSaisieParenteTable::enfants && m_etat.creationConjointEnfantEnCours
        && row == m_indexOfSelectedChild && colonne == Col::prenomsConjoint)
        return KLAttributedString(m_etat.tempParams.value(colonne).toString());
    const Ligne *line = ligne(table, row);
    if (!line)
        return {};
    return colonne == Col::prenoms
        ? line->prenoms
        : (colonne == Col::prenomsConjoint ? line->prenomsConjoint : KLAttributedString());
}

// The short title of a pop-up cell: a number for the lit and the unions, the first letter of the
// kind for events.
QString KLSaisieParenteContenu::titrePopUp(KLSaisieParenteTable table, int row, const QString &colonne) const
{
    if (row < 0 || row >= nombreLignes(table))
        return {};
    const bool creation = isRowInCreation(table, row);
    const Ligne *line = ligne(table, row);
    if (table == KLSaisieParenteTable::enfants && colonne == Col::lit) {
        // Both branches give the number itself, without the one added for the cell's value: a lit
        // stored as 2 is titled "2", although valeur returns 3.
        if (creation)
            return QString::number(m_etat.tempParams.value(Col::lit).toInt());
        return line ? QString::number(line->numeroLit) : QString();
    }
    if (table == KLSaisieParenteTable::enfants && colonne == Col::nombreUnions)
        return QString::number(!creation && line ? line->nombreUnions : 0);
    if (isEventTypeColumn(colonne)) {
        const QStringList names = choixTypes(colonne);
        // Undoes the one added to the index. A value of 2 takes the second name and returns its
        // first letter; an absent value converts to 0, becomes -1 and gives an empty title.
        const int index = valeur(table, row, colonne).toInt() - 1;
        if (index < 0 || index >= names.size() || names.at(index).isEmpty())
            return {};
        return names.at(index).left(1);
    }
    return {};
}

// --- Buttons, enabling and editing --------------------------------------------------

KLSaisieParenteBouton KLSaisieParenteContenu::bouton(
    KLSaisieParenteTable table, int row, const QString &colonne, const KLSaisieParenteVue &vue) const
{
    KLSaisieParenteBouton result;
    if (row != vue.ligneSelectionnee || row < 0 || row >= nombreLignes(table))
        return result;
    if (colonne == Col::saisieFlash) {
        bool creation = false;
        const int last = nombreLignes(table) - 1;
        switch (table) {
        case KLSaisieParenteTable::parents:
            // The parents table has no extra row for a creation: the father's is row 0, the
            // mother's row 1. The other tables create in their last row.
            creation = m_etat.creationParentEnCours && row == (m_etat.creationPereEnCours ? 0 : 1);
            break;
        case KLSaisieParenteTable::conjoints:
            creation = m_etat.creationUnionEnCours && row == last;
            break;
        case KLSaisieParenteTable::enfants:
            creation = m_etat.creationEnfantEnCours && row == last;
            break;
        case KLSaisieParenteTable::aucune:
            return result;
        }
        result.enabled = true;
        if (creation) {
            // The red arrow tells that the person being typed has possible duplicates.
            result.image = m_etat.newIndiHasDoublons ? KLSaisieParenteImage::flecheRouge
                                                     : KLSaisieParenteImage::flecheBlanche;
            result.action = KLSaisieParenteAction::openSaisieFlash;
        } else {
            result.image = KLSaisieParenteImage::boutonEdit;
            result.action = table == KLSaisieParenteTable::parents
                ? KLSaisieParenteAction::navigateParentToSaisieIndi
                : table == KLSaisieParenteTable::conjoints
                ? KLSaisieParenteAction::navigateConjointToSaisieIndi
                : KLSaisieParenteAction::navigateEnfantToSaisieIndi;
        }
        return result;
    }
    if (table == KLSaisieParenteTable::enfants && colonne == Col::saisieConjoint) {
        // While a child is being created, no spouse button is offered on the selected row, since
        // the child has to exist before it can have a spouse.
        if (m_etat.creationEnfantEnCours)
            return result;
        const Ligne *line = ligne(table, row);
        if (!line)
            return result;
        result.enabled = true;
        // With a spouse the button opens that person; without one it adds a spouse, and the arrow
        // turns red for possible duplicates.
        if (line->hasPremierConjoint) {
            result.image = KLSaisieParenteImage::boutonEdit;
            result.action = KLSaisieParenteAction::navigateConjointEnfantToSaisieIndi;
        } else {
            result.image = m_etat.newConjointHasDoublons ? KLSaisieParenteImage::flecheRouge
                                                         : KLSaisieParenteImage::flecheBlanche;
            result.action = KLSaisieParenteAction::addConjointEnfant;
        }
    }
    return result;
}

bool KLSaisieParenteContenu::showsPrenomUsuelButton(
    KLSaisieParenteTable table, int row, const QString &colonne, const KLSaisieParenteVue &vue) const
{
    // Needs the selected row of a table that has the focus. Choosing a usual name makes sense only
    // among several, hence the count of words below.
    if (!isPrenomsColumn(colonne) || row != vue.ligneSelectionnee || !vue.focalisee)
        return false;
    // Two first names or more: the words of the typed text, read without
    // looking anything up.
    const QString typed = valeur(table, row, colonne).toString();
    const QStringList words
        = KLStringCat::componentsSeparatedByCharactersInSet(typed, KLIndividu::separatorsForPrenoms(), true);
    return words.size() >= 2;
}

// Only two child columns can be disabled: no descendants when the child has children, and no
// alliance when it has unions, because the recorded family already contradicts them. A row being
// created has neither and stays enabled.
bool KLSaisieParenteContenu::isEnabled(KLSaisieParenteTable table, int row, const QString &colonne) const
{
    if (table != KLSaisieParenteTable::enfants || isRowInCreation(table, row))
        return true;
    const Ligne *line = ligne(table, row);
    if (!line)
        return true;
    if (colonne == Col::sansPosterite)
        return !line->hasEnfants;
    if (colonne == Col::sansAlliance)
        return !line->hasUnions;
    return true;
}

// Tells whether a cell may be edited, whether it becomes the current one, and whether editing it
// must first create a father or a mother. A row being created takes its surname first: the other
// cells stay closed until nom holds more than spaces.
KLSaisieParenteEditable KLSaisieParenteContenu::editable(
    KLSaisieParenteTable table, int row, const QString &colonne) const
{
    KLSaisieParenteEditable result;
    // Marks the shared result and returns a copy of it. The parents branch also calls it for its
    // effect alone, then adds the creation flags to the result.
    const auto yes = [&result](bool current = true) {
        result.editable = true;
        result.devientCourante = current;
        return result;
    };
    const auto nomTyped
        = [this] { return !m_etat.tempParams.value(Col::nom).toString().trimmed().isEmpty(); };
    switch (table) {
    case KLSaisieParenteTable::parents: {
        if (colonne == Col::type || row < 0 || row > 1)
            return result;
        // While one parent is being created the other row is closed. With a father in creation,
        // row 1 refuses every column and row 0 accepts nom, then the rest once nom is filled.
        if (m_etat.creationParentEnCours) {
            const int created = m_etat.creationPereEnCours ? 0 : 1;
            if (row != created)
                return result;
            if (colonne == Col::nom)
                return yes();
            return nomTyped() ? yes(false) : result;
        }
        const bool hasParent = m_parents[row].codeID > 0;
        if (colonne == Col::nom) {
            yes();
            // Editing the surname of an empty parent row is what starts the creation of that
            // parent; the other cells of such a row stay closed.
            if (!hasParent) {
                result.creerPere = row == 0;
                result.creerMere = row == 1;
            }
            return result;
        }
        return hasParent ? yes() : result;
    }
    case KLSaisieParenteTable::conjoints:
        return colonne == Col::ordre ? result : yes();
    case KLSaisieParenteTable::enfants:
        if (colonne == Col::separatorUnion)
            return result;
        // The lit chooses among the centre person's unions, so it stays closed when there are
        // none.
        if (colonne == Col::lit)
            return nombreUnions() > 0 ? yes() : result;
        if (isRowInCreation(table, row) && colonne != Col::nom)
            return nomTyped() ? yes(false) : result;
        return yes();
    case KLSaisieParenteTable::aucune:
        break;
    }
    return yes();
}

// Matches by prefix, so related columns share one kind of completion. The value is 0 for columns
// that fit none of the three.
int KLSaisieParenteContenu::typeCompletion(const QString &colonne)
{
    if (colonne.startsWith(Col::nom))
        return 2;
    if (colonne.startsWith(Col::prenoms))
        return 4;
    if (colonne.startsWith(Col::lieu))
        return 10;
    return 0;
}
