// What the new-tree chooser decides without its window: the list of tree
// types, the theme models and options records of each kind, the large
// preview of a model, declinations, generation fields, the arrow keys, the
// centre-person check, the theme loaded on validation and the options
// stored when the chooser ends.
#include "Arbres/KLModeleArbreChoix.h"

#include "Arbres/Cases/KLArbreTheme.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLDefaultSettings.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Outils/Plateforme/KLVTL_URL.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <map>

namespace
{

// Expected texts are looked up by key, so most comparisons do not tie a test to one translation; a
// few theme names, such as "Ash tree", are written out in English.
QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// Gives one string per item, in the order of the items. An item without the key adds an empty
// string instead of being skipped, so a position found in the result is also the position in the
// model list; the refused-theme test uses it as an index.
QStringList namesOf(const QList<QVariantMap> &items, const char *key = "name")
{
    QStringList names;
    for (const QVariantMap &item : items)
        names << item.value(QLatin1String(key)).toString();
    return names;
}

// Runs the chooser without a window. Options are read from and stored into the maps and vector
// below through two callbacks, so a test can prepare a record, count the reads and see the order
// of the writes. GoogleTest builds a new fixture for each test, so none of this carries over. User
// themes are the exception: they are real files in the user theme folders and have to be removed.
class KLModeleArbreChoixTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // The settings live in the temporary folder, so rows remembered by a test do not reach the
        // user's own settings.
        defaults = std::make_unique<KLUserDefaults>(folder.filePath(QStringLiteral("settings.ini")));
        // Tests that store no setting first rely on these values, such as list row 1 and
        // declination 0 for the illustrated tree.
        defaults->registerDefaults(KLDefaultSettings::defaultsForLanguage(QStringLiteral("en")));
        KLModeleArbreChoix::Stockage stockage;
        // Stands in for reading the last used options. The read is counted before the lookup, so a
        // kind with nothing stored is counted too; its record then stays as the chooser passed it
        // in.
        stockage.load = [this](KLArbreInfo &info) {
            ++loads[info.typeArbre()];
            if (const auto found = stored.find(info.typeArbre()); found != stored.end())
                info = found->second;
        };
        // Keeps the kind and its generation counts only, in the order of the calls, which two
        // tests compare with the order in which kinds are stored.
        stockage.save = [this](const KLArbreInfo &info) {
            saved.push_back({ info.typeArbre(), info.etendue() });
        };
        // The chooser gets a plain pointer to the settings; the fixture keeps ownership and must
        // outlive it.
        choix = std::make_unique<KLModeleArbreChoix>(nullptr, stockage, defaults.get());
    }
    void TearDown() override
    {
        // The themes loaded into the records let go of their links.
        for (int type : { 0, 2, 6, 8, 15, 17 })
            if (KLArbreInfo *info = choix->infos(type))
                info->invalidate();
        // The records must have been invalidated by now, since they go away with the chooser. The
        // theme files are deleted only after that.
        choix.reset();
        for (const QString &path : std::as_const(written))
            QFile::remove(path);
    }
    // A user theme of a kind (only its name matters to the lists).
    void writeUserTheme(int type, const QString &name)
    {
        // The folder depends on the kind and comes from the application's paths, not from the
        // temporary folder, so the fixture must delete what is written here.
        const QString dir = KLVTL_URL::urlDirUserArbresThemes(type).toLocalFile();
        QDir().mkpath(dir);
        QFile file(dir + QLatin1Char('/') + name + QStringLiteral(".plist"));
        // An ASSERT leaves only this helper, not the calling test, and needs a function returning
        // void. A failed open therefore records no path to remove.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The text is a plist element with no theme data in it. That is enough for a name in a
        // list, and it is also what makes validation refuse the theme. The file is flushed and
        // closed when the QFile goes out of scope.
        file.write("<plist/>");
        written << file.fileName();
    }
    // The stored options of a kind before the chooser reads them.
    void store(int type, qint64 model, KLArbreEtendue etendue = {})
    {
        // Call this before the kind's first list or preview: the chooser reads a kind once, so a
        // later change would go unseen. A second call for the same kind replaces the first record.
        KLArbreInfo info;
        info.setTypeArbre(type);
        info.setIndexOfSelectedModel(model);
        info.setEtendue(etendue);
        stored.insert_or_assign(type, info);
    }
    // Returns a copy, so a value taken before an action can be compared with one taken after it.
    // The kind's record must already exist, because the pointer from infos() is used without a
    // check.
    KLArbreEtendue etendue(int type) { return choix->infos(type)->etendue(); }

    QTemporaryDir folder;
    std::unique_ptr<KLUserDefaults> defaults;
    std::map<int, KLArbreInfo> stored;
    // Reads per kind. A kind that was not read has no entry at all, so comparing the whole map
    // also shows which kinds were left alone.
    std::map<int, int> loads;
    std::vector<std::pair<int, KLArbreEtendue>> saved;
    // Declared after the settings and the containers used by its callbacks, so it would be
    // destroyed before them even without the reset in TearDown.
    std::unique_ptr<KLModeleArbreChoix> choix;
    QStringList written;
};

