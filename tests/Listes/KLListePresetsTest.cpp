/*
 * Checks that list presets survive a trip through their files and refuse bad ones, and that window
 * positions are kept per preset path in a database. The fixture builds a preferences object for a
 * kind of list and a URL. A test changes it, saves it, then reads the file into a fresh object, or
 * reads an archive filled key by key to reach cases a normal save would not produce. Tests share
 * one user documents folder, which is emptied after each, and connect a database only where
 * positions are tested, before creating any preferences.
 */
#include "Listes/KLListePreferences.h"

#include "Database/Moteur SQL/KLAppSupport.h"
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Outils/Categories/KLKeyedArchive.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

namespace
{

// These lists follow the typeListe order from 1 to 7 and give the pane codes passed when saving
// and loading that kind. Codes may recur across kinds: 3 is in five of the lists and 102 in two.
const QList<qint64> kPanesIndividus { 1, 2, 3, 4, 5 };
const QList<qint64> kPanesAscendance { 1, 3, 6, 7 };
const QList<qint64> kPanesDescendance { 1, 3, 6, 8, 9 };
const QList<qint64> kPanesEvenements { 100, 101, 102, 103, 104, 106, 3 };
const QList<qint64> kPanesAnniversaires { 105, 107, 102 };
const QList<qint64> kPanesUnions { 200, 101, 103, 3 };
const QList<qint64> kPanesEclair { 110, 108, 109 };

class KLListePresetsTest : public testing::Test
{
protected:
    // Runs after a failed assertion too, so files left by a broken test cannot reach the next one.
    void TearDown() override
    {
        // Gives up the fixture's share of the connection while m_support and the temporary folder
        // still exist; as a member declared before them, it would otherwise be destroyed after
        // both.
        connexion.reset();
        // Every test starts without user presets.
        QDir(KLVTL_URL::urlDirUserAppSupportDocuments().toLocalFile()).removeRecursively();
    }

    // Goes through KLVTL_URL, like the cleanup in TearDown, so the files a test expects lie under
    // the folder that gets removed.
    static QString dossier(int typeListe)
    {
        return KLVTL_URL::urlDirUserAppSupportDocumentsForTypeListe(typeListe).toLocalFile();
    }

    // Only builds the URL. The file need not exist, which lets a test create preferences for a
    // preset that is first written by its save.
    static QUrl urlUtilisateur(int typeListe, const QString &nom)
    {
        return QUrl::fromLocalFile(QDir(dossier(typeListe)).filePath(nom));
    }

    // Hands over connexion as it stands at this moment, so a test that needs the database must
    // call connecterBase first. With withFilter false the object has no people filter and
    // individusAExporter() returns null.
    std::unique_ptr<KLListePreferences> prefs(int typeListe, const QUrl &url, bool withFilter = true)
    {
        auto p = KLListePreferences::create(
            connexion, url, typeListe, KLListePreferences::typeOptionsForTypeListe(typeListe));
        if (withFilter) {
            // The filter is attached before initialisationFiltres runs, and each object gets its
            // own, so changing the source's filter in a test cannot change the one reread from the
            // file.
            p->setIndividusAExporter(std::make_shared<KLIndividusAExporter>());
            p->initialisationFiltres();
        }
        return p;
    }

    // Writes an archive by hand, as another program or an older one would have.
    static QUrl ecrire(const QString &nom, const std::function<void(KLKeyedArchive &)> &fill)
    {
        // TearDown removes the whole tree, so the folder may not exist yet. It is the folder of
        // kind 4 even for archives that declare another kind, as v10.kdx and Bornes.kdx do.
        QDir().mkpath(dossier(4));
        const QString chemin = QDir(dossier(4)).filePath(nom);
        KLKeyedArchive archive;
        fill(archive);
        // EXPECT rather than ASSERT, because GoogleTest's fatal assertions can only be used in
        // functions returning void.
        EXPECT_TRUE(archive.writeFile(chemin).ok());
        return QUrl::fromLocalFile(chemin);
    }

