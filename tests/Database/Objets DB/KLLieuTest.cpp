// The place record: what saving computes, bound edits, archive form, menu
// maps, and every place format in both languages.
#include "Database/Objets DB/KLLieu.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLReferenceData.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace
{

class KLLieuTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
    }
    MyDocument &doc() { return familyDocument(); }
    QString value(const QString &sql) { return scalar(familyConnection(), sql); }

    // As a member this is built before SetUp() and destroyed after TearDown(), so the reference
    // data is in place while the document is created and used.
    KLScopedReferenceData reference;
};

// Every case setting as given, for the life of the object.
class ScopedCaseSettings
{
public:
    // The former values are read before they are overwritten. Objects of this class may be nested:
    // the inner one puts back what the outer one had set.
    explicit ScopedCaseSettings(int mode)
    {
        auto &defaults = KLUserDefaults::standardUserDefaults();
        for (const QString &key : keys()) {
            m_former << defaults.objectForKey(key);
            defaults.setInteger(mode, key);
        }
    }
    ~ScopedCaseSettings()
    {
        auto &defaults = KLUserDefaults::standardUserDefaults();
        // Former values are matched to keys by index, so both loops must go through the same list
        // in the same order.
        for (qsizetype i = 0; i < keys().size(); ++i)
            defaults.setObject(m_former.at(i), keys().at(i));
    }

private:
    static const QStringList &keys()
    {
        static const QStringList names { QStringLiteral("KLPrefsCaseVille"),
            QStringLiteral("KLPrefsCaseCodeLieu"), QStringLiteral("KLPrefsCaseDepartement"),
            QStringLiteral("KLPrefsCaseRegion"), QStringLiteral("KLPrefsCasePays") };
        return names;
    }
    QVariantList m_former;
};

// The place has no document, so the format tests can use it without a database or the fixture
// above.
KLLieu rennes()
{
    KLLieu lieu;
    lieu.setVille(QStringLiteral("Rennes"));
    lieu.setCodeLieu(QStringLiteral("35000"));
    lieu.setDepartement(QStringLiteral("Ille-et-Vilaine"));
    lieu.setRegion(QStringLiteral("Bretagne"));
    lieu.setPays(QStringLiteral("France"));
    return lieu;
}

TEST_F(KLLieuTest, SavingFillsTheSearchTwinsAndLocatesTheTown)
{
    KLLieu lieu(&doc());
    // This name needs each step of the search form: "Ste" is spelled out, hyphens become spaces,
    // the apostrophe and accent go, and the whole is put in capitals. The place code is only put
    // in capitals and keeps its hyphen.
    lieu.setVille(QStringLiteral("Ste-Foy-l'Argentière"));
    lieu.setCodeLieu(QStringLiteral("2a-004"));
    lieu.setDepartement(QStringLiteral("Ille-et-Vilaine"));
    lieu.setPays(QString()); // missing: written as an empty text
    ASSERT_TRUE(lieu.saveLieu().ok());
    ASSERT_GT(lieu.codeID(), 0);
    // In SQL, joining a NULL gives NULL for the whole text, so the comparison also fails if the
    // missing country was written as NULL instead of an empty text.
    EXPECT_EQ(value(QStringLiteral("SELECT VilleUCD || '|' || CodeLieuUCD || '|' || DepartementUCD || '|' || "
                                   "Pays || '|' || PaysUCD FROM Lieux WHERE CodeID = %1")
                        .arg(lieu.codeID())),
        QStringLiteral("SAINTE FOY LARGENTIERE|2A-004|ILLE ET VILAINE||"));

    KLLieu malo(&doc());
    malo.setVille(QStringLiteral("Saint-Malo"));
    malo.setDepartement(QStringLiteral("Ille-et-Vilaine"));
    ASSERT_TRUE(malo.saveLieu().ok());
    KLLieu loaded(malo.codeID(), &doc());
    EXPECT_TRUE(loaded.isStored());
    EXPECT_EQ(loaded.villeUCD(), QStringLiteral("SAINT MALO"));
    // No coordinates were set: saving found them from the town. The tolerance is 0.05 degrees.
    EXPECT_NEAR(loaded.latitude(), 48.65, 0.05);
    EXPECT_NEAR(loaded.longitude(), -2.0, 0.05);

    // Confirmed by hand: written with 0 and 0. One coordinate set: not located.
    KLLieu byHand(&doc());
    byHand.setVille(QStringLiteral("Saint-Malo"));
    byHand.setLocalised(true);
    ASSERT_TRUE(byHand.saveLieu().ok());
    // The town is the same as above and would be found near 48.65, so a latitude of 0 shows that
    // no search was made.
    EXPECT_EQ(KLLieu(byHand.codeID(), &doc()).latitude(), 0.0);
    KLLieu half(&doc());
    half.setVille(QStringLiteral("Saint-Malo"));
    half.setLongitude(1.5);
    ASSERT_TRUE(half.saveLieu().ok());
    EXPECT_EQ(KLLieu(half.codeID(), &doc()).latitude(), 0.0);

    // Saved again: same row, creation stamp kept.
    const QString created = loaded.dateCreation();
    loaded.setRegion(QStringLiteral("Bretagne"));
    ASSERT_TRUE(loaded.saveLieu().ok());
    EXPECT_EQ(KLLieu(malo.codeID(), &doc()).dateCreation(), created);
    // Four places were made; saving the reloaded Saint-Malo again updated its row and added none.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM Lieux")), QStringLiteral("4"));
}

