/*
 * Converts the date record to and from its fixed 22-byte form, field by field, so the byte layout
 * does not depend on how the compiler arranges the structures. Writing and reading mirror each
 * other and must change together. Years keep the machine's byte order in both directions;
 * exchanging their bytes is a separate step left to the caller.
 */
#include "Dates/CV5DateRecord.h"

#include <cstring>

namespace
{

void ecritAnnee(char *octets, qint16 annee)
{
    std::memcpy(octets, &annee, sizeof annee);
}

// Copies bytes rather than casting the pointer, which would break aliasing rules and could
// misalign the read.
qint16 litAnnee(const char *octets)
{
    qint16 annee;
    std::memcpy(&annee, octets, sizeof annee);
    return annee;
}

} // namespace

QByteArray CV5DateRecord::octets() const
{
    QByteArray resultat(kTaille, '\0');
    char *o = resultat.data();
    o[0] = separateur;
    for (int i = 0; i < 2; ++i) {
        const CV5DateMoitie &m = moitie[i];
        o[1 + i] = m.calendrier;
        o[3 + i] = static_cast<char>(m.motCle);
        o[5 + i] = static_cast<char>(m.jour);
        o[7 + i] = static_cast<char>(m.mois);
        // Years take two bytes, hence the doubled step: 10 for the start, 12 for the end.
        ecritAnnee(o + 10 + 2 * i, m.annee);
        o[14 + i] = static_cast<char>(m.heure);
        o[16 + i] = static_cast<char>(m.minute);
    }
    o[9] = static_cast<char>(reserve9);
    o[18] = static_cast<char>(complete);
    o[19] = static_cast<char>(valide);
    o[20] = static_cast<char>(calendrierExplicite);
    o[21] = static_cast<char>(reserve21);
    return resultat;
}

CV5DateRecord CV5DateRecord::depuisOctets(const QByteArray &donnees)
{
    QByteArray octets = donnees.left(kTaille);
    // Pads short data with zeros so that the fixed offsets below stay within the buffer; full data
    // gets nothing appended.
    octets.append(QByteArray(kTaille - octets.size(), '\0'));
    const char *o = octets.constData();
    CV5DateRecord r;
    r.separateur = o[0];
    for (int i = 0; i < 2; ++i) {
        CV5DateMoitie &m = r.moitie[i];
        m.calendrier = o[1 + i];
        // The signed cast brings negative values back: byte 255 becomes -1 again.
        m.motCle = static_cast<qint8>(o[3 + i]);
        m.jour = static_cast<qint8>(o[5 + i]);
        m.mois = static_cast<qint8>(o[7 + i]);
        m.annee = litAnnee(o + 10 + 2 * i);
        m.heure = static_cast<qint8>(o[14 + i]);
        m.minute = static_cast<qint8>(o[16 + i]);
    }
    r.reserve9 = static_cast<quint8>(o[9]);
    r.complete = static_cast<quint8>(o[18]);
    r.valide = static_cast<quint8>(o[19]);
    r.calendrierExplicite = static_cast<quint8>(o[20]);
    r.reserve21 = static_cast<quint8>(o[21]);
    return r;
}

quint16 PermuteOctets(quint16 valeur)
{
    // The shift is done in int, and the cast drops the bits above 16: 0x0102 becomes 0x0201.
    // Applying it twice restores the value.
    return static_cast<quint16>((valeur << 8) | (valeur >> 8));
}
