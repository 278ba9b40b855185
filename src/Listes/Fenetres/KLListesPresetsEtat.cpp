/*
 * Builds the presets menu of a list kind as plain data and decides under which name and in which
 * file a user preset is saved. The menu finds the preset in force by comparing files rather than
 * URLs, and saving uses the same comparison, so both agree on when two presets are one. A typed
 * name goes from the acceptance test to its composed form, then through escaping to a path in the
 * kind's user folder. No state is kept between calls except the constant list of reserved names.
 */
#include "Listes/Fenetres/KLListesPresetsEtat.h"

#include "Listes/KLListePreferences.h"
#include "Listes/KLListePresets.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Categories/KLStringCatFileNames.h"
#include "Outils/Plateforme/KLVTL_URL.h"

#include <QDir>
#include <QFileInfo>

namespace
{

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// Gives the key by which presets are compared, or an empty string when the URL gives no path;
// callers must treat empty as "matches nothing".
QString cheminCanonique(const QUrl &url)
{
    const QString chemin = KLListePreferences::cheminForUrl(url);
    if (chemin.isEmpty())
        return {};
    const QFileInfo info(chemin);
    QString canonique = info.canonicalFilePath();
    // canonicalFilePath() is empty for a file that does not exist, such as a preset about to be
    // saved. The cleaned absolute path then serves, so "a/../b" still compares as "b".
    if (canonique.isEmpty())
        canonique = QDir::cleanPath(info.absoluteFilePath());
    // A file system may return "é" as a letter plus an accent; without composing, the same name
    // would compare as different.
    return canonique.normalized(QString::NormalizationForm_C);
}

KLListesPresetsEtat::Item separateur()
{
    KLListesPresetsEtat::Item item;
    item.sorte = KLListesPresetsEtat::Item::Sorte::Separateur;
    item.enabled = false;
    return item;
}

KLListesPresetsEtat::Item commande(int tag, const QString &titre, bool enabled)
{
    KLListesPresetsEtat::Item item;
    item.sorte = KLListesPresetsEtat::Item::Sorte::Commande;
    item.tag = tag;
    item.titre = titre;
    item.enabled = enabled;
    return item;
}

} // namespace

KLListesPresetsEtat::Menu KLListesPresetsEtat::menu(int typeListe, const QUrl &enForce, bool avecCommandes)
{
    Menu m;
    const QString cheminEnForce = cheminCanonique(enForce);
    const auto ajouter = [&](const QUrl &url, bool utilisateur) {
        Item item;
        item.url = url;
        item.titre = KLListePresets::nomPreset(typeListe, url);
        // The first match wins: once courant is set, a later item is not marked, so at most one
        // item is current.
        if (m.courant < 0 && !cheminEnForce.isEmpty() && cheminCanonique(url) == cheminEnForce) {
            item.courant = true;
            // Taken before the append, so it is the index this item is about to get. The separator
            // counts too: with 3 built-in presets it sits at 3, and the first user preset is at 4.
            m.courant = m.items.size();
            m.presetUtilisateur = utilisateur;
        }
        m.items.append(item);
    };
    const QList<QUrl> integres = KLListePresets::urlsPresetsIntegres(typeListe);
    for (const QUrl &url : integres)
        ajouter(url, false);
    const QList<QUrl> utilisateur = KLListePresets::urlsPresetsUtilisateur(typeListe);
    if (!integres.isEmpty() && !utilisateur.isEmpty())
        m.items.append(separateur());
    for (const QUrl &url : utilisateur)
        ajouter(url, true);

    if (avecCommandes) {
        // Without a current preset the title is empty, and Save and Delete show their bare labels,
        // disabled.
        const QString titreCourant = m.courant >= 0 ? m.items.at(m.courant).titre : QString();
        const bool actives = m.commandesActives();
        if (!m.items.isEmpty())
            m.items.append(separateur());
        m.items.append(commande(TagEnregistrer, loc("KLLOC_LISTES_ENREGISTRER") + titreCourant, actives));
        m.items.append(commande(TagEnregistrerSous, loc("KLLOC_LISTES_ENREGISTRER_SOUS"), true));
        m.items.append(separateur());
        m.items.append(commande(TagSupprimer, loc("KLLOC_LISTES_SUPPRIMER") + titreCourant, actives));
    }
    return m;
}

bool KLListesPresetsEtat::memePreset(const QUrl &a, const QUrl &b)
{
    const QString cheminA = cheminCanonique(a);
    // Two URLs without a path are not the same preset, hence the test for empty before comparing.
    return !cheminA.isEmpty() && cheminA == cheminCanonique(b);
}

const QStringList &KLListesPresetsEtat::nomsReserves()
{
    static const QStringList noms {
        QStringLiteral("liste alphabétique"),
        QStringLiteral("liste chronologique"),
        QStringLiteral("liste d'ascendance"),
        QStringLiteral("liste de descendance"),
        QStringLiteral("liste des événements par types"),
        QStringLiteral("liste des événements par communes"),
        QStringLiteral("liste des événements par départements"),
        QStringLiteral("liste des événements par dates"),
        QStringLiteral("liste des événements par individus"),
        QStringLiteral("liste des événements standard"),
        QStringLiteral("actes à rechercher"),
        QStringLiteral("liste des anniversaires"),
        QStringLiteral("liste des unions"),
        QStringLiteral("liste éclair par lieux"),
        QStringLiteral("liste éclair par noms"),
    };
    return noms;
}

bool KLListesPresetsEtat::nomAcceptable(const QString &nom)
{
    // Typed text may be decomposed; the reserved names are composed.
    const QString compose = nom.normalized(QString::NormalizationForm_C);
    // The length is counted after composing: "été" typed decomposed has 5 units but counts as 3
    // and is refused. Lowering the case refuses "Liste des Unions" as well.
    return compose.size() >= 4 && !nomsReserves().contains(compose.toLower());
}

bool KLListesPresetsEtat::nomAvecCaractereInterdit(const QString &nom)
{
    return nom.contains(QLatin1Char(':'));
}

QUrl KLListesPresetsEtat::urlPresetUtilisateur(int typeListe, const QString &nom)
{
    const QUrl dossier = KLVTL_URL::urlDirUserAppSupportDocumentsForTypeListe(typeListe);
    if (dossier.isEmpty())
        return {};
    return QUrl::fromLocalFile(
        QDir(dossier.toLocalFile()).filePath(KLStringCat::escapeNomFichier(nom) + QStringLiteral(".kdx")));
}

QString KLListesPresetsEtat::nomEnregistrement(int typeListe, const QString &nom)
{
    const QString compose = nom.normalized(QString::NormalizationForm_C);
    const QUrl cible = urlPresetUtilisateur(typeListe, compose);
    if (cible.isEmpty())
        return compose;
    const QDir dossier(QFileInfo(cible.toLocalFile()).absolutePath());
    // Hidden files are included so that a preset whose name begins with a dot is found too.
    for (const QFileInfo &fichier :
        dossier.entryInfoList({ QStringLiteral("*.kdx") }, QDir::Files | QDir::Hidden, QDir::Name)) {
        // The file's own spelling is returned, so saving writes over it. completeBaseName() cuts
        // only the last suffix: "a.b.kdx" gives "a.b".
        if (memePreset(QUrl::fromLocalFile(fichier.absoluteFilePath()), cible))
            return KLStringCat::escapeNomFichierToPrint(fichier.completeBaseName());
    }
    return compose;
}
