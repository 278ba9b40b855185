// The options record's publishing and selection columns, the script's one
// encoder, and the script itself: its layout, its bytes and its rows.
#include "Imports-Exports/Exports/QZ/KLExportQZTestSupport.h"

#include "Imports-Exports/Exports/KLExportKinloomPrefs.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QLocale>

#include <clocale>

namespace
{

KLUserDefaults &defaults()
{
    return KLUserDefaults::standardUserDefaults();
}

} // namespace

// The same record is filled from two sets of keys that differ only by their prefix. The numbers
// stored are all different, so a field read from the wrong key shows up.
TEST(KLExportKinloomPrefsTest, EachColumnReadsItsOwnKeys)
{
    using Export = KLExportKinloomPrefs::Export;
    struct Case {
        Export column;
        const char *prefix;
    };
    for (const Case &c : { Case { Export::Selection, "ExpKin" }, Case { Export::Publication, "ExpQZ" } }) {
        SCOPED_TRACE(c.prefix);
        // Puts the prefix before the suffix: for the publishing column, NbGenAsc is read from
        // ExpQZNbGenAsc.
        const auto key = [&c](const char *suffix) { return QLatin1String(c.prefix) + QLatin1String(suffix); };
        defaults().setInteger(3, key("ToutFichier"));
        defaults().setInteger(7, key("NbGenAsc"));
        defaults().setInteger(8, key("NbGenDesc"));
        defaults().setInteger(4, key("NbCollateraux"));
        defaults().setBool(true, key("Temoins"));
        defaults().setBool(false, key("IndisSecond"));
        defaults().setBool(true, key("IndisMarked"));
        defaults().setBool(false, key("IndisConfidentiels"));
        defaults().setBool(false, key("MoinsXxxAns"));
        defaults().setInteger(60, key("AgeMaxiAns"));
        defaults().setInteger(2, key("IndisConfidentielsPopup"));
        defaults().setBool(false, key("Notes"));
        defaults().setBool(true, key("Sources"));
        defaults().setBool(false, key("MinorEvents"));
        defaults().setBool(true, key("Medias"));
        defaults().setBool(true, key("DonneesPrivees"));
        defaults().setInteger(1, key("NotesPopup"));
        // Another export's keys do not leak in.
        defaults().setInteger(1, QStringLiteral("ExpGedIndisConfidentielsPopup"));
        const KLExportKinloomPrefs p = KLExportKinloomPrefs::fromUserDefaults(c.column);
        EXPECT_EQ(p.filtreIndividus, 3);
        EXPECT_EQ(p.nbGenAsc, 7);
        EXPECT_EQ(p.nbGenDesc, 8);
        EXPECT_EQ(p.nbGenCollateraux, 4);
        EXPECT_TRUE(p.exporteTemoins);
        // No key for the person links has been written by this pass yet. The value follows the
        // Temoins key.
        EXPECT_TRUE(p.exporteIndisLies);
        EXPECT_FALSE(p.exporteIndisSecondaires);
        EXPECT_TRUE(p.exporteIndisMarques);
        EXPECT_FALSE(p.exporteIndisConfidentiels);
        EXPECT_FALSE(p.exporteIndisMoinsXxxAns);
        EXPECT_EQ(p.exportAgeMaxiAns, 60);
        // The other export's key of the same name holds 1, so 2 can only come from this column's
        // own key.
        EXPECT_EQ(p.popupIndisConfidentiels, 2);
        EXPECT_FALSE(p.exporteNotes);
        EXPECT_TRUE(p.exporteSources);
        EXPECT_FALSE(p.exporteMinorEvents);
        EXPECT_TRUE(p.exporteMedias);
        // Stays off although media are exported: the media folder is not governed by the Medias
        // key.
        EXPECT_FALSE(p.exporteMediasFolder);
        EXPECT_TRUE(p.donneesPrivees);
        EXPECT_EQ(p.miseEnFormeNotes, 1);
        // The Sosa 1 person is not a stored preference. The record leaves it at 0 when it is read
        // from the defaults.
        EXPECT_EQ(p.idSosa1, 0);

        // The witnesses key turns the person links off with the witnesses,
        // whatever the key of the person links says.
        defaults().setBool(false, key("Temoins"));
        // The person links' own key is set to the opposite value, so a reader that used it would
        // be caught.
        defaults().setBool(true, key("IndisLies"));
        const KLExportKinloomPrefs off = KLExportKinloomPrefs::fromUserDefaults(c.column);
        EXPECT_FALSE(off.exporteTemoins);
        EXPECT_FALSE(off.exporteIndisLies);
    }
}

