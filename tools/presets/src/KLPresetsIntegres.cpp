/*
 * Holds the table of built-in list presets and turns each entry into a .kdx file. faire() builds
 * the table, presetsIntegres() keeps the single copy, and ecrirePresetsIntegres() walks it in
 * order. For each entry a settings object is created, given the defaults, changed by the entry's
 * own function and then archived with its panes and columns. The archive step saves into the user
 * presets folder, so each file passes through there, and a user preset of the same name is set
 * aside meanwhile. The first failure ends the run and leaves the files already written in place.
 */
#include "KLPresetsIntegres.h"

#include "Imports-Exports/Exports/KLIndividusAExporter.h"
#include "Listes/KLListeColonnes.h"
#include "Listes/KLListePreferences.h"
#include "Outils/Plateforme/KLVTL_URL.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{

// The filter panes of each kind, as the lists show them (left, then right).
const QList<qint64> kPanesIndividus { 4, 2, 5, 1, 3 };
const QList<qint64> kPanesAscendance { 7, 6, 1, 3 };
const QList<qint64> kPanesDescendance { 9, 6, 8, 1, 3 };
const QList<qint64> kPanesEvenements { 100, 101, 103, 5, 106, 1, 3, 102, 104 };
const QList<qint64> kPanesAnniversaires { 100, 105, 102, 5, 107 };
const QList<qint64> kPanesUnions { 200, 5, 101, 103 };
const QList<qint64> kPanesEclair { 110, 101, 103, 5, 1, 108, 109 };

// Name, birth and death columns of the individual lists.
const QList<std::pair<qint64, double>> kColonnesVie { { 3, 30 }, { 4, 15 }, { 5, 20 }, { 6, 15 }, { 7, 20 } };
// Column shares add up to 100 here (15 + 20 + 35 + 30) and in each preset below; a new set should
// do the same, as the shares are scaled to a table of fixed width.
const QList<std::pair<qint64, double>> kColonnesEvenements { { 1, 15 }, { 0, 20 }, { 4, 35 }, { 2, 30 } };

