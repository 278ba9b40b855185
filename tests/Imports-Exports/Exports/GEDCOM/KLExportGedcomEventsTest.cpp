// How the GEDCOM export writes each type of event: with its own tag where
// GEDCOM has one, one TYPE line at most, and "Y" on the line of an event
// that nothing else tells took place.

#include "Imports-Exports/Exports/GEDCOM/KLExportGedcomTestSupport.h"
#include "Imports-Exports/Exports/GEDCOM/KLGedcomGoldenImports.h"

namespace
{

struct EventCase {
    qint64 owner; // 8 a person, 103 a union of the fixture's family
    int type;
    const char *titre;
    const char *date;
    // The event's block as it goes out.
    QStringList lines;
};

const QList<EventCase> &eventCases()
{
    static const QList<EventCase> cases {
        { 8, 7, "Recensement", "1901", { "1 CENS", "2 TYPE Recensement", "2 DATE 1901" } },
        { 8, 13, "", "", { "1 EMIG Y" } },
        { 8, 16, "Licence", "", { "1 GRAD Y", "2 TYPE Licence" } },
        { 8, 17, "", "1880", { "1 IMMI", "2 DATE 1880" } },
        { 8, 18, "", "", { "1 NATU Y" } },
        { 8, 20, "", "", { "1 PROB Y" } },
        { 8, 21, "", "", { "1 RETI Y" } },
        { 8, 31, "", "", { "1 WILL Y" } },
        { 8, 35, "", "", { "1 CREM Y" } },
        { 8, 34, "", "", { "1 ADOP Y" } },
        { 8, 2, "", "", { "1 BARM Y" } },
        { 8, 3, "", "", { "1 BASM Y" } },
        { 8, 5, "", "", { "1 BLES Y" } },
        { 8, 9, "", "", { "1 CHRA Y" } },
        { 8, 10, "", "", { "1 CONF Y" } },
        { 8, 32, "", "", { "1 FCOM Y" } },
        { 8, 19, "", "", { "1 ORDN Y" } },
        { 8, 12, "", "", { "1 DEAT Y" } },
        // An occupation and a title: the value is what the event is about.
        { 8, 23, "Meunier", "1820", { "1 OCCU Meunier", "2 DATE 1820" } },
        { 8, 33, "Sieur", "", { "1 TITL Sieur" } },
        // A residence has no value.
        { 8, 30, "", "1840", { "1 RESI", "2 DATE 1840" } },
        { 8, 30, "Rue Haute", "", { "1 RESI", "2 TYPE Rue Haute" } },
        // A type without a tag of its own: its name is the TYPE, the title
        // follows on a line of its own.
        { 8, 27, "Dragons", "1812",
            { "1 EVEN", "2 TYPE Military service", "2 _SUR Dragons", "2 DATE 1812" } },
        { 8, 15, "Baptême civil", "", { "1 EVEN", "2 TYPE Baptême civil" } },
        // LDS ordinances under their own tags, the sealing of a child with
        // the family it was sealed to, its parents'.
        { 8, 0, "", "1900", { "1 BAPL", "2 DATE 1900" } },
        { 8, 11, "", "", { "1 CONL" } },
        { 8, 14, "Dotation", "", { "1 ENDL", "2 _SUR Dotation" } },
        { 8, 22, "", "", { "1 SLGC", "2 FAMC @F102@" } },
        // Without a family of its parents, it is a type of no tag of its own.
        { 5, 22, "", "1890", { "1 EVEN", "2 TYPE LDS Sealing child", "2 DATE 1890" } },
        { 103, 63, "", "", { "1 SLGS" } },
        { 103, 54, "", "", { "1 DIV Y" } },
        { 103, 55, "", "", { "1 DIVF Y" } },
        { 103, 56, "", "", { "1 ENGA Y" } },
        { 103, 58, "", "", { "1 MARB Y" } },
        { 103, 59, "", "", { "1 MARC Y" } },
        { 103, 60, "", "", { "1 MARL Y" } },
        { 103, 62, "", "", { "1 MARS Y" } },
        { 103, 67, "", "1900", { "1 ANUL", "2 DATE 1900" } },
        { 103, 68, "Église", "", { "1 MARR Y", "2 TYPE Religious marriage", "2 _SUR Église" } },
        { 103, 64, "", "", { "1 EVEN", "2 TYPE Residence" } },
    };
    return cases;
}

// The level-1 blocks of a record, each as its lines.
QList<QStringList> blocksOf(const QStringList &record)
{
    QList<QStringList> blocks;
    for (const QString &line : record) {
        if (line.startsWith(QLatin1String("1 ")))
            blocks.append(QStringList { line });
        else if (!blocks.isEmpty())
            blocks.last() << line;
    }
    return blocks;
}

TEST_F(KLExportGedcomFixture, EachTypeGoesOutWithItsTagAndOneTypeLineAtMost)
{
    QString sql;
    qint64 id = 900;
    for (const EventCase &c : eventCases())
        sql += QStringLiteral("INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, Titre, DateGed) "
                              "VALUES (%1, %2, %3, '%4', '%5');")
                   .arg(id++)
                   .arg(c.owner)
                   .arg(c.type)
                   .arg(QString::fromUtf8(c.titre), QString::fromLatin1(c.date));
    seed(sql);
    ASSERT_TRUE(run(klAllOn()).ok());
    QList<QStringList> blocks = blocksOf(record(QStringLiteral("0 @I8@ INDI")));
    blocks += blocksOf(record(QStringLiteral("0 @I5@ INDI")));
    blocks += blocksOf(record(QStringLiteral("0 @F103@ FAM")));
    for (const QStringList &block : std::as_const(blocks))
        EXPECT_LE(block.filter(QRegularExpression(QStringLiteral("^2 TYPE "))).size(), 1)
            << qPrintable(block.join(QLatin1Char('\n')));
    for (const EventCase &c : eventCases())
        EXPECT_TRUE(blocks.contains(c.lines)) << "type " << c.type << ": no block\n"
                                              << qPrintable(c.lines.join(QLatin1Char('\n')));
}

// An other event titled after an attribute, in English or in French as the
// import writes it (case included), goes out under the attribute's tag, its
// one-line note as its value: GEDCOM's own attributes under their tag,
// another program's under its tag when it begins with "_", a union's census
// as CENS, any other title as the TYPE of an EVEN, with its one-line note on
// its line.
TEST_F(KLExportGedcomFixture, AnAttributesEventGoesOutUnderItsTag)
{
    struct AttributeCase {
        qint64 owner;
        int type;
        const char *titre;
        const char *note;
        int privee;
        QStringList lines;
    };
    const QList<AttributeCase> cases {
        { 8, 15, "Religion", "Catholique", 0, { "1 RELI Catholique", "2 DATE 1850" } },
        { 8, 15, "Social security number", "", 0, { "1 SSN", "2 DATE 1850" } },
        // The title in French, as an import in French writes it.
        { 8, 15, "Description physique", "Grand", 0, { "1 DSCR Grand", "2 DATE 1850" } },
        { 8, 15, "Numéro d’identification", "A12", 0, { "1 IDNO A12", "2 DATE 1850" } },
        // A title written in another case, or the bare tag, is a type of its
        // own, which the attribute's tag would not give back.
        { 8, 15, "social security number", "", 0,
            { "1 EVEN", "2 TYPE social security number", "2 DATE 1850" } },
        { 8, 15, "education", "Lycée", 0, { "1 EVEN Lycée", "2 TYPE education", "2 DATE 1850" } },
        { 8, 15, "NOMBRE DE MARIAGES", "2", 0, { "1 EVEN 2", "2 TYPE NOMBRE DE MARIAGES", "2 DATE 1850" } },
        { 8, 15, "reli", "Protestante", 0, { "1 EVEN Protestante", "2 TYPE reli", "2 DATE 1850" } },
        // A title that only comes near an attribute's name is no attribute.
        { 8, 15, "Religions", "", 0, { "1 EVEN", "2 TYPE Religions", "2 DATE 1850" } },
        { 8, 15, "Description", "", 0, { "1 EVEN", "2 TYPE Description", "2 DATE 1850" } },
        { 8, 15, "_DCAUSE", "Fièvre", 0, { "1 _DCAUSE Fièvre", "2 DATE 1850" } },
        { 8, 15, "MUGL", "Photo", 0, { "1 EVEN Photo", "2 TYPE MUGL", "2 DATE 1850" } },
        // "Y", "N" and "NO" on an EVEN's line would say whether it took place.
        { 8, 15, "Vaccin", "Y", 0, { "1 EVEN", "2 TYPE Vaccin", "2 DATE 1850", "2 NOTE Y" } },
        { 8, 15, "Rappel", "no", 0, { "1 EVEN", "2 TYPE Rappel", "2 DATE 1850", "2 NOTE no" } },
        // A tag the import reads as something else is no event's tag.
        { 8, 15, "_FIL", "", 0, { "1 EVEN", "2 TYPE _FIL", "2 DATE 1850" } },
        // A title that is no tag stays a TYPE.
        { 8, 15, "_en mer", "", 0, { "1 EVEN", "2 TYPE _en mer", "2 DATE 1850" } },
        // A note of several lines stays a note; a private one is no value, and
        // stays in without private data.
        { 8, 15, "Nationality", "Française\nPuis suisse", 0,
            { "1 NATI", "2 DATE 1850", "2 NOTE Française", "3 CONT Puis suisse" } },
        { 8, 15, "Property", "Une ferme", 1, { "1 PROP", "2 DATE 1850" } },
        { 103, 57, "Number of children", "4", 0, { "1 NCHI 4", "2 DATE 1850" } },
        { 103, 57, "_PREF", "Y", 0, { "1 _PREF Y", "2 DATE 1850" } },
        // A union's census, titled in English or in French.
        { 103, 57, "Census", "", 0, { "1 CENS", "2 DATE 1850" } },
        { 103, 57, "Recensement", "Au bourg", 0, { "1 CENS", "2 DATE 1850", "2 NOTE Au bourg" } },
        { 103, 57, "RESN", "locked", 0, { "1 RESN locked", "2 DATE 1850" } },
        // Only an other event: a residence titled as an attribute keeps its tag.
        { 8, 30, "Religion", "", 0, { "1 RESI", "2 TYPE Religion", "2 DATE 1850" } },
    };
    QString sql;
    qint64 id = 900;
    for (const AttributeCase &c : cases) {
        sql += QStringLiteral("INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, Titre, DateGed) "
                              "VALUES (%1, %2, %3, '%4', '1850');")
                   .arg(id)
                   .arg(c.owner)
                   .arg(c.type)
                   .arg(QString::fromUtf8(c.titre));
        if (*c.note)
            sql += QStringLiteral("INSERT INTO Notes (CodeID, CodeProprietaire, TypeNote, Note, NotePrivee) "
                                  "VALUES (%1, %2, 3, '%3', %4);")
                       .arg(id + 1000)
                       .arg(id)
                       .arg(QString::fromUtf8(c.note))
                       .arg(c.privee);
        ++id;
    }
    seed(sql);
    ASSERT_TRUE(run(klAllOn()).ok());
    QList<QStringList> blocks = blocksOf(record(QStringLiteral("0 @I8@ INDI")));
    blocks += blocksOf(record(QStringLiteral("0 @F103@ FAM")));
    for (const AttributeCase &c : cases)
        EXPECT_TRUE(blocks.contains(c.lines)) << c.titre << ": no block\n"
                                              << qPrintable(c.lines.join(QLatin1Char('\n')));
}

// What the import reads from "1 DEAT Y" goes out the same way, and never as
// a note "Y".
class KLExportGedcomEventsOfImportTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
    }

    // The export of the import of a golden file of the import; empty when
    // either fails.
    QString exportOf(const QString &golden)
    {
        if (!KLGedcomGoldenImports::importInto(familyDocument(), KLGedcomGoldenImports::folder() + golden))
            return {};
        const QString path = root.filePath(QStringLiteral("export.ged"));
        if (!KLGedcomGoldenImports::exportTo(familyDocument(), path).ok())
            return {};
        return QString::fromUtf8(readFile(path));
    }
};