// Each setBind...Save() call changes one value, writes it and announces the change, with no call
// to saveLieu() in between.
TEST_F(KLLieuTest, BoundEditsStoreTheTextAndCoordinatesInTheCLocale)
{
    KLLieu lieu(&doc());
    lieu.setVille(QStringLiteral("Rennes"));
    // Marked as located so that saving leaves the coordinates to this test.
    lieu.setLocalised(true);
    ASSERT_TRUE(lieu.saveLieu().ok());
    int announced = 0;
    const auto token = KLNotificationCenter::defaultCenter().addObserver(
        KLDatabaseHasChanged, nullptr, [&announced](const KLNotification &) { ++announced; });

    // A locale with a decimal comma does not change how coordinates read or print.
    const QLocale former;
    // The default locale holds for the whole process, so it is put back as soon as the coordinates
    // have been read and printed.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    ASSERT_TRUE(lieu.setBindLatitudeSave(QStringLiteral("48,8566")).ok());
    ASSERT_TRUE(lieu.setBindLongitudeSave(QStringLiteral("-1.68abc")).ok());
    // The comma typed is read as a decimal point, and the value is printed with a point and six
    // decimals. For the longitude, reading stops at the first letter: "-1.68abc" gives -1.68.
    EXPECT_EQ(lieu.bindLatitude(), QStringLiteral("48.856600"));
    EXPECT_EQ(lieu.bindLongitude(), QStringLiteral("-1.680000"));
    QLocale::setDefault(former);
    EXPECT_EQ(value(QStringLiteral("SELECT Latitude || '|' || Longitude FROM Lieux WHERE CodeID = %1")
                        .arg(lieu.codeID())),
        QStringLiteral("48.8566|-1.68"));
    struct Coordinate {
        const char *text;
        double value;
    };
    // Reading takes the number at the start and ignores what follows: " 2.5e1x" skips the space,
    // reads the exponent and gives 25. Text without a number gives 0.
    for (const Coordinate &c : { Coordinate { "", 0 }, Coordinate { "abc", 0 }, Coordinate { " 2.5e1x", 25 },
             Coordinate { "-0,5", -0.5 } })
        EXPECT_DOUBLE_EQ(KLLieu::coordinateFromText(QString::fromUtf8(c.text)), c.value) << c.text;

    ASSERT_TRUE(lieu.setBindVilleSave(QStringLiteral("rennes")).ok());
    ASSERT_TRUE(lieu.setBindUppercaseByUserSave(true).ok());
    // One announcement for each of the four saves. They may arrive after the calls return, hence
    // the wait.
    EXPECT_TRUE(klWaitFor([&announced] { return announced >= 4; }));
    // The observer refers to a local variable, so it is removed before that variable goes out of
    // scope.
    KLNotificationCenter::defaultCenter().removeObserver(token);
    const KLLieu loaded(lieu.codeID(), &doc());
    EXPECT_EQ(loaded.ville(), QStringLiteral("rennes"));
    EXPECT_TRUE(loaded.uppercaseByUser());
    EXPECT_EQ(loaded.bindVille(), QStringLiteral("rennes"));
}