TEST_F(KLModeleArbreChoixTest, TheTypeListHasThreeCategoriesAndSixKinds)
{
    const auto &rows = choix->arrayListeArbres();
    // Stops the test on a wrong size, since the loop below uses the row number as an index into
    // the expected table.
    ASSERT_EQ(rows.size(), KLModeleArbreChoix::kNombreLignes);
    struct Row {
        bool root;
        int categorie;
        int type;
        const char *key;
    };
    // The position in this table is the row number the other tests pass: 1 is kind 15, 2 is kind
    // 2, 3 is kind 8, 4 is kind 0, 6 is kind 17 and 8 is kind 6. Headings also report type 0, the
    // number of the complete ascendancy, so a type means something only once isRoot() is false. In
    // the same way, kinds report category 0 whatever heading they stand under.
    const Row expected[] = {
        { true, 0, 0, "KLLOC_ARBRE_CATEGORIE_ASCENDANCE" },
        { false, 0, 15, "KLLOC_ARBRE_TYPE_ASCENDANCE_GRAPHIQUE" },
        { false, 0, 2, "KLLOC_ARBRE_TYPE_ASCENDANCE_TRAVAIL" },
        { false, 0, 8, "KLLOC_ARBRE_TYPE_ASCENDANCE_EVENTAIL" },
        { false, 0, 0, "KLLOC_ARBRE_TYPE_ASCENDANCE_COMPLET" },
        { true, 1, 0, "KLLOC_ARBRE_CATEGORIE_DESCENDANCE" },
        { false, 0, 17, "KLLOC_ARBRE_TYPE_DESCENDANCE_GROUPE" },
        { true, 2, 0, "KLLOC_ARBRE_CATEGORIE_MIXTE" },
        { false, 0, 6, "KLLOC_ARBRE_TYPE_MIXTE_COMPLET" },
    };
    for (int row = 0; row < rows.size(); ++row) {
        SCOPED_TRACE(row);
        const auto &r = *rows.at(row);
        EXPECT_EQ(r.isRoot(), expected[row].root);
        EXPECT_EQ(r.categorieArbre(), expected[row].categorie);
        EXPECT_EQ(r.typeArbre(), expected[row].type);
        EXPECT_EQ(r.texte().string(), loc(expected[row].key));
        // The comparison above looks up the same key on both sides and would agree on a bad text
        // too; this one examines the text itself.
        EXPECT_FALSE(r.texte().string().startsWith(QStringLiteral("xxx")));
        EXPECT_EQ(r.image().isNull(), r.isRoot()) << "kinds have pictures, categories none";
        EXPECT_EQ(KLModeleArbreChoix::peutSelectionnerLigne(row), !r.isRoot());
        EXPECT_EQ(KLModeleArbreChoix::hauteurLigne(row), r.isRoot() ? 24 : 50);
    }
    // Rows run from 0 to 8, so 9 is the first one past the end and -1 is a list with no selection.
    EXPECT_FALSE(KLModeleArbreChoix::peutSelectionnerLigne(9));
    EXPECT_FALSE(KLModeleArbreChoix::peutSelectionnerLigne(-1));
}

