/*
 * Checks the built-in presets against the table the generator works from, and the rules for
 * listing, naming and opening presets. presetsIntegres() is the shared reference: definition()
 * finds an entry by kind and file name, and lire() loads the file with that entry's panes. One
 * test regenerates the files and compares them byte for byte with the committed ones; another
 * reads a file with a plain XML parser, so that an error made alike in writing and reading would
 * still show. Tests that save user presets write to the user documents directory, which is removed
 * after each test.
 */
#include "KLPresetsIntegres.h"
#include "Listes/KLListeColonnes.h"
#include "Listes/KLListePreferences.h"
#include "Listes/KLListePresets.h"
#include "Outils/Plateforme/KLVTL_URL.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <cmath>
#include <map>

namespace
{

// The column types each kind offers.
qint64 dernierType(int typeListe)
{
    // Types count from 0, so the value returned is the highest one accepted: kinds 1 to 3 take 0
    // to 36, kinds 4 to 6 take 0 to 11, and kind 7 takes 0 to 17.
    switch (typeListe) {
    case 1:
    case 2:
    case 3:
        return 36;
    case 4:
    case 5:
    case 6:
        return 11;
    default:
        return 17;
    }
}

// Loads a preset the way a list does. The kind has to be 1 to 7 and the URL not empty, as the
// created object is used without a null check.
std::unique_ptr<KLListePreferences> lire(
    int typeListe, const QUrl &url, const QList<qint64> &panes, KLListeTableState *table = nullptr)
{
    auto prefs = KLListePreferences::create(
        nullptr, url, typeListe, KLListePreferences::typeOptionsForTypeListe(typeListe));
    // Attached before loading, because creation leaves the filter null and the callers read its
    // values afterwards.
    prefs->setIndividusAExporter(std::make_shared<KLIndividusAExporter>());
    KLResult<KLListeTableState> lu = prefs->unArchivePreferences(panes);
    // EXPECT and not ASSERT, since ASSERT returns without a value and this function has to return
    // one. The streamed error detail is evaluated only when the check fails.
    EXPECT_TRUE(lu.ok()) << url.toString().toStdString() << " " << lu.error().detail.toStdString();
    // After a failed load the caller's table state stays untouched, and the settings object is
    // returned all the same.
    if (table && lu)
        *table = lu.value();
    return prefs;
}

// Returns null when no entry has both this kind and this name. The pointer leads into the list
// that presetsIntegres() returns, so it is valid only as long as that list is.
const KLPresetIntegre *definition(int typeListe, const QString &nom)
{
    for (const KLPresetIntegre &preset : presetsIntegres()) {
        if (preset.typeListe == typeListe && preset.nom == nom)
            return &preset;
    }
    return nullptr;
}

class KLListePresetsIntegresTest : public testing::Test
{
protected:
    // Removes the whole directory with its contents, so a preset saved by one test cannot turn up
    // in the listing of the next.
    void TearDown() override
    {
        QDir(KLVTL_URL::urlDirUserAppSupportDocuments().toLocalFile()).removeRecursively();
    }
};

} // namespace

