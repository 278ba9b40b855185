/*
 * Turns what the designers' controls hold into plain values: generation counts and numbers from
 * typed text, lists of boxes to change, zoom factors, millimetres and tree kinds. The functions
 * share no state. For a change, cibler picks the sides, generationsCiblees takes the generations
 * from the selected boxes, and casesCiblees then finds the boxes of those generations in the list
 * it is given.
 */
#include "Arbres/CreationModeles/KLArbreCreationThemesRules.h"

#include <algorithm>
#include <cmath>

namespace KLArbreCreationThemesRules
{

int valeurEntiere(const QString &texte)
{
    // The leading integer of the text, as a number field reads it.
    const QString t = texte.trimmed();
    // Only a sign and the digits after it are converted: "12 gen" gives 12, while "abc", a lone
    // "-" or a number too big for int fails in toInt and gives 0.
    qsizetype fin = 0;
    if (fin < t.size() && (t[fin] == u'-' || t[fin] == u'+'))
        ++fin;
    while (fin < t.size() && t[fin].isDigit())
        ++fin;
    bool ok = false;
    const int valeur = t.left(fin).toInt(&ok);
    return ok ? valeur : 0;
}

QString champGeneration(const QString &texte, const QString &defaut)
{
    return valeurEntiere(texte) == 0 ? defaut : texte;
}

int generationsClassique(const QString &texte)
{
    return std::clamp(valeurEntiere(texte), 0, kGenerationsClassiqueMax);
}

int generationsGabarit(int generations, int maximum)
{
    // std::clamp needs a lower bound that is not above the upper one, so a maximum under 1 counts
    // as 1.
    return std::clamp(generations, 1, std::max(1, maximum));
}

std::optional<double> nombreSaisi(const QString &texte, double minimum, double maximum)
{
    QString t = texte.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double valeur = t.toDouble(&ok);
    if (!ok || !std::isfinite(valeur))
        return std::nullopt;
    return std::clamp(valeur, minimum, maximum);
}

Cible cibler(bool conjoint, bool dansOngletHommes)
{
    if (conjoint)
        return { true, true };
    return { dansOngletHommes, !dansOngletHommes };
}

std::set<qint64> generationsAvecSexe(const QList<CaseCible> &selection, qint64 sexe)
{
    std::set<qint64> generations;
    for (const CaseCible &c : selection)
        if (sexe == kSexeInconnu || c.generation <= 0 || c.sexe == sexe)
            generations.insert(c.generation);
    return generations;
}

std::set<qint64> generationsCiblees(const Cible &cible, const QList<CaseCible> &selection)
{
    if (cible.hommes && cible.femmes)
        return generationsAvecSexe(selection, kSexeInconnu);
    if (cible.hommes)
        return generationsAvecSexe(selection, kSexeHomme);
    if (cible.femmes)
        return generationsAvecSexe(selection, kSexeFemme);
    return {};
}

QList<qsizetype> casesCiblees(
    const Cible &cible, const std::set<qint64> &generations, const QList<CaseCible> &cases)
{
    QList<qsizetype> indexes;
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const CaseCible &c = cases[i];
        // A generation match is not enough: with a man at the root selected for the women's side,
        // his generation is in the set, but his own box is still left out below.
        if (!generations.contains(c.generation))
            continue;
        if ((cible.hommes && cible.femmes) || (cible.hommes && c.sexe == kSexeHomme)
            || (cible.femmes && c.sexe == kSexeFemme))
            indexes.append(i);
    }
    return indexes;
}

CotesClassiques repartirParSexe(const QList<qint64> &sexes)
{
    CotesClassiques cotes;
    for (qsizetype i = 0; i < sexes.size(); ++i)
        (sexes[i] == kSexeFemme ? cotes.femmes : cotes.hommes).append(i);
    return cotes;
}

double facteurZoom(double valeurCurseur)
{
    return valeurCurseur / 100.0;
}

double valeurCurseurZoom(double facteur)
{
    return facteur * 100.0;
}

QSizeF tailleCaseEnMillimetres(const QSizeF &frame)
{
    // A frame 100 points wide gives (100 - 28) x 25.4 / 72 = 25.4 mm; one under 28 points gives a
    // negative size.
    constexpr double kMarge = 28;
    constexpr double kMillimetresParPoint = 25.4 / 72.0;
    return { (frame.width() - kMarge) * kMillimetresParPoint,
        (frame.height() - kMarge) * kMillimetresParPoint };
}

qint64 sexeRacine(int colonne)
{
    return colonne != 0 ? kSexeFemme : kSexeHomme;
}

int colonneSexeRacine(qint64 sexe)
{
    // An unknown sex shows in column 1, which sexeRacine reads back as a woman.
    return sexe == kSexeHomme ? 0 : 1;
}

int typeArbreGraphique(int index)
{
    return index == 0 ? 2 : 15;
}

int typeArbreEventail(int index)
{
    switch (index) {
    case 1:
        return 12;
    case 2:
        return 18;
    default:
        return 8;
    }
}

} // namespace KLArbreCreationThemesRules
