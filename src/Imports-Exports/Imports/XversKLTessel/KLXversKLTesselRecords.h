#pragma once

#include "Imports-Exports/Imports/XversKLTessel/KLXversKLTesselFile.h"

#include <QString>

#include <array>
#include <optional>

// The records of the blocks of a file of the older format, as plain values:
// each decoder reads one block (checked: its fixed part, its text area and
// every text inside the block) and answers the values the conversion writes
// through the records of the new family file, or the fault that names the
// block. The decoders need no document: what depends on the new file (the
// parents read from the union, the display name of an event's type, the
// particle split of a surname, the identifiers of the notes made from texts)
// is left to the writer, which the comments below name.
//
// Identifiers are those of the older file, kept as the records' CodeID and
// in every reference. An empty note text means that the block holds none.
namespace KLXversKLTesselRecords
{

// Ωnom: a surname entry.
struct Nom {
    qint64 codeID = 0;
    // The principal of its variant group; 0 when the block names itself (or
    // none). The writer lists every principal once, to make it the head of
    // its own group at the end.
    qint64 rattachement = 0;
    bool uppercaseByUser = false;
    // Particle and bare name joined: "d'" against the name, any other
    // particle with one space ("de Aubry"), none: the bare name. The
    // writer splits it again against the particle list.
    QString nom;
    // Note of type 4, owned by the surname.
    QString note;
};

// Ωlie: a place.
struct Lieu {
    qint64 codeID = 0;
    qint64 rattachement = 0; // as for surnames
    bool uppercaseByUser = false;
    QString ville;
    QString codeLieu;
    QString departement;
    QString region;
    QString pays;
    // Note of type 6, owned by the place.
    QString note;
};

// Ωind: an individual. Its father and mother are the husband and the wife of
// the parents' union, which the writer reads from the new file (every union
// is written before the first individual); 0 gives none.
struct Individu {
    qint64 codeID = 0;
    qint64 codeUnionParents = 0;
    qint64 sexe = '?'; // 'm', 'f' or '?'
    qint64 codeNom = 0;
    // "yyyy-MM-dd hh:mm:ss +0000", written over the row's stamps once the
    // individual is saved.
    QString dateCreation;
    QString dateModification;
    int signature = -1;
    bool sansPosterite = false;
    bool marque = false;
    bool confidentiel = false;
    bool ficheComplete = false;
    bool ficheCoherente = false;
    QString prenoms;
    QString suffixe;
    QString surnom;
    QString profession;
    QString titre;
    QString numero;
    // User fields 0 to 9; a field that is not empty is put in use in the new
    // file (label "Champ" and its number from 1, no tag). Fields 10 to 12 of
    // the new file stay empty.
    std::array<QString, 10> champs;
};

// Ωfam: a union.
struct Union {
    qint64 codeID = 0;
    qint64 epouxID = 0;
    qint64 epouseID = 0;
    // The kind of the new file; none for an older kind above 6: the union
    // keeps the kind a new union has.
    std::optional<int> typeUnion;
};

// Ωevt: an event of an individual or a union.
struct Evenement {
    int eventType = -1; // the byte - 1: 0 gives -1
    qint64 codeProprietaire = 0;
    qint64 codeID = 0;
    qint64 codeLieu = 0;
    QString dateGed;
    QString timeGed;
    int rechercheActe = 0; // 1, 2, else 0
    bool prive = false;
    // The title as the block holds it: the writer keeps it only when the
    // display name of the event's type is not empty and differs from it
    // (titreConserve).
    QString titre;
    // Note of type 3, owned by the event.
    QString note;
    QString ageLui;
    QString ageElle;
    QString cause;
    QString subdivision;
};

// Ωlev (the role of a person in an event: origin the event, destination
// the person) and Ωlin (a link from a first to a second person), both
// person links of the new file.
struct LienIndividu {
    // None for a code beyond the kind's table: the link keeps the type a
    // new link has.
    std::optional<int> typeLienIndividu;
    qint64 codeID = 0;
    qint64 xrefOrigine = 0;
    qint64 xrefDestination = 0;
    QString commentaire;
    QString titre;
};

KLResult<Nom> decodeNom(const KLXversKLTesselBlock &block);
KLResult<Lieu> decodeLieu(const KLXversKLTesselBlock &block);
KLResult<Individu> decodeIndividu(const KLXversKLTesselBlock &block);
KLResult<Union> decodeUnion(const KLXversKLTesselBlock &block);
KLResult<Evenement> decodeEvenement(const KLXversKLTesselBlock &block);
KLResult<LienIndividu> decodeLienEvt(const KLXversKLTesselBlock &block);
KLResult<LienIndividu> decodeLienIndi(const KLXversKLTesselBlock &block);

// The kind of the new file for an older union kind; none above 6.
std::optional<int> typeUnionForOlderKind(quint32 kind);
// The person-link types of the role codes of Ωlev and of the link kinds of
// Ωlin; none beyond their tables.
std::optional<int> typeLienForRole(quint8 code);
std::optional<int> typeLienForLink(quint8 kind);
// The title an event keeps: the block's, unless the display name of its type
// is empty or equal to it.
QString titreConserve(const QString &titre, const QString &strType);

} // namespace KLXversKLTesselRecords