    // Writes the keys that the hand-made archives have in common. The defaults describe a file
    // that a list of kind 4 accepts, so a test can add one faulty key and know that this key
    // caused the refusal.
    static void enTete(KLKeyedArchive &archive, double version = 1.1, qint64 typeListe = 4)
    {
        archive.encodeDouble(QStringLiteral("Version"), version);
        archive.encodeInt64(QStringLiteral("TypeListe"), typeListe);
        archive.encodeStringList(QStringLiteral("Colonnes"), { QStringLiteral("101-50.000000") });
    }

    // An application database of the test's own, from the program's template.
    void connecterBase()
    {
        // These assertions leave only this helper when they fail. Callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE, without which the test would go on with a null connexion.
        ASSERT_TRUE(m_dir.isValid());
        m_support = std::make_unique<KLAppSupport>(m_dir.filePath(QStringLiteral("internalDb.sqlite")));
        ASSERT_TRUE(m_support->connectDbPreferencesApplication(false));
        connexion = m_support->connexionAppBase();
    }

    // Stays null until connecterBase runs, so tests that only deal with files create their
    // preferences without a database.
    std::shared_ptr<KLDatabase> connexion;

private:
    // Declared before m_support so that it is destroyed after it: the folder holding
    // internalDb.sqlite outlives the object that opened the file.
    QTemporaryDir m_dir;
    std::unique_ptr<KLAppSupport> m_support;
};

// A state with two columns, sorted ascending on the first. The sort key "12" is the part of
// "12-25.000000" that precedes the dash.
KLListeTableState tableTriee()
{
    return { { QStringLiteral("12-25.000000"), QStringLiteral("13-75.000000") }, QStringLiteral("12"), true };
}

} // namespace

TEST_F(KLListePresetsTest, SaveAsWritesIntoTheKindFolderAndASaveRewritesIt)
{
    const QUrl builtIn(QStringLiteral("qrc:/data/Listes/Liste d'evenements/Standard.kdx"));
    auto p = prefs(4, builtIn);
    p->setFiltreEvenementGroupement(1);
    // Saving under a name also moves the object to the new file: its URL goes from the built-in
    // resource to Test.kdx, which the unnamed save further down relies on.
    ASSERT_TRUE(p->archivePreferences(tableTriee(), kPanesEvenements, QStringLiteral("Test")).ok());
    const QString chemin = QDir(dossier(4)).filePath(QStringLiteral("Test.kdx"));
    EXPECT_TRUE(QFileInfo(chemin).isFile());
    EXPECT_TRUE(chemin.contains(QStringLiteral("/Documents/Liste d'evenements/")));
    EXPECT_EQ(p->mUrlFichierParametre(), QUrl::fromLocalFile(chemin));

    p->setFiltreEvenementGroupement(3);
    // With no name the save goes to the current file. Finding Test.kdx alone shows that no second
    // file appeared, and reading back 3 instead of 1 shows that the content was replaced.
    ASSERT_TRUE(p->archivePreferences(tableTriee(), kPanesEvenements).ok());
    EXPECT_EQ(QDir(dossier(4)).entryList(QDir::Files), QStringList { QStringLiteral("Test.kdx") });
    auto lu = prefs(4, QUrl::fromLocalFile(chemin));
    ASSERT_TRUE(lu->unArchivePreferences(kPanesEvenements).ok());
    EXPECT_EQ(lu->filtreEvenementGroupement(), 3);

    // A name is a file of the folder, never a path.
    ASSERT_TRUE(p->archivePreferences(tableTriee(), kPanesEvenements, QStringLiteral("../Évasion/x")).ok());
    // Slashes become colons and the extension is added, so "../Évasion/x" ends as the single file
    // name "..:Évasion:x.kdx" inside the folder rather than climbing out of it.
    EXPECT_TRUE(QFileInfo(QDir(dossier(4)).filePath(QStringLiteral("..:Évasion:x.kdx"))).isFile());
}

TEST_F(KLListePresetsTest, APlainSaveOfABuiltInPresetWritesAUserFileOfItsName)
{
    const QUrl builtIn(QStringLiteral("qrc:/data/Listes/Liste d'unions/Par date.kdx"));
    auto p = prefs(6, builtIn);
    // Unlike a save under a name, this leaves the object on the built-in URL although the user
    // file has been written.
    ASSERT_TRUE(p->archivePreferences({}, kPanesUnions).ok());
    EXPECT_TRUE(QFileInfo(QDir(dossier(6)).filePath(QStringLiteral("Par date.kdx"))).isFile());
    EXPECT_EQ(p->mUrlFichierParametre(), builtIn);
}