TEST(KLQZSqlTest, EveryValueIsQuotedWhateverTheLocale)
{
    // A locale whose decimal separator is a comma, for Qt and for C.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // printf and its kind follow the C locale, while Qt has its own default, so both are changed.
    // setlocale changes nothing where that locale is not installed.
    std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    struct Case {
        QByteArray got;
        const char *expected;
    };
    // Each value is put between double quotes and the quotes inside it are doubled, so a lone
    // quote gives four. Apostrophes and semicolons need nothing, since they do not end such a
    // value. A null text gives an empty value, not NULL. Integers keep all 64 bits, and reals have
    // a point and six decimals, never an exponent: 1e11 is written 100000000000.000000.
    const Case cases[] = {
        // Mac OS Roman bytes; what the set lacks is replaced first.
        { KLQZSql::texte(QStringLiteral("Élie \"½\"")), "\"\x83lie \"\"1/2\"\"\"" },
        { KLQZSql::texte(QStringLiteral("Le \"Grand\"")), "\"Le \"\"Grand\"\"\"" },
        { KLQZSql::texte(QStringLiteral("\"")), "\"\"\"\"" },
        { KLQZSql::texte(QStringLiteral("a'b; DROP TABLE x")), "\"a'b; DROP TABLE x\"" },
        { KLQZSql::texte(QString()), "\"\"" },
        { KLQZSql::entier(3000000000LL), "\"3000000000\"" },
        { KLQZSql::entier(-7), "\"-7\"" },
        { KLQZSql::entier(Q_INT64_C(9223372036854775807)), "\"9223372036854775807\"" },
        { KLQZSql::reel(1e11), "\"100000000000.000000\"" },
        { KLQZSql::reel(2396852.5), "\"2396852.500000\"" },
        { KLQZSql::reel(0), "\"0.000000\"" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.got, QByteArray(c.expected));
    // Both settings belong to the whole process and would reach the tests that run after this one.
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(before);
}

// A value's bytes are those of its text encoded whole, its double quotes
// doubled: for every character below U+0300 together, beside a character
// that composes with the one before it and ones with singleton forms.
TEST(KLQZSqlTest, AValueIsEncodedAsItsWholeText)
{
    // Starts at 1, which leaves out the null character, and ends at U+02FF, just before the
    // combining marks.
    QString latin;
    for (char16_t c = 1; c < 0x300; ++c)
        latin += QChar(c);
    // An e followed by U+0301 is the same letter as é, and the signs U+212B and U+2126 are
    // equivalent to Å and the Greek omega. An encoder that took characters one at a time could
    // treat these pairs differently from one that sees the whole text.
    const QString texts[] = {
        latin,
        latin + QStringLiteral("e\u0301"),
        QStringLiteral("\u00C5ngstr\u00F6m \u212B \u2126 ca\u0327a"),
        QStringLiteral("x\u00BD\"y\" \u00B2\u00D7\u00AA\u00AD"),
    };
    for (const QString &text : texts) {
        // The text is encoded first and its quotes doubled afterwards, so a quote that came out of
        // the encoding would be doubled as well.
        QByteArray expected = KLExportQZScript::encode(text);
        expected.replace('"', "\"\"");
        EXPECT_EQ(KLQZSql::texte(text), '"' + expected + '"') << qPrintable(text);
    }
}

TEST(KLExportQZCodesTest, FamilyFileCodesTranslate)
{
    // Filiation: 2 is never written.
    const int filiations[][2] = { { 0, 0 }, { 1, 1 }, { 2, 3 }, { 3, 4 }, { 4, 5 }, { 5, 6 }, { 6, 7 },
        { 7, 8 }, { 8, 9 }, { 9, 0 }, { -1, 0 } };
    // From 2 to 8 the code moves up by one, since the target's 2 is not used: 2 gives 3 and 8
    // gives 9. Values outside the range, such as 9 and -1, give 0.
    for (const auto &[in, out] : filiations)
        EXPECT_EQ(KLExportQZ::filiationQZ(in), out) << in;
    const int unions[][2]
        = { { 0, 0 }, { 1, 0 }, { 2, 2 }, { 3, 3 }, { 4, 0 }, { 5, 1 }, { 6, 5 }, { 7, 0 }, { -1, 0 } };
    // Types 1 and 4 both fall to 0, as does whatever is not known, while 5 becomes 1 and 6 becomes
    // 5.
    for (const auto &[in, out] : unions)
        EXPECT_EQ(KLExportQZ::typeUnionQZ(in), out) << in;
    // Of these types only 38 is translated. Its neighbour 37 is there to show that the change does
    // not spill over.
    const int events[][2] = { { 38, 15 }, { 4, 4 }, { 37, 37 }, { 61, 61 } };
    for (const auto &[in, out] : events)
        EXPECT_EQ(KLExportQZ::typeEvenementQZ(in), out) << in;
    const int roles[][2] = { { 101, 17 }, { 107, 23 }, { 109, 25 }, { 110, 23 }, { 113, 23 }, { 100, 23 } };
    // The known roles lose 84: 101 gives 17, 107 gives 23 and 109 gives 25. Others get 23, so 110
    // does not become 26.
    for (const auto &[in, out] : roles)
        EXPECT_EQ(KLExportQZ::relationTemoinQZ(in), out) << in;
}

TEST(KLExportQZScriptTest, ShortLinesAreLeftOutAndNothingIsWrittenWithoutCommit)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Famille.sql"));
    {
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
    }
    KLExportQZScript script;
    ASSERT_TRUE(script.createFile(path).ok());
    // The script counts as an update because a file was already at this path when it was created.
    EXPECT_TRUE(script.miseAJour());
    script.addLine(QStringLiteral("abcd"));
    script.addLine(QStringLiteral("abcde"));
    // A line of four characters is dropped and one of five is kept. The line break comes before a
    // line, not after it, so the script begins with one and does not end with one.
    EXPECT_EQ(script.bytes(), QByteArray("\r\nabcde"));
    script.cancel();
    // Lines are held until the commit, so after a cancel the earlier file still has its own
    // content.
    EXPECT_EQ(KLFamilyFileFixture::readFile(path), QByteArray("earlier"));
    // The script takes the family file's base name, without its folder and with the extension
    // replaced.
    EXPECT_EQ(KLExportQZScript::nomScript(QStringLiteral("/a/b/Famille.kmw")), QStringLiteral("Famille.sql"));
}