TEST_F(KLExportGedcomEventsOfImportTest, TheYOfAnEventStaysOnItsLine)
{
    const QString text = exportOf(QStringLiteral("events-y.ged"));
    ASSERT_FALSE(text.isEmpty());
    for (const char *line :
        { "\r\n1 BIRT Y\r\n", "\r\n1 DEAT\r\n2 DATE 1900\r\n", "\r\n1 MARR Y\r\n", "\r\n1 DIV Y\r\n" })
        EXPECT_TRUE(text.contains(QLatin1String(line))) << line << qPrintable(text);
    EXPECT_FALSE(text.contains(QLatin1String(" NOTE Y\r\n"))) << qPrintable(text);
}

// The status and temple of an ordinance, kept in its note, go out on lines
// of their own.
TEST_F(KLExportGedcomEventsOfImportTest, AnOrdinanceWritesItsStatusAndTemple)
{
    const QString text = exportOf(QStringLiteral("attributes.ged"));
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(text.contains(
        QLatin1String("\r\n1 BAPL\r\n2 DATE 1 JAN 1900\r\n2 TEMP SLAKE\r\n2 STAT COMPLETED\r\n1 ")))
        << qPrintable(text);
    EXPECT_TRUE(text.contains(
        QLatin1String("\r\n1 SLGS\r\n2 DATE 2 FEB 1901\r\n2 TEMP SLAKE\r\n2 STAT COMPLETED\r\n")))
        << qPrintable(text);
    EXPECT_FALSE(text.contains(QLatin1String("NOTE TEMP"))) << qPrintable(text);
}

