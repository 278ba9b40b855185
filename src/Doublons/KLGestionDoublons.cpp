/*
 * Finds pairs of persons who may be the same one, either across a surname selection on a worker
 * thread or for one person on the caller's thread. Both searches read descriptors, pass them
 * through the cascade from its cheap criteria to its costly ones, and store the surviving pairs,
 * the counters and a report. Views are then filtered and sorted from the stored pairs. m_lock
 * guards the results and is not recursive, so a method that takes it must not be called with it
 * held. The worker reaches the controller and the signals only through calls queued to the
 * engine's thread.
 */
#include "Doublons/KLGestionDoublons.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Requetes/KLRequeteIndividus.h"
#include "Doublons/KLGestionDoublonsLecture.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"

#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <climits>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace
{

// The scale of the progress bar when the count of comparisons does not fit
// an int (a whole file of 100,000 persons makes 5 × 10⁹).
constexpr int kEchelleBarre = 1000000;
// The time between two progress reports, in milliseconds.
constexpr qint64 kIntervalleProgression = 330;

double secondesDepuis(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

QString texte(const char *key)
{
    return KLStringCat::localizedStringForKey(QString::fromLatin1(key));
}

} // namespace

// What a surname search takes to its worker and brings back.
struct KLGestionDoublons::Recherche {
    // The path rather than a connection: the worker opens its own.
    QString chemin;
    QString patronyme;
    bool beginWith = true;
    // A copy, so the running search does not depend on m_reglages.
    KLGestionDoublonsReglages reglages;
    int threads = 1;
    // Tested by the queued calls, which may run after the engine has gone.
    QPointer<KLGestionDoublons> moteur;
};

KLGestionDoublons::KLGestionDoublons(MyDocument *document, QObject *parent)
    : QObject(parent)
    , m_document(document)
{
    // When the document lives on the engine's thread the slot runs inside the emit, so the closing
    // waits until the worker has ended.
    if (document)
        connect(document, &MyDocument::connectionWillClose, this, &KLGestionDoublons::connectionWillClose);
}

KLGestionDoublons::~KLGestionDoublons()
{
    free();
}

// The stop flag goes up before the wait, or the wait would last for the whole search, and the wait
// comes before the delete because a running QThread must not be destroyed. m_isFreeDone silences
// the calls still queued. The stored pairs stay, and a second call, such as the destructor's,
// finds nothing left to do.
void KLGestionDoublons::free()
{
    stoppeRecherche();
    attendFinRecherche();
    delete m_worker;
    m_worker = nullptr;
    m_controleur = nullptr;
    m_document = nullptr;
    m_isFreeDone = true;
}

void KLGestionDoublons::connectionWillClose()
{
    // The search reads the working copy: it ends before the file goes.
    stoppeRecherche();
    attendFinRecherche();
}

void KLGestionDoublons::stoppeRecherche()
{
    // Each searching thread reads the flag between two passes, so a pass under way is finished and
    // its pairs are kept.
    m_rechercheAnnulee.store(true);
}

void KLGestionDoublons::attendFinRecherche()
{
    // m_worker stays set after the wait: the last queued call of the search clears it, and until
    // then no new search starts.
    if (m_worker)
        m_worker->wait();
}

int KLGestionDoublons::nombreDeThreads() const
{
    if (m_nombreDeThreads > 0)
        return m_nombreDeThreads;
    // A machine that reports 16 threads gets 4, one that reports 2 gets 2.
    return std::clamp(QThread::idealThreadCount(), 1, 4);
}

void KLGestionDoublons::initialiseRechercheDoublons()
{
    // The settings are read again for each search, so a change applies from the next one.
    m_reglages = KLGestionDoublonsReglages::lus();
    QMutexLocker locker(&m_lock);
    m_compteurs = {};
    m_arrayResultats.clear();
    m_arrayResultatsFiltres.reset();
    m_dicoOfIndiInDoublon.clear();
}

// --- The surname search ----------------------------------------------------------------

bool KLGestionDoublons::rechercheDoublonsForPatronyme(
    const QString &patronyme, bool beginWith, KLGestionDoublonsControleur *controleur)
{
    // A finished worker whose end call is still queued also refuses the search, as m_worker is not
    // null yet.
    if (m_worker || m_isFreeDone || !m_document || m_document->workingCopyPath().isEmpty())
        return false;
    // Lowered only after the test above: doing it earlier would cancel the stop of a search under
    // way.
    m_rechercheAnnulee.store(false);
    initialiseRechercheDoublons();
    m_controleur = controleur;
    auto recherche = std::make_shared<Recherche>();
    recherche->chemin = m_document->workingCopyPath();
    recherche->patronyme = patronyme;
    recherche->beginWith = beginWith;
    recherche->reglages = m_reglages;
    recherche->threads = nombreDeThreads();
    recherche->moteur = this;
    // The bare this stays valid in the thread because free(), which the destructor calls, waits
    // for the worker. The shared pointer keeps the search's data alive as long as the thread's
    // function.
    m_worker = QThread::create([this, recherche] { rechercheOperation(recherche); });
    m_worker->start(QThread::LowPriority);
    return true;
}

namespace
{

// One pair kept by a pass: side B's place in the list and the likelihood.
struct Trouve {
    qsizetype b;
    qint64 probabilite;
};

} // namespace

// Body of the worker: reads the descriptors, shares the passes with helper threads, merges what
// they found, stores it under m_lock and queues the end call. A stopped search takes the same way
// to the end, with the pairs found so far.
void KLGestionDoublons::rechercheOperation(const std::shared_ptr<Recherche> &r)
{
    QElapsedTimer horloge;
    horloge.start();
    const QPointer<KLGestionDoublons> moteur = r->moteur;
    QThread *const worker = QThread::currentThread();
    // To the GUI thread, without waiting; nothing once the engine has gone
    // or has been freed.
    auto versLaFenetre = [this, moteur](auto f) {
        // The context object makes the call run in the event loop of the engine's thread, and Qt
        // drops it if the engine is destroyed first.
        QMetaObject::invokeMethod(
            this,
            [moteur, f] {
                if (moteur && !moteur->m_isFreeDone)
                    f(*moteur);
            },
            Qt::QueuedConnection);
    };

    QList<KLGestionDoublonsDescIndi> descs;
    std::shared_ptr<KLDatabase> db = KLDatabase::databaseWithPath(r->chemin);
    db->setBusyRetryTimeout(500000);
    // When the file can't be opened the list stays empty: there are no passes, but the report and
    // the end call still come.
    if (db->openReadOnly())
        descs = KLRequeteIndividus(db).arrayOfDescIndiForPatronyme(r->patronyme, r->beginWith);
    const qsizetype n = descs.size();
    // Each pair is counted once: 4 persons make 4 × 3 / 2 = 6 comparisons.
    const qint64 total = n > 1 ? qint64(n) * (n - 1) / 2 : 0;
    versLaFenetre([total](KLGestionDoublons &m) {
        if (m.m_controleur)
            m.m_controleur->setProgressBar(0, maximumBarre(total), 0);
    });

    KLGestionDoublonsLecture lecture(db, &descs);
    // A text that is blank once normalised selects the whole file, which is flagged instead of
    // being listed person by person.
    const bool fichierEntier = KLStringCat::stringUCD(r->patronyme).trimmed().isEmpty();
    lecture.setFichierEntier(fichierEntier);
    if (!fichierEntier) {
        QList<qint64> ids;
        ids.reserve(n);
        for (const KLGestionDoublonsDescIndi &d : std::as_const(descs))
            ids << d.idIndi;
        lecture.setPortee(ids);
    }
    // The list stays as it is from now on: the threads index it directly.
    KLGestionDoublonsDescIndi *const data = descs.data();

    // Pass p tests the person at n - 1 - p against every person before it.
    const qint64 passes = n > 1 ? n - 1 : 0;
    // One slot for each pass, made before the threads start. A thread writes only to the slot of
    // the pass it took, so the slots need no lock.
    std::vector<std::vector<Trouve>> trouves(static_cast<size_t>(passes));
    std::atomic<qint64> prochainePasse { 0 };
    std::atomic<qint64> fait { 0 };
    std::atomic<qint64> nbTrouves { 0 };
    std::mutex finLock;
    std::condition_variable finie;
    // This count and the merged counters below are shared by the threads under finLock.
    int enCours = 0;
    KLGestionDoublonsCompteurs compteurs;

    QElapsedTimer dernierRapport;
    dernierRapport.start();
    // Called from the worker alone, never from a helper, so the timer needs no lock.
    auto rapporte = [&](bool toujours) {
        if (!toujours && dernierRapport.elapsed() <= kIntervalleProgression)
            return;
        dernierRapport.restart();
        const qint64 f = fait.load();
        const qint64 t = nbTrouves.load();
        versLaFenetre([f, t, total](KLGestionDoublons &m) {
            const int barre = valeurBarre(f, total);
            if (m.m_controleur)
                m.m_controleur->processProgressBar(f, t, barre);
            emit m.progressionRecherche(f, t, barre);
        });
    };
    auto travaille = [&](bool coordinateur) {
        // Each thread has its own cascade, and so its own counters, while the reader is shared.
        KLGestionDoublonsCascade cascade(r->reglages, &lecture);
        std::vector<KLGestionDoublonsCascade::Survivant> survivants;
        while (!m_rechercheAnnulee.load(std::memory_order_relaxed)) {
            // Hands out each pass number once. The early passes are the longest, so the short ones
            // at the end even out the threads' work.
            const qint64 p = prochainePasse.fetch_add(1);
            if (p >= passes)
                break;
            const qsizetype a = n - 1 - p;
            std::vector<Trouve> &pass = trouves[size_t(p)];
            survivants.clear();
            // Once the surname part is read, the loop over the pairs tests
            // the surnames too.
            const bool nomsLus = lecture.estChargee(KLGestionDoublonsLecture::Noms);
            cascade.passeTable(lecture.table(), a, a, nomsLus, survivants);
            if (!survivants.empty()) {
                const KLGestionDoublonsCles *cles = lecture.cles();
                for (const KLGestionDoublonsCascade::Survivant &s : survivants) {
                    const qsizetype b = s.b;
                    qint64 q
                        = cascade.compareCles(cles[a], cles[b], data[a], data[b], s.probabilite, nomsLus);
                    // The last comparison runs only for a pair that is still likely, and its
                    // result replaces the likelihood that is kept.
                    if (q > 0 && (q = cascade.compareFin(data[a], data[b], q)) > 0)
                        pass.push_back({ b, q });
                }
            }
            // Counts all the pairs of the pass, not just the survivors, so that a complete search
            // ends exactly on total.
            fait.fetch_add(a, std::memory_order_relaxed);
            if (!pass.empty())
                nbTrouves.fetch_add(qint64(pass.size()), std::memory_order_relaxed);
            if (coordinateur)
                rapporte(false);
        }
        std::lock_guard<std::mutex> lock(finLock);
        // Added before the count goes down: once enCours is 0, the counters of all the threads are
        // in.
        compteurs += cascade.compteurs();
        --enCours;
        finie.notify_all();
    };

    // No more threads than passes: 3 persons make 2 passes, so 4 threads become 2. Without a pass
    // the worker still runs alone.
    const int threads = int(std::clamp<qint64>(r->threads, 1, std::max<qint64>(passes, 1)));
    // Set before any helper starts, and it includes the worker itself, which is why the loop below
    // starts at 1.
    enCours = threads;
    std::vector<std::unique_ptr<QThread>> aides;
    for (int i = 1; i < threads; ++i) {
        // The helpers use this function's locals by reference, so it must not return before they
        // have all ended.
        aides.emplace_back(QThread::create([&] { travaille(false); }));
        aides.back()->start(QThread::LowPriority);
    }
    travaille(true);
    {
        std::unique_lock<std::mutex> lock(finLock);
        while (enCours > 0) {
            // The wait has a time limit so that progress still goes out while the helpers finish.
            // The lock is dropped during the report, which lets them sign off.
            finie.wait_for(lock, std::chrono::milliseconds(kIntervalleProgression));
            lock.unlock();
            rapporte(false);
            lock.lock();
        }
    }
    // A helper signs off a little before its thread ends, and destroying a QThread that still runs
    // is fatal.
    for (auto &aide : aides)
        aide->wait();
    // Sent whatever the interval, so that the last figures shown are the final ones.
    rapporte(true);

    // The pairs in pass order, as one pass after another finds them.
    QList<KLDoublonItemPtr> paires;
    QHash<qint64, bool> individus;
    // Reading the slots by pass number gives the same order whatever thread ran a pass. The slots
    // of passes that a stop left out are empty.
    for (qint64 p = 0; p < passes; ++p) {
        const qsizetype a = n - 1 - p;
        for (const Trouve &t : trouves[size_t(p)]) {
            const KLGestionDoublonsDescIndi &da = data[a];
            const KLGestionDoublonsDescIndi &dbi = data[t.b];
            paires << std::make_shared<KLDoublonItem>(
                da, dbi, t.probabilite, lecture.estExclu(da.idIndi, dbi.idIndi));
            // The hash serves as a set: a person found in three pairs counts once.
            individus.insert(da.idIndi, true);
            individus.insert(dbi.idIndi, true);
        }
    }
    // The reader was built on this connection, so it closes only after the reader's last use
    // above.
    db->close();
    {
        QMutexLocker locker(&m_lock);
        m_arrayResultats = paires;
        m_dicoOfIndiInDoublon = individus;
        // A view asked for during the search was built from the emptied list, and would otherwise
        // be given again for the same filters.
        m_arrayResultatsFiltres.reset();
        m_compteurs = compteurs;
    }
    // Outside the block above, since it takes m_lock itself, and before the end call, so that the
    // report is ready when the window hears of the end.
    editeRapportWithIntervalDebut(0, secondesDepuis(horloge));

    versLaFenetre([worker](KLGestionDoublons &m) {
        if (m.m_worker != worker)
            return;
        // The thread may still be leaving its function when this call runs.
        m.m_worker->wait();
        delete m.m_worker;
        m.m_worker = nullptr;
        KLGestionDoublonsControleur *controleur = m.m_controleur;
        // Worker and controller are both cleared before the callback, so the window may start a
        // new search from it without losing its new controller.
        m.m_controleur = nullptr;
        if (controleur)
            controleur->finRechercheDoublons();
        emit m.finRecherche();
    });
}

// --- The search for one person ---------------------------------------------------------

void KLGestionDoublons::rechercheDoublonsForIndividuId(qint64 codeID)
{
    if (m_worker || !m_document)
        return;
    QElapsedTimer horloge;
    horloge.start();
    initialiseRechercheDoublons();
    const std::shared_ptr<KLDatabase> db = m_document->connection();
    KLRequeteIndividus requete(db);
    std::optional<KLGestionDoublonsDescIndi> a = requete.getDescriptionLightForIndividu(codeID);
    // No reader here: this cascade only runs the criteria that the columns alone can answer.
    KLGestionDoublonsCascade cascade(m_reglages, nullptr);
    QList<KLDoublonItemPtr> paires;
    QHash<qint64, bool> individus;
    KLGestionDoublonsCompteurs compteurs;
    if (a) {
        requete.majNomForDescIndi(*a); // the texts of its pairs
        QList<KLGestionDoublonsDescIndi> descs = requete.arrayOfDescIndiForPatronyme(QString(), true);
        // The first criteria read nothing: the others are read, in bulk, for
        // the persons that pass them.
        std::vector<KLGestionDoublonsColonnes> colonnes;
        colonnes.reserve(size_t(descs.size()));
        for (const KLGestionDoublonsDescIndi &d : std::as_const(descs))
            colonnes.push_back(KLGestionDoublonsColonnes::of(d));
        std::vector<KLGestionDoublonsCascade::Survivant> survivants;
        cascade.passeColonnes(
            KLGestionDoublonsColonnes::of(*a), colonnes.data(), qsizetype(colonnes.size()), survivants);
        QList<qint64> portee;
        // s.b is a position in colonnes, which was filled in the order of descs, so it also
        // indexes descs.
        for (const KLGestionDoublonsCascade::Survivant &s : survivants)
            portee << descs[s.b].idIndi;
        KLGestionDoublonsLecture lecture(db, &descs);
        lecture.setPortee(portee);
        // A second cascade, with the reader, takes the survivors through the remaining criteria,
        // starting from the likelihood the first one gave.
        KLGestionDoublonsCascade suite(m_reglages, &lecture);
        for (const KLGestionDoublonsCascade::Survivant &t : survivants) {
            KLGestionDoublonsDescIndi &b = descs[t.b];
            if (const qint64 q = suite.compareSuite(*a, b, t.probabilite); q > 0) {
                paires << std::make_shared<KLDoublonItem>(*a, b, q, lecture.estExclu(a->idIndi, b.idIndi));
                individus.insert(a->idIndi, true);
                individus.insert(b.idIndi, true);
            }
        }
        compteurs += suite.compteurs();
    }
    // Each cascade counted its own part of the criteria, so the report needs the sum of both.
    compteurs += cascade.compteurs();
    {
        QMutexLocker locker(&m_lock);
        m_arrayResultats = paires;
        m_dicoOfIndiInDoublon = individus;
        // The kept view needs no reset here, as initialiseRechercheDoublons dropped it.
        m_compteurs = compteurs;
    }
    editeRapportWithIntervalDebut(0, secondesDepuis(horloge));
}

// --- The report ------------------------------------------------------------------------

QString KLGestionDoublons::nombreGroupe(qint64 value)
{
    const bool negatif = value < 0;
    QString digits = QString::number(negatif ? -value : value);
    // Works from the right, so an insertion does not move the places still to come: 1234567
    // becomes 1234 567, then 1 234 567. With three digits i starts at 0 and nothing is added.
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, QLatin1Char(' '));
    return negatif ? QLatin1Char('-') + digits : digits;
}