TEST_F(KLListePresetsIntegresTest, EveryBuiltInPresetLoadsWithItsKindAndColumns)
{
    int total = 0;
    for (int typeListe = 1; typeListe <= 7; ++typeListe) {
        const QList<QUrl> urls = KLListePresets::urlsPresetsIntegres(typeListe);
        // Without this, a kind whose files were not found would skip the inner loop and pass
        // unnoticed until the total at the end.
        ASSERT_FALSE(urls.isEmpty()) << typeListe;
        for (const QUrl &url : urls) {
            SCOPED_TRACE(url.toString().toStdString());
            ++total;
            // The file's base name is the link between a file and its table entry, so renaming one
            // without the other fails here.
            const KLPresetIntegre *def
                = definition(typeListe, QFileInfo(KLListePreferences::cheminForUrl(url)).completeBaseName());
            ASSERT_NE(def, nullptr);
            EXPECT_TRUE(KLListePresets::estPresetIntegre(typeListe, url));
            EXPECT_FALSE(KLListePresets::estPresetUtilisateur(typeListe, url));
            // Every built-in preset has a name of its own in both languages.
            EXPECT_FALSE(KLListePresets::nomPreset(typeListe, url).startsWith(QLatin1String("xxx")));

            KLListeTableState table;
            // The panes come from the definition because a preset has to be read with the same
            // panes it was written with.
            auto prefs = lire(typeListe, url, def->panes, &table);
            EXPECT_FLOAT_EQ(prefs->versionFichier(), 1.1f);
            // The columns come back as written, each one the kind can show.
            const QList<KLListeColonne> colonnes = KLListeColonnes::colonnesForEntrees(table.colonnes, 100.0,
                [&](qint64 type) { return type >= 0 && type <= dernierType(typeListe); });
            // Entries that do not read, repeat a column or name a type outside the kind are
            // dropped, so a smaller count means a bad entry. It also keeps the indexes into the
            // definition in range.
            ASSERT_EQ(colonnes.size(), def->colonnes.size());
            double somme = 0;
            for (int i = 0; i < colonnes.size(); ++i) {
                EXPECT_EQ(colonnes.at(i).typeColonne, def->colonnes.at(i).first);
                // With a table width of 100 the width equals the share in percent, so it compares
                // directly with the definition. The tolerance covers shares kept as floats and
                // written with six decimals.
                EXPECT_NEAR(colonnes.at(i).largeur, def->colonnes.at(i).second, 1e-4);
                somme += colonnes.at(i).largeur;
            }
            EXPECT_NEAR(somme, 100.0, 1e-3);
            EXPECT_EQ(table.colonneTriee, def->colonneTriee);
            // An empty sort column means the preset does not sort, and then there is no direction
            // or column to check.
            if (!table.colonneTriee.isEmpty()) {
                EXPECT_TRUE(table.triAsc);
                // The sort column is kept as the text of a type number, "1" for type 1, and must
                // be one of the columns shown.
                EXPECT_TRUE(std::any_of(colonnes.begin(), colonnes.end(), [&](const KLListeColonne &c) {
                    return QString::number(c.typeColonne) == table.colonneTriee;
                }));
            }
        }
    }
    // Every file found its definition above, so equal counts show that no definition is left
    // without a file.
    EXPECT_EQ(total, presetsIntegres().size());
}

TEST_F(KLListePresetsIntegresTest, TheirSettingsAreThoseOfTheirNames)
{
    KLListeTableState table;
    auto alpha = lire(
        1, KLListePresets::urlPremierPresetIntegre(1), definition(1, QStringLiteral("Alphabetique"))->panes);
    // Grouping 0 offers no date sub-option, while grouping 1 of the chronological preset below
    // does, so the derived flag is right after loading as well as after a setter call.
    EXPECT_EQ(alpha->filtreIndividuGroupement(), 0);
    EXPECT_TRUE(alpha->isOptionDateHidden());
    // Built-in presets are listed in file name order, which puts Chronologique second, after
    // Alphabetique.
    const QUrl chrono = KLListePresets::urlsPresetsIntegres(1).value(1);
    auto chronologique = lire(1, chrono, definition(1, QStringLiteral("Chronologique"))->panes);
    EXPECT_EQ(chronologique->filtreIndividuGroupement(), 1);
    EXPECT_EQ(chronologique->filtreGroupementDate(), 2);
    EXPECT_FALSE(chronologique->isOptionDateHidden());
    // The people filter and the presentation keep their defaults.
    EXPECT_TRUE(chronologique->individusAExporter()->withIndiSecondaires);
    // The filter attached before loading holds the usual 75 afterwards, so loading leaves the
    // default in place here.
    EXPECT_EQ(chronologique->individusAExporter()->ageMoinsDeXAns, 75);
    EXPECT_TRUE(chronologique->optionDateWithSymbole());
    EXPECT_EQ(chronologique->optionColorSosa(), KLListePreferences::defaultColorSosa());

    // File name to event grouping and place grouping. The presets by commune and by department
    // share grouping 1 and differ only in the second number, 0 against 1.
    const std::map<QString, std::pair<qint64, qint64>> groupements {
        { QStringLiteral("Evenements"), { 4, 0 } },
        { QStringLiteral("EvenementsParTypes"), { 0, 0 } },
        { QStringLiteral("EvenementsParCommunes"), { 1, 0 } },
        { QStringLiteral("EvenementsParDepartements"), { 1, 1 } },
        { QStringLiteral("EvenementsParIndividus"), { 2, 0 } },
        { QStringLiteral("EvenementsParDates"), { 3, 0 } },
    };
    for (const QUrl &url : KLListePresets::urlsPresetsIntegres(4)) {
        const QString nom = QFileInfo(url.path()).completeBaseName();
        auto prefs = lire(4, url, definition(4, nom)->panes);
        // Checked for every preset of the kind, so the flag has to be on in this one and off in
        // the others.
        EXPECT_EQ(prefs->isOnlyActeARechercher(), nom == QLatin1String("EvenementsActesARechercher"))
            << nom.toStdString();
        // Names that are not in the map have been checked for the flag above and are skipped here.
        if (auto it = groupements.find(nom); it != groupements.end()) {
            EXPECT_EQ(prefs->filtreEvenementGroupement(), it->second.first) << nom.toStdString();
            EXPECT_EQ(prefs->filtreGroupementLieu(), it->second.second) << nom.toStdString();
        }
    }

    auto eclair = lire(7, KLListePresets::urlsPresetsIntegres(7).value(1),
        definition(7, QStringLiteral("EclairNoms"))->panes);
    EXPECT_EQ(eclair->filtreEclairGroupement(), 2);
    EXPECT_TRUE(eclair->isOptionLieuHidden());
}

