/*
 * Builds the sort texts of a pair from its two descriptors and turns its likelihood into a band
 * that picks the star image.
 */
#include "Doublons/KLDoublonItem.h"

#include "Doublons/KLGestionDoublonsDescIndi.h"

KLDoublonItem::KLDoublonItem(const KLGestionDoublonsDescIndi &a, const KLGestionDoublonsDescIndi &b,
    qint64 probabilite, bool noteNonDoublon)
    : m_idIndi1(a.idIndi)
    , m_strTriIndi1(a.nomUCD + QLatin1Char(' ') + a.prenomsUCD)
    , m_idIndi2(b.idIndi)
    , m_strTriIndi2(b.nomUCD + QLatin1Char(' ') + b.prenomsUCD)
    , m_probabilite(probabilite)
    , m_noteNonDoublon(noteNonDoublon)
{
}

// Upper bounds are inclusive: 24 gives 6, 25 gives 7, and everything above 44 gives 9.
int KLDoublonItem::nombreEtoileForProbabilite(qint64 probabilite)
{
    if (probabilite <= 11)
        return 5;
    if (probabilite <= 24)
        return 6;
    if (probabilite <= 34)
        return 7;
    if (probabilite <= 44)
        return 8;
    return 9;
}

QString KLDoublonItem::imageProbabiliteForDoublonItemWithSurvol(bool survol) const
{
    // A likelihood of 30 falls in band 7, and 7 - 4 gives pertinence3.png.
    return QStringLiteral("pertinence%1%2.png")
        .arg(nombreEtoileForDoublonItem() - 4)
        .arg(survol ? QStringLiteral("Survol") : QString());
}