TEST_F(KLListePresetsTest, EveryStoredSettingComesBackForEachKind)
{
    // One entry per kind, with a function that changes the settings to be followed through the
    // file. A value equal to the default would prove nothing, since a key that was never written
    // would then go unnoticed; 1650, for example, differs from the default start year of 1900.
    struct Case {
        int typeListe;
        QList<qint64> panes;
        std::function<void(KLListePreferences &)> change;
    };
    const Case cases[] = {
        { 1, kPanesIndividus,
            [](KLListePreferences &p) {
                // Valid because prefs attached a filter; this dereference needs withFilter left at
                // true.
                KLIndividusAExporter &f = *p.individusAExporter();
                f.withIndiSecondaires = false;
                f.withIndiMarques = false;
                f.withIndiConfidentiels = false;
                f.withMoinsDeXAns = false;
                f.parametreIndiConfidentiels = 2;
                f.ageMoinsDeXAns = 33;
                p.setFiltreSexe(2);
                p.setFiltreDonneesPrivees(false);
                p.setFiltreIndividuGroupement(1);
                p.setFiltreGroupementDate(2);
                p.setFiltreUniquementSosa(true);
            } },
        { 2, kPanesAscendance,
            [](KLListePreferences &p) {
                p.setFiltreNombreGenerations(25);
                p.setFiltreTypeAscendance(2);
            } },
        { 3, kPanesDescendance,
            [](KLListePreferences &p) {
                p.setFiltreNombreGenerations(3);
                p.setFiltreNumerotationDescendance(1);
                p.setFiltreTypeDescendance(1);
            } },
        { 4, kPanesEvenements,
            [](KLListePreferences &p) {
                p.setFiltreEvenementGroupement(1);
                p.setFiltreGroupementLieu(2);
                p.setFiltreGroupementDate(1);
                p.setIsOnlyDateConnue(true);
                p.setIsLimitationPeriode(true);
                p.setFiltreLimitationDateDebut(1650);
                p.setFiltreLimitationDateFin(1789);
                p.setIsTypeEvenementDece(false);
                p.setIsOnlyLieuConnu(true);
                p.setIsLimitationLieu(true);
                p.setFiltreTypeLimitationLieu(3);
                // Accents, an ampersand and angle brackets are characters that an XML file has to
                // encode or escape, so the text comes back intact only if both are done.
                p.setFiltreLimitationLieuCommencePar(QStringLiteral("Saint-Étienne & <Loire>"));
                p.setIsOnlyActeARechercher(true);
            } },
        { 5, kPanesAnniversaires,
            [](KLListePreferences &p) {
                p.setFiltrePrecisionDate(1);
                p.setFiltreDateJour(30);
                p.setFiltreDateMois(11);
                p.setIsOnlyIndiSupposesVivants(true);
                p.setIsTypeEvenementMariage(false);
            } },
        { 6, kPanesUnions,
            [](KLListePreferences &p) {
                p.setFiltreUnionGroupement(2);
                p.setFiltreGroupementLieu(1);
                p.setFiltreGroupementDate(4);
                p.setFiltreLimitationDateFin(1914);
            } },
        { 7, kPanesEclair,
            [](KLListePreferences &p) {
                p.setFiltreEclairGroupement(3);
                p.setFiltreGroupementLieu(2);
                p.setFiltreGrouperVarianteNoms(false);
                p.setFiltreGrouperVarianteLieux(false);
            } },
    };
    // Presentation settings, common to several kinds and therefore kept apart from the changes of
    // each case.
    auto presentation = [](KLListePreferences &p) {
        p.setOptionFormatPrenom(2);
        p.setOptionFormatNomPrenom(3);
        p.setOptionFormatDate(7);
        p.setOptionFormatLieu(4);
        p.setOptionFormatSymboleGenealogique(1);
        p.setOptionWithSubdivision(true);
        p.setOptionWithSurnom(true);
        p.setOptionWithPrefixe(true);
        p.setOptionWithSuffixe(true);
        p.setOptionDateGregorien(true);
        p.setOptionDateWithSymbole(false);
        // QColor keeps 16 bits per channel, in steps of about 0.000015, so six decimals are enough
        // to restore it: 0.1 is held as 6554/65535, written 0.100008, which rounds back to 6554.
        p.setOptionColorHomme(QColor::fromRgbF(0.1, 0.2, 0.3, 1));
        p.setOptionColorFemmes(QColor::fromRgbF(0.9, 0.5, 0.25, 0.5));
        p.setOptionColorSosa(Qt::black);
        p.setOptionColorImplexe(Qt::white);
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typeListe);
        auto source = prefs(c.typeListe, urlUtilisateur(c.typeListe, QStringLiteral("Source.kdx")));
        c.change(*source);
        // A kind that does not store these settings would reread them at their defaults while the
        // source kept the changes, so they are applied only where typeOptions is 1.
        if (source->typeOptions() == 1)
            presentation(*source);
        ASSERT_TRUE(source->archivePreferences(tableTriee(), c.panes, QStringLiteral("Tout")).ok());

        // The named save has moved the source's URL from Source.kdx to Tout.kdx, so this opens the
        // file just written.
        auto lu = prefs(c.typeListe, source->mUrlFichierParametre());
        const KLResult<KLListeTableState> table = lu->unArchivePreferences(c.panes);
        ASSERT_TRUE(table.ok()) << table.error().detail.toStdString();
        EXPECT_EQ(table.value().colonnes, tableTriee().colonnes);
        EXPECT_EQ(table.value().colonneTriee, QStringLiteral("12"));
        EXPECT_TRUE(table.value().triAsc);
        // The comparison is exact, so the literal must be a float: 1.1 as a double is a different
        // number from 1.1f.
        EXPECT_EQ(lu->versionFichier(), 1.1f);
        // Asked in both directions so that a comparison that looks at a field on one side only
        // would show up.
        EXPECT_TRUE(lu->isEqual(*source));
        EXPECT_TRUE(source->isEqual(*lu));
    }
}

