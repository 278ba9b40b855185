/*
 * Finds the identifiers to list and changes flags in batches with undo. needsRequester() picks the
 * way of a load: a direct request when it answers no, the criteria search otherwise.
 * rechercherSurWorker() joins both on a worker connection and hands results to a callback, up to
 * twice for one search. Flag changes form a loop: a successful write registers an undo, which
 * writes the former values and registers its own reverse. KLListeIndisLoadState holds two booleans
 * that keep background loads from overlapping.
 */
#include "MainDocument/Palettes/KLPaletteListeIndis.h"

#include "Application/KLUndoManager.h"
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Requetes/KLRequeteIndividus.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

#include <QPointer>

namespace KLPaletteListeIndis
{

KLIndividuSearch::OrderBy orderForTri(int tri)
{
    using OrderBy = KLIndividuSearch::OrderBy;
    switch (tri) {
    case 0:
        return OrderBy::PaletteNom;
    case 1:
        return OrderBy::PaletteNaissance;
    case 2:
        return OrderBy::PaletteModification;
    default:
        // This stops a build with assertions on; without them an unknown order falls back to the
        // order by name.
        Q_ASSERT_X(false, "_loadListe",
            "_addColonnesTri (KLPaletteListeIndisController) : type de tri non traité !");
        return OrderBy::PaletteNom;
    }
}

QVariantMap paramsForTri(int tri)
{
    return { { QStringLiteral("OrderBy"), QVariant::fromValue(orderForTri(tri)) } };
}

KLResult<QList<qint64>> identifiants(MyDocument *document, const KLIndividusCriteresValues &criteres,
    const KLIndividusFiltresContexte &contexte, std::shared_ptr<KLDatabase> connection)
{
    if (!KLIndividusFiltres::needsRequester(criteres)) {
        KLRequeteIndividus requete
            = connection ? KLRequeteIndividus(connection) : KLRequeteIndividus(document);
        // One row per person in any case; grouped, the whole file is read in
        // one pass and sorted, which is quicker than walking the sort index
        // to its end (the first page alone walks it, see premieresLignes).
        QVariantMap params = paramsForTri(criteres.tri);
        params.insert(QStringLiteral("GroupBy"), QVariant::fromValue(KLIndividuSearch::GroupBy::CodeID));
        return requete.arrayCodeIDIndividusWithParams(params);
    }
    return KLIndividusFiltres::rechercher(document, criteres, contexte, std::move(connection));
}

QList<qint64> premieresLignes(MyDocument *document, const KLIndividusCriteresValues &criteres, int count,
    std::shared_ptr<KLDatabase> connection)
{
    // An empty answer does not tell a refusal from a file without persons, so
    // rechercherSurWorker() tests needsRequester() itself before it asks for a page.
    if (KLIndividusFiltres::needsRequester(criteres) || count <= 0)
        return {};
    KLRequeteIndividus requete = connection ? KLRequeteIndividus(connection) : KLRequeteIndividus(document);
    QVariantMap params = paramsForTri(criteres.tri);
    // No GroupBy here, unlike identifiants(): grouping would read the whole file before the limit
    // applies.
    params.insert(QStringLiteral("Limit"), count);
    return requete.arrayCodeIDIndividusWithParams(params);
}

void rechercherSurWorker(const RechercheSurWorker &recherche, const std::function<bool()> &stale,
    const std::function<void(const KLResult<QList<qint64>> &result, bool complete)> &deliver)
{
    // The closure holds references to the parameters of this function, so it is valid only until
    // the function returns.
    const auto search = [&](const std::shared_ptr<KLDatabase> &db) {
        if (!db) {
            deliver(klError(KLErrorCode::SearchFailed), true);
            return;
        }
        const bool parPage
            = recherche.premierePage > 0 && !KLIndividusFiltres::needsRequester(recherche.criteres);
        if (parPage) {
            const QList<qint64> page
                = premieresLignes(recherche.document, recherche.criteres, recherche.premierePage, db);
            // A list no longer than its first page is whole already.
            const bool whole = page.size() < recherche.premierePage;
            // With a first page of 100, 99 rows prove that the end was reached and complete is
            // true. Exactly 100 leave it open, so the full read follows even if it brings the same
            // 100.
            deliver(page, whole);
            if (whole)
                return;
        }
        // An empty stale is allowed and means that the search is never replaced; calling it
        // unchecked would throw.
        if (stale && stale())
            return;
        if (KLIndividusFiltres::needsRequester(recherche.criteres)) {
            deliver(identifiants(recherche.document, recherche.criteres, recherche.contexte, db), true);
            return;
        }
        // The whole file comes in short reads, so that a write of the user
        // never waits for all of it; a later search stops it between two.
        const auto whole = KLRequeteIndividus(db).arrayCodeIDIndividusParMorceaux(
            orderForTri(recherche.criteres.tri), recherche.lignesParMorceau, stale);
        // Asked again because a read stopped between two pieces may hold part of the list, which
        // must not be delivered as complete.
        if (stale && stale())
            return;
        deliver(whole, true);
    };
    if (recherche.connexion) {
        recherche.connexion->run(recherche.path, recherche.busyRetryTimeout, search);
        return;
    }
    // The temporary connection object lives until the end of this statement, so it outlasts the
    // search it runs.
    KLConnexionRecherche().run(recherche.path, recherche.busyRetryTimeout, search);
}

QString libelleNombre(qsizetype listed, qint64 total)
{
    // The word follows the number listed: "1/250" takes the singular, "2/250" the plural.
    const QString word = KLStringCat::localizedStringForKey(
        listed <= 1 ? QStringLiteral("KLLOC_INDIVIDU") : QStringLiteral("KLLOC_INDIVIDU_PL"));
    return QStringLiteral("%1/%2 %3").arg(listed).arg(total).arg(word);
}

int rowToSelect(const QList<qint64> &listed, qint64 previous)
{
    if (listed.isEmpty())
        return -1;
    // For the list 8, 3, 5, a previous 3 gives row 1 and a previous 9 gives row 0. An identifier
    // of 0 or below is not looked up.
    const qsizetype row = previous > 0 ? listed.indexOf(previous) : -1;
    return row < 0 ? 0 : int(row);
}

Buttons buttons(bool fauxModal, bool rowSelected)
{
    Buttons b;
    b.ajouter = !fauxModal;
    b.supprimer = b.editer = b.traitementParLot = !fauxModal && rowSelected;
    return b;
}

QString libelleTraitementParLot(MyDocument *document, const QList<qint64> &listed)
{
    if (listed.size() >= 2)
        return KLStringCat::localizedStringForKey(
            QStringLiteral("KLLOC_PALETTESINDIVIDU_LABEL_TRAITEMENTPARLOT_PL"))
            .arg(listed.size())
            .arg(KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_INDIVIDU_PL")));
    if (listed.size() == 1)
        return KLStringCat::localizedStringForKey(
            QStringLiteral("KLLOC_PALETTESINDIVIDU_LABEL_TRAITEMENTPARLOT"))
            .arg(KLIndividu(listed.first(), document).strNomPrenomsWithPrefsOrder(false));
    return {};
}

QString nomFlag(int flag)
{
    // changeFlag() takes an empty name as the sign of an unknown flag, so a flag added without a
    // case here would be refused there.
    switch (flag) {
    case KLRequeteIndividus::FlagMarque:
        return KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_PALETTESINDIVIDU_FLAG_MARQUES"));
    case KLRequeteIndividus::FlagSecondaire:
        return KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_PALETTESINDIVIDU_FLAG_SECONDAIRE"));
    case KLRequeteIndividus::FlagConfidentiel:
        return KLStringCat::localizedStringForKey(
            QStringLiteral("KLLOC_PALETTESINDIVIDU_FLAG_CONFIDENTIELLES"));
    default:
        return {};
    }
}

namespace
{

void announce(MyDocument &document, const void *sender)
{
    KLNotificationCenter::defaultCenter().post(
        KLDatabaseHasChanged, sender, { { KLDOCUMENT_URL, document.fileURL() } });
}

// Declared ahead because the two functions call each other: didWriteFlags() registers an undo that
// runs writeFlags(), which ends in didWriteFlags().
bool writeFlags(MyDocument &document, int flag, const QHash<qint64, int> &values,
    const QHash<qint64, int> &previous, const void *sender);

// Registers the undo that writes back what the values replaced (which, run
// while undoing, registers the redo), and announces the change.
void didWriteFlags(MyDocument &document, int flag, const QHash<qint64, int> &values,
    const QHash<qint64, int> &previous, const void *sender)
{
    // The closure can outlive the document; the guard then turns null and the undo does nothing.
    QPointer<MyDocument> guard(&document);
    document.undoManager()->registerUndoWithTarget(&document, [guard, flag, values, previous] {
        // The two maps change places. If person 7 went from 0 to 1, the undo writes 0 and hands
        // over 1 as the value to return to, which becomes the redo. The sender is not captured, so
        // an undo announces with a null one.
        if (guard)
            writeFlags(*guard, flag, previous, values, nullptr);
    });
    announce(document, sender);
}

bool writeFlags(MyDocument &document, int flag, const QHash<qint64, int> &values,
    const QHash<qint64, int> &previous, const void *sender)
{
    KLRequeteIndividus requete(&document);
    KLTransaction tx(document.connection());
    // A step that fails returns before didWriteFlags(), so neither an undo nor an announcement
    // follows.
    if (!tx || !requete.setFlagValues(flag, values) || !tx.commit())
        return false;
    didWriteFlags(document, flag, values, previous, sender);
    return true;
}

} // namespace

KLResult<void> changeFlag(
    MyDocument &document, int flag, bool value, const QList<qint64> &listed, bool replace, const void *sender)
{
    if (nomFlag(flag).isEmpty() || !document.connection())
        return klError(KLErrorCode::RecordWriteFailed);
    KLRequeteIndividus requete(&document);
    KLTransaction tx(document.connection());
    if (!tx)
        return klError(KLErrorCode::RecordWriteFailed, {}, document.connection()->lastErrorMessage());
    // Read inside the transaction that writes, so that the undo holds exactly the values replaced.
    // The last argument is true just when a flag is set with replace; when it is cleared, replace
    // has no effect.
    const auto previous = requete.flagValues(flag, listed, value && replace);
    if (!previous)
        return klError(KLErrorCode::RecordWriteFailed, {}, document.connection()->lastErrorMessage());
    QHash<qint64, int> values;
    // Every person read starts at 0, then the listed ones get the new value. Setting with replace
    // on 4 and 9, where 12 also had the flag, gives 4 and 9 the value 1 and 12 the value 0.
    for (auto it = previous->cbegin(); it != previous->cend(); ++it)
        values.insert(it.key(), 0);
    for (const qint64 codeID : listed) {
        // A listed person without a former value is skipped, since the undo would have nothing to
        // give back. A person listed twice just gets the same value again.
        if (previous->contains(codeID))
            values.insert(codeID, value ? 1 : 0);
    }
    if (!requete.setFlagValues(flag, values) || !tx.commit())
        return klError(KLErrorCode::RecordWriteFailed, {}, document.connection()->lastErrorMessage());
    didWriteFlags(document, flag, values, *previous, sender);
    return {};
}

} // namespace KLPaletteListeIndis

bool KLListeIndisLoadState::requestBackgroundLoad()
{
    if (m_threadEnCours) {
        // A boolean and not a count: three changes during one load still ask for a single further
        // load.
        m_needsReload = true;
        return false;
    }
    m_threadEnCours = true;
    return true;
}

bool KLListeIndisLoadState::backgroundLoadDidEnd()
{
    if (m_needsReload) {
        // Cleared before the next load starts, so that a change during that load asks for another.
        // m_threadEnCours stays true, because the caller must run again at once and a request in
        // between must not start a second load.
        m_needsReload = false;
        return true;
    }
    m_threadEnCours = false;
    return false;
}
