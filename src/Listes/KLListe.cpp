/*
 * Runs the searches of a list and holds what its table shows: the rows found, their count and two
 * caches of cells and group titles. Subclasses supply the requester, the columns and the cell
 * content. A search first becomes a plan, which executePlan runs on the caller's thread or on a
 * worker with its own read-only connection. Both ways end in appliqueResultat, which replaces the
 * rows and empties the caches. m_generation ties a worker's answer to the search that asked for
 * it, so a cancelled search cannot overwrite newer rows.
 */
#include "Listes/KLListe.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Requetes/KLRequete.h"
#include "Database/Requetes/Requester/KLRequester.h"
#include "Dates/KLDate.h"
#include "Listes/KLListePreferences.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QMutex>
#include <QThreadPool>
#include <QtDebug>

#include <atomic>

namespace
{

// Cells of about a hundred visible rows of a dozen columns, with room for
// scrolling back.
constexpr int kTailleCacheCellules = 4000;
constexpr int kTailleCacheIntitules = 1000;

} // namespace

// The cancel of a search run on a worker: a flag read between the steps,
// and the worker's connection, whose statement under way is interrupted.
struct KLListe::Jeton {
    std::atomic<bool> annule { false };
    // Guards handle, so that an interrupt and the end of the connection cannot overlap.
    QMutex mutex;
    sqlite3 *handle = nullptr;

    void attach(sqlite3 *h)
    {
        QMutexLocker lock(&mutex);
        handle = h;
    }
    void detach() { attach(nullptr); }
    void annuler()
    {
        // The flag goes up before the interrupt: sqlite3_interrupt() only stops statements already
        // running, and a worker between two steps must still learn of the cancel from the flag.
        annule = true;
        QMutexLocker lock(&mutex);
        if (handle)
            sqlite3_interrupt(handle);
    }
};

