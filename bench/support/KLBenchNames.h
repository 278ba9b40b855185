#pragma once

#include "support/KLBenchRandom.h"

#include <QString>

// The names and texts of the generated family files: first names, surnames,
// professions, places, sources and notes of a French-speaking family with
// some foreign branches, and the stamps of records.
namespace KLBenchNames
{

int maleNameCount();
QString maleName(int index);
int femaleNameCount();
QString femaleName(int index);
int professionCount();
QString profession(int index);

// A surname: the bare name and its particle (may be empty).
struct Surname {
    QString bare;
    QString particle;
    // The name as written, particle first.
    QString written() const;
    // The sort form of Noms.NomTri and Individus.NomTri: the bare name
    // folded, a tab, the bare name in upper case, and with a particle a tab
    // and the particle.
    QString sortForm() const;
};
// Distinct surnames for distinct indexes.
Surname surname(int index);
// Surnames of a file of that many persons.
int surnameCount(int persons);

struct Place {
    QString town, code, department, region, country;
};
// Distinct towns for distinct indexes.
Place place(int index);
// The search key of a place text: folded, hyphens as blanks, no apostrophes.
QString placeKey(const QString &text);

struct Source {
    int kind = 0;
    QString title, document, cote, archive, author;
};
Source source(int index);

// A sentence of a note; the name of a hamlet (an event's subdivision).
QString sentence(KLBenchRandom &random);
QString hamlet(KLBenchRandom &random);
// A record stamp "yyyy-MM-dd hh:mm:ss +hhmm" of a year from fromYear to 2024.
QString stamp(KLBenchRandom &random, int fromYear);
// The folded form of the search columns.
QString folded(const QString &text);

} // namespace KLBenchNames