TEST_F(KLModeleArbreChoixTest, ArrowsSkipTheDescendancyHeadingAndStopAtTheTop)
{
    using F = KLModeleArbreChoix::Fleche;
    struct Case {
        int selected;
        bool up;
        F::Action action;
        int row;
    };
    // Row 5 is the descendancy heading, so up from 6 goes to 4 and down from 4 goes to 6, both set
    // by the chooser. Above row 1 there is only heading 0, so nothing happens. With Laisser the
    // key is left to the list, and the row given is just the neighbour: 1 or 3 from row 2.
    const Case cases[] = {
        { 6, true, F::Selectionner, 4 }, { 4, false, F::Selectionner, 6 }, { 1, true, F::Rien, -1 },
        { 2, true, F::Laisser, 1 }, { 2, false, F::Laisser, 3 },
        { 6, false, F::Laisser, 7 }, // the list's own keys skip the mixed heading
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.selected << (c.up ? " up" : " down"));
        const F fleche = KLModeleArbreChoix::flecheListeTypes(c.selected, c.up);
        EXPECT_EQ(fleche.action, c.action);
        // Without an action the row has no meaning; the -1 in the table is not compared.
        if (c.action != F::Rien) {
            EXPECT_EQ(fleche.ligne, c.row);
        }
    }
}

TEST_F(KLModeleArbreChoixTest, RecordsAreMadeOnFirstUseWithTheLastUsedOptions)
{
    // The second count is the descendancy, read back as 5 below. Model 1 is stored as well, so
    // both parts of the record can be recognised once row 6 is opened.
    store(17, 1, { 0, 5, 0 });
    EXPECT_EQ(choix->infos(0), nullptr);
    EXPECT_EQ(choix->currentInfos(), nullptr);

    // The ascendancy row: the four ascendancy kinds together, in their order.
    const QList<QVariantMap> ascendances = choix->modelesForIndex(0);
    // The kinds follow each other as 0, 2, 15, 8, which is not the order of the rows. Positions 0
    // to 2 are the complete ascendancy, 3 the working tree, 4 and 5 the illustrated tree, 6 and 7
    // the fan. The previews opened from row 0 use these positions.
    EXPECT_EQ(namesOf(ascendances, "codeName"),
        QStringList({ QStringLiteral("KLLOC_ARBRE_THEME_CLASSIQUE"),
            QStringLiteral("KLLOC_ARBRE_THEME_MODERNE"), QStringLiteral("KLLOC_ARBRE_THEME_PARCHEMIN"),
            QStringLiteral("KLLOC_ARBRE_TRAVAIL_SOBRE"), QStringLiteral("KLLOC_ARBRE_FRENE"),
            QStringLiteral("KLLOC_ARBRE_OLIVIER"), QStringLiteral("KLLOC_ARBRE_EVENTAIL_DEMI"),
            QStringLiteral("KLLOC_ARBRE_EVENTAIL_PARCHEMIN") }));
    EXPECT_EQ(ascendances.at(4).value(QStringLiteral("typeArbre")).toInt(), 15);
    // The shown name is the translation of the code name KLLOC_ARBRE_FRENE at the same position.
    EXPECT_EQ(ascendances.at(4).value(QStringLiteral("name")).toString(), QStringLiteral("Ash tree"));
    EXPECT_FALSE(ascendances.at(4).value(QStringLiteral("image")).value<QImage>().isNull());
    EXPECT_EQ(choix->currentType(), 0);
    for (int type : { 0, 2, 15, 8 })
        ASSERT_NE(choix->infos(type), nullptr) << type;
    EXPECT_EQ(choix->infos(17), nullptr) << "descendancy waits for its row";

    // Each kind is read once, whatever the number of lists built.
    choix->modelesForIndex(1);
    EXPECT_EQ(choix->currentType(), 15);
    choix->modelesForIndex(0);
    // Three lists have been built by now, two of them for row 0, and each count is still 1. Kinds
    // 17 and 6 are missing from the map because their rows were not opened.
    EXPECT_EQ(loads, (std::map<int, int> { { 0, 1 }, { 2, 1 }, { 8, 1 }, { 15, 1 } }));

    EXPECT_EQ(choix->modelesForIndex(6).size(), 2);
    ASSERT_NE(choix->infos(17), nullptr);
    EXPECT_EQ(choix->infos(17)->indexOfSelectedModel(), 1);
    EXPECT_EQ(etendue(17).descendance, 5);
    EXPECT_EQ(choix->currentType(), 17);

    // Rows without models make the complete ascendancy current.
    for (int row : { 5, 7, 9 }) {
        // Rows 5 and 7 are headings and 9 is past the end. Row 0 is a heading too, but it does
        // have models: the combined ascendancy list.
        EXPECT_TRUE(choix->modelesForIndex(row).isEmpty());
        EXPECT_EQ(choix->currentType(), 0);
    }
}

