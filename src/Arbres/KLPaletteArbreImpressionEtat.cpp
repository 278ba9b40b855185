/*
 * Works out what the printing palette displays in two stages: entree() gathers paper, page grid,
 * factor and unit from the tree, and etat() turns them into numbers and texts without going back
 * to it. Lengths stay in points until enUnite() converts them, and nombre() writes them for the
 * labels. Typed text takes a separate path through lireNombre() and is then held to the range of
 * its field.
 */
#include "Arbres/KLPaletteArbreImpressionEtat.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreImpression.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Arbre/KLArbrePrintInfo.h"
#include "Outils/Categories/KLLocalizer.h"
#include "Outils/Categories/KLStringCat.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace KLPaletteArbreImpressionEtat
{

namespace
{

// These checks tie the palette's own limits to those of KLArbreInfo: changing one side alone stops
// the build here.
static_assert(kMinFacteurCurseur == KLArbreInfo::kMinFacteurImpression);
static_assert(kMinPourcent == int(KLArbreInfo::kMinFacteurImpression * 100));
static_assert(kMaxPourcent == int(KLArbreInfo::kMaxFacteurImpression * 100));

QString doc(const char *key)
{
    return KLStringCat::localizedStrDocForKey(QLatin1String(key));
}

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

QString taille(const QString &format, const QSizeF &taille)
{
    // Width and height are inserted in a single arg() call, so the format needs two place markers,
    // the lower-numbered one for the width.
    return format.arg(nombre(taille.width()), nombre(taille.height()));
}

// A number typed in a field, with a comma read as the decimal mark and a
// trailing percent sign left out.
std::optional<double> lireNombre(const QString &texte)
{
    QString nombre = texte.trimmed();
    nombre.replace(QLatin1Char(','), QLatin1Char('.'));
    if (nombre.endsWith(QLatin1Char('%')))
        nombre = nombre.chopped(1).trimmed();
    bool ok = false;
    const double valeur = nombre.toDouble(&ok);
    // A NaN would pass through std::clamp unchanged, and casting it to int in pagesSaisies() would
    // be undefined.
    if (!ok || !std::isfinite(valeur))
        return std::nullopt;
    return valeur;
}

} // namespace

double enUnite(double points, bool centimetres)
{
    // A point is 1/72 inch, so 595 points give 595 * 2.54 / 72 = 20.99 cm, or 8.26 inches.
    return centimetres ? points * 2.54 / 72.0 : points / 72.0;
}

QString nombre(double valeur)
{
    // Every interface language other than French gets the English decimal point.
    QLocale locale(
        KLLocalizer::instance().language() == QLatin1String("fr") ? QLocale::French : QLocale::English);
    // Without this option 1234.5 would be written with a thousands separator in English, as
    // 1,234.50.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(valeur, 'f', 2);
}

Etat etat(const Entree &entree)
{
    Etat e;
    // The full rectangle is the whole sheet in its orientation, margins included.
    const QSizeF points = entree.papier.fullRect(QPageLayout::Point).size();
    e.papier
        = QSizeF(enUnite(points.width(), entree.centimetres), enUnite(points.height(), entree.centimetres));
    e.pagesLargeur = entree.pages.width();
    e.pagesHauteur = entree.pages.height();
    // The grid is multiplied in points and converted once. Three by two portrait sheets of 595 x
    // 842 points make 1785 x 1684 points, or 62.97 x 59.41 cm.
    e.arbre = QSizeF(enUnite(e.pagesLargeur * points.width(), entree.centimetres),
        enUnite(e.pagesHauteur * points.height(), entree.centimetres));

    const QString format
        = doc(entree.centimetres ? "KLLOC_DOC_TAILLE_PAPIER_CM" : "KLLOC_DOC_TAILLE_PAPIER_INCH");
    e.taillePapier
        = QStringLiteral("%1 \u2013 %2").arg(entree.papier.pageSize().name(), taille(format, e.papier));
    e.formatPapier = doc(entree.papier.orientation() == QPageLayout::Portrait ? "KLLOC_DOC_PAPER_PORTRAIT"
                                                                              : "KLLOC_DOC_PAPER_PAYSAGE");
    e.tailleArbre = taille(loc(entree.centimetres ? "KLLOC_PALIMPRESSION_TAILLE_ARBRE_CM"
                                                  : "KLLOC_PALIMPRESSION_TAILLE_ARBRE_INCH"),
        e.arbre);

    // The slider holds the factor to its bounds, so that a factor above
    // full size leaves the plus button off and the minus button on.
    const double curseur = std::clamp(entree.facteur, kMinFacteurCurseur, kMaxFacteurCurseur);
    e.facteur = KLPaletteArbreEtat::curseur(curseur, kMinFacteurCurseur, kMaxFacteurCurseur);
    // Taken from the factor before clamping: 2.5 shows 250 % while the slider stands at 1.
    // Rounding matters, as 0.29 * 100 falls just below 29 and a cast would give 28.
    e.pourcent = static_cast<int>(std::lround(entree.facteur * 100));
    return e;
}

Entree entree(const KLArbre &arbre, bool centimetres)
{
    Entree e;
    const KLArbreInfo &infos = arbre.infos();
    const std::optional<QPageLayout> &propres = infos.printInfos();
    // A stored layout that is not valid counts as none. The default paper serves only when the
    // tree has no impression object either.
    if (propres && propres->isValid())
        e.papier = *propres;
    else if (const KLArbreImpression *impression = arbre.impression())
        e.papier = impression->printInfoEnVigueur().layout;
    else
        e.papier = KLArbrePrintInfo::defaultPrintInfo().layout;
    // Asked for again because a tree with its own paper never reaches the branch above, yet still
    // takes its page grid from here.
    if (const KLArbreImpression *impression = arbre.impression())
        e.pages = impression->nbPagesImpression();
    e.facteur = infos.facteurImpression();
    e.centimetres = centimetres;
    return e;
}

std::optional<double> facteurSaisi(const QString &texte)
{
    const std::optional<double> valeur = lireNombre(texte);
    if (!valeur)
        return std::nullopt;
    // The clamp is made in percent, before the division: "5" gives 0.1, "125 %" gives 1.25 and
    // "900" gives 4.
    return std::clamp(*valeur, double(kMinPourcent), double(kMaxPourcent)) / 100;
}

std::optional<int> pagesSaisies(const QString &texte)
{
    const std::optional<double> valeur = lireNombre(texte);
    if (!valeur)
        return std::nullopt;
    // Clamping before the cast keeps a huge number within int: "1e12" gives 999, "2,9" gives 2 and
    // "0" gives 1.
    return static_cast<int>(std::trunc(std::clamp(*valeur, double(kMinPages), double(kMaxPages))));
}

} // namespace KLPaletteArbreImpressionEtat