// Guards against editing the preset table without regenerating the files, or editing a file by
// hand.
TEST_F(KLListePresetsIntegresTest, TheCommittedFilesAreWhatTheGeneratorWrites)
{
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    // A user preset of a built-in's name is left as it was.
    const QString user = QDir(KLVTL_URL::urlDirUserAppSupportDocumentsForTypeListe(6).toLocalFile())
                             .filePath(QStringLiteral("Unions.kdx"));
    {
        // QFile creates no missing directories, so this also relies on the user directory for kind
        // 6 being there already. The enclosing block closes the file, and so flushes it, before
        // the generator runs.
        QFile f(user);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("mine");
    }
    // The generator gets a directory of its own. The user preset of the same name must come
    // through untouched, which the next lines check by its contents.
    ASSERT_TRUE(ecrirePresetsIntegres(out.path()).ok());
    QFile mine(user);
    ASSERT_TRUE(mine.open(QIODevice::ReadOnly));
    EXPECT_EQ(mine.readAll(), QByteArray("mine"));

    int fichiers = 0;
    for (int typeListe = 1; typeListe <= 7; ++typeListe) {
        const QString sub = KLVTL_URL::pathSubDirResourcesDocumentsForTypeListe(typeListe);
        const QDir ecrits(QDir(out.path()).filePath(sub));
        // Sorted by name, so the comparison with the listed URLs checks their order along with the
        // set of files.
        const QStringList noms = ecrits.entryList(QDir::Files, QDir::Name);
        QStringList integres;
        for (const QUrl &url : KLListePresets::urlsPresetsIntegres(typeListe))
            integres.append(QFileInfo(url.path()).fileName());
        EXPECT_EQ(noms, integres) << typeListe;
        for (const QString &nom : noms) {
            QFile a(ecrits.filePath(nom));
            QFile b(KLListePresets::dossierPresetsIntegres(typeListe) + QLatin1Char('/') + nom);
            // Both opens are asserted: two files that failed to open would each read as empty and
            // compare equal.
            ASSERT_TRUE(a.open(QIODevice::ReadOnly));
            ASSERT_TRUE(b.open(QIODevice::ReadOnly)) << nom.toStdString();
            EXPECT_EQ(a.readAll(), b.readAll()) << nom.toStdString() << ": run tools/presets again";
            ++fichiers;
        }
    }
    // Guards against a run that compared too few files, for example because both directories of a
    // kind were empty.
    EXPECT_EQ(fichiers, presetsIntegres().size());
}

