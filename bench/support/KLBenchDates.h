#pragma once

#include "support/KLBenchRandom.h"

#include <QString>

#include <vector>

// Date phrases as a family file stores them (GEDCOM form): a realistic mix
// of exact dates, months and years alone, ABT, EST, CAL, BEF, AFT and
// BET … AND, Julian, French Republican and Hebrew calendar escapes, and an
// occasional time.
namespace KLBenchDates
{

struct Phrase {
    QString dateGed;
    QString timeGed;
    // Day and month of an exact Gregorian or Julian date (0 otherwise), for
    // the day of the year an event row carries.
    int day = 0;
    int month = 0;
};

// A phrase of an event of about that year.
Phrase phraseForYear(KLBenchRandom &random, int year);
// Phrases of years from 1550 to 2020.
std::vector<Phrase> storedPhrases(int count, std::uint64_t seed);
// Day of the year on a calendar of 366 days (29 February is 60, 1 March
// 61); 0 without day or month.
int dayOfYear(int day, int month);

} // namespace KLBenchDates
