#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <vector>

class KLDatabase;

// What the publishing export reads of a family file, in bulk on the run's
// own read-only connection: one statement per table, the rows kept by
// identifier or by owner for the record passes. Texts are the stored ones.
class KLExportQZLecture
{
public:
    struct Nom {
        QString nom;
        QString nomTri;
        qint64 rattachement = 0;
    };
    struct Individu {
        qint64 codeUnionParents = 0;
        qint64 codeNom = 0;
        qint64 mainNaissance = 0;
        qint64 mainDeces = 0;
        double naissanceTri = 1e11;
        QString prenoms;
        QString prenomUsuel;
        QString profession;
        QString numero;
        QString suffixe;
        QString surnom;
        QString titre;
        QString dateCreation;
        QString dateModification;
        int sexe = '?';
        int filiation = 0;
        int signature = 0;
        bool sansPosterite = false;
        bool confidentiel = false;
        bool marque = false;
    };
    struct Union {
        qint64 epoux = 0;
        qint64 epouse = 0;
        qint64 mainMariage = 0;
        double mariageTri = 0;
        int typeUnion = 0;
    };
    struct Evenement {
        qint64 codeID = 0;
        qint64 proprietaire = 0;
        qint64 codeLieu = 0;
        int eventType = 0;
        int rechercheActe = 0;
        bool prive = false;
        double dateTri = 0;
        QString titre;
        QString titreUCD;
        QString dateGed;
        QString subdivision;
        QString ageSurActe;
        QString cause;
        // The short text of the date, once the run has made it.
        QString dateCourte;
        bool dateCourteFaite = false;
    };
    struct Lieu {
        QString pays, region, departement, ville, codeLieu;
        QString paysUCD, regionUCD, departementUCD, villeUCD, codeLieuUCD;
        qint64 rattachement = 0;
    };
    struct Note {
        QString note;
        bool privee = false;
    };
    struct Lien {
        qint64 codeID = 0;
        qint64 origine = 0;
        qint64 destination = 0;
        int type = 0;
        QString titre;
        QString commentaire;
    };
    struct Citation {
        qint64 codeID = 0;
        qint64 source = 0;
        qint64 proprietaire = 0;
        QString citation;
    };
    struct Source {
        QString titre, cote, auteur, archivage, email, url, document, repository;
        int natureActe = 5;
        qint64 certitude = 0;
        bool privee = false;
    };
    struct LienMedia {
        qint64 codeID = 0;
        qint64 media = 0;
        qint64 proprietaire = 0;
        bool principal = false;
    };
    struct Media {
        QString fileName;
        QString dateGed;
        bool prive = false;
    };

    // Reads every table; false when a statement fails or `stop` says so
    // between two tables. `evenementsLus` is called once the events are
    // read, the other tables still to come.
    bool read(KLDatabase &db, const std::function<bool()> &stop = {},
        const std::function<void()> &evenementsLus = {});

    QHash<qint64, Nom> noms;
    QHash<qint64, Individu> individus;
    QHash<qint64, Union> unions;
    // The unions of a partner, in increasing identifier order.
    QHash<qint64, QList<qint64>> unionsDe;
    // In increasing identifier order.
    std::vector<Evenement> evenements;
    // The events of an owner, in increasing identifier order: their places
    // in `evenements`.
    QHash<qint64, QList<qsizetype>> evenementsDe;
    QHash<qint64, Lieu> lieux;
    QHash<qint64, Note> notes;
    // Person links (types below 100) and event roles (above 100), by origin.
    QHash<qint64, QList<Lien>> liens;
    QHash<qint64, QList<Citation>> citations;
    QHash<qint64, Source> sources;
    // By owner, in the owner's order.
    QHash<qint64, QList<LienMedia>> liensMedias;
    QHash<qint64, Media> medias;
};