QString KLGestionDoublons::rapport(const KLGestionDoublonsCompteurs &c, double secondes)
{
    // Line i names the counter nbCompare[i], so the order must follow the cascade's counters and
    // the table must have at least as many lines as there are counters.
    static const char *const lignes[] = {
        "KLLOC_DOUBLON_RAPPORT_FILIATION",
        "KLLOC_DOUBLON_RAPPORT_DEBUT_VIE",
        "KLLOC_DOUBLON_RAPPORT_FIN_VIE",
        "KLLOC_DOUBLON_RAPPORT_CROISEES",
        "KLLOC_DOUBLON_RAPPORT_SEXE",
        "KLLOC_DOUBLON_RAPPORT_NOM",
        "KLLOC_DOUBLON_RAPPORT_PRENOMS",
        "KLLOC_DOUBLON_RAPPORT_UNION_DEBUT_VIE",
        "KLLOC_DOUBLON_RAPPORT_UNION_FIN_VIE",
        "KLLOC_DOUBLON_RAPPORT_UNION",
        "KLLOC_DOUBLON_RAPPORT_PARENTS",
        "KLLOC_DOUBLON_RAPPORT_CONJOINTS",
        "KLLOC_DOUBLON_RAPPORT_ENFANTS",
        "KLLOC_DOUBLON_RAPPORT_DATE_GLOBALE",
        "KLLOC_DOUBLON_RAPPORT_LIEN_RECURSIF",
        "KLLOC_DOUBLON_RAPPORT_DATES_EXACTES",
    };
    QString text = texte("KLLOC_DOUBLON_RAPPORT_COMPARAISONS")
                       .arg(nombreGroupe(c.nbComparaisonTotale), QString::number(secondes, 'f', 4));
    text += QLatin1Char('\n')
        + texte("KLLOC_DOUBLON_RAPPORT_MEME_INDIVIDU").arg(nombreGroupe(c.nbComparaisonMemeIndi));
    for (size_t i = 0; i < c.nbCompare.size(); ++i)
        text += QLatin1Char('\n') + texte(lignes[i]).arg(nombreGroupe(c.nbCompare[i]));
    text += QLatin1Char('\n') + texte("KLLOC_DOUBLON_RAPPORT_TOTAL").arg(nombreGroupe(c.nbDoublonsTrouve));
    return text;
}

