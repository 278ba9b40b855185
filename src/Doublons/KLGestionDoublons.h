#pragma once

#include "Doublons/KLDoublonItem.h"
#include "Doublons/KLGestionDoublonsCascade.h"
#include "Doublons/KLTriTableauDoublon.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <memory>
#include <optional>

class MyDocument;
class QThread;

// What the window that runs a surname search answers. The engine calls it on
// the GUI thread only, never after free(), and never waits for it.
class KLGestionDoublonsControleur
{
public:
    virtual ~KLGestionDoublonsControleur() = default;
    // At the start: the progress bar's range (its maximum an int scale of the
    // count of comparisons, KLGestionDoublons::maximumBarre) and value 0.
    virtual void setProgressBar(int minimum, int maximum, int valeur) = 0;
    // At most every 0.33 s and once at the end: the comparisons done, the
    // pairs found so far and the bar's value on the same scale.
    virtual void processProgressBar(qint64 comparaisons, qint64 nombreDoublonsTrouves, int valeurBarre) = 0;
    // The search has ended (stopped or not) and its report is written.
    virtual void finRechercheDoublons() = 0;
};

using KLDoublonItemPtr = std::shared_ptr<KLDoublonItem>;

// The duplicate engine of one document: it compares pairs of individuals
// through the criteria cascade (KLGestionDoublonsCascade), keeps the
// candidate pairs of its last search, gives filtered and sorted views of
// them and writes a statistics report.
//
// The surname search (every person of the file for an empty text) runs on a
// low-priority worker with its own read-only connection to the working
// copy; its passes (the last person left against all those before it) are
// shared among a few threads and merged in pass order, so that its pairs
// and counters are those of one pass after another. One search at a time;
// stoppeRecherche() ends it after the passes under way; free(), the
// destructor and the document's closing stop it and wait for the worker.
// The search for one person runs on the caller's thread.
class KLGestionDoublons : public QObject
{
    Q_OBJECT

public:
    explicit KLGestionDoublons(MyDocument *document, QObject *parent = nullptr);
    ~KLGestionDoublons() override;

    // Stops a running search, waits for it and drops the document; the
    // engine is not used afterwards.
    void free();
    bool isFreeDone() const { return m_isFreeDone; }

    // Starts the surname search and returns at once; false (nothing started)
    // while a search runs, after free() or without a document. The
    // controller may be null: no progress, no end report (the signals come
    // all the same).
    bool rechercheDoublonsForPatronyme(
        const QString &patronyme, bool beginWith, KLGestionDoublonsControleur *controleur = nullptr);
    void stoppeRecherche();
    bool rechercheEnCours() const { return m_worker != nullptr; }
    // Waits for the running search's worker (the end report may still be
    // on its way to the GUI thread).
    void attendFinRecherche();
    // The threads the passes share (default: a few, by the machine).
    void setNombreDeThreads(int threads) { m_nombreDeThreads = threads; }
    int nombreDeThreads() const;

    // Compares the person with every person of the file, itself included, on
    // this thread. A person without a descriptor (unknown, or without a
    // surname entry) has no duplicates: nothing is compared.
    void rechercheDoublonsForIndividuId(qint64 codeID);

    // The pairs of the last search kept by the star filter (1 every pair, 2
    // to 4 at least that many stars, 5 to 9 exactly that star code), the
    // not-duplicates filter (2 unmarked pairs, 3 marked ones, else all) and
    // the text (words beginning with it, or containing it), sorted. The
    // view is kept and only sorted again while the filters stay the same.
    QList<KLDoublonItemPtr> resultatsWithNbEtoile(int nbEtoile, int withNonDoublon, const QString &filtreStr,
        bool commencePar, const KLTriTableauDoublon &tri);
    // The same after a change of the file: the pairs of persons that no
    // longer exist are dropped first, and the view is built again.
    QList<KLDoublonItemPtr> resultatsAfterDatabaseChangedWithNbEtoile(int nbEtoile, int withNonDoublon,
        const QString &filtreStr, bool commencePar, const KLTriTableauDoublon &tri);

    // Marks or unmarks the pair as not duplicates in the file; the pair's
    // mark flips only when the row was written. True then: the caller
    // counts one change of the document.
    bool basculeNonDoublon(const KLDoublonItemPtr &item);

    // The persons in the pairs of the last search, or of the last view.
    qint64 nombreIndividusEnDoublon() const;
    qint64 nombreDoublonTotal() const;
    QList<KLDoublonItemPtr> arrayResultats() const;
    QString strRapport() const;
    void setStrRapport(const QString &rapport);
    // The counters of the last search (read once it has ended).
    KLGestionDoublonsCompteurs compteurs() const;

    // The progress bar's scale for a count of comparisons: the count itself
    // while it fits an int, else a fixed scale.
    static int maximumBarre(qint64 total);
    static int valeurBarre(qint64 fait, qint64 total);
    // The progress text for the pairs found so far.
    static QString texteProgression(qint64 nombreDoublonsTrouves);
    // The report of a search with those counters and that duration.
    static QString rapport(const KLGestionDoublonsCompteurs &compteurs, double secondes);
    // The pairs that the filters keep, in their order, and the sort of a view.
    static QList<KLDoublonItemPtr> filtre(const QList<KLDoublonItemPtr> &paires, int nbEtoile,
        int withNonDoublon, const QString &filtreStr, bool commencePar);
    static void trie(QList<KLDoublonItemPtr> &paires, const KLTriTableauDoublon &tri);
    // A whole number with its digits grouped by three, a space between.
    static QString nombreGroupe(qint64 value);

signals:
    void progressionRecherche(qint64 comparaisons, qint64 nombreDoublonsTrouves, int valeurBarre);
    void finRecherche();

private:
    struct Recherche;
    void initialiseRechercheDoublons();
    void rechercheOperation(const std::shared_ptr<Recherche> &recherche);
    void editeRapportWithIntervalDebut(double debut, double fin);
    QList<KLDoublonItemPtr> resultatsFiltres(
        int nbEtoile, int withNonDoublon, const QString &filtreStr, bool commencePar);
    void majResultatsAfterDatabaseChanged();
    void connectionWillClose();

    QPointer<MyDocument> m_document;
    KLGestionDoublonsReglages m_reglages;
    KLGestionDoublonsCompteurs m_compteurs;
    bool m_isFreeDone = false;
    QString m_strRapport;
    // The results, the kept view and its filters, under m_lock.
    mutable QMutex m_lock;
    QList<KLDoublonItemPtr> m_arrayResultats;
    QHash<qint64, bool> m_dicoOfIndiInDoublon;
    std::optional<QList<KLDoublonItemPtr>> m_arrayResultatsFiltres;
    int m_nbEtoile = 0;
    int m_withNonDoublon = 0;
    QString m_filtreStr;
    bool m_commencePar = true;

    std::atomic<bool> m_rechercheAnnulee { false };
    QThread *m_worker = nullptr;
    KLGestionDoublonsControleur *m_controleur = nullptr;
    int m_nombreDeThreads = 0;
};