TEST_F(KLLieuTest, APlaceAnswersItsQuestionsAndArchivesItself)
{
    KLLieu lieu(&doc());
    // The answers fit a comparison of rattachement with the place's own code. A new place has
    // neither and is principal; once saved it has a code but is attached to nothing, so it is
    // neither principal nor variant. Attached to itself it is principal, to another code a
    // variant.
    EXPECT_TRUE(lieu.isPrincipal());
    lieu.setVille(QStringLiteral("Rennes"));
    lieu.setLocalised(true);
    ASSERT_TRUE(lieu.saveLieu().ok());
    EXPECT_FALSE(lieu.isPrincipal());
    EXPECT_FALSE(lieu.isVariante());
    lieu.setRattachement(lieu.codeID());
    EXPECT_TRUE(lieu.isPrincipal());
    lieu.setRattachement(lieu.codeID() + 1);
    EXPECT_TRUE(lieu.isVariante());
    EXPECT_FALSE(lieu.isUsed());
    seed(QStringLiteral("INSERT INTO Evenements (CodeID, CodeLieu) VALUES (900, %1);").arg(lieu.codeID()));
    // The same object now answers yes after a row was added behind its back, so isUsed() asks the
    // database each time.
    EXPECT_TRUE(lieu.isUsed());

    KLLieu archived = rennes();
    archived.setLatitude(48.11);
    // The archive carries the content of the place but not its identity: the decoded one has no
    // code and no document, so it can be stored as a new place.
    const KLLieu decoded = KLLieu::initWithCoder(archived.encodeWithCoder());
    EXPECT_EQ(decoded.codeID(), 0);
    EXPECT_EQ(decoded.mainDocument(), nullptr);
    // Format 13 contains the five text parts, so one comparison covers them. The latitude is not
    // in it and is checked apart.
    EXPECT_EQ(decoded.strLieuWithFormat(13, 0), archived.strLieuWithFormat(13, 0));
    EXPECT_DOUBLE_EQ(decoded.latitude(), 48.11);

    // The deletion question, answered through the alert service.
    alerts.answer(KLAlertButton::Alternate);
    alerts.answer(KLAlertButton::Default);
    KLLieu empty;
    QList<bool> answers;
    const auto record = [&answers](bool confirmed) { answers.append(confirmed); };
    // The prepared answers are used in order: Alternate gives false, Default gives true. The
    // callback has run by the time the list is compared.
    empty.confirmationSuppression(record);
    empty.confirmationSuppression(record);
    EXPECT_EQ(answers, (QList<bool> { false, true }));
}

// The menus differ by language: position 0 is format 1 in English but format 0 in French, and
// format 4 stands at 4 in English and at 5 in French. Keep the format, not the position, if a
// choice must outlive a change of language.
TEST_F(KLLieuTest, MenuPositionsAndFormatsMapBothWaysInEachLanguage)
{
    {
        // The inner block ends the English setting before the French one begins.
        KLScopedLanguage english(QStringLiteral("en"));
        const std::pair<qint64, int> positions[] = { { 0, 1 }, { 2, 3 }, { 4, 4 }, { 5, 6 }, { 13, 14 } };
        for (const auto &[position, format] : positions)
            EXPECT_EQ(KLLieu::formatLieuByMenuIndex(position), format) << position;
        const std::pair<int, qint64> formats[] = { { 1, 0 }, { 4, 4 }, { 6, 5 }, { 16, 15 } };
        for (const auto &[format, position] : formats)
            EXPECT_EQ(KLLieu::indexMenuByFormatLieu(format), position) << format;
    }
    KLScopedLanguage french(QStringLiteral("fr"));
    EXPECT_EQ(KLLieu::formatLieuByMenuIndex(5), 4);
    EXPECT_EQ(KLLieu::indexMenuByFormatLieu(4), 5);
    EXPECT_EQ(KLLieu::formatLieuByMenuIndex(0), 0);
    EXPECT_EQ(KLLieu::indexMenuByFormatLieu(5), 6);
}