KLListeIntitulesDates KLListeIntitulesDates::localises()
{
    return { KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_DATES_CREATION_MODIF_ANNEE")),
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_DATES_CREATION_MODIF_INTERVALLE")),
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_LISTES_DIVERS_DATES_INCONNUES")) };
}

QString KLListeIntitulesDates::intitulePeriode(qint64 debut, qint64 fin) const
{
    // A period of one year uses the single-year pattern. Otherwise both marks are filled: "%1 -
    // %2" with 1900 and 1950 gives "1900 - 1950". The patterns are copied first because replace()
    // changes the string in place.
    if (debut == fin) {
        QString text = annee;
        return text.replace(QStringLiteral("%1"), QString::number(debut));
    }
    QString text = intervalle;
    text.replace(QStringLiteral("%1"), QString::number(debut));
    return text.replace(QStringLiteral("%2"), QString::number(fin));
}

// --- Life ---------------------------------------------------------------------------------

KLListe::KLListe(MyDocument *document, qint64 idObjetRacine)
    : m_mainDocument(document)
    , m_idObjetRacine(idObjetRacine)
    , m_cache(kTailleCacheCellules)
    , m_cacheIntitules(kTailleCacheIntitules)
{
    KLNotificationCenter::defaultCenter().addObserver(
        this, QString(KLDatabaseHasChanged), nullptr, &KLListe::databaseDidChange);
}

KLListe::~KLListe()
{
    free();
}

void KLListe::free()
{
    // May be called before the destructor, which calls it again; the second call does nothing.
    if (m_isFreeDone)
        return;
    // Cancelling comes first: it raises the generation, so an answer already on its way is dropped
    // rather than applied to a freed list.
    annuleRecherche();
    if (m_requester)
        m_requester->free();
    m_requester.reset();
    viderCache();
    m_mainDocument = nullptr;
    m_isFreeDone = true;
}

void KLListe::reportProgrammingError(const QString &message)
{
    qCritical("%s", qUtf8Printable(message));
}

static QString doitEtreRedefinie(const char *operation)
{
    return QString::fromUtf8(operation)
        + QStringLiteral(" : la méthode doit être redéfinie dans ses sous classes !");
}

int KLListe::typeListe() const
{
    reportProgrammingError(doitEtreRedefinie("typeListe"));
    return 0;
}

int KLListe::typeOptions() const
{
    reportProgrammingError(doitEtreRedefinie("typeOptions"));
    return 0;
}

bool KLListe::canDoTriOnTableColumn(qint64) const
{
    // No column can be sorted unless a subclass says so.
    return false;
}

KLListeFabriqueRequester KLListe::fabriqueRequester() const
{
    reportProgrammingError(doitEtreRedefinie("getRequester"));
    return {};
}

KLRequester *KLListe::getRequester()
{
    // Made on first need and kept for later searches on the caller's thread. The factory gets an
    // empty connection here, whereas a worker passes its own. The result is null after free() or
    // when the subclass gives no factory.
    if (!m_requester && !m_isFreeDone) {
        if (const auto fabrique = fabriqueRequester())
            m_requester = fabrique({});
    }
    return m_requester.get();
}

// --- Search -------------------------------------------------------------------------------

void KLListe::recupereArrayColonne(
    QList<KLColonne> &, QList<KLColonneTri> &, const KLListePreferences &, const QList<KLListeTri> &)
{
}

KLListeRecherche KLListe::preparerRecherche(const QList<KLListeTri> &, const KLListePreferences &)
{
    // The plan for a plain list: identifiers only, each row appended without a group and counted
    // once.
    KLListeRecherche plan;
    plan.filtres = m_filtres;
    plan.withOnlyID = true;
    plan.requester = fabriqueRequester();
    // This makes a fold rather than being one, so each run starts with a fresh fold and carries
    // nothing over from the last.
    plan.constructeur = [] {
        return [](const QVariant &row, KLListeResultat &out) {
            pasDeGroupement({ row }, out.lignes);
            ++out.nbElement;
        };
    };
    return plan;
}

KLListeLigneDictionnaire::KLListeLigneDictionnaire(const QVariantMap &row)
{
    m_noms.reserve(row.size());
    m_valeurs.reserve(row.size());
    // QVariantMap iterates in key order, so a column's index follows the sorted names, not the
    // order of the query: {b: 2, a: 1} puts a at 0 and b at 1.
    for (auto it = row.constBegin(); it != row.constEnd(); ++it) {
        m_noms.append(it.key());
        m_valeurs.append(it.value());
    }
}

bool KLListeLigneDictionnaire::isEntier(int colonne) const
{
    // Only a 64-bit integer counts. A number held as text answers false here, though entier()
    // still converts it.
    return valide(colonne) && m_valeurs.at(colonne).typeId() == QMetaType::LongLong;
}

qint64 KLListeLigneDictionnaire::entier(int colonne) const
{
    if (!valide(colonne))
        return 0;
    const QVariant &valeur = m_valeurs.at(colonne);
    if (valeur.typeId() == QMetaType::LongLong)
        return valeur.toLongLong();
    // " 12 " gives 12; null, empty or non-numeric text gives 0, the same answer as an invalid
    // column.
    return valeur.toString().trimmed().toLongLong();
}

QString KLListeLigneDictionnaire::texte(int colonne) const
{
    return valide(colonne) ? m_valeurs.at(colonne).toString() : QString();
}

KLListeRecherche::Constructeur KLListeRecherche::depuisDictionnaires(ConstructeurLigne fold)
{
    return [fold = std::move(fold)](const QVariant &row, KLListeResultat &out) {
        fold(KLListeLigneDictionnaire(row.toMap()), out);
    };
}

void KLListeRecherche::setConstructeurLigne(std::function<ConstructeurLigne()> fabrique)
{
    // The lambda takes its copy before the move on the next line; in the other order it could hold
    // an emptied function.
    constructeur = [fabrique] { return depuisDictionnaires(fabrique()); };
    constructeurLigne = std::move(fabrique);
}

KLListeResultat KLListeRecherche::construireLignes(const QVariantList &rows) const
{
    KLListeResultat out;
    if (!constructeur)
        return out;
    const Constructeur ajoute = constructeur();
    for (const QVariant &row : rows)
        ajoute(row, out);
    return out;
}

// Fills a requester from the plan and folds its rows into a result. Rows arrive through the typed
// sink, through the dictionary sink, or in the returned list when only identifiers are asked for.
// jeton is null on the caller's thread, where there is nothing to cancel.
KLResult<KLListeResultat> KLListe::executePlan(
    const KLListeRecherche &plan, KLRequester &requester, const Jeton *jeton)
{
    // The requester may have served an earlier search, whose filters and columns would otherwise
    // add to these.
    requester.clearFiltre();
    requester.addFiltres(plan.filtres);
    requester.clearColonne();
    requester.addColonnes(plan.colonnes);
    KLListeResultat out;
    if (plan.constructeurLigne && !plan.withOnlyID) {
        // The typed fold: each row reaches it as a view.
        const KLListeRecherche::ConstructeurLigne fold = plan.constructeurLigne();
        requester.setTypedRowSink([&](const KLRequesterLigne &row) {
            // After a cancel the remaining rows are passed over; the partial result is discarded
            // below.
            if (!jeton || !jeton->annule)
                fold(row, out);
        });
        auto rows = requester.results(plan.tri, false);
        // The sink refers to fold and out, which end with this call, while the requester may live
        // on; it is removed before any return.
        requester.setTypedRowSink({});
        // Tested before the rows' own error, so a cancelled search ends as SearchFailed whatever
        // the interrupted query reported.
        if (jeton && jeton->annule)
            return klError(KLErrorCode::SearchFailed);
        if (!rows)
            return rows.error();
        // The plan's last step may still use the connection: on a worker this runs before the
        // database is closed.
        if (plan.acheve)
            plan.acheve(out, requester.connexion());
        return out;
    }
    const KLListeRecherche::Constructeur ajoute
        = plan.constructeur ? plan.constructeur() : KLListeRecherche::Constructeur {};
    if (ajoute && !plan.withOnlyID) {
        requester.setRowSink([&](const QVariantMap &row) {
            if (!jeton || !jeton->annule)
                ajoute(row, out);
        });
    }
    auto rows = requester.results(plan.tri, plan.withOnlyID);
    requester.setRowSink({});
    if (jeton && jeton->annule)
        return klError(KLErrorCode::SearchFailed);
    if (!rows)
        return rows.error();
    // Identifiers come as a whole, after the engine's last filters.
    if (ajoute) {
        for (const QVariant &row : rows.value())
            ajoute(row, out);
    }
    if (plan.acheve)
        plan.acheve(out, requester.connexion());
    return out;
}

KLResult<void> KLListe::executeRecherche(
    const QList<KLListeTri> &descriptors, const KLListePreferences &prefs)
{
    // A worker's answer arriving later would replace the rows found here, so it is cancelled
    // first. On failure the earlier rows stay and only m_lastError changes.
    annuleRecherche();
    KLRequester *requester = getRequester();
    if (!requester) {
        m_lastError = klError(KLErrorCode::SearchFailed);
        return m_lastError;
    }
    auto resultat = executePlan(preparerRecherche(descriptors, prefs), *requester);
    if (!resultat) {
        m_lastError = resultat.error();
        return m_lastError;
    }
    m_lastError = {};
    appliqueResultat(resultat.takeValue());
    return {};
}

void KLListe::lanceRecherche(const QList<KLListeTri> &descriptors, const KLListePreferences &prefs)
{
    annuleRecherche();
    // Cancelling has already raised the number, so each launch moves it by two: from 4, this
    // search gets 6 and the next one 8, and an answer marked 6 is then ignored.
    const quint64 generation = ++m_generation;
    QPointer<KLListe> guard(this);
    auto jeton = std::make_shared<Jeton>();
    m_jeton = jeton;
    // Path, plan and retry time are read here and captured by value, so the worker does not go
    // through the document.
    const QString path = m_mainDocument ? m_mainDocument->workingCopyPath() : QString();
    KLListeRecherche plan = preparerRecherche(descriptors, prefs);
    if (path.isEmpty() || !plan.requester) {
        auto failed = std::make_shared<KLResult<KLListeResultat>>(klError(KLErrorCode::SearchFailed));
        // Failure is queued as well, so rechercheDidEnd comes after this method has returned, as
        // it does for a search that ran.
        QMetaObject::invokeMethod(
            this, [this, generation, failed] { rechercheDidFinish(generation, failed); },
            Qt::QueuedConnection);
        return;
    }
    const int retries = m_mainDocument->connection() ? m_mainDocument->connection()->busyRetryTimeout() : 0;
    m_mainDocument->queue()->start([guard, generation, jeton, path, retries, plan = std::move(plan)] {
        // Starts as a failure, so a cancel before the start or a database that will not open needs
        // no further handling.
        auto resultat = std::make_shared<KLResult<KLListeResultat>>(klError(KLErrorCode::SearchFailed));
        if (!jeton->annule) {
            const auto db = KLDatabase::databaseWithPath(path);
            db->setBusyRetryTimeout(retries);
            if (db->openReadOnlyForOneThread()) {
                jeton->attach(db->sqliteHandle());
                {
                    // The inner block destroys the requester before the connection it uses is
                    // closed.
                    const auto requester = plan.requester(db);
                    *resultat = executePlan(plan, *requester, jeton.get());
                    requester->free();
                }
                // Must precede close(): detach() waits for an interrupt under way, and a later one
                // finds no handle.
                jeton->detach();
                db->close();
            }
        }
        // Posted to the application object because the list may be deleted while the worker runs;
        // guard is tested only once the call is delivered.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, generation, resultat] {
                if (guard)
                    guard->rechercheDidFinish(generation, resultat);
            },
            Qt::QueuedConnection);
    });
}