TEST_F(KLListePresetsTest, ThePresentationOfAQuickListIsNotStoredNorTheSurnameLimit)
{
    // No file exists at this URL yet; the unnamed save below creates it.
    auto p = prefs(7, urlUtilisateur(7, QStringLiteral("Eclair.kdx")));
    p->setOptionDateWithSymbole(false);
    ASSERT_TRUE(p->archivePreferences({}, kPanesEclair).ok());
    auto events = prefs(4, urlUtilisateur(4, QStringLiteral("Noms.kdx")));
    events->setIsLimitationPatronyme(true);
    events->setFiltreLimitationPatronymeCodeID(44);
    events->setFiltreLimitationPatronymeStr(QStringLiteral("MARTIN"));
    ASSERT_TRUE(events->archivePreferences({}, kPanesEvenements, QStringLiteral("Noms")).ok());

    // Reads the raw archive, because a reloaded object could not tell a key that is absent from
    // one stored with the default value.
    const KLResult<KLKeyedArchive> eclair
        = KLKeyedArchive::readFile(urlUtilisateur(7, QStringLiteral("Eclair.kdx")).toLocalFile());
    ASSERT_TRUE(eclair.ok());
    EXPECT_FALSE(eclair.value().contains(QStringLiteral("DateWithSymbole")));
    EXPECT_TRUE(eclair.value().contains(QStringLiteral("GroupementEclair")));
    // The save was given an empty table state, so there is no sort column, and neither the sort
    // key nor its direction is written.
    EXPECT_FALSE(eclair.value().contains(QStringLiteral("ColonnesTriee")));
    EXPECT_FALSE(eclair.value().contains(QStringLiteral("TriAsc")));

    auto lu = prefs(4, events->mUrlFichierParametre());
    ASSERT_TRUE(lu->unArchivePreferences(kPanesEvenements).ok());
    // The limit was on with code 44 when saved, yet a fresh object finds it off with code 0.
    EXPECT_FALSE(lu->isLimitationPatronyme());
    EXPECT_EQ(lu->filtreLimitationPatronymeCodeID(), 0);
    EXPECT_FALSE(lu->isEqual(*events)) << "the open list's surname limit is compared, not stored";
}

