#pragma once

#include "Database/Requetes/KLRequete.h"
#include "Outils/Plateforme/KLResult.h"

#include <QHash>
#include <QList>
#include <QStringList>

class KLLieu;

// Data access for places: loading, saving and deleting them, lookups with and
// without creation, searches and completion lists, variant groups and unused
// places. Created for one document like KLRequete; README.md lists the
// operations it holds.
//
// None of these operations registers undo or announces a change; the caller
// does. Texts reach SQLite as bound values; the typed text of a LIKE search
// matches literally ("%" and "_" are no wildcards).
class KLRequeteLieux : public KLRequete
{
public:
    explicit KLRequeteLieux(MyDocument *document);
    // On a connection of its own (a worker's read-only one): reading only.
    explicit KLRequeteLieux(std::shared_ptr<KLDatabase> connection);

    // --- Places ----------------------------------------------------------------------
    // Fills the place from its row; false (the place unchanged) without one.
    bool loadLieu(KLLieu &lieu, qint64 codeID);
    // The places of the identifiers that have a row, each filled as
    // loadLieu fills it, read in one statement, by identifier.
    QList<KLLieu> loadLieux(const QList<qint64> &codeIDs);
    // Writes the place's row as it stands (its search twins already
    // computed: KLLieu::saveLieu completes the place and calls this); a new
    // place (identifier below 1) gets its identifier. Under the document
    // lock, in one transaction; nothing is written when it fails.
    KLResult<void> saveLieu(KLLieu &lieu);
    // The place whose five texts are these (letters A to Z in either case,
    // every other character exactly), or 0. Sets the town's search form
    // on the argument, as the lookup sees it.
    qint64 codeIDLieuWithoutCreation(KLLieu &lieu);
    // The same, and when there is none a new place saved with these texts
    // (located in the gazetteer); 0 for a place of five empty texts or when
    // the save fails.
    qint64 codeIDLieu(KLLieu &lieu);
    // The key of five place texts under which codeIDLieuWithoutCreation
    // finds a place: two sets of texts have one key exactly when that search
    // takes them for the same place.
    static QString exactPlaceKey(const QString &ville, const QString &codeLieu, const QString &departement,
        const QString &region, const QString &pays);
    // Every place of the file under its key, each key giving the place that
    // codeIDLieuWithoutCreation finds for it: for a bulk writer that looks
    // up many places in one pass (an import), then adds those it makes.
    QHash<QString, qint64> placesByExactKey();
    // Deletes the place: its events keep everything but their place, its
    // media links and its note go, a variant group of two is dissolved.
    // One transaction.
    KLResult<void> deleteLieu(qint64 codeID);
    // The number of places whose latitude and longitude are both set.
    qint64 getLocalisedPlaces();
    // At least one event is at the place.
    bool isLieuUsed(qint64 codeID);
    // Deletes every place that no event uses (with fromCodeID, only those of
    // that identifier or above); the number deleted.
    KLResult<qint64> deleteUnusedLieu(qint64 fromCodeID = 0);

    // Names of departments, regions and countries of the family file whose
    // search form contains (0), begins with (1) or is (other) the text's,
    // in the order of their search forms (countries by name).
    QStringList departementsFichierWithString(const QString &text, int typeRecherche);
    QStringList regionsFichierWithString(const QString &text, int typeRecherche);
    QStringList paysFichierWithString(const QString &text, int typeRecherche);
    // The same names merged with those of the reference data that begin
    // with the text (reference spelling first, no name twice whatever its
    // case), sorted without regard to case and accents.
    QStringList departementsWithString(const QString &text, int typeRecherche);
    QStringList regionsWithString(const QString &text, int typeRecherche);
    QStringList paysWithString(const QString &text, int typeRecherche);

    // --- Places from the gazetteer ----------------------------------------------------
    // The gazetteer town of the identifier as a new, unsaved place of the
    // document; ReferenceEntryUnknown when the gazetteer has no such town.
    KLResult<KLLieu> lieuFromBaseCommunesId(qint64 id);
    // The family file's place for a picked gazetteer town: the equal place
    // when the file has one, else the town saved as a new place. An unknown
    // identifier, or an unusable gazetteer, saves nothing.
    KLResult<KLLieu> saveLieuFromBaseCommunesId(qint64 id);

    // --- Place lookups of the clean-up passes ------------------------------------------
    // A place whose town has the text's folded form (of several, the one of
    // the highest identifier), or 0.
    qint64 codeIdVille(const QString &text);
    // The places without town (with fromCodeID, of that identifier or above).
    QList<qint64> lieuxWithoutCommune(qint64 fromCodeID = 0);

private:
    enum class Level { Departement, Region, Pays };
    QStringList namesInFile(Level level, const QString &text, int typeRecherche);
    QStringList namesWithReference(Level level, const QString &text, int typeRecherche);
};
