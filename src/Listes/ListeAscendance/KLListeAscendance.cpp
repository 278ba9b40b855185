/*
 * Sets up the ancestry search of the root individual and turns the numbers it returns into text.
 * The preferences become the options of a single filter, while the columns and the sort are fixed
 * here. When the root is not an individual on file, neither the filter nor the columns are set.
 * The base class folds the rows by generation and calls back here for the number text.
 */
#include "Listes/ListeAscendance/KLListeAscendance.h"

#include "Listes/KLListePreferences.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"

KLListeAscendance::KLListeAscendance(MyDocument *document, qint64 idObjetRacine)
    : KLListeGenerations(document, idObjetRacine)
{
}

void KLListeAscendance::initialiseListeFiltres()
{
    KLListeIndividu::initialiseListeFiltres();
    appendFiltrePane(true, 7);
    appendFiltrePane(true, 6);
}

void KLListeAscendance::initialiseFiltresWithPreferences(const KLListePreferences &prefs)
{
    KLListeIndividu::initialiseFiltresWithPreferences(prefs);
    if (!isRacineIndividu())
        return;
    const qint64 type = prefs.filtreTypeAscendance();
    // A type other than 1 or 2 is sent as 0, so a stored 5 does not reach the engine.
    QVariantMap options {
        { QStringLiteral("indiDeCujus"), mainDocument()->deCujusID() },
        { QStringLiteral("nombreMaxGeneration"), prefs.filtreNombreGenerations() },
        { QStringLiteral("typeAscendance"), type == 1 || type == 2 ? type : 0 },
    };
    addOptionsFiltrePersonnes(options, prefs);
    addFiltre(KLFiltre(100, 2, getIdObjetRacine(), options));
}

void KLListeAscendance::recupereArrayColonne(QList<KLColonne> &colonnes, QList<KLColonneTri> &tri,
    const KLListePreferences &, const QList<KLListeTri> &)
{
    colonnes.clear();
    tri.clear();
    if (isRacineIndividu()) {
        colonnes << KLColonne(1, true) << KLColonne(2, true) << KLColonne(3, false) << KLColonne(4, false);
        tri << KLColonneTri(1, true);
    }
}

QString KLListeAscendance::formateNombre(qint64 nombre)
{
    const QString chiffres = QString::number(nombre < 0 ? -nombre : nombre);
    QString out;
    // A space goes in where the digits left are a multiple of three: in "1234567" before index 1
    // (six left) and index 4 (three left). The test on i keeps "123456" from starting with a
    // space.
    for (qsizetype i = 0; i < chiffres.size(); ++i) {
        if (i > 0 && (chiffres.size() - i) % 3 == 0)
            out += QLatin1Char(' ');
        out += chiffres.at(i);
    }
    return nombre < 0 ? QLatin1Char('-') + out : out;
}

KLAttributedString KLListeAscendance::formateAffichageSosa(
    const QVariantMap &valeur, const KLListePreferences &prefs)
{
    const qint64 n = entier(valeur, QStringLiteral("SosaAscNum"));
    const qint64 premier = entier(valeur, QStringLiteral("FirstSosaNumAsc"));
    const bool multiple = entier(valeur, QStringLiteral("SosaMultipleAsc")) != 0;
    QString texte;
    if (n == -1)
        texte = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_LIGNEE_SOSA"));
    else if (n != 0)
        texte = formateNombre(n);
    // With a first number of 5, row 5 shows "5++" and row 12 shows "12(5)". The lineage text is
    // marked the same way, but a number of 0 stays empty even for a repeated ancestor.
    if (n != 0 && multiple) {
        if (premier == n)
            texte += QStringLiteral("++");
        else
            texte = QStringLiteral("%1(%2)").arg(texte, formateNombre(premier));
    }
    return avecStyleNumero(texte, multiple, prefs);
}