// A list has to open with some settings even if its stored preset URL is empty or leads nowhere.
// The fallback is the first built-in preset of the same kind.
TEST_F(KLListePresetsIntegresTest, AListWithoutAPresetOpensTheFirstBuiltInOfItsKind)
{
    const QUrl premier = KLListePresets::urlPremierPresetIntegre(4);
    EXPECT_EQ(QFileInfo(premier.path()).fileName(), QStringLiteral("Evenements.kdx"));
    EXPECT_EQ(QFileInfo(KLListePresets::urlPremierPresetIntegre(1).path()).fileName(),
        QStringLiteral("Alphabetique.kdx"));
    EXPECT_EQ(KLListePresets::urlPresetPourOuverture(4, QUrl()), premier);
    // A preset that is gone falls back too.
    const QUrl perdu
        = QUrl::fromLocalFile(QDir(KLVTL_URL::urlDirUserAppSupportDocumentsForTypeListe(4).toLocalFile())
                                  .filePath(QStringLiteral("Perdu.kdx")));
    EXPECT_EQ(KLListePresets::urlPresetPourOuverture(4, perdu), premier);
    // Kinds outside 1 to 7 have no built-in preset to fall back on, so the result is an empty URL,
    // which callers have to handle.
    EXPECT_TRUE(KLListePresets::urlPresetPourOuverture(8, QUrl()).isEmpty());
    EXPECT_TRUE(KLListePresets::urlsPresetsIntegres(0).isEmpty());

    // The fallback reads as the list's settings.
    auto prefs = lire(4, KLListePresets::urlPresetPourOuverture(4, QUrl()),
        definition(4, QStringLiteral("Evenements"))->panes);
    EXPECT_EQ(prefs->filtreEvenementGroupement(), 4);

    // An existing user preset is opened as asked.
    ASSERT_TRUE(prefs
                    ->archivePreferences({ { QStringLiteral("1-100.000000") }, {}, true },
                        definition(4, QStringLiteral("Evenements"))->panes, QStringLiteral("Perdu"))
                    .ok());
    // The save under the name Perdu created the very file this URL points to, so the URL that fell
    // back before is now returned unchanged.
    EXPECT_EQ(KLListePresets::urlPresetPourOuverture(4, perdu), perdu);
}