TEST_F(KLListePresetsTest, APresetOfAnotherKindOrOfAnOlderFormatIsRefused)
{
    auto individus = prefs(1, urlUtilisateur(1, QStringLiteral("Individus.kdx")));
    individus->setFiltreSexe(1);
    ASSERT_TRUE(individus->archivePreferences(tableTriee(), kPanesIndividus).ok());

    // The unions list read the individuals' file: refused, at its defaults.
    auto unions = prefs(6, urlUtilisateur(6, QStringLiteral("Unions.kdx")));
    // Moves a setting off its default first, so that the comparison below shows the refused load
    // resetting it.
    unions->setFiltreUnionGroupement(2);
    const KLResult<KLListeTableState> autre
        = unions->changeUrlFichierParametre(individus->mUrlFichierParametre(), kPanesUnions);
    EXPECT_EQ(autre.code(), KLErrorCode::FileOpenFailed);
    // Compares with an untouched object of the same kind, whose file need not exist because it is
    // never read.
    EXPECT_TRUE(unions->isEqual(*prefs(6, urlUtilisateur(6, QStringLiteral("x.kdx")))));
    // The URL moves to the requested file even though its content was refused; a failed change
    // does not return to the previous preset.
    EXPECT_EQ(unions->mUrlFichierParametre(), individus->mUrlFichierParametre());

    // Version 0.9 is refused; 1.0 is read without the age limit.
    const QUrl v09 = ecrire(QStringLiteral("v09.kdx"), [](KLKeyedArchive &a) { enTete(a, 0.9); });
    EXPECT_EQ(prefs(4, v09)->unArchivePreferences(kPanesEvenements).code(), KLErrorCode::FileOpenFailed);
    // The file lies in the folder of kind 4 but declares kind 1, and a list of kind 1 accepts it:
    // the TypeListe key decides, not the folder.
    const QUrl v10 = ecrire(QStringLiteral("v10.kdx"), [](KLKeyedArchive &a) {
        enTete(a, 1.0, 1);
        a.encodeBool(QStringLiteral("IndividuAExporter_Marques"), false);
        a.encodeInt(QStringLiteral("IndividuAExporter_XAnsInteger"), 20);
    });
    auto lu = prefs(1, v10);
    ASSERT_TRUE(lu->unArchivePreferences(kPanesIndividus).ok());
    EXPECT_EQ(lu->versionFichier(), 1.0f);
    EXPECT_FALSE(lu->individusAExporter()->withIndiMarques);
    // The stored 20 is ignored for version 1.0 and the default of 75 stays, while the flag in the
    // same file is read.
    EXPECT_EQ(lu->individusAExporter()->ageMoinsDeXAns, 75);

    // Without a people filter, its keys are left alone.
    auto sansFiltre = prefs(1, v10, false);
    ASSERT_TRUE(sansFiltre->unArchivePreferences(kPanesIndividus).ok());
    EXPECT_EQ(sansFiltre->individusAExporter(), nullptr);

    // An archive with the right kind but no Version key is refused in the same way as one that is
    // too old.
    const QUrl sansVersion = ecrire(
        QStringLiteral("nov.kdx"), [](KLKeyedArchive &a) { a.encodeInt64(QStringLiteral("TypeListe"), 4); });
    EXPECT_EQ(
        prefs(4, sansVersion)->unArchivePreferences(kPanesEvenements).code(), KLErrorCode::FileOpenFailed);
}

