#pragma once

#include "Database/Objets DB/KLRecord.h"
#include "Database/Requetes/KLRequete.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLLienIndividu.h"

// One role that ties a person to another person through an event: the
// event, the other person, the role link.
struct KLLienEvenementIndi {
    qint64 eventID = 0;
    qint64 indiID = 0;
    qint64 lienIndiEventID = 0;

    bool operator==(const KLLienEvenementIndi &other) const = default;
};

// A role link with the event it stands on (a reset event that keeps the
// link's origin when the event has no row).
struct KLRoleEvenement {
    KLLienIndividu lien;
    KLEvenement evenement;
};

// Data access for person links and witnesses: links between individuals
// (types below 100) and roles of individuals in events (types above 100),
// witness counters and the titles offered for links. Created for one
// document like KLRequete; README.md lists the operations it holds.
//
// Lists of identifiers come in increasing order of identifier unless said
// otherwise. Texts are stored and read back exactly as given. A link's undo
// action is registered only once its row is written. Nothing is announced
// here: the callers post the change.
class KLRequeteLiens : public KLRequete
{
public:
    explicit KLRequeteLiens(MyDocument *document);

    // --- One link ---------------------------------------------------------------------
    // Writes the link (a new one gets an identifier; a stale one is
    // refused). With undo, registers the stored state for an update, the
    // link itself for an insert.
    KLResult<void> saveLienIndividu(
        KLLienIndividu &lien, bool withUndo, KLRecord::SaveMode mode = KLRecord::SaveMode::Normal);
    // False, the link untouched, without a row.
    bool loadLienIndividu(KLLienIndividu &lien, qint64 codeID);
    // Deletes one link; with undo, the stored link is registered to be put
    // back. A link without a row is reported and nothing registered.
    KLResult<void> deleteLienIndividu(qint64 codeID, bool withUndo);
    // Every link with the record at either end, without undo (the caller's
    // deletion of a person or an event).
    bool deleteLiensIndividusForID(qint64 codeID);

    // --- Lists ------------------------------------------------------------------------
    // Every link whose origin is the record, of any type: the roles of an
    // event, the person links that start from a person.
    QList<qint64> arrayCodeIDLiensIndis(qint64 codeID);
    // The roles the person holds.
    QList<qint64> arrayCodeIDLiensEvenementsForTemoin(qint64 codeIndi);
    // The same roles loaded with their events, in the same order, read in
    // one statement.
    QList<KLRoleEvenement> rolesEvenementsForTemoin(qint64 codeIndi);
    // The roles on the events of an owner (a person or a union).
    QList<qint64> arrayCodeIDLiensEvenementsForProprietaire(qint64 codeProprietaire);
    // The same for several owners in one statement: each owner's roles, in
    // the order arrayCodeIDLiensEvenementsForProprietaire gives them.
    QHash<qint64, QList<qint64>> arrayCodeIDLiensEvenementsForProprietaires(const QList<qint64> &owners);
    // The roles that the holder has on the events of the person and of the
    // person's unions.
    QList<qint64> arrayCodeIDLiensEvenementsForProprietaireAndTemoin(qint64 codeIndi, qint64 codeTemoin);
    // The person links with the person at either end.
    QList<qint64> arrayCodeIDLiensIndiIndi(qint64 codeIndi);
    // The person links between the two persons, in either direction.
    QList<qint64> arrayCodeIDLiensIndiIndiAndIndi(qint64 codeIndi1, qint64 codeIndi2);
    // The persons related to the person: the holders of roles on its and its
    // unions' events, the owners of the events (persons, or both spouses of
    // a union) on which it holds a role, and the other ends of its person
    // links.
    QList<qint64> arrayCodeIDLiensIndiForProprietaire(qint64 codeIndi);
    // The holders of roles on the events of the person and of its unions.
    QList<qint64> arrayCodeIDIndiAllEventsForProprietaire(qint64 codeIndi);
    // One entry per role that ties the person to another person through an
    // event, by the other person's sort name, first names and identifier;
    // for one person the roles the person holds first, then dated events
    // by date, undated last.
    QList<KLLienEvenementIndi> arrayIndiLiesEventForIndiId(qint64 codeIndi);

    // --- Witness counter ----------------------------------------------------------------
    // The roles on the event.
    qint64 nombreTemoinsForProprietaireID(qint64 codeEvenement);
    // Writes the event's role count; nothing for 0.
    bool majNbTemoinsForEvenementId(qint64 codeEvenement);

    // --- Wording and completion ----------------------------------------------------------
    // The name of the first role of the person in the event; empty when it
    // holds none.
    QString strRoleIndi(qint64 codeIndi, qint64 codeEvenement);
    // The distinct non-empty titles of "other" roles and of "other" person
    // links, sorted.
    QStringList titreLienEvenement();
    QStringList titreLienIndi();

private:
    QList<qint64> codeIDs(const QString &sql, const QVariantList &values);
    QStringList titres(qint64 type);
};