// The values follow the field order of KLPresetIntegre. The function at the end runs after the
// defaults are set, so it names only what differs from them. Where a sort key is given, it is also
// the type of one of the entry's columns.
QList<KLPresetIntegre> faire()
{
    using P = KLListePreferences;
    QList<KLPresetIntegre> presets;
    // Individuals: by surname, and by birth decade.
    presets.append({ 1, QStringLiteral("Alphabetique"), kPanesIndividus, kColonnesVie, QStringLiteral("3"),
        true, [](P &p) { p.setFiltreIndividuGroupement(0); } });
    // The columns of kColonnesVie with type 4, the sort key, moved to the front.
    presets.append({ 1, QStringLiteral("Chronologique"), kPanesIndividus,
        { { 4, 15 }, { 3, 30 }, { 5, 20 }, { 6, 15 }, { 7, 20 } }, QStringLiteral("4"), true, [](P &p) {
            p.setFiltreIndividuGroupement(1);
            p.setFiltreGroupementDate(2);
        } });
    // Ancestors and descendants: their numbers first; these lists are never re-sorted.
    presets.append({ 2, QStringLiteral("Ascendance"), kPanesAscendance,
        { { 0, 10 }, { 3, 30 }, { 4, 15 }, { 5, 15 }, { 6, 15 }, { 7, 15 } }, {}, true, [](P &) {} });
    // The empty function is needed: the settings function is called without a test, and an empty
    // std::function would throw.
    presets.append({ 3, QStringLiteral("Descendance"), kPanesDescendance,
        { { 1, 10 }, { 3, 30 }, { 4, 15 }, { 5, 15 }, { 6, 15 }, { 7, 15 } }, {}, true, [](P &) {} });
    // Events: standard (not grouped) first, then each grouping and the records to search for.
    presets.append({ 4, QStringLiteral("Evenements"), kPanesEvenements, kColonnesEvenements,
        QStringLiteral("1"), true, [](P &p) { p.setFiltreEvenementGroupement(4); } });
    // Groups as EvenementsParTypes does, with the filter on records to search for added. Column 0
    // comes first here, yet the sort stays on column 1.
    presets.append({ 4, QStringLiteral("EvenementsActesARechercher"), kPanesEvenements,
        { { 0, 20 }, { 1, 15 }, { 4, 35 }, { 2, 30 } }, QStringLiteral("1"), true, [](P &p) {
            p.setFiltreEvenementGroupement(0);
            p.setIsOnlyActeARechercher(true);
        } });
    presets.append({ 4, QStringLiteral("EvenementsParCommunes"), kPanesEvenements, kColonnesEvenements,
        QStringLiteral("1"), true, [](P &p) {
            p.setFiltreEvenementGroupement(1);
            p.setFiltreGroupementLieu(0);
        } });
    presets.append({ 4, QStringLiteral("EvenementsParDates"), kPanesEvenements, kColonnesEvenements,
        QStringLiteral("1"), true, [](P &p) {
            p.setFiltreEvenementGroupement(3);
            p.setFiltreGroupementDate(2);
        } });
    // Differs from EvenementsParCommunes only in the level of place, 1 instead of 0.
    presets.append({ 4, QStringLiteral("EvenementsParDepartements"), kPanesEvenements, kColonnesEvenements,
        QStringLiteral("1"), true, [](P &p) {
            p.setFiltreEvenementGroupement(1);
            p.setFiltreGroupementLieu(1);
        } });
    presets.append({ 4, QStringLiteral("EvenementsParIndividus"), kPanesEvenements,
        { { 1, 20 }, { 0, 25 }, { 2, 40 }, { 6, 15 } }, QStringLiteral("1"), true,
        [](P &p) { p.setFiltreEvenementGroupement(2); } });
    presets.append({ 4, QStringLiteral("EvenementsParTypes"), kPanesEvenements, kColonnesEvenements,
        QStringLiteral("1"), true, [](P &p) { p.setFiltreEvenementGroupement(0); } });
    // Anniversaries of the coming week, through the year.
    presets.append({ 5, QStringLiteral("Anniversaires"), kPanesAnniversaires,
        { { 1, 20 }, { 11, 10 }, { 0, 20 }, { 4, 30 }, { 2, 20 } }, QStringLiteral("1"), true, [](P &p) {
            // Grouping 4 is the ungrouped form, as in the Evenements preset; it is the date
            // setting that narrows this list.
            p.setFiltreEvenementGroupement(4);
            p.setFiltrePrecisionDate(1);
        } });
    // Unions by type.
    presets.append({ 6, QStringLiteral("Unions"), kPanesUnions,
        { { 7, 25 }, { 10, 25 }, { 1, 15 }, { 2, 25 }, { 3, 10 } }, QStringLiteral("1"), true,
        [](P &p) { p.setFiltreUnionGroupement(0); } });
    // Quick lists by department and by the initial of the surname.
    presets.append({ 7, QStringLiteral("EclairLieux"), kPanesEclair,
        { { 1, 20 }, { 2, 20 }, { 0, 8 }, { 3, 8 }, { 4, 8 }, { 7, 9 }, { 10, 9 }, { 17, 9 }, { 16, 9 } },
        QStringLiteral("1"), true, [](P &p) {
            p.setFiltreEclairGroupement(0);
            p.setFiltreGroupementLieu(0);
        } });
    presets.append({ 7, QStringLiteral("EclairNoms"), kPanesEclair,
        { { 2, 25 }, { 1, 25 }, { 3, 10 }, { 4, 10 }, { 16, 10 }, { 7, 10 }, { 10, 10 } },
        QStringLiteral("2"), true, [](P &p) { p.setFiltreEclairGroupement(2); } });
    return presets;
}

} // namespace