void KLGestionDoublons::editeRapportWithIntervalDebut(double debut, double fin)
{
    // Built before the lock is taken, because compteurs() locks the same mutex.
    const QString text = rapport(compteurs(), fin - debut);
    QMutexLocker locker(&m_lock);
    m_strRapport = text;
}

QString KLGestionDoublons::strRapport() const
{
    QMutexLocker locker(&m_lock);
    return m_strRapport;
}

void KLGestionDoublons::setStrRapport(const QString &rapport)
{
    QMutexLocker locker(&m_lock);
    m_strRapport = rapport;
}

KLGestionDoublonsCompteurs KLGestionDoublons::compteurs() const
{
    QMutexLocker locker(&m_lock);
    return m_compteurs;
}

// --- Progress --------------------------------------------------------------------------

int KLGestionDoublons::maximumBarre(qint64 total)
{
    // 500 comparisons give a maximum of 500, 5,000,000,000 give 1,000,000, and a negative count
    // gives 0.
    return total <= INT_MAX ? int(std::max<qint64>(total, 0)) : kEchelleBarre;
}

int KLGestionDoublons::valeurBarre(qint64 fait, qint64 total)
{
    if (total <= 0)
        return 0;
    // Keeps the bar between 0 and its maximum, and the int conversion below within range.
    fait = std::clamp<qint64>(fait, 0, total);
    if (total <= INT_MAX)
        return int(fait);
    // Halfway through 5,000,000,000 comparisons, 2,500,000,000 × 1,000,000 / 5,000,000,000 gives
    // 500,000. The floating type keeps the product from overflowing.
    return int((long double)fait * kEchelleBarre / (long double)total);
}