// Covers which files of the user directory count as presets and how their names are turned back
// into what the user typed.
TEST_F(KLListePresetsIntegresTest, UserPresetsOfAKind)
{
    const QDir dossier(KLVTL_URL::urlDirUserAppSupportDocumentsForTypeListe(1).toLocalFile());
    auto prefs = KLListePreferences::create(nullptr, KLListePresets::urlPremierPresetIntegre(1), 1, 1);
    const QList<qint64> panes = definition(1, QStringLiteral("Alphabetique"))->panes;
    // A slash cannot stand in a file name, yet the name must come back with it, as the list of
    // names below expects.
    ASSERT_TRUE(prefs->archivePreferences({}, panes, QStringLiteral("Mes cousins/Paris")).ok());
    ASSERT_TRUE(prefs->archivePreferences({}, panes, QStringLiteral("Aînés")).ok());
    // Neither may be listed: one has another suffix, and the other shows that the suffix is
    // matched with its case.
    for (const char *autre : { "notes.txt", "Majuscule.KDX" }) {
        QFile f(dossier.filePath(QString::fromLatin1(autre)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // A directory and a link with the right suffix are no presets either. The link leads to a real
    // preset, which would otherwise be listed twice.
    ASSERT_TRUE(dossier.mkdir(QStringLiteral("Dossier.kdx")));
    QFile::link(dossier.filePath(QStringLiteral("Aînés.kdx")), dossier.filePath(QStringLiteral("Lien.kdx")));

    const QList<QUrl> urls = KLListePresets::urlsPresetsUtilisateur(1);
    QStringList noms;
    for (const QUrl &url : urls) {
        noms.append(KLListePresets::nomPreset(1, url));
        EXPECT_TRUE(KLListePresets::estPresetUtilisateur(1, url));
        // Belonging is judged by kind as well as by location: the same URL is a user preset of
        // kind 1 and not of kind 2.
        EXPECT_FALSE(KLListePresets::estPresetUtilisateur(2, url));
        EXPECT_FALSE(KLListePresets::estPresetIntegre(1, url));
    }
    EXPECT_EQ(noms, (QStringList { QStringLiteral("Aînés"), QStringLiteral("Mes cousins/Paris") }));
    EXPECT_TRUE(KLListePresets::urlsPresetsUtilisateur(2).isEmpty());

    // The built-in name is a display text and not the file name: Alphabetique.kdx is shown as
    // "Alphabetical list".
    EXPECT_EQ(KLListePresets::nomPreset(1, KLListePresets::urlPremierPresetIntegre(1)),
        QStringLiteral("Alphabetical list"));
    EXPECT_EQ(KLListePresets::nomPreset(1, QUrl()), QStringLiteral("Untitled list"));
    // The key is made of a fixed prefix, the kind and the file's base name, so renaming a built-in
    // file also changes the key its name is looked up by.
    EXPECT_EQ(KLListePresets::cleNomPresetIntegre(7, KLListePresets::urlPremierPresetIntegre(7)),
        QStringLiteral("KLLOC_LISTES_7_EclairLieux"));
}

TEST_F(KLListePresetsIntegresTest, AnIndependentXmlReadOfABuiltInFileFindsItsTopLevelKeys)
{
    QFile file(KLListePreferences::cheminForUrl(KLListePresets::urlPremierPresetIntegre(6)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The property list of the archive: "$top" holds the keys, numbers in
    // place, texts and arrays as references into "$objects".
    QXmlStreamReader xml(&file);
    // Each top-level key with the element type and the text of its value. A reference is kept
    // under the type "uid" with its index into objects.
    std::map<QString, std::pair<QString, QString>> top;
    QStringList objects;
    // Depth of the current element: plist is 1, its dict 2, the section keys and their values 3,
    // and the entries inside a section 4.
    int depth = 0;
    QString section;
    QString key;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
            const QString name = xml.name().toString();
            if (depth == 3 && name == QLatin1String("key")) {
                section = xml.readElementText();
                // readElementText consumes the end tag too, so the branch for end elements never
                // sees it and the depth has to be taken back by hand. The same goes for
                // skipCurrentElement below.
                --depth;
            } else if (depth == 4 && section == QLatin1String("$top") && name == QLatin1String("key")) {
                key = xml.readElementText();
                --depth;
            } else if (depth == 4 && section == QLatin1String("$top") && !key.isEmpty()) {
                if (name == QLatin1String("dict")) {
                    // A reference: <dict><key>CF$UID</key><integer>n</integer></dict>.
                    xml.readNextStartElement();
                    xml.readElementText();
                    xml.readNextStartElement();
                    top[key] = { QStringLiteral("uid"), xml.readElementText() };
                    // The two reads stop after the integer; this moves on to the end of the
                    // enclosing dict, so that the reference counts as one finished element.
                    xml.skipCurrentElement();
                } else if (name == QLatin1String("true") || name == QLatin1String("false")) {
                    // A boolean is an empty element, so its name serves as both type and value.
                    top[key] = { name, name };
                    xml.skipCurrentElement();
                } else {
                    top[key] = { name, xml.readElementText() };
                }
                --depth;
                // Keys and values alternate. Clearing the key makes sure that no value is stored
                // under the key of an earlier one.
                key.clear();
            } else if (depth == 4 && section == QLatin1String("$objects")
                && name == QLatin1String("string")) {
                objects.append(xml.readElementText());
                --depth;
            } else if (depth == 4 && section == QLatin1String("$objects")) {
                // A placeholder for anything that is not a string keeps the list positions equal
                // to the archive's indexes. Leaving these out would make later references point to
                // the wrong object.
                objects.append(QStringLiteral("<%1>").arg(name));
                xml.skipCurrentElement();
                --depth;
            }
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    // atEnd() also becomes true on a parse error, so without this check a broken file would look
    // like one that merely ends early.
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // Counted before it is read, since operator[] on the map inserts an empty pair for a missing
    // key.
    ASSERT_EQ(top.count(QStringLiteral("Version")), 1u);
    EXPECT_EQ(top[QStringLiteral("Version")].first, QStringLiteral("real"));
    EXPECT_FLOAT_EQ(top[QStringLiteral("Version")].second.toFloat(), 1.1f);
    EXPECT_EQ(
        top[QStringLiteral("TypeListe")], std::make_pair(QStringLiteral("integer"), QStringLiteral("6")));
    EXPECT_EQ(top[QStringLiteral("TriAsc")].first, QStringLiteral("true"));
    EXPECT_EQ(top[QStringLiteral("GroupementUnion")],
        std::make_pair(QStringLiteral("integer"), QStringLiteral("0")));
    ASSERT_EQ(top[QStringLiteral("ColonnesTriee")].first, QStringLiteral("uid"));
    // Follows the reference: the stored index picks the text from the objects, here "1", the type
    // number of the sorted column.
    EXPECT_EQ(objects.value(top[QStringLiteral("ColonnesTriee")].second.toInt()), QStringLiteral("1"));
    EXPECT_EQ(top[QStringLiteral("Colonnes")].first, QStringLiteral("uid"));
    // A keyed archive reserves index 0 for its null marker. Finding it there also confirms that
    // the collected positions match the archive's.
    EXPECT_EQ(objects.value(0), QStringLiteral("$null"));
    // Column type 7 with a quarter of the table width, in the same text form that KLListeColonnes
    // reads and writes.
    EXPECT_TRUE(objects.contains(QStringLiteral("7-25.000000")));
    // The presentation keys of a list that has them.
    EXPECT_EQ(top.count(QStringLiteral("CouleurHomme")), 1u);
    EXPECT_EQ(top.count(QStringLiteral("FormatLieu")), 1u);
}