// The attributes the import makes events of go back out under their tags,
// with their values, dates, places and citations.
TEST_F(KLExportGedcomEventsOfImportTest, AttributesGoBackUnderTheirTags)
{
    const QString text = exportOf(QStringLiteral("attributes-events.ged"));
    ASSERT_FALSE(text.isEmpty());
    for (const char *block : { "\r\n1 RELI Catholique\r\n2 DATE 1850\r\n2 PLAC Nantes,",
             "\r\n1 NATI Française\r\n", "\r\n1 NMR No\r\n", "\r\n1 _DCAUSE Pneumonie\r\n2 DATE 1901\r\n",
             "\r\n1 _HEIG 1,75 m\r\n", "\r\n1 EVEN\r\n2 TYPE MUGL\r\n2 DATE 1880\r\n2 PLAC Brest,",
             "\r\n1 EVEN Vers l'Amérique\r\n2 TYPE WAND\r\n", "\r\n1 DSCR Blonde\r\n2 AGE 20y\r\n",
             "\r\n1 NCHI 4\r\n", "\r\n1 _PREF Y\r\n", "\r\n1 SIBL @I2@\r\n" })
        EXPECT_TRUE(text.contains(QString::fromUtf8(block))) << block << qPrintable(text);
    const qsizetype reli = text.indexOf(QLatin1String("\r\n1 RELI "));
    const qsizetype page = text.indexOf(QLatin1String("3 PAGE f. 12"));
    EXPECT_TRUE(reli >= 0 && page > reli && text.indexOf(QLatin1String("\r\n1 "), reli + 2) > page)
        << qPrintable(text);
    // A tag pointing to a person goes out pointing to it again, no
    // association; none is kept as a line of its owner's note any more.
    EXPECT_FALSE(text.contains(QLatin1String("ASSO"))) << qPrintable(text);
    EXPECT_FALSE(text.contains(QLatin1String("RELI: "))) << qPrintable(text);
}