QString KLGestionDoublons::texteProgression(qint64 nombreDoublonsTrouves)
{
    if (nombreDoublonsTrouves <= 0)
        return texte("KLLOC_DOUBLON_TROUVE_AUCUN");
    if (nombreDoublonsTrouves == 1)
        return texte("KLLOC_DOUBLON_TROUVE");
    return texte("KLLOC_DOUBLON_TROUVE_S").arg(nombreGroupe(nombreDoublonsTrouves));
}

// --- Views -----------------------------------------------------------------------------

QList<KLDoublonItemPtr> KLGestionDoublons::filtre(const QList<KLDoublonItemPtr> &paires, int nbEtoile,
    int withNonDoublon, const QString &filtreStr, bool commencePar)
{
    QList<KLDoublonItemPtr> vue;
    // The typed text is brought to capitals without accents, while the pairs' sort texts are
    // compared as they are, so they must already have that form.
    const QString cle = KLStringCat::upperCaseNoDiacritic(filtreStr);
    // The leading space finds the start of a later word: MAR matches DUPONT MARIE but not
    // DUMARAIS.
    const QString mot = QLatin1Char(' ') + cle;
    auto texteGarde = [&](const QString &s) {
        if (commencePar)
            return s.startsWith(cle) || s.contains(mot);
        return s.contains(cle);
    };
    for (const KLDoublonItemPtr &item : paires) {
        if ((withNonDoublon == 2 && item->noteNonDoublon())
            || (withNonDoublon == 3 && !item->noteNonDoublon()))
            continue;
        const int etoiles = item->nombreEtoileForDoublonItem();
        // The filters 2 to 4 are minimums on a star code that is 4 higher: filter 3 keeps the
        // codes from 7 up and drops 5 and 6.
        if (nbEtoile >= 2 && nbEtoile <= 4 && etoiles < nbEtoile + 4)
            continue;
        if (nbEtoile >= 5 && nbEtoile <= 9 && etoiles != nbEtoile)
            continue;
        // One matching side is enough to keep the pair.
        if (!cle.isEmpty() && !texteGarde(item->strTriIndi1()) && !texteGarde(item->strTriIndi2()))
            continue;
        vue << item;
    }
    return vue;
}