void KLListe::annuleRecherche()
{
    // Does not wait for the worker. Raising the generation makes its answer stale, so no
    // rechercheDidEnd follows for the cancelled search.
    if (m_jeton)
        m_jeton->annuler();
    m_jeton.reset();
    ++m_generation;
}

void KLListe::rechercheDidFinish(
    quint64 generation, const std::shared_ptr<KLResult<KLListeResultat>> &resultat)
{
    if (generation != m_generation || m_isFreeDone)
        return;
    m_jeton.reset();
    if (resultat->ok()) {
        m_lastError = {};
        appliqueResultat(resultat->takeValue());
    } else {
        // The rows of the last successful search stay in place.
        m_lastError = resultat->error();
    }
    emit rechercheDidEnd(resultat->ok());
}

void KLListe::appliqueResultat(KLListeResultat resultat)
{
    m_lignes = std::move(resultat.lignes);
    m_nbElement = resultat.nbElement;
    // Cache keys hold row numbers, which now stand for other rows.
    viderCache();
}

void KLListe::setMArrayCodesIdResultats(KLListeLignes lignes)
{
    // Only the rows change; m_nbElement keeps the count of the last search.
    m_lignes = std::move(lignes);
    viderCache();
}

const KLListeLignes &KLListe::arrayOfResultats(const QList<int> &) const
{
    return m_lignes;
}

