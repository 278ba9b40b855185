/*
 * Sets up the descendancy search of the root individual and formats the descendant numbers it
 * returns. These numbers are texts made by the engine, shown as they come except for a mark on a
 * person met several times. The filter and the columns both depend on the root being an individual
 * on file.
 */
#include "Listes/ListeAscendance/KLListeDescendance.h"

#include "Listes/KLListePreferences.h"

KLListeDescendance::KLListeDescendance(MyDocument *document, qint64 idObjetRacine)
    : KLListeGenerations(document, idObjetRacine)
{
}

QList<KLListeColonneMenu> KLListeDescendance::listeColonneToShow() const
{
    QList<KLListeColonneMenu> menu = KLListeIndividu::listeColonneToShow();
    // The number column goes second, after the base class's first entry; an empty menu takes it at
    // 0, since 1 would be out of range.
    menu.insert(menu.isEmpty() ? 0 : 1, { KLListeColonneMenu::Sorte::Colonne, {}, kDescendance });
    return menu;
}

void KLListeDescendance::initialiseListeFiltres()
{
    KLListeIndividu::initialiseListeFiltres();
    appendFiltrePane(true, 9);
    appendFiltrePane(true, 6);
    appendFiltrePane(true, 8);
}

void KLListeDescendance::initialiseFiltresWithPreferences(const KLListePreferences &prefs)
{
    KLListeIndividu::initialiseFiltresWithPreferences(prefs);
    if (!isRacineIndividu())
        return;
    // Numbering and type are reduced to two values each: only a stored 1 selects the alternative,
    // and a 2 counts as the default.
    QVariantMap options {
        { QStringLiteral("indiRacineID"), getIdObjetRacine() },
        { QStringLiteral("numerotationPelissier"), prefs.filtreNumerotationDescendance() == 1 },
        { QStringLiteral("nombreMaxGeneration"), prefs.filtreNombreGenerations() },
        { QStringLiteral("typeDescendance"), prefs.filtreTypeDescendance() == 1 ? 1 : 0 },
    };
    addOptionsFiltrePersonnes(options, prefs);
    addFiltre(KLFiltre(101, 2, getIdObjetRacine(), options));
}

void KLListeDescendance::recupereArrayColonne(QList<KLColonne> &colonnes, QList<KLColonneTri> &tri,
    const KLListePreferences &, const QList<KLListeTri> &)
{
    colonnes.clear();
    tri.clear();
    if (isRacineIndividu()) {
        colonnes << KLColonne(5, true) << KLColonne(6, true) << KLColonne(7, false) << KLColonne(8, false);
        tri << KLColonneTri(6, true);
    }
}

KLAttributedString KLListeDescendance::formateAffichageNumero(
    const QVariantMap &valeur, const KLListePreferences &prefs)
{
    const QString n = valeur.value(QStringLiteral("numDesc")).toString();
    const QString premier = valeur.value(QStringLiteral("firstNumDesc")).toString();
    const bool multiple = KLListe::entier(valeur, QStringLiteral("multipleDesc")) != 0;
    QString texte = n;
    // An empty first number means that this row is the first appearance: "1.2" then shows "+1.2".
    // A later row "1.3.1" whose first number is "1.2" shows "1.3.1(1.2)". A row without a number
    // stays blank, repeated or not.
    if (!n.isEmpty() && multiple)
        texte = premier.isEmpty() ? QLatin1Char('+') + n : QStringLiteral("%1(%2)").arg(n, premier);
    return avecStyleNumero(texte, multiple, prefs);
}