// The events other programs write go back as they came: their tags with the
// person they point to or with nothing, an EVEN's value on its line, a
// family's census and restriction, the sealing of a child with its family,
// and a residence with its address.
TEST_F(KLExportGedcomEventsOfImportTest, OtherProgramsEventsGoBackAsTheyCame)
{
    const QString text = exportOf(QStringLiteral("peer-events.ged"));
    ASSERT_FALSE(text.isEmpty());
    for (const char *block :
        { "\r\n1 FATH @I3@\r\n1 MOTH @I4@\r\n1 SIBL @I5@\r\n1 _PREF\r\n1 EVEN\r\n2 TYPE MUGL\r\n2 OBJE\r\n",
            "\r\n1 EVEN\r\n2 TYPE social security number\r\n2 DATE 1936\r\n",
            "\r\n1 EVEN Custom tag to tell that the person lives\r\n2 TYPE LVG\r\n1 ",
            "\r\n1 SLGC\r\n2 FAMC @F6@\r\n2 DATE 1875\r\n2 PLAC Aberdeen,,,,,\r\n2 TEMP ADELA\r\n2 STAT "
            "UNCLEARED\r\n",
            "\r\n1 RESI\r\n2 DATE 2 JAN 1900\r\n2 SOUR @S8@\r\n3 PAGE f. 4\r\n2 ADDR 12 rue des Halles\r\n",
            "\r\n1 RESN locked\r\n1 MARR\r\n", "\r\n1 CENS\r\n2 DATE 1851\r\n" })
        EXPECT_TRUE(text.contains(QString::fromUtf8(block))) << block << qPrintable(text);
    EXPECT_EQ(text.count(QLatin1String("\r\n1 RESI\r\n")), 1) << qPrintable(text);
    EXPECT_FALSE(text.contains(QLatin1String("ASSO"))) << qPrintable(text);
}

} // namespace
