#pragma once

#include "Database/Objets DB/KLAdresse.h"
#include "Database/Objets DB/KLFavori.h"
#include "Database/Objets DB/KLPrefsChampUtilisateur.h"
#include "Database/Requetes/KLRequete.h"
#include "Database/Requetes/KLRowSnapshot.h"
#include "Outils/Plateforme/KLResult.h"

#include <QList>

class KLLienAdresse;
class KLLienTacheAdresse;
class KLLienTacheIndividu;
class KLTache;

// An address that was deleted, with the links that went with it (to
// persons and to tasks), for the undo that puts them all back.
struct KLDeletedAdresse {
    KLAdresse adresse;
    QList<KLStoredRow> rows;
};

// Data access for addresses of individuals, tasks and their links, favourites
// and user-defined fields. Created for one document like KLRequete; README.md
// lists the operations it holds.
class KLRequeteAdresses : public KLRequete
{
public:
    explicit KLRequeteAdresses(MyDocument *document);

    // --- Addresses of individuals ----------------------------------------------------
    // A stored address whose names, first address (both lines, post code,
    // town, country, department), phones, fax, e-mails, web page and the
    // two flags equal the address's, texts compared exactly; the second
    // address takes no part. 0 when there is none.
    qint64 codeIDAdresseWithoutCreation(const KLAdresse &adresse);
    // The equal stored address, or the address stored as a new one when at
    // least one of names, lines, post code, town, country and department is
    // not empty; 0 when it is empty and none equals it. A lookup that could
    // not run stores nothing and reports the error.
    KLResult<qint64> codeIDAdresse(KLAdresse &adresse);
    // Deletes the address with its links to persons and to tasks, in one
    // transaction; with undo, the undo puts the address and those links back.
    KLResult<void> deleteAdresse(qint64 codeID, bool withUndo);
    // Puts a deleted address back with its links; with undo, its creation
    // is registered (so that redo deletes it again).
    KLResult<void> restoreDeletedAdresse(const KLDeletedAdresse &deleted, bool withUndo);
    // The first link of the address, whichever person it names; false (the
    // link untouched) when it has none.
    bool loadLienAdresse(KLLienAdresse &lien, qint64 adresseID);
    QList<qint64> arrayIndividuIDForAdresseID(qint64 adresseID);
    QList<qint64> arrayAdresseIDForProprietaireID(qint64 individuID);

    // --- Addresses ---------------------------------------------------------------------
    // Fills the address from its row; false (the address untouched) without one.
    bool loadAdresse(KLAdresse &adresse, qint64 codeID);
    // Writes the row by the record pattern: a new address gets an
    // identifier, a stale one is refused; an export that copies an address
    // under its own identifier saves with SaveMode::Restore. With undo, the
    // stored state before an update, or the new address, is registered once
    // the row is written.
    KLResult<void> saveAdresse(
        KLAdresse &adresse, bool withUndo, KLRecord::SaveMode mode = KLRecord::SaveMode::Normal);
    // The highest address linked to the person (the one exports take), 0
    // when none.
    qint64 adresseForProprietaireID(qint64 individuID);
    // Stores the link unless the same pair is already stored. No undo.
    KLResult<void> saveLienAdresse(const KLLienAdresse &lien);

    // --- Tasks -------------------------------------------------------------------------
    // Tasks register no undo: they have no entry window, and the import that
    // writes them saves without. The flags are accepted and have no effect.
    KLResult<void> saveTache(KLTache &tache, bool withUndo = false);
    bool loadTache(KLTache &tache, qint64 codeID);
    // Deletes the task's address links, its person links, then the task, in
    // one transaction.
    KLResult<void> deleteTache(qint64 codeID, bool withUndo = false);
    QList<qint64> fastArrayTaches();
    // The identifiers of the task's address-link rows (not of addresses).
    QList<qint64> arrayLienTacheAdresse(qint64 tacheID);
    // The persons linked to the task.
    QList<qint64> arrayLienTacheIndi(qint64 tacheID);
    // True when the pair is stored; the link then takes the stored pair.
    bool hasLienTacheIndividu(KLLienTacheIndividu &lien, qint64 tachePtr, qint64 indiPtr);
    bool hasLienTacheAdresse(KLLienTacheAdresse &lien, qint64 tachePtr, qint64 adressePtr);
    // Stores the link unless the pair is already stored; an address link's
    // row takes its identifier from the file's counter.
    KLResult<void> saveLienTacheIndividu(KLLienTacheIndividu &lien, bool withUndo = false);
    KLResult<void> saveLienTacheAdresse(KLLienTacheAdresse &lien, bool withUndo = false);
    // Deletes the stored pair, when there is one.
    KLResult<void> deleteLienTacheIndividu(const KLLienTacheIndividu &lien, bool withUndo = false);
    KLResult<void> deleteLienTacheAdresse(const KLLienTacheAdresse &lien, bool withUndo = false);

    // --- Favourites and user-defined fields -------------------------------------------
    // Makes the stored favourites the list, in its order, in one transaction
    // and in place: the rows kept in their order of identifiers take the
    // list's entries in turn (a row is written only when its entry changed),
    // entries beyond them get new rows, rows beyond the list go. Marks the
    // document edited when anything changed. With undo, a change registers
    // the action that writes the previous list back and posts
    // "KLDatabaseHasChanged" so that the favourites shown reload.
    KLResult<void> saveFavoris(const QList<KLFavori> &favoris, bool withUndo = false);
    // The favourites in the stored order.
    QList<KLFavori> loadFavoris();
    // Writes the definition into the row of its number; a number without a
    // row writes nothing.
    KLResult<void> saveChampUtilisateur(const KLPrefsChampUtilisateur &champ);
    // Field n in use, labelled "Champ" followed by n + 1, without tag.
    KLResult<void> activateChampUtilisateurFromR7(int numOrdre);
    // Every field of the tag in use.
    KLResult<void> activeChampUtilisateurForTag(const QString &tag);
    KLResult<void> desactiveAllChampUtilisateur();
    // The lowest number of a field of the tag; -1 when none.
    int numChampUtilisateurForTag(const QString &tag);
    // The label of the field; empty without such a field.
    QString intituleChampUtilisateurForOrdre(int numOrdre);
    // The definitions by number, only those in use when asked.
    QList<KLPrefsChampUtilisateur> loadChampsUtilisateurTexte(bool inUseOnly);

private:
    KLResult<qint64> equalAdresse(const KLAdresse &adresse);
    // Inserts the pair (and, when counted, an identifier from the file's
    // counter) unless the count finds it stored already.
    KLResult<void> insertLinkOnce(
        const QString &tableAndColumns, const QString &countSql, const QVariantList &pair, bool counted);
    KLResult<void> updateChamps(const QString &sql, const QVariantList &values);
};
