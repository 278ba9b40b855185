/*
 * Converts table columns between widths in points and stored percentage texts, so that a list
 * written from a table of one width can be laid out in a table of another. Writing gives one entry
 * per column; reading drops what it cannot use and keeps the order of the rest. Nothing is
 * remembered between calls.
 */
#include "Listes/KLListeColonnes.h"

#include <QSet>

#include <algorithm>
#include <cmath>

QString KLListeColonnes::entree(qint64 typeColonne, double pourcentage)
{
    // Fixed notation keeps a tiny share free of an exponent such as "e-05", whose hyphen would cut
    // the entry in the wrong place when it is read back.
    return QString::number(typeColonne) + QLatin1Char('-') + QString::number(pourcentage, 'f', 6);
}

QStringList KLListeColonnes::entreesForColonnes(const QList<KLListeColonne> &colonnes, double largeurTable)
{
    QStringList entrees;
    entrees.reserve(colonnes.size());
    for (const KLListeColonne &colonne : colonnes) {
        // Worked out in double precision, kept as a float.
        const float pourcentage = largeurTable > 0 && std::isfinite(largeurTable)
            ? float(colonne.largeur / largeurTable * 100.0)
            : 0.0f;
        entrees.append(entree(colonne.typeColonne, std::isfinite(pourcentage) ? double(pourcentage) : 0.0));
    }
    return entrees;
}

QList<KLListeColonne> KLListeColonnes::colonnesForEntrees(
    const QStringList &entrees, double largeurTable, const std::function<bool(qint64)> &peutAfficher)
{
    QList<KLListeColonne> colonnes;
    // A table shows each column once: a column named again is dropped.
    QSet<qint64> vues;
    for (const QString &entreeTexte : entrees) {
        const QStringList pieces = entreeTexte.split(QLatin1Char('-'));
        if (pieces.size() < 2)
            continue;
        bool typeOk = false;
        bool pourcentageOk = false;
        const qint64 type = pieces.at(0).trimmed().toLongLong(&typeOk);
        const double pourcentage = pieces.at(1).trimmed().toDouble(&pourcentageOk);
        // A type counts as seen only once its entry has passed every test, so in "12-abc",
        // "12-25.000000" the second entry is still taken.
        if (!typeOk || !pourcentageOk || !std::isfinite(pourcentage) || !peutAfficher(type)
            || vues.contains(type))
            continue;
        vues.insert(type);
        const double largeur
            = largeurTable > 0 ? std::clamp(pourcentage, 0.0, 100.0) / 100.0 * largeurTable : 0.0;
        colonnes.append({ type, largeur });
    }
    return colonnes;
}

bool KLListeColonnes::estColonneCaseACocher(int typeListe, qint64 typeColonne)
{
    switch (typeListe) {
    case 1:
    case 2:
    case 3:
        return typeColonne == 32;
    case 6:
        return typeColonne == 5;
    case 4:
    case 5:
        return typeColonne == 10;
    default:
        return false;
    }
}