TEST_F(KLModeleArbreChoixTest, AUserThemeAfterTheSeparatorShowsItsOwnName)
{
    // The accent and the %1 check that the name survives the file system and any text formatting
    // unchanged.
    writeUserTheme(15, QStringLiteral("Mon chêne %1"));
    const QList<QVariantMap> items = choix->modelesDuType(15);
    EXPECT_EQ(namesOf(items),
        QStringList(
            { QStringLiteral("Ash tree"), QStringLiteral("Olive tree"), QStringLiteral("Mon chêne %1") }));
    // A user theme has no translation key: its code name is the same text as its shown name.
    EXPECT_EQ(namesOf(items, "codeName").last(), QStringLiteral("Mon chêne %1"));
    // No preview of its own: the stand-in picture.
    EXPECT_FALSE(items.last().value(QStringLiteral("image")).value<QImage>().isNull());
}

TEST_F(KLModeleArbreChoixTest, ThePreviewShowsTheKindsTabDeclinationsAndRemembersTheModel)
{
    // The stored model is 1 while the first preview below shows model 0, so the two cannot be
    // confused.
    store(15, 1);
    // The registered defaults: row 1, declination 0.
    EXPECT_EQ(choix->ligneTypeMemorisee(), 1);

    std::optional<KLModeleArbreChoix::Apercu> apercu = choix->afficheModele(1, 0);
    // The optional is empty when there is no such model, so it must be tested before it is read.
    ASSERT_TRUE(apercu);
    EXPECT_EQ(apercu->typeArbre, 15);
    EXPECT_EQ(apercu->onglet, 0);
    // The model to restore is the stored 1, although the record holds 0 once this call returns. It
    // has to be taken from the record before the preview writes its own index there.
    EXPECT_EQ(apercu->selectionARestaurer, std::optional<qint64>(1))
        << "the first preview restores the last model";
    EXPECT_TRUE(apercu->declinaisons);
    EXPECT_EQ(choix->declinaisons(15),
        QStringList({ QStringLiteral("KLLOC_ARBRE_4G_A4"), QStringLiteral("KLLOC_ARBRE_5G_A2") }));
    EXPECT_EQ(apercu->ligneDeclinaison, 0);
    EXPECT_EQ(choix->infos(15)->indexOfSelectedModel(), 0);
    ASSERT_TRUE(choix->dicCurrentTheme());
    EXPECT_EQ(choix->dicCurrentTheme()->value(QStringLiteral("codeName")).toString(),
        QStringLiteral("KLLOC_ARBRE_FRENE"));

    // Later previews restore nothing; a remembered row beyond the list
    // falls back to the first declination.
    defaults->setInteger(5, QStringLiteral("KLModeleArbreWindowFormatArbreIllustre"));
    apercu = choix->afficheModele(1, 1);
    ASSERT_TRUE(apercu);
    EXPECT_FALSE(apercu->selectionARestaurer);
    // This model has a single declination, so the remembered row 5 does not exist and row 0 is
    // used.
    EXPECT_EQ(choix->declinaisons(15), QStringList { QStringLiteral("KLLOC_ARBRE_4G_A3") });
    EXPECT_EQ(apercu->ligneDeclinaison, 0);
    EXPECT_EQ(choix->infos(15)->indexOfSelectedModel(), 1);

    // An index outside the row's models (the list changed under the timer).
    EXPECT_FALSE(choix->afficheModele(1, 2));
    EXPECT_FALSE(choix->afficheModele(5, 0));

    // Kind by kind, from the ascendancy row: the tab of the model's own kind.
    struct Case {
        int index;
        int type;
        int onglet;
        bool declinaisons;
    };
    // The indexes are positions in the combined list. With the previews before and after this
    // loop, the tabs are 0 for kind 15, 1 for kind 2, 2 for kind 8, 3 for kind 0, 4 for kind 17
    // and 5 for kind 6. The current kind follows the model shown, not the row it was opened from.
    for (const Case &c : { Case { 0, 0, 3, false }, Case { 3, 2, 1, true }, Case { 6, 8, 2, true } }) {
        apercu = choix->afficheModele(0, c.index);
        ASSERT_TRUE(apercu) << c.index;
        EXPECT_EQ(apercu->typeArbre, c.type);
        EXPECT_EQ(apercu->onglet, c.onglet);
        EXPECT_EQ(apercu->declinaisons, c.declinaisons);
        EXPECT_EQ(choix->currentType(), c.type);
    }
    apercu = choix->afficheModele(6, 1);
    EXPECT_EQ(apercu->onglet, 4);
    apercu = choix->afficheModele(8, 0);
    EXPECT_EQ(apercu->onglet, 5);
}