TEST_F(KLListePresetsTest, MissingKeysKeepTheirDefaultsSaveThosePresentationReadsAsOff)
{
    const QUrl url = ecrire(QStringLiteral("Court.kdx"), [](KLKeyedArchive &a) {
        a.encodeDouble(QStringLiteral("Version"), 1.1);
        a.encodeInt64(QStringLiteral("TypeListe"), 4);
        a.encodeString(QStringLiteral("ColonnesTriee"), QStringLiteral("101"));
        a.encodeString(QStringLiteral("CouleurHomme"), QStringLiteral("0.000000|0.000000|0.000000|1.000000"));
        // A text that does not parse as a colour falls back to the default and the file is still
        // accepted. A colour stored as a number, tested further down, refuses the whole file.
        a.encodeString(QStringLiteral("CouleurFemme"), QStringLiteral("not a colour"));
        a.encodeBool(QStringLiteral("WithSurnom"), true);
    });
    auto p = prefs(4, url);
    const KLResult<KLListeTableState> table = p->unArchivePreferences(kPanesEvenements);
    ASSERT_TRUE(table.ok()) << table.error().detail.toStdString();
    EXPECT_TRUE(table.value().colonnes.isEmpty()) << "no column list: no columns";
    EXPECT_EQ(table.value().colonneTriee, QStringLiteral("101"));
    EXPECT_FALSE(table.value().triAsc) << "no direction sorts descending";
    // The key is absent and reads as off, whereas an absent filter key such as the start year
    // keeps its default of 1900.
    EXPECT_FALSE(p->optionDateWithSymbole());
    EXPECT_TRUE(p->optionWithSurnom());
    EXPECT_EQ(p->optionColorHomme(), QColor(Qt::black));
    EXPECT_EQ(p->optionColorFemmes(), KLListePreferences::defaultColorFemmes());
    EXPECT_EQ(p->optionColorSosa(), KLListePreferences::defaultColorSosa());
    EXPECT_EQ(p->filtreLimitationDateDebut(), 1900);
    EXPECT_TRUE(p->isTypeEvenementMariage());
}

TEST_F(KLListePresetsTest, ValuesOutOfRangeAreBroughtBackAndValuesOfAnotherKindRefuseTheFile)
{
    const QUrl url = ecrire(QStringLiteral("Bornes.kdx"), [](KLKeyedArchive &a) {
        enTete(a, 1.1, 5);
        a.encodeInt(QStringLiteral("DateAnniversaire_Mois"), 40);
        a.encodeInt(QStringLiteral("DateAnniversaire_Jour"), -3);
        a.encodeInt(QStringLiteral("DateAnniversaire_Precision"), 9);
        a.encodeInt(QStringLiteral("FormatDate"), 99);
        // Larger than a 32-bit integer can hold. It must come back as 2147483647, the largest one,
        // rather than wrap round to an unrelated year.
        a.encodeInt64(QStringLiteral("LimitationDate_DateDebut"), Q_INT64_C(90000000000));
    });
    auto p = prefs(5, url);
    ASSERT_TRUE(p->unArchivePreferences({ 105, 101 }).ok());
    // Each number stops at the nearest end of its range: month 40 becomes 11, day -3 becomes 0,
    // precision 9 becomes 2 and date format 99 becomes 12.
    EXPECT_EQ(p->filtreDateMois(), 11);
    EXPECT_EQ(p->filtreDateJour(), 0);
    EXPECT_EQ(p->filtrePrecisionDate(), 2);
    EXPECT_EQ(p->optionFormatDate(), 12);
    EXPECT_EQ(p->filtreLimitationDateDebut(), 2147483647);

    // A fault to add to an otherwise acceptable archive. The name goes into the trace, so a
    // failure tells which entry of the table it came from.
    struct Case {
        const char *name;
        std::function<void(KLKeyedArchive &)> fill;
    };
    const Case refused[] = {
        { "a text for a number",
            [](auto &a) { a.encodeString(QStringLiteral("GroupementEvenement"), QStringLiteral("1")); } },
        { "a number for a text", [](auto &a) { a.encodeInt(QStringLiteral("LimitationLieu_Filtre"), 3); } },
        { "a number for a flag",
            [](auto &a) { a.encodeString(QStringLiteral("TypeEvenement_Deces"), QStringLiteral("NO")); } },
        { "columns that are not texts",
            [](auto &a) { a.encodeArray(QStringLiteral("Colonnes"), { qint64(12) }); } },
        { "a sort key that is no column",
            [](auto &a) { a.encodeString(QStringLiteral("ColonnesTriee"), QStringLiteral("Nom")); } },
        { "a colour that is not a text", [](auto &a) { a.encodeInt(QStringLiteral("CouleurSosa"), 1); } },
        // Each column entry would become a column of the table and of the list's query.
        { "more columns than a list has",
            [](auto &a) {
                // Each entry has the usual form of a code, a dash and a number, so it is their
                // quantity that gets the file refused.
                a.encodeStringList(QStringLiteral("Colonnes"), QStringList(5000, QStringLiteral("101-1")));
            } },
        { "a column entry that is no column",
            [](auto &a) {
                // The entry begins like a real one, with a code and a dash, but its number runs to
                // 100,000 digits.
                a.encodeStringList(
                    QStringLiteral("Colonnes"), { QStringLiteral("101-") + QString(100000, u'9') });
            } },
    };
    for (const Case &c : refused) {
        SCOPED_TRACE(c.name);
        const QUrl bad = ecrire(QStringLiteral("Mauvais.kdx"), [&](KLKeyedArchive &a) {
            // The header and two valid settings go in before the fault, so a case can give
            // Colonnes a value other than the header's.
            enTete(a);
            a.encodeInt(QStringLiteral("GroupementLieu"), 2);
            a.encodeInt(QStringLiteral("FormatPrenom"), 2);
            c.fill(a);
        });
        auto lu = prefs(4, bad);
        EXPECT_EQ(lu->unArchivePreferences(kPanesEvenements).code(), KLErrorCode::FileOpenFailed);
        // The file holds 2 for this setting and for the first-name format. Zero in both means that
        // a refused file is dropped as a whole, not applied up to the faulty key.
        EXPECT_EQ(lu->filtreGroupementLieu(), 0) << "what was read before the fault goes";
        EXPECT_EQ(lu->optionFormatPrenom(), 0);
    }
}