bool KLListe::isGroupRow(qsizetype row, const QList<int> &colonnes) const
{
    return arrayOfResultats(colonnes).isGroupRow(row);
}

qint64 KLListe::codeIdAt(qsizetype row, const QList<int> &colonnes) const
{
    return arrayOfResultats(colonnes).codeIdAt(row);
}

// --- Filters ------------------------------------------------------------------------------

void KLListe::initialiseListeFiltres()
{
    m_filtresGauche.clear();
    m_filtresDroite.clear();
}

void KLListe::initialiseFiltresWithPreferences(const KLListePreferences &)
{
    clearFiltre();
}

void KLListe::addFiltresLimitationDatesWithPreferences(const KLListePreferences &prefs)
{
    if (prefs.isOnlyDateConnue())
        addFiltre(KLFiltre(202, 2, true));
    if (prefs.isLimitationPeriode()) {
        // The first and the last day of the years, in the GEDCOM form that
        // reads the same whatever the user's day and month order.
        KLDate debut;
        // For the years 1850 to 1900 the bounds are 1 JAN 1850 and 31 DEC 1900, so both years are
        // included in full.
        debut.initWithGedcom(QStringLiteral("1 JAN %1").arg(prefs.filtreLimitationDateDebut()), QString());
        KLDate fin;
        fin.initWithGedcom(QStringLiteral("31 DEC %1").arg(prefs.filtreLimitationDateFin()), QString());
        addFiltre(KLFiltre(203, 0, QVariant::fromValue(debut)));
        addFiltre(KLFiltre(203, 1, QVariant::fromValue(fin)));
    }
}