TEST_F(KLModeleArbreChoixTest, DeclinationsSetTheirGenerationsInTheirOwnRecordOnly)
{
    struct Case {
        const char *name;
        int generations;
    };
    // The count is the figure before the G for 4 to 8, with or without a paper size:
    // KLLOC_ARBRE_7G gives 7. Other figures and names without one give 8, so 9G and 3G both end at
    // 8.
    for (const Case &c : { Case { "KLLOC_ARBRE_4G_A4", 4 }, Case { "KLLOC_ARBRE_5G_A2", 5 },
             Case { "KLLOC_ARBRE_6G_A3", 6 }, Case { "KLLOC_ARBRE_7G", 7 }, Case { "KLLOC_ARBRE_8G_A2", 8 },
             Case { "KLLOC_ARBRE_9G_A1", 8 }, Case { "KLLOC_ARBRE_3G_A4", 8 }, Case { "Affiche", 8 } })
        EXPECT_EQ(KLModeleArbreChoix::generationsDeclinaison(QLatin1String(c.name)), c.generations) << c.name;

    choix->arrayAscendances();
    ASSERT_TRUE(choix->afficheModele(2, 0));
    EXPECT_EQ(choix->declinaisons(2),
        QStringList({ QStringLiteral("KLLOC_ARBRE_4G_A4"), QStringLiteral("KLLOC_ARBRE_5G_A4"),
            QStringLiteral("KLLOC_ARBRE_6G_A2") }));
    // Copies of the other ascendancy records, taken before the selection. They can be read because
    // arrayAscendances() has made all four.
    const KLArbreEtendue before[] = { etendue(0), etendue(15), etendue(8) };
    choix->declinaisonSelectionnee(2, 2);
    // Row 2 of the three declinations is KLLOC_ARBRE_6G_A2, so the record gets 6 generations and
    // the setting remembers row 2.
    EXPECT_EQ(etendue(2).ascendance, 6);
    EXPECT_EQ(defaults->integerForKey(QStringLiteral("KLModeleArbreWindowFormatArbreTravail")), 2);
    EXPECT_EQ(etendue(0), before[0]);
    EXPECT_EQ(etendue(15), before[1]);
    EXPECT_EQ(etendue(8), before[2]);
    // The illustrated tree remembers its row under its own key, which must not follow the working
    // tree's.
    EXPECT_EQ(defaults->integerForKey(QStringLiteral("KLModeleArbreWindowFormatArbreIllustre")), 0);

    // A row outside the list changes nothing.
    choix->declinaisonSelectionnee(2, 3);
    EXPECT_EQ(etendue(2).ascendance, 6);
    EXPECT_EQ(defaults->integerForKey(QStringLiteral("KLModeleArbreWindowFormatArbreTravail")), 2);
}

