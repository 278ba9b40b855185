#pragma once

#include "support/KLBenchNames.h"
#include "support/KLBenchRandom.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <vector>

// A person as the generator models it before writing its rows, and its row
// of Individus as the person save writes it.
namespace KLBenchPersons
{

struct Person {
    qint64 id = 0;
    int sex = 63; // 109 'm', 102 'f', 63 '?'
    int surname = 0;
    std::vector<int> firstNames; // indexes into the list of the person's sex
    int professions[2] = { -1, -1 }; // indexes into the professions, -1 for none
    int birthYear = 0;
    qint64 unionParents = 0, father = 0, mother = 0;
    qint64 mainBirth = 0, mainDeath = 0;
    double birthTri = 1e11, deathTri = 1e11;
    int children = 0, unions = 0;
    qint64 note = 0;
    QString surnom, titre, numero;
    int signature = 0, filiation = 0;
    bool marque = false, confidentiel = false, secondaire = false, complete = false;
    QString created, modified;
    QString champ0;
};

// The sex, first names, professions and other details of a person born in
// that year, drawn from the generator.
void chooseDetails(KLBenchRandom &random, Person &p, int year);
QString firstNamesText(const Person &p);
QString professionText(const Person &p);
// Every column of Individus but the four counters, its identifier first.
const QStringList &individuColumns();
// The values of those columns for the person, whose surname is given.
QVariantList individuValues(const Person &p, qint64 codeNom, const KLBenchNames::Surname &name);

} // namespace KLBenchPersons