void KLListe::addFiltresLimitationLieuxWithPreferences(const KLListePreferences &prefs)
{
    if (prefs.isOnlyLieuConnu())
        addFiltre(KLFiltre(205, 2, true));
    if (prefs.isLimitationLieu() && !prefs.filtreLimitationLieuCommencePar().isEmpty()) {
        // Types 0 to 4 map to filters 206 to 210, and others fall back to 206: 3 gives 209, 7
        // gives 206. An empty text adds no filter.
        const qint64 t = prefs.filtreTypeLimitationLieu();
        addFiltre(
            KLFiltre(t >= 0 && t <= 4 ? int(206 + t) : 206, 4, prefs.filtreLimitationLieuCommencePar()));
    }
}

void KLListe::addFiltresLimitationPorteurSosaWithPreferences(const KLListePreferences &prefs)
{
    // The number is read when the filter is built; if it changes in the document, the filters have
    // to be built again.
    if (prefs.filtreUniquementSosa() && m_mainDocument)
        addFiltre(KLFiltre(8, 2, QVariant::fromValue(m_mainDocument->deCujusID())));
}

void KLListe::makeListeWithIndiInArray(const QList<qint64> &codeIDs)
{
    m_arrayOfCodeIdIndiToShow = codeIDs;
    initialiseListeFiltres();
}

// --- Cells --------------------------------------------------------------------------------

quint64 KLListe::cleCache(qsizetype row, int typeColonne, bool repetitions)
{
    // The column type takes bits 0 to 15, the repetitions flag bit 16 and the row the bits above.
    // Row 3, column 5 gives 393221, or 458757 with repetitions. Types must fit in 16 bits for keys
    // to stay distinct.
    return (quint64(row) << 17) | (quint64(typeColonne) & 0xFFFF) | (repetitions ? 0x10000 : 0);
}

void KLListe::prepareCache(const KLListePreferences &prefs, const QFont &font)
{
    // Preferences are compared by address, so a change inside the same object is not seen here;
    // the changed signal connected below empties the cache for it.
    if (m_prefsCache == &prefs && m_fontCache == font)
        return;
    viderCache();
    // Without this, the former preferences would go on emptying the cache.
    disconnect(m_prefsConnection);
    m_prefsCache = &prefs;
    m_fontCache = font;
    m_prefsConnection = connect(&prefs, &KLListePreferences::changed, this, &KLListe::viderCache);
}

void KLListe::viderCache()
{
    m_cache.clear();
    m_cacheIntitules.clear();
}

void KLListe::databaseDidChange(const KLNotification &notification)
{
    const QUrl url = notification.documentURL();
    // A notification without a URL counts for every document; one for another document leaves the
    // cache alone.
    if (m_mainDocument && (url.isEmpty() || url == m_mainDocument->fileURL()))
        viderCache();
}

KLListeCellule KLListe::cellule(qsizetype row, int typeColonne, const QList<int> &colonnes,
    const KLListePreferences &prefs, const QFont &font)
{
    const KLListeLignes &lignes = arrayOfResultats(colonnes);
    if (lignes.isGroupRow(row) || m_isFreeDone)
        return {};
    prepareCache(prefs, font);
    // arrayOfResultats may return rows other than m_lignes for some columns. Comparing addresses
    // tells them apart, so the same row number in two arrays gets two keys.
    const quint64 cle = cleCache(row, typeColonne, &lignes != &m_lignes);
    if (const KLListeCellule *cached = m_cache.object(cle))
        return *cached;
    auto *cell
        = new KLListeCellule(contentForCell(typeColonne, row, lignes.codeIdAt(row), colonnes, prefs, font));
    // Copied before insert(), which hands the cell to QCache; from then on the cache may delete
    // it.
    const KLListeCellule result = *cell;
    m_cache.insert(cle, cell);
    return result;
}