TEST_F(KLModeleArbreChoixTest, GenerationFieldsFillTheShownKindsCounts)
{
    store(6, 0, { 3, 2, 0 });
    choix->arrayAscendances();
    ASSERT_TRUE(choix->afficheModele(8, 0));
    // The flag says which field was typed in, not which count it fills. For the mixed kind, true
    // fills the second count, the descendancy, and false the first: 3, 2 becomes 3, 12 and then 9,
    // 12. Below, true fills the ascendancy of kind 0 and false the descendancy of kind 17.
    choix->generationSaisie(12, true);
    EXPECT_EQ(etendue(6), (KLArbreEtendue { 3, 12, 0 }));
    choix->generationSaisie(9, false);
    EXPECT_EQ(etendue(6), (KLArbreEtendue { 9, 12, 0 }));

    ASSERT_TRUE(choix->afficheModele(4, 0));
    choix->generationSaisie(7, true);
    EXPECT_EQ(etendue(0).ascendance, 7);
    ASSERT_TRUE(choix->afficheModele(6, 0));
    choix->generationSaisie(4, false);
    EXPECT_EQ(etendue(17).descendance, 4);

    // With the working tree shown no record changes.
    ASSERT_TRUE(choix->afficheModele(2, 0));
    std::map<int, KLArbreEtendue> all;
    // By now the six records exist: four from arrayAscendances(), the mixed one from row 8 and the
    // descendancy from row 6. etendue() could not read them otherwise.
    for (int type : { 0, 2, 6, 8, 15, 17 })
        all[type] = etendue(type);
    choix->generationSaisie(11, true);
    choix->generationSaisie(11, false);
    for (int type : { 0, 2, 6, 8, 15, 17 })
        EXPECT_EQ(etendue(type), all[type]) << type;
}

TEST_F(KLModeleArbreChoixTest, ACentrePersonLeftOutOfTheTreeIsRefusedByName)
{
    KLIndividu indi;
    // The %1 in the name would be replaced if the finished text went through a second arg().
    indi.setPrenoms(QStringLiteral("Jeanne %1"));
    KLArbreInfo infos;
    EXPECT_FALSE(KLModeleArbreChoix::refusCreation(&indi, infos));
    // No person is no reason to refuse; the check accepts null.
    EXPECT_FALSE(KLModeleArbreChoix::refusCreation(nullptr, infos));

    struct Case {
        bool marque, confidentiel, secondaire;
        bool showMarque, showConfidentiel, showSecondaire;
        const char *key; // none: accepted
    };
    // Each mark is refused unless its own show option is on. In the last case the person has the
    // three marks and the first is shown, so the check goes on and refuses for the second.
    const Case cases[] = {
        { true, false, false, false, false, false, "KLLOC_ARBRE_ALERT_CREATION_MARQUE" },
        { true, false, false, true, false, false, nullptr },
        { false, true, false, false, false, false, "KLLOC_ARBRE_ALERT_CREATION_CONFIDENTIEL" },
        { false, true, false, false, true, false, nullptr },
        { false, false, true, false, false, false, "KLLOC_ARBRE_ALERT_CREATION_SECONDAIRE" },
        { false, false, true, false, false, true, nullptr },
        // The first rule that matches.
        { true, true, true, false, false, false, "KLLOC_ARBRE_ALERT_CREATION_MARQUE" },
        { true, true, true, true, false, false, "KLLOC_ARBRE_ALERT_CREATION_CONFIDENTIEL" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key ? c.key : "accepted");
        // The person and the options are shared by the cases, so the six flags are set again each
        // time and nothing is left from the case before.
        indi.setMarque(c.marque);
        indi.setConfidentiel(c.confidentiel);
        indi.setSecondaire(c.secondaire);
        infos.setShowMarque(c.showMarque);
        infos.setShowConfidentiel(c.showConfidentiel);
        infos.setShowSecondaire(c.showSecondaire);
        const std::optional<KLAlertRequest> alert = KLModeleArbreChoix::refusCreation(&indi, infos);
        ASSERT_EQ(alert.has_value(), c.key != nullptr);
        if (!alert)
            continue;
        EXPECT_EQ(alert->messageText, loc("KLLOC_ARBRE_ALERT_CREATION_IMPOSSIBLE"));
        // The name goes in once, as it is.
        EXPECT_EQ(alert->informativeText, loc(c.key).arg(indi.strNomPrenomsDatesCourtes(true)));
        EXPECT_TRUE(alert->informativeText.contains(QStringLiteral("Jeanne %1")));
        EXPECT_TRUE(alert->defaultButton.isEmpty()) << "OK alone";
        EXPECT_TRUE(alert->alternateButton.isEmpty());
    }
}