TEST_F(KLListePresetsTest, DamagedOrMissingFilesLeaveTheDefaults)
{
    auto p = prefs(4, urlUtilisateur(4, QStringLiteral("Bon.kdx")));
    p->setFiltreGroupementLieu(3);
    ASSERT_TRUE(p->archivePreferences({}, kPanesEvenements, QStringLiteral("Bon")).ok());
    // A successful load first brings the setting to 3, so the zero expected after the first failed
    // load is a real reset.
    ASSERT_TRUE(p->unArchivePreferences(kPanesEvenements).ok());
    EXPECT_EQ(p->filtreGroupementLieu(), 3);

    QDir().mkpath(dossier(4));
    const QString abime = QDir(dossier(4)).filePath(QStringLiteral("Abime.kdx"));
    {
        QFile file(abime);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Begins as a valid property list and stops in the middle of the dictionary.
        file.write("<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>$top</key>");
    }
    // A truncated file, a path with no file and a folder in place of a file must all give the same
    // error code and leave the defaults in force.
    for (const QString &chemin :
        { abime, QDir(dossier(4)).filePath(QStringLiteral("Absent.kdx")), dossier(4) }) {
        SCOPED_TRACE(chemin.toStdString());
        EXPECT_EQ(p->changeUrlFichierParametre(QUrl::fromLocalFile(chemin), kPanesEvenements).code(),
            KLErrorCode::FileOpenFailed);
        EXPECT_EQ(p->filtreGroupementLieu(), 0);
    }
    // Deleting empties the URL, and loading with no preset in force reports the same code as an
    // unreadable file.
    p->deleteListe();
    EXPECT_TRUE(p->unArchivePreferences(kPanesEvenements).code() == KLErrorCode::FileOpenFailed);
}

TEST_F(KLListePresetsTest, ThePlaceFormatIsStoredAsTheFrenchMenuIndex)
{
    auto p = prefs(4, urlUtilisateur(4, QStringLiteral("Lieux.kdx")));
    p->setOptionFormatLieu(5);
    ASSERT_TRUE(p->archivePreferences({}, kPanesEvenements, QStringLiteral("Lieux")).ok());
    const KLResult<KLKeyedArchive> a = KLKeyedArchive::readFile(p->mUrlFichierParametre().toLocalFile());
    ASSERT_TRUE(a.ok());
    // Saving and reloading alone would pass with any mapping that undoes itself. Looking at the
    // raw key pins the stored number: option 5 is written as 6 and comes back as 5.
    EXPECT_EQ(a.value().decodeInteger(QStringLiteral("FormatLieu")), 6);
    auto lu = prefs(4, p->mUrlFichierParametre());
    ASSERT_TRUE(lu->unArchivePreferences(kPanesEvenements).ok());
    EXPECT_EQ(lu->optionFormatLieu(), 5);
}

