#pragma once

#include <QList>
#include <QString>

// The rows of the two reference databases, as the generator builds them
// before writing. Texts are held as they are shown; the writer applies the
// stored forms (SQL-escaped columns).

// "data_Kinloom"

struct KLRefDbFirstName {
    QString prenom; // as shown: "Marie-Claire"
    char sexe = '?'; // 'm', 'f' or '?'
};

struct KLRefDbProfession {
    qint64 ind = 0; // shared by the French and English names of one profession
    QString locale; // "fr" or "en"
    QString profession;
};

struct KLRefDbSearchTown {
    QString nomVille, codePostal, departement, region, pays;
};

struct KLRefDbSearchDepartement {
    QString nomDep, pays;
};

// "dataLieuxKinloom"

struct KLRefDbCountryName {
    qint64 id = 0; // 0: the name shown for the country's towns
    QString codePays, nom, nomUCD;
    double latitude = 0, longitude = 0;
};

struct KLRefDbDivision {
    QString codePays, codeLieuxAdmin1, codeLieuxAdmin2; // codeLieuxAdmin2 empty for a first-level division
    QString nom, nomUCD;
    double latitude = 0, longitude = 0;
};

struct KLRefDbTown {
    QString nom, nomUCD, codePostal, codePays, codeLieuxAdmin1, codeLieuxAdmin2;
    double latitude = 0, longitude = 0; // both 0: not localised
    QString sourceKey; // "FR:<INSEE code>" or "GN:<GeoNames id>", orders towns of equal names
};

struct KLRefDbCountry {
    QString codePays, nomPaysFR, nomPaysUS;
};

struct KLRefDbException {
    QString source, destination;
};

// Everything the two files hold.
struct KLRefDbContent {
    QList<KLRefDbFirstName> prenoms;
    QList<KLRefDbProfession> professions;
    QList<KLRefDbSearchTown> searchTowns;
    QList<KLRefDbSearchDepartement> searchDepartements;
    QList<QString> searchRegions;

    QList<KLRefDbCountryName> pays;
    QList<KLRefDbDivision> lieuxAdmin1;
    QList<KLRefDbDivision> lieuxAdmin2;
    QList<KLRefDbTown> communes;
    QList<KLRefDbCountry> listePays;
    QList<KLRefDbException> exceptions;
};
