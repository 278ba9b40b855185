#pragma once

#include "Imports-Exports/Imports/XversKLTessel/KLXversKLTesselFile.h"

#include <QHash>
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

// Ωrep: a repository, an address of the new file.
struct Repository {
    qint64 codeID = 0;
    QString nomsIndividus; // the repository's name
    QString adresse1;
    QString adresse2;
    QString ville;
    QString tel;
    QString pageWeb;
    QString email;
    // Note of type 11, owned by the address.
    QString note;
    // The text area holds more than the name: the repository is written as
    // an address. Its name serves the sources in every case.
    bool isAddress = false;
};

// Ωdoc: a source. Its comment is not the source's: it is joined to the
// source's note at the end of the conversion.
struct Source {
    qint64 codeID = 0;
    QString dateGED; // the date phrase alone
    // None for an older code 0 or above 13: the source keeps the type a new
    // source has.
    std::optional<int> typeSource;
    int natureActe = 5;
    qint64 repositoryID = 0;
    // The repository's name, from the repositories of the first pass,
    // unless the source's type is 1, 2, 5 or 6.
    QString repository;
    qint64 certitude = 0;
    bool sourcePrivee = false;
    QString titre;
    // The document and its continuation joined by " - ".
    QString document;
    QString auteur;
    QString cote;
    QString archivage;
    QString commentaire;
    QString email;
    QString url;
};

// ldoc: a source citation; its owner kind is always 2.
struct LienSource {
    qint64 codeID = 0;
    qint64 xrefSource = 0;
    qint64 xrefProprietaire = 0;
    qint64 typeProprietaire = 2;
    QString citation;
};

// Ωnot: a note of another record. Its type is 12 unless the writer finds
// its owner among the individuals or unions written so far (1) or the
// sources (7). The text, zero bytes read as spaces, is formatted when it
// begins with "{\rtf".
struct Note {
    qint64 codeProprietaire = 0;
    qint64 codeID = 0;
    bool notePrivee = false;
    QString texte;
};

// Ωmed: a media file and its link to its owner. The file is not copied:
// the writer puts it in the folder its key gets (folderForKey).
struct Media {
    qint64 codeID = 0;
    qint64 xrefProprietaire = 0;
    // The two parts of the folder key, "%d-%ld".
    QString cleDossier;
    bool prive = false; // attachment code 2 or 3
    bool mediaPrincipal = false; // attachment code 1 or 3
    QString dateGed; // the date phrase alone
    // Note of type 9, owned by the media (not set on it).
    QString commentaire;
    // The file's base name: whatever folders the block names are dropped,
    // so that the path stays in its folder; empty when no name is left.
    QString fileName;
};

KLResult<Nom> decodeNom(const KLXversKLTesselBlock &block);
KLResult<Lieu> decodeLieu(const KLXversKLTesselBlock &block);
KLResult<Individu> decodeIndividu(const KLXversKLTesselBlock &block);
KLResult<Union> decodeUnion(const KLXversKLTesselBlock &block);
KLResult<Evenement> decodeEvenement(const KLXversKLTesselBlock &block);
KLResult<LienIndividu> decodeLienEvt(const KLXversKLTesselBlock &block);
KLResult<LienIndividu> decodeLienIndi(const KLXversKLTesselBlock &block);
KLResult<Repository> decodeRepository(const KLXversKLTesselBlock &block);
// The repositories are the names the first pass gathered by identifier.
KLResult<Source> decodeSource(const KLXversKLTesselBlock &block, const QHash<qint64, QString> &repositories);
KLResult<LienSource> decodeLienSource(const KLXversKLTesselBlock &block);
KLResult<Note> decodeNote(const KLXversKLTesselBlock &block);
KLResult<Media> decodeMedia(const KLXversKLTesselBlock &block);

// The source types and natures of the new file for the older codes.
std::optional<int> typeSourceForOlderCode(quint8 code);
int natureActeForOlderCode(quint8 code);
// The base name of a media file name (after its last "/", "\\" or ":"); ""
// for a name that leaves none ("", ".", "..").
QString mediaBaseName(const QString &name);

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
