#pragma once

#include "Imports-Exports/Exports/GEDCOM/KLTableParCode.h"
#include "Outils/Plateforme/KLResult.h"

#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class KLDatabase;

// What the GEDCOM writer reads of a family file, read in bulk: one
// statement per table, each row once, kept in memory by owner for the
// record writers, instead of a dozen queries per person. Texts are the
// stored ones, not their display forms.
class KLExportGedcomLecture
{
public:
    struct Individu {
        QString nom;
        QString prenoms;
        QString prenomUsuel;
        QString prefixe;
        QString suffixe;
        QString surnom;
        QString titre;
        QString profession;
        QString numero;
        std::array<QString, 13> champs;
        qint64 codeUnionParents = 0;
        qint64 codePere = 0;
        qint64 codeMere = 0;
        double naissanceTri = 1e11;
        // The main birth (or baptism) and death (or burial) events; 0: none.
        qint64 mainNaissance = 0;
        qint64 mainDeces = 0;
        int signature = 0;
        int filiation = -1;
        char sexe = '?';
        bool confidentiel = false;
        bool sansPosterite = false;
        bool sansAlliance = false;
        bool secondaire = false;
    };
    struct Evenement {
        qint64 codeID = 0;
        qint64 codeLieu = 0;
        int eventType = 0;
        int rechercheActe = 0;
        bool prive = false;
        QString titre;
        QString dateGed;
        QString timeGed;
        QString subdivision;
        QString cause;
        // The age stated on the record.
        QString ageSurActe;
    };
    struct Note {
        QString note;
        QString noteRTF;
        bool privee = false;
    };
    struct Citation {
        qint64 source = 0;
        QString citation;
    };
    struct Lien {
        qint64 destination = 0;
        int type = 0;
        QString titre;
        QString commentaire;
    };
    struct LienMedia {
        qint64 media = 0;
        bool principal = false;
    };
    struct Media {
        QString fileName;
        QString filePath;
        QString dateGed;
        bool prive = false;
    };
    struct Union {
        qint64 epoux = 0;
        qint64 epouse = 0;
        int typeUnion = 0;
    };
    struct Source {
        qint64 certitude = 0;
        int typeSource = 0;
        int natureActe = 5;
        bool privee = false;
        QString document;
        QString titre;
        QString auteur;
        QString repository;
        QString cote;
        QString archivage;
    };
    struct Adresse {
        bool prive = false;
        QString nomsIndividus;
        QString adresse1;
        QString adresse2;
        QString codePostal;
        QString ville;
        QString departement;
        QString pays;
        QString tel;
        QString email;
        QString telPro;
        QString telPortable;
        QString fax;
        QString email2;
        QString pageWeb;
    };
    struct ChampUtilisateur {
        int numOrdre = 0;
        QString tag;
    };

    // Reads everything; `cancelled` is asked between tables. The events and
    // what hangs on records (notes, citations, links, media links) are read
    // meanwhile on a read-only connection of their own to the same file, in
    // a thread of its own; a database without a file is read on the
    // connection alone.
    KLResult<void> read(const std::shared_ptr<KLDatabase> &db, const std::function<bool()> &cancelled = {});

    KLTableParCode<Individu> individus;
    // By owner, in the order they were made (those of a GEDCOM file in its
    // order).
    KLTableParCode<QList<Evenement>> evenements;
    KLTableParCode<Note> notes;
    // The note records of a GEDCOM file that nothing named, by identifier.
    QList<std::pair<qint64, Note>> noteRecords;
    KLTableParCode<QList<Citation>> citations;
    // Person links and event roles, by their origin.
    KLTableParCode<QList<Lien>> liens;
    // The person links of the oriented types (KLLienIndividu::isOrientedType)
    // by destination, each with its origin as `destination`: written in the
    // record of the person the role is not, pointing to the one who holds it.
    KLTableParCode<QList<Lien>> liensVers;
    KLTableParCode<QList<LienMedia>> liensMedias;
    KLTableParCode<Media> medias;
    KLTableParCode<Union> unions;
    // The unions of a partner, by identifier.
    KLTableParCode<QList<qint64>> unionsDe;
    // The children of a union, those whose parents' union it is: born ones
    // in birth order, then the undated. Two unions of the same parents (two
    // single-parent unions of one person) keep their own children.
    KLTableParCode<QList<qint64>> enfants;
    KLTableParCode<Source> sources;
    // The address of the highest identifier linked to each person.
    // By person, in the order they were made.
    KLTableParCode<QList<Adresse>> adresses;
    // Town, code, county, region and country, each trimmed, a comma inside
    // one written as a space.
    KLTableParCode<QStringList> lieux;
    QList<ChampUtilisateur> champs;

    const QList<qint64> &enfantsDe(qint64 unionID) const;

private:
    // The persons, unions, media, sources, addresses, places and fields.
    bool readRecords(KLDatabase &db, const std::function<bool()> &stop);
    // The events, notes, citations, links and media links.
    bool readAttached(KLDatabase &db, const std::function<bool()> &stop);
};