TEST(KLLieuFormatTest, EveryFormatGivesItsWorkedExampleInBothLanguages)
{
    ScopedCaseSettings asStored(0);
    const KLLieu lieu = rennes();
    struct Case {
        int format;
        const char *text;
    };
    // Formats 0 and 5 shorten the code 35000 to 35. Format 13 ends with a comma after the country.
    // Formats 10, 11 and 17 give nothing. Without a heading the texts are the same in both
    // languages, so one table serves both.
    const Case cases[] = {
        { 0, "Rennes (35)" },
        { 1, "Rennes (35000)" },
        { 2, "Rennes (Ille-et-Vilaine)" },
        { 3, "Rennes (Ille-et-Vilaine, Bretagne, France)" },
        { 4, "Rennes" },
        { 5, "35" },
        { 6, "35000" },
        { 7, "Ille-et-Vilaine" },
        { 8, "Bretagne" },
        { 9, "France" },
        { 10, "" },
        { 11, "" },
        { 12, "Rennes (35000) - Ille-et-Vilaine - Bretagne - France" },
        { 13, "Rennes,35000,Ille-et-Vilaine,Bretagne,France," },
        { 14, "Rennes (Ille-et-Vilaine)" },
        { 15, "Ille-et-Vilaine (France)" },
        { 16, "35000, Ille-et-Vilaine (France)" },
        { 17, "" },
    };
    for (const char *language : { "en", "fr" }) {
        KLScopedLanguage scoped(QString::fromLatin1(language));
        for (const Case &c : cases)
            EXPECT_EQ(lieu.strLieuWithFormat(c.format, 0), QString::fromUtf8(c.text))
                << language << " format " << c.format;
        EXPECT_EQ(lieu.strLieuComplet(), lieu.strLieuWithFormat(12, 0));
    }
}

// With a heading, a missing town is shown as "?". Without one, formats 3 and 14 drop the town and
// its brackets: 14 then reads "Ille-et-Vilaine (France)", as format 15 does. Format 10 stays empty
// even under a heading.
TEST(KLLieuFormatTest, AMissingTownAndTheHeadingChangeTheTexts)
{
    ScopedCaseSettings asStored(0);
    KLLieu lieu = rennes();
    lieu.setVille(QString());
    struct Case {
        int format;
        int heading;
        const char *text; // in English printed documents: the heading is "in"
    };
    const Case cases[] = {
        { 0, 1, "in ? (35)" },
        { 0, 0, " (35)" },
        { 3, 0, "Ille-et-Vilaine, Bretagne, France" },
        { 3, 1, "in ? (Ille-et-Vilaine, Bretagne, France)" },
        { 4, 1, "in ?" },
        { 4, 0, "" },
        { 7, 1, "in ? - Ille-et-Vilaine" },
        { 12, 0, " (35000) - Ille-et-Vilaine - Bretagne - France" },
        { 13, 1, "in ?,35000,Ille-et-Vilaine,Bretagne,France," },
        { 14, 0, "Ille-et-Vilaine (France)" },
        { 14, 1, "in ? (Ille-et-Vilaine)" },
        { 16, 0, "35000, Ille-et-Vilaine (France)" },
        { 10, 1, "" },
    };
    KLScopedLanguage english(QStringLiteral("en"));
    for (const Case &c : cases)
        EXPECT_EQ(lieu.strLieuWithFormat(c.format, c.heading), QString::fromUtf8(c.text))
            << "format " << c.format << " heading " << c.heading;

    // With the town, formats 5 to 9 under a heading still begin with the mark.
    EXPECT_EQ(rennes().strLieuWithFormat(9, 1), QStringLiteral("in ? - France"));
    // A comma inside a part stays, except in the exchange form.
    KLLieu comma = rennes();
    comma.setVille(QStringLiteral("Rennes, centre"));
    EXPECT_EQ(comma.strLieuWithFormat(4, 0), QStringLiteral("Rennes, centre"));
    // The comma separates the parts in format 13, so one inside a part would shift those after it.
    // It is replaced by a space, which gives two spaces in "Rennes  centre".
    EXPECT_EQ(comma.strLieuWithFormat(13, 0),
        QStringLiteral("Rennes  centre,35000,Ille-et-Vilaine,Bretagne,France,"));
    // A short place code has no abbreviated form.
    KLLieu shortCode = rennes();
    shortCode.setCodeLieu(QStringLiteral("35"));
    EXPECT_EQ(shortCode.strLieuWithFormat(0, 0), QStringLiteral("Rennes"));
    EXPECT_EQ(shortCode.strLieuWithFormat(5, 0), QString());
}

