#pragma once

#include "Database/Objets DB/KLFavori.h"
#include "Database/Objets DB/KLPrefsChampUtilisateur.h"
#include "Database/Requetes/KLRequete.h"
#include "Outils/Plateforme/KLResult.h"

#include <QList>

// Data access for addresses of individuals, tasks and their links, favourites
// and user-defined fields. Created for one document like KLRequete; README.md
// lists the operations it holds.
class KLRequeteAdresses : public KLRequete
{
public:
    explicit KLRequeteAdresses(MyDocument *document);

    // --- Favourites and user-defined fields -------------------------------------------
    // Makes the stored favourites the list, in its order, in one transaction
    // and in place: the rows kept in their order of identifiers take the
    // list's entries in turn (a row is written only when its entry changed),
    // entries beyond them get new rows, rows beyond the list go. Marks the
    // document edited when anything changed. No undo.
    KLResult<void> saveFavoris(const QList<KLFavori> &favoris);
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
    KLResult<void> updateChamps(const QString &sql, const QVariantList &values);
};