QList<KLDoublonItemPtr> KLGestionDoublons::resultatsFiltres(
    int nbEtoile, int withNonDoublon, const QString &filtreStr, bool commencePar)
{
    // The caller holds m_lock. The set of persons is rebuilt from the view, so
    // nombreIndividusEnDoublon follows the filters while nombreDoublonTotal does not.
    QList<KLDoublonItemPtr> vue = filtre(m_arrayResultats, nbEtoile, withNonDoublon, filtreStr, commencePar);
    m_dicoOfIndiInDoublon.clear();
    for (const KLDoublonItemPtr &item : std::as_const(vue)) {
        m_dicoOfIndiInDoublon.insert(item->idIndi1(), true);
        m_dicoOfIndiInDoublon.insert(item->idIndi2(), true);
    }
    return vue;
}

void KLGestionDoublons::trie(QList<KLDoublonItemPtr> &paires, const KLTriTableauDoublon &tri)
{
    // Stable, so pairs that compare equal keep the order they had. As the kept view is sorted in
    // place, that is the order of the previous sort.
    std::stable_sort(paires.begin(), paires.end(),
        [&tri](const KLDoublonItemPtr &a, const KLDoublonItemPtr &b) { return tri.compare(*a, *b) < 0; });
}

QList<KLDoublonItemPtr> KLGestionDoublons::resultatsWithNbEtoile(int nbEtoile, int withNonDoublon,
    const QString &filtreStr, bool commencePar, const KLTriTableauDoublon &tri)
{
    QMutexLocker locker(&m_lock);
    // The kind of text filter counts as much as the text.
    if (!m_arrayResultatsFiltres || nbEtoile != m_nbEtoile || withNonDoublon != m_withNonDoublon
        || filtreStr != m_filtreStr || commencePar != m_commencePar) {
        m_arrayResultatsFiltres = resultatsFiltres(nbEtoile, withNonDoublon, filtreStr, commencePar);
        m_nbEtoile = nbEtoile;
        m_withNonDoublon = withNonDoublon;
        m_filtreStr = filtreStr;
        m_commencePar = commencePar;
    }
    // Sorted on each call, because the sort is not among the filters compared above.
    trie(*m_arrayResultatsFiltres, tri);
    // The caller gets its own list, which later sorts leave alone, but the items are shared: a
    // mark flipped afterwards shows in it.
    return *m_arrayResultatsFiltres;
}