TEST(KLLieuFormatTest, FrenchDocumentsContractTheArticleAfterTheHeading)
{
    ScopedCaseSettings asStored(0);
    KLScopedLanguage french(QStringLiteral("fr"));
    const std::pair<const char *, const char *> towns[]
        = { { "Le Mans", "au Mans" }, { "Les Andelys", "aux Andelys" }, { "La Rochelle", "à La Rochelle" } };
    // "à" and "Le" become "au", "à" and "Les" become "aux", while "La" is left as it is. The
    // heading therefore depends on the first word of the town.
    for (const auto &[town, text] : towns) {
        KLLieu lieu;
        lieu.setVille(QString::fromUtf8(town));
        EXPECT_EQ(lieu.strLieuWithFormat(4, 1), QString::fromUtf8(text)) << town;
    }
    // Set while the French object is still alive; the later one is in force. English has no
    // contraction, so the article stays.
    KLScopedLanguage english(QStringLiteral("en"));
    KLLieu lieu;
    lieu.setVille(QStringLiteral("Le Mans"));
    EXPECT_EQ(lieu.strLieuWithFormat(4, 1), QStringLiteral("in Le Mans"));
}

TEST(KLLieuFormatTest, CaseModesApplyToEachPartUnlessTheUserFixedTheTown)
{
    KLLieu lieu;
    lieu.setVille(QStringLiteral("le mans"));
    // The letters at the end make the case mode visible on the code.
    lieu.setCodeLieu(QStringLiteral("72000ab"));
    {
        ScopedCaseSettings capitalised(2);
        EXPECT_EQ(lieu._strVille(), QStringLiteral("Le Mans"));
    }
    {
        ScopedCaseSettings upper(1);
        // Mode 1 puts the whole town in capitals; mode 2, above, only the first letter of each
        // word.
        EXPECT_EQ(lieu._strVille(), QStringLiteral("LE MANS"));
        // Format 1 shows the code as stored, format 6 in its case mode.
        EXPECT_EQ(lieu.strLieuWithFormat(1, 0), QStringLiteral("LE MANS (72000ab)"));
        EXPECT_EQ(lieu.strLieuWithFormat(6, 0), QStringLiteral("72000AB"));
    }
    ScopedCaseSettings asStored(0);
    // Mode 0 still raises the first letter of the town, but leaves the other words alone.
    EXPECT_EQ(lieu._strVille(), QStringLiteral("Le mans"));
    lieu.setUppercaseByUser(true);
    // Built while the mode 0 settings are alive, so it overrides them until the end of the test.
    // The town stays as typed: the user's choice comes before even the capitals mode.
    ScopedCaseSettings upper(1);
    EXPECT_EQ(lieu._strVille(), QStringLiteral("le mans"));
}

// "St" and "Ste" are spelled out in small letters whatever their case, when a hyphen or space
// follows. "Ste." with a full stop and the longer "Stes" are left alone. Capitals are not applied
// here: "St-Malo" gives "saint Malo", while the stored search text reads "SAINT MALO".
TEST(KLLieuFormatTest, TheSearchFormSpellsOutSaintAndDropsApostrophes)
{
    const std::pair<const char *, const char *> cases[] = {
        { "St-Malo", "saint Malo" },
        { "STE Anne", "sainte Anne" },
        { "Ste. Anne", "Ste. Anne" },
        { "Villeneuve-d'Ascq", "Villeneuve dAscq" },
        { "Stes-Maries", "Stes Maries" },
    };
    for (const auto &[text, form] : cases)
        EXPECT_EQ(KLLieu::formattedStringForSearch(QString::fromUtf8(text)), QString::fromUtf8(form)) << text;
}

} // namespace