TEST_F(KLModeleArbreChoixTest, ValidationLoadsTheChosenThemeAndStoresEveryKind)
{
    KLAlertRequest refus;
    choix->arrayAscendances();
    // Four records exist here, but no preview has chosen a model, so validation ends before it
    // stores them.
    EXPECT_EQ(choix->valider(0, &refus), KLModeleArbreChoix::Validation::SansModele);
    EXPECT_TRUE(saved.empty()) << "nothing stored without a model";

    // A template kind takes the theme of its selected declination.
    ASSERT_TRUE(choix->afficheModele(2, 0));
    // Row 1 of the working tree's declinations is KLLOC_ARBRE_5G_A4, which explains the 5
    // generations found below.
    EXPECT_EQ(choix->valider(1, &refus), KLModeleArbreChoix::Validation::Acceptee);
    ASSERT_TRUE(choix->infos(2)->defaultTheme());
    EXPECT_EQ(choix->infos(2)->typeArbre(), 2);
    EXPECT_EQ(etendue(2).ascendance, 5) << "the theme's generations";
    std::vector<int> kinds;
    for (const auto &entry : saved)
        kinds.push_back(entry.first);
    // Accepting stores the kinds made so far, not just the chosen one, in the order of the
    // combined list.
    EXPECT_EQ(kinds, (std::vector<int> { 0, 2, 15, 8 }));

    // No declination selected: no theme.
    ASSERT_TRUE(choix->afficheModele(3, 0));
    // Loading succeeds with nothing to load: the fan takes its theme from a declination, and -1
    // means none is selected. The two kinds below get a theme with the same -1.
    EXPECT_TRUE(choix->loadOneTheme(-1).ok());
    EXPECT_FALSE(choix->infos(8)->defaultTheme());

    // Grouped descendancy and mixed themes keep their own kind.
    ASSERT_TRUE(choix->afficheModele(6, 1));
    EXPECT_TRUE(choix->loadOneTheme(-1).ok());
    ASSERT_TRUE(choix->infos(17)->defaultTheme());
    EXPECT_EQ(choix->infos(17)->typeArbre(), 17);
    ASSERT_TRUE(choix->afficheModele(4, 2));
    EXPECT_TRUE(choix->loadOneTheme(-1).ok());
    ASSERT_TRUE(choix->infos(0)->defaultTheme());
}

TEST_F(KLModeleArbreChoixTest, AThemeFileThatDoesNotReadIsRefusedByNameAndNothingIsStored)
{
    writeUserTheme(0, QStringLiteral("Reçu"));
    const QList<QVariantMap> items = choix->modelesForIndex(0);
    // The position is searched for by name because the file joins the built-in themes in a list
    // that also holds other kinds.
    const qsizetype index = namesOf(items, "codeName").indexOf(QStringLiteral("Reçu"));
    ASSERT_GE(index, 0);
    ASSERT_TRUE(choix->afficheModele(0, int(index)));
    KLAlertRequest refus;
    // The file can be listed but holds no theme, so loading fails. Validation then stops before
    // storing, and the request carries the message with the theme's name.
    EXPECT_EQ(choix->valider(-1, &refus), KLModeleArbreChoix::Validation::Refusee);
    EXPECT_EQ(refus.messageText, loc("KLLOC_ARBRE_THEME_ILLISIBLE").arg(QStringLiteral("Reçu")));
    EXPECT_FALSE(choix->infos(0)->defaultTheme()) << "the refused theme is not taken";
    EXPECT_TRUE(saved.empty()) << "nothing stored";
}

TEST_F(KLModeleArbreChoixTest, CancelStoresEveryKindMadeSoFarWithTypedCounts)
{
    choix->arrayAscendances();
    ASSERT_TRUE(choix->afficheModele(6, 0));
    choix->generationSaisie(7, false);
    choix->savePreferences();
    // The size must be right before the loop and back() use the entries. Five kinds were made:
    // four ascendancies and the descendancy opened by row 6; the mixed kind was not opened and is
    // not stored.
    ASSERT_EQ(saved.size(), 5u);
    const std::vector<int> order { 0, 2, 15, 8, 17 };
    for (size_t i = 0; i < saved.size(); ++i)
        EXPECT_EQ(saved.at(i).first, order.at(i));
    // The typed 7 went into the record at once, so storing needs no separate reading of the field.
    EXPECT_EQ(saved.back().second.descendance, 7);
}

} // namespace