QList<KLDoublonItemPtr> KLGestionDoublons::resultatsAfterDatabaseChangedWithNbEtoile(int nbEtoile,
    int withNonDoublon, const QString &filtreStr, bool commencePar, const KLTriTableauDoublon &tri)
{
    {
        // The block ends the lock before the call below, which takes the same mutex.
        QMutexLocker locker(&m_lock);
        majResultatsAfterDatabaseChanged();
        m_arrayResultatsFiltres.reset();
    }
    return resultatsWithNbEtoile(nbEtoile, withNonDoublon, filtreStr, commencePar, tri);
}

// Expects m_lock to be held by the caller. Without a document nothing can be checked and the pairs
// stay.
void KLGestionDoublons::majResultatsAfterDatabaseChanged()
{
    if (!m_document)
        return;
    KLRequete requete(m_document.data());
    // Remembers each answer, so a person who appears in many pairs is looked up in the table once.
    QHash<qint64, bool> existe;
    auto present = [&](qint64 codeID) {
        const auto it = existe.constFind(codeID);
        if (it != existe.cend())
            return *it;
        return *existe.insert(codeID, requete.isCodeIDInTable(QStringLiteral("Individus"), codeID));
    };
    // A pair goes as soon as either of its persons is gone.
    m_arrayResultats.removeIf(
        [&](const KLDoublonItemPtr &item) { return !present(item->idIndi1()) || !present(item->idIndi2()); });
}