QString KLListe::intituleGroupe(qsizetype row, const QList<int> &colonnes, const KLListePreferences &prefs)
{
    const KLListeLignes &lignes = arrayOfResultats(colonnes);
    if (!lignes.isGroupRow(row) || row < 0 || row >= lignes.size() || m_isFreeDone)
        return {};
    // A title stored with the row needs no lookup, so it skips the cache.
    if (lignes.isIntitule(row))
        return lignes.intituleAt(row);
    // Titles do not depend on the font; passing the cached one back avoids emptying the cells for
    // nothing.
    prepareCache(prefs, m_fontCache);
    const quint64 cle = cleCache(row, 0, &lignes != &m_lignes);
    if (const QString *cached = m_cacheIntitules.object(cle))
        return *cached;
    const QString intitule = intituleForGroupRowWithCodeId(lignes.codeIdAt(row), row, prefs, colonnes);
    m_cacheIntitules.insert(cle, new QString(intitule));
    return intitule;
}

KLListeCellule KLListe::contentForCell(
    int, qsizetype, qint64, const QList<int> &, const KLListePreferences &, const QFont &)
{
    reportProgrammingError(doitEtreRedefinie("contentForCell"));
    return {};
}

KLAttributedString KLListe::stringForCol(
    int, qint64, int, qsizetype, const QList<int> &, const KLListePreferences &, const QFont &)
{
    reportProgrammingError(doitEtreRedefinie("stringForCol"));
    return {};
}

QString KLListe::intituleForGroupRowWithCodeId(
    qint64 codeId, qsizetype row, const KLListePreferences &prefs, const QList<int> &colonnes)
{
    // The sign tells the kind of row: above 0 an ordinary row without a title, 0 a group titled by
    // its text, below 0 a group whose record number is the opposite. Lieux is looked up first: -12
    // gives place 12 if it exists, otherwise individual 12.
    if (codeId > 0)
        return {};
    if (codeId == 0)
        return arrayOfResultats(colonnes).intituleAt(row);
    if (!m_mainDocument)
        return {};
    KLRequete requete(m_mainDocument);
    if (requete.isCodeIDInTable(QStringLiteral("Lieux"), -codeId))
        return KLLieu(-codeId, m_mainDocument).strLieuWithFormat(prefs.formatLieu(), 0);
    if (requete.isCodeIDInTable(QStringLiteral("Individus"), -codeId)) {
        return KLIndividu(-codeId, m_mainDocument)
            .strNomWithFormat(prefs.formatNomPrenom(), prefs.optionWithPrefixe(), prefs.optionWithSuffixe(),
                prefs.formatPrenom(), prefs.optionWithSurnom());
    }
    return {};
}

// --- Column catalogue ---------------------------------------------------------------------

QString KLListe::intituleForTypeColonne(int) const
{
    reportProgrammingError(doitEtreRedefinie("intituleForTypeColonne"));
    return {};
}

QString KLListe::intituleCourtForTypeColonne(int) const
{
    reportProgrammingError(doitEtreRedefinie("intituleCourtForTypeColonne"));
    return {};
}

QHash<int, QString> KLListe::modifIntituleColonneApresRecherche(
    const QList<int> &, const KLListePreferences &) const
{
    // Empty means that no column title changes after a search.
    return {};
}

QList<KLListeColonneMenu> KLListe::listeColonneToShow() const
{
    reportProgrammingError(doitEtreRedefinie("listeColonneToShow"));
    return {};
}

void KLListe::appendSectionColonnes(
    QList<KLListeColonneMenu> &menu, const char *cleTitre, std::initializer_list<int> types)
{
    // The heading carries its text and type 0, while the columns carry only their type and an
    // empty text. Types {3, 7} therefore add three entries, in the order given.
    menu.append(
        { KLListeColonneMenu::Sorte::Titre, KLStringCat::localizedStringForKey(QLatin1String(cleTitre)), 0 });
    for (int type : types)
        menu.append({ KLListeColonneMenu::Sorte::Colonne, {}, type });
}