TEST_F(KLListePresetsTest, UnknownPaneCodesAreNotWritten)
{
    auto p = prefs(4, urlUtilisateur(4, QStringLiteral("Codes.kdx")));
    // Code 100 belongs to this kind and 55 is in none of the lists above. One unknown code fails
    // the whole save, and no file is left behind.
    EXPECT_EQ(p->archivePreferences({}, { 100, 55 }, QStringLiteral("Codes")).code(),
        KLErrorCode::ExportWriteFailed);
    EXPECT_FALSE(QFileInfo::exists(QDir(dossier(4)).filePath(QStringLiteral("Codes.kdx"))));
    EXPECT_EQ(p->mUrlFichierParametre(), urlUtilisateur(4, QStringLiteral("Codes.kdx")));
}

TEST_F(KLListePresetsTest, DeletingRemovesTheFileAndKeepsItsPosition)
{
    ASSERT_NO_FATAL_FAILURE(connecterBase());

    auto p = prefs(6, urlUtilisateur(6, QStringLiteral("Unions.kdx")));
    ASSERT_TRUE(p->archivePreferences({}, kPanesUnions, QStringLiteral("A supprimer")).ok());
    // Copied before the deletion, which empties the object's own URL.
    const QUrl url = p->mUrlFichierParametre();
    p->savePositionWindowWithStrNewPosition(QStringLiteral("10 20 600 400"));
    p->deleteListe();
    EXPECT_FALSE(QFileInfo::exists(url.toLocalFile()));
    EXPECT_TRUE(p->mUrlFichierParametre().isEmpty());
    EXPECT_FALSE(p->positionWindow().has_value()) << "no preset in force";
    // A second deletion has no preset to act on and must do nothing.
    p->deleteListe();
    // The position is tied to the path and not to the file, so a new object on the same URL finds
    // it although the preset is gone.
    auto again = prefs(6, url);
    EXPECT_EQ(again->positionWindow(), QStringLiteral("10 20 600 400"));
}

TEST_F(KLListePresetsTest, OnePositionRowPerPresetPath)
{
    ASSERT_NO_FATAL_FAILURE(connecterBase());

    // A path with a quote is a value like any other.
    auto p = prefs(4, urlUtilisateur(4, QStringLiteral("L'été.kdx")));
    EXPECT_FALSE(p->positionWindow().has_value());
    p->savePositionWindowWithStrNewPosition(QStringLiteral("0 0 500 300"));
    // The second save for a path replaces the first, so the later position is read back and the
    // count below is 1 rather than 2.
    p->savePositionWindowWithStrNewPosition(QStringLiteral("40 50 800 600"));
    EXPECT_EQ(p->positionWindow(), QStringLiteral("40 50 800 600"));
    auto other = prefs(4, urlUtilisateur(4, QStringLiteral("Autre.kdx")));
    EXPECT_FALSE(other->positionWindow().has_value());
    other->savePositionWindowWithStrNewPosition(QStringLiteral("1 1 1 1"));

    // Counts rows in the table itself, since positionWindow would return a single value even if
    // several rows existed. The key is the local path, bound as a parameter so that the quote in
    // "L'été" needs no escaping.
    std::unique_ptr<KLResultSet> rs = connexion->executeQuery(
        QStringLiteral("SELECT COUNT(*) AS n FROM ListesPositions WHERE cheminListe = ?"),
        { p->mUrlFichierParametre().toLocalFile() });
    ASSERT_TRUE(rs && rs->next());
    EXPECT_EQ(rs->longLongIntForColumn(QStringLiteral("n")), 1);
    // The result set is closed before the connection it came from is released further down.
    rs->close();

    // A built-in preset has a position of its own.
    auto builtIn = prefs(4, QUrl(QStringLiteral("qrc:/data/Listes/Liste d'evenements/Standard.kdx")));
    builtIn->savePositionWindowWithStrNewPosition(QStringLiteral("5 5 5 5"));
    EXPECT_EQ(builtIn->positionWindow(), QStringLiteral("5 5 5 5"));
    // Preferences created from here on receive a null connection.
    connexion.reset();

    // Without the application database nothing is saved or found, silently.
    auto sansBase = prefs(4, urlUtilisateur(4, QStringLiteral("L'été.kdx")));
    sansBase->savePositionWindowWithStrNewPosition(QStringLiteral("9 9 9 9"));
    // A position for this very path was saved earlier, so finding none shows that the lookup
    // depends on the connection given at creation.
    EXPECT_FALSE(sansBase->positionWindow().has_value());
}