class KLExportQZGoldenTest : public KLExportQZFixture
{
};

TEST_F(KLExportQZGoldenTest, OnePersonFile)
{
    // The person, surname, event and place have different identifiers, 1, 5, 2 and 3, so a pointer
    // put in the wrong column is seen. The place has a character that the target encoding lacks,
    // and coordinates that should not come out.
    seed(QStringLiteral(R"SQL(
INSERT INTO Noms (CodeID, Nom, NomTri) VALUES (5, 'Béranger', 'BERANGER	BÉRANGER');
INSERT INTO Individus (CodeID, CodeNom, Prenoms, Sexe, Profession, Filiation, DateCreation, DateModification,
  MainEventNaissanceTri, CodeMainEventNaissance) VALUES (1, 5, 'Émile', 109, 'Métayer', 2,
  '2024-01-02 10:00:00', '2024-01-03 11:00:00', 2396852.5, 2);
INSERT INTO Lieux (CodeID, Ville, VilleUCD, Latitude, Longitude) VALUES (3, 'Lande ½', 'LANDE', 48.4, -4.5);
INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, CodeLieu, DateTri) VALUES (2, 1, 4, 3, 2396852.5);
UPDATE Preferences SET Num1Sosa = 1;
)SQL"));
    KLExportKinloomPrefs prefs = klQZAllOn();
    prefs.exporteNotes = false;
    const auto result = run(prefs);
    ASSERT_TRUE(result.ok()) << result.error().detail.toStdString();
    // Nothing was in the folder before, so the first run is not an update.
    EXPECT_FALSE(result.value().miseAJour);

    const QByteArray raw = bytes();
    ASSERT_TRUE(raw.startsWith("\r\n<PrefsExportMac><mChar>0</mChar><mENotes>1</mENotes>"));
    EXPECT_FALSE(raw.endsWith("\r\n"));
    // Mac OS Roman: "é" is one byte; "½" has no place there.
    EXPECT_TRUE(raw.contains("M\x8Etayer"));
    EXPECT_TRUE(raw.contains("\x83mile"));
    EXPECT_TRUE(raw.contains("Lande 1/2"));
    // C3 is the byte that begins é and É in UTF-8. Its absence shows that no text went out in that
    // encoding.
    EXPECT_FALSE(raw.contains("\xC3"));

    const QStringList lines = text().mid(2).split(QStringLiteral("\r\n"));
    // One header, 35 lines of schema, the preferences row and four rows of data make 41. ASSERT is
    // needed because the lines below are read by index, up to 40.
    ASSERT_EQ(lines.size(), 1 + 35 + 1 + 4);
    EXPECT_EQ(lines.at(0),
        QStringLiteral("<PrefsExportMac><mChar>0</mChar><mENotes>1</mENotes><mESources>1</mESources>"
                       "<mEEvts>1</mEEvts><mEMedias>1</mEMedias><mEMailing>1</mEMailing><mEComments>1"
                       "</mEComments><mNoConf>1</mNoConf><mExclurePrive>0</mExclurePrive><mETemoins>1"
                       "</mETemoins><mEIndiLies>1</mEIndiLies><mNb01>0</mNb01><mNb02>0</mNb02><mNoMarked>0"
                       "</mNoMarked><mOnlyMarked>0</mOnlyMarked><mQZBoxTypeExport>1</mQZBoxTypeExport>"
                       "<mNbGenAsc>99</mNbGenAsc><mNbGenDesc>99</mNbGenDesc><mNbGenColla>2</mNbGenColla>"
                       "<mConfidentiels>1</mConfidentiels></PrefsExportMac>"));
    for (int i = 1; i <= 15; ++i)
        EXPECT_TRUE(lines.at(i).startsWith(QLatin1String("CREATE TABLE "))) << i;
    // The 35 lines of schema are 15 tables and then 20 indexes.
    for (int i = 16; i <= 35; ++i)
        EXPECT_TRUE(lines.at(i).startsWith(QLatin1String("CREATE INDEX "))) << i;
    // This line ends with a space after its semicolon, which the layout keeps and a tidy-up of the
    // schema text would lose.
    EXPECT_EQ(lines.at(14).right(2), QStringLiteral("; "));
    EXPECT_EQ(lines.at(36),
        QStringLiteral(
            "INSERT INTO Preferences VALUES(\"0\",\"1\",\"0\",\"0\",\"Kinloom Mac 10.4\",\"\",\"\","
            "\"x1000\",\"\");"));
    // The person comes first, followed by the surname, event and place the row leads to. The row
    // shows the translations together: sex 109 is written 1, filiation 2 is written 3, and the
    // given name is repeated in capitals without its accent.
    EXPECT_EQ(lines.at(37),
        QStringLiteral("INSERT INTO Individus VALUES(\"1\",\"0\",\"5\",\"2\",\"0\",\"2396852.500000\",\"0\","
                       "\"0\",\"0\",\"Émile\",\"EMILE\",\"Métayer\",\"1\",\"3\",\"0\","
                       "\"2024-01-02 10:00:00\",\"2024-01-03 11:00:00\",\"\",\"0\",\"\",\"0\",\"0\",\"0\","
                       "\"\",\"\",\"\");"));
    EXPECT_EQ(lines.at(38),
        QStringLiteral(
            "INSERT INTO Noms VALUES(\"5\",\"Béranger\",\"\",\"BERANGER\tBÉRANGER\",\"\",\"0\");"));
    // Event 2 points to place 3 and to person 1. The 0 that follows is the union, which a person's
    // event does not have, and birth type 4 is unchanged.
    EXPECT_TRUE(lines.at(39).startsWith(
        QLatin1String("INSERT INTO Evenements VALUES(\"2\",\"3\",\"1\",\"0\",\"4\",\"\",\"\",\"\",")));
    // The place's own coordinates are not written.
    EXPECT_TRUE(
        lines.at(40).startsWith(QLatin1String("INSERT INTO Lieux VALUES(\"3\",\"\",\"\",\"\",\"Lande "
                                              "1/2\",\"\",\"\",\"\",\"\",\"0.000000\",\"0.000000\"")));

    // A second run replaces the script: it is an update.
    const auto again = run(prefs);
    ASSERT_TRUE(again.ok());
    EXPECT_TRUE(again.value().miseAJour);
}