// The table is built on the first call and lives until the program ends, so the reference may be
// kept.
const QList<KLPresetIntegre> &presetsIntegres()
{
    static const QList<KLPresetIntegre> presets = faire();
    return presets;
}

KLResult<void> ecrirePresetsIntegres(const QString &dossier)
{
    for (const KLPresetIntegre &preset : presetsIntegres()) {
        const QString sub = KLVTL_URL::pathSubDirResourcesDocumentsForTypeListe(preset.typeListe);
        const QString cible = QDir(dossier).filePath(sub);
        // An empty sub must be refused: cible would then be the data folder itself, and the preset
        // would land there instead of in a folder of its kind.
        if (sub.isEmpty() || !QDir().mkpath(cible))
            return klError(KLErrorCode::ExportWriteFailed, {}, QStringLiteral("no folder"), { cible });

        QUrl url;
        url.setScheme(QStringLiteral("qrc"));
        // A qrc URL needs an absolute path. With a root such as ":/data", mid(2) leaves "data" and
        // the path becomes "/data/<sub>/<name>.kdx".
        url.setPath(QLatin1Char('/') + KLVTL_URL::pathResourcesRoot().mid(2) + QLatin1Char('/') + sub
            + QLatin1Char('/') + preset.nom + QStringLiteral(".kdx"));
        auto prefs = KLListePreferences::create(
            nullptr, url, preset.typeListe, KLListePreferences::typeOptionsForTypeListe(preset.typeListe));
        if (!prefs)
            return klError(KLErrorCode::ExportWriteFailed, {}, QStringLiteral("no settings"), { preset.nom });
        // The entry's own function comes last of these four steps, so that its changes are made on
        // top of the defaults.
        prefs->setIndividusAExporter(std::make_shared<KLIndividusAExporter>());
        prefs->initialisationFiltres();
        prefs->initialisationOptionsPresentation();
        preset.reglages(*prefs);

        QList<KLListeColonne> colonnes;
        // The factor 10 turns a percentage into a width on a table 1000 wide, the total passed
        // below: a share of 30 becomes 300.
        for (const auto &[type, pourcentage] : preset.colonnes)
            colonnes.append({ type, pourcentage * 10.0 });
        const KLListeTableState table { KLListeColonnes::entreesForColonnes(colonnes, 1000.0),
            preset.colonneTriee, preset.triAsc };

        // The writer saves into the user folder: the file is moved from there.
        const QString scratch
            = QDir(KLVTL_URL::urlDirUserAppSupportDocumentsForTypeListe(preset.typeListe).toLocalFile())
                  .filePath(preset.nom + QStringLiteral(".kdx"));
        const bool existait = QFileInfo::exists(scratch);
        const QString sauvegarde = scratch + QStringLiteral(".kinloom-presets");
        // QFile::rename() does not overwrite, so a file already bearing the backup name also ends
        // the run here, before anything is written over the user's preset.
        if (existait && !QFile::rename(scratch, sauvegarde))
            return klError(
                KLErrorCode::ExportWriteFailed, {}, QStringLiteral("user preset in the way"), { scratch });
        KLResult<void> ecrit = prefs->archivePreferences(table, preset.panes, preset.nom);
        const QString fichier = QDir(cible).filePath(preset.nom + QStringLiteral(".kdx"));
        if (ecrit) {
            // QFile::copy() fails if the destination exists, so the former preset is removed
            // first.
            QFile::remove(fichier);
            if (!QFile::copy(scratch, fichier))
                ecrit
                    = klError(KLErrorCode::ExportWriteFailed, {}, QStringLiteral("not copied"), { fichier });
            // The scratch file goes even when the copy failed; besides tidying the user folder,
            // this frees the name for the renaming below.
            QFile::remove(scratch);
        }
        // A failure is held in ecrit and returned only after this step, so that a failed write
        // also comes through here.
        if (existait)
            QFile::rename(sauvegarde, scratch);
        if (!ecrit)
            return ecrit;
    }
    return {};
}