bool KLGestionDoublons::basculeNonDoublon(const KLDoublonItemPtr &item)
{
    if (!item || !m_document)
        return false;
    KLRequeteIndividus requete(m_document.data());
    // A marked pair loses its exclusion row, an unmarked one gains it. The file is written before
    // the mark flips, so a failed write leaves the item as it was.
    const bool ecrit = item->noteNonDoublon()
        ? requete.deleteExclusionDoublonIndi1(item->idIndi1(), item->idIndi2())
        : requete.addExclusionDoublonIndi1(item->idIndi1(), item->idIndi2());
    if (ecrit) {
        QMutexLocker locker(&m_lock);
        item->setNoteNonDoublon(!item->noteNonDoublon());
    }
    return ecrit;
}

// --- Counts ----------------------------------------------------------------------------

qint64 KLGestionDoublons::nombreIndividusEnDoublon() const
{
    QMutexLocker locker(&m_lock);
    return m_dicoOfIndiInDoublon.size();
}

qint64 KLGestionDoublons::nombreDoublonTotal() const
{
    QMutexLocker locker(&m_lock);
    return m_arrayResultats.size();
}

QList<KLDoublonItemPtr> KLGestionDoublons::arrayResultats() const
{
    QMutexLocker locker(&m_lock);
    return m_arrayResultats;
}
