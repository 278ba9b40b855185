#pragma once

#include <QByteArray>
#include <QtGlobal>

// One half of a genealogical date: the start or the end of a range (a single
// date repeats its start in its end half).
struct CV5DateMoitie {
    char calendrier = 0; // 'G', 'J', 'R', 'H', '?' or 0 (not set: Gregorian rules)
    qint8 motCle = 0; // keyword code, see CV5Date::MotCle
    qint8 jour = 0; // 1 to 31, 0 when not given
    qint8 mois = 0; // 1 to 12 (Republican and Hebrew 1 to 13), 0 when not given
    qint16 annee = 0; // -1 is the year before 1 (there is no year 0); 0 when not given
    qint8 heure = 0; // 0 to 24; -1 marks a rejected time
    qint8 minute = 0; // 0 to 59; -1 marks a rejected time

    bool operator==(const CV5DateMoitie &) const = default;
};

// The date record of the date engine. It is also the date record of the older
// file format, 22 bytes laid out as follows (each pair holds the start first):
//
//   offset  width  field
//    0      1      separator: the first of " ", "/", "-", "." met in a typed date; 0 when none
//    1, 2   1      calendar letters, start and end
//    3, 4   1      keyword codes, signed
//    5, 6   1      days, signed
//    7, 8   1      months, signed
//    9      1      reserved (carried over unchanged)
//   10, 12  2      years, signed 16-bit; machine byte order in memory, big-endian in
//                  the older file format (swap them with PermuteOctets)
//   14, 15  1      hours, signed (byte 255 = -1, a rejected time)
//   16, 17  1      minutes, signed (byte 255 = -1, a rejected time)
//   18      1      1 when parsing read the whole text as a valid date
//   19      1      1 when the last validation or parse found the date valid
//   20      1      1 when the calendar was written in the parsed text
//   21      1      reserved (carried over unchanged)
struct CV5DateRecord {
    static constexpr int kTaille = 22;

    char separateur = 0;
    CV5DateMoitie moitie[2];
    quint8 complete = 0; // offset 18
    quint8 valide = 0; // offset 19
    quint8 calendrierExplicite = 0; // offset 20
    quint8 reserve9 = 0;
    quint8 reserve21 = 0;

    // The 22 bytes of the layout above, years in the machine's byte order.
    QByteArray octets() const;
    // The record of 22 bytes laid out as above (years in the machine's order);
    // missing bytes of shorter data count as 0, bytes past the 22nd are ignored.
    static CV5DateRecord depuisOctets(const QByteArray &octets);

    bool operator==(const CV5DateRecord &) const = default;
};

// The value with its two bytes exchanged.
quint16 PermuteOctets(quint16 valeur);
