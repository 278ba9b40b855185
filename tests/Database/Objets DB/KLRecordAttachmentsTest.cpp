// The notes and media attached to records: the lazy note of every kind of
// record, the attachment questions, and the media a person or a union
// gathers from its related records.
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Objets DB/KLMedia.h"
#include "Database/Objets DB/KLNom.h"
#include "Database/Objets DB/KLPrenom.h"
#include "Database/Objets DB/KLProfession.h"
#include "Database/Objets DB/KLSource.h"
#include "Database/Objets DB/KLUnion.h"
#include "MainDocument/MyDocument.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

namespace
{

// Most records here are inserted by SQL under fixed identifiers and then read through the record
// classes, so the expected lists can be written as plain numbers. `checkNote` runs the same steps
// for every kind of record that has a note.
class KLRecordAttachmentsTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
    }
    MyDocument &doc() { return familyDocument(); }
    QString value(const QString &sql) { return scalar(familyConnection(), sql); }

    // The lazy note of a stored record of a kind: an empty note of the kind
    // owned by the record, kept until reset or invalidate; saved with text,
    // it is the record's note for a fresh copy too.
    template <class Record> void checkNote(qint64 codeID, qint64 typeNote, const char *name)
    {
        // The same lines run for nine kinds, so a failure must name the one it belongs to.
        SCOPED_TRACE(name);
        Record record(codeID, &doc());
        ASSERT_TRUE(record.isStored());
        EXPECT_FALSE(record.hasNote());
        EXPECT_FALSE(record.hasNotePrivee());
        // Nothing is stored yet, so asking makes an empty note with identifier 0. It already knows
        // its kind and its owner, which is what ties it to the record once it is saved.
        KLNote &note = record.note();
        EXPECT_EQ(note.codeID(), 0);
        EXPECT_EQ(note.typeNote(), typeNote);
        EXPECT_EQ(note.codeProprietaire(), codeID);
        // The addresses are compared, not the contents: the record hands out the object it keeps,
        // so a change made through the reference is seen by the record.
        EXPECT_EQ(&record.note(), &note) << "asking again gives the same note";

        ASSERT_TRUE(note.setBindAtStrNote(KLAttributedString(QStringLiteral("Texte"))).ok());
        const qint64 noteID = note.codeID();
        EXPECT_TRUE(record.hasNote());
        // A second object of the same record has no note in memory and must find it in the file.
        Record copy(codeID, &doc());
        EXPECT_EQ(copy.note().note(), QStringLiteral("Texte"));
        EXPECT_EQ(copy.note().codeID(), noteID);

        note.setNotePrivee(true);
        ASSERT_TRUE(note.saveNote().ok());
        // `copy` had read its note before it became private, so a true answer here follows the
        // file and not the note kept in memory.
        EXPECT_TRUE(copy.hasNotePrivee());

        // A note put in place is kept; a reset forgets it, and the next use
        // finds the stored note again.
        record.setNote(KLNote(&doc(), typeNote));
        // The note put in place has no identifier and hides the stored one until the record
        // forgets it.
        EXPECT_EQ(record.note().codeID(), 0);
        record.reset();
        // The reset clears the identifier, so it must be given again before the note can be found.
        // The document does not have to be, unlike after `invalidate`, which drops it.
        record.setCodeID(codeID);
        EXPECT_EQ(record.note().codeID(), noteID);
        copy.invalidate();
        EXPECT_EQ(copy.mainDocument(), nullptr);
    }
};

TEST_F(KLRecordAttachmentsTest, EveryRecordWithANoteMakesItOnFirstUseWithItsKind)
{
    const qint64 person = klNewPerson(doc(), QStringLiteral("Anne"));
    // Each record has an identifier of its own, so a note found by its owner cannot belong to
    // another record. Both places marked %1 receive the person.
    seed(QStringLiteral("INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (500, 0, %1);"
                        "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType) VALUES (501, %1, 4);"
                        "INSERT INTO Noms (CodeID, Nom, NomUCD) VALUES (502, 'Martin', 'MARTIN');"
                        "INSERT INTO Prenoms (CodeID, Prenom, PrenomUCD) VALUES (503, 'Anne', 'ANNE');"
                        "INSERT INTO Professions (CodeID, NomProfession, NomProfessionUCD) "
                        "VALUES (504, 'Meunier', 'MEUNIER');"
                        "INSERT INTO Lieux (CodeID, Ville, VilleUCD) VALUES (505, 'Lyon', 'LYON');"
                        "INSERT INTO Medias (CodeID, FileName) VALUES (506, 'a.jpg');"
                        "INSERT INTO Sources (CodeID, Titre) VALUES (507, 'Registre');")
             .arg(person));
    checkNote<KLIndividu>(person, KLNote::kTypeNoteIndividu, "person");
    checkNote<KLUnion>(500, KLNote::kTypeNoteUnion, "union");
    checkNote<KLEvenement>(501, KLNote::kTypeNoteEvenement, "event");
    checkNote<KLNom>(502, KLNote::kTypeNoteNom, "surname");
    checkNote<KLPrenom>(503, KLNote::kTypeNotePrenom, "first name");
    checkNote<KLProfession>(504, KLNote::kTypeNoteProfession, "profession");
    checkNote<KLLieu>(505, KLNote::kTypeNoteLieu, "place");
    checkNote<KLMedia>(506, KLNote::kTypeNoteMedia, "media");
    checkNote<KLSource>(507, KLNote::kTypeNoteSource, "source");
}

TEST_F(KLRecordAttachmentsTest, ANoteAskedBeforeItsRecordIsSavedBelongsToTheSavedRecord)
{
    KLLieu lieu(&doc());
    lieu.setVille(QStringLiteral("Nantes"));
    lieu.setLocalised(true);
    KLNote &note = lieu.note();
    // The place has no identifier yet, so the owner is 0. After the save, `note` gives the owner
    // as the new identifier, and the text stored then is found by a fresh copy.
    EXPECT_EQ(note.codeProprietaire(), 0);
    EXPECT_FALSE(lieu.hasNote()) << "a record without identifier has no attachments";
    ASSERT_TRUE(lieu.saveLieu().ok());
    ASSERT_TRUE(lieu.note().setBindAtStrNote(KLAttributedString(QStringLiteral("Port"))).ok());
    EXPECT_EQ(lieu.note().codeProprietaire(), lieu.codeID());
    EXPECT_TRUE(KLLieu(lieu.codeID(), &doc()).hasNote());
}

TEST_F(KLRecordAttachmentsTest, PersonsAndUnionsGatherTheMediaOfTheirRecordsByKind)
{
    // The sexes match the places the two persons take in the union seeded below, husband and wife.
    const qint64 p = klNewPerson(doc(), QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
    const qint64 s = klNewPerson(doc(), QStringLiteral("Anne"), KLIndividu::kSexeFeminin);
    // Media 900 and 901 hang on the person, 902 and 903 on his two events, 904 on the union, 905
    // and 906 on its events, 907 on the place and 908 on the surname. Since each is linked once,
    // the number found tells which path led to it.
    seed(QStringLiteral(
        "INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (500, %1, %2);"
        "INSERT INTO Lieux (CodeID, Ville, VilleUCD) VALUES (700, 'Lyon', 'LYON');"
        "INSERT INTO Noms (CodeID, Nom, NomUCD) VALUES (710, 'Martin', 'MARTIN');"
        "UPDATE Individus SET CodeNom = 710 WHERE CodeID = %1;"
        // A major and a minor event of the person on one place; a main and
        // a minor event of the union.
        "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, CodeLieu) VALUES "
        "(601, %1, 4, 700), (602, %1, 20, 700), (603, 500, 59, 0), (604, 500, 60, 0);"
        "INSERT INTO Medias (CodeID, FileName, Private) VALUES (900, 'a.txt', 0), (901, 'b.jpg', 1), "
        "(902, 'c.jpg', 0), (903, 'd.jpg', 0), (904, 'e.jpg', 0), (905, 'f.jpg', 0), (906, 'g.jpg', 0), "
        "(907, 'h.jpg', 0), (908, 'i.jpg', 0);"
        "INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire) VALUES (800, 900, %1), "
        "(801, 901, %1), (802, 902, 601), (803, 903, 602), (804, 904, 500), (805, 905, 603), "
        "(806, 906, 604), (807, 907, 700), (808, 908, 710);")
             .arg(p)
             .arg(s));
    using Ids = QList<qint64>;
    const KLIndividu person(p, &doc());
    // Kind 0 gives the person's own media, 1 those of his unions, 2 of his surname, 5 of his
    // places, 7 of his events and 8 of the major ones, 9 of the union's events and 10 of the main
    // ones. The last three kinds give an empty list here.
    const struct {
        int kind;
        Ids media;
    } cases[] = {
        { 0, { 900, 901 } },
        { 1, { 904 } },
        { 5, { 907 } }, // two events on one place: its media once
        { 7, { 902, 903 } },
        { 8, { 902 } },
        { 9, { 905, 906 } },
        { 10, { 905 } },
        { 2, { 908 } },
        { 3, {} },
        { 11, {} },
        { -1, {} },
    };
    for (const auto &c : cases)
        EXPECT_EQ(person.mediaForType(c.kind), c.media) << "kind " << c.kind;

    const KLUnion couple(500, &doc());
    EXPECT_EQ(couple.mediaForType(1), Ids({ 904 }));
    EXPECT_EQ(couple.mediaForType(9), Ids({ 905, 906 }));
    EXPECT_EQ(couple.mediaForType(10), Ids({ 905 }));
    // The husband's surname has media 908, but a union does not gather it.
    EXPECT_EQ(couple.mediaForType(2), Ids());
    // Only what is linked to the record itself is counted: 904 for the union, not 905 and 906 of
    // its events. The person likewise has 2, not the media of his events, place or surname.
    EXPECT_EQ(couple.nombreMedias(), 1);

    EXPECT_EQ(person.nombreMedias(), 2);
    EXPECT_TRUE(person.hasMedia());
    EXPECT_TRUE(person.bHasMedias());
    // True because of 901, the one media marked private.
    EXPECT_TRUE(person.hasMediaPrive());
    // The wife has nothing linked to herself; the media of her union do not count as hers.
    EXPECT_FALSE(KLIndividu(s, &doc()).hasMedia());
    EXPECT_FALSE(KLIndividu(s, &doc()).mainImage());
    // The first image is shown; a document that is no image is passed over,
    // and nothing is marked main by reading.
    const auto main = person.mainImage();
    ASSERT_TRUE(main);
    // 900 comes first but is a text, so the next one, 901, is shown. Being private does not
    // exclude it.
    EXPECT_EQ(main->codeID(), 901);
    EXPECT_EQ(value(QStringLiteral("SELECT SUM(MediaPrincipal) FROM LiensMedias")), QStringLiteral("0"));
    EXPECT_EQ(couple.mainImage()->codeID(), 904);
}

TEST_F(KLRecordAttachmentsTest, PlacesAndSourcesShowWhatIsAttachedToThemInLists)
{
    // Places 700 to 703 and sources 710 to 713: nothing, a note, a media, both.
    seed(QStringLiteral(
        "INSERT INTO Lieux (CodeID, Ville, VilleUCD) VALUES (700, 'A', 'A'), (701, 'B', 'B'), (702, 'C', "
        "'C'), "
        "(703, 'D', 'D');"
        "INSERT INTO Sources (CodeID, Titre) VALUES (710, 'a'), (711, 'b'), (712, 'c'), (713, 'd');"
        "INSERT INTO Medias (CodeID, FileName, Private) VALUES (900, 'a.jpg', 1);"
        "INSERT INTO Notes (CodeID, CodeProprietaire, TypeNote, Note) VALUES (801, 701, 6, 'n'), "
        "(803, 703, 6, 'n'), (811, 711, 7, 'n'), (813, 713, 7, 'n');"
        "INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire) VALUES (902, 900, 702), "
        "(903, 900, 703), (912, 900, 712), (913, 900, 713);"));
    // The index is the offset from 700 and from 710: 0 has nothing, 1 a note, 2 a media, 3 both.
    // Place and source of one offset must give the same picture.
    const char *const resources[] = { nullptr, ":/data/Images/HasTranscription_16.png",
        ":/data/Images/HasMedia_16.png", ":/data/Images/HasMediaAndTranscription_16.png" };
    QList<QImage> icons;
    for (int i = 0; i < 4; ++i) {
        const QImage place = KLLieu(700 + i, &doc()).iconeLieu();
        const QImage source = KLSource(710 + i, &doc()).iconeSource();
        if (!resources[i]) {
            EXPECT_TRUE(place.isNull());
            EXPECT_TRUE(source.isNull());
            continue;
        }
        const QImage expected(QString::fromLatin1(resources[i]));
        // A resource that failed to load would be a null image, equal to a null icon, and the
        // comparisons below would pass for the wrong reason.
        ASSERT_FALSE(expected.isNull()) << resources[i];
        EXPECT_EQ(expected.size(), QSize(16, 16));
        EXPECT_EQ(place, expected) << resources[i];
        EXPECT_EQ(source, expected) << resources[i];
        icons << expected;
    }
    // The first case adds no icon, so indices 0 to 2 are note, media and both. If two pictures
    // were the same, a mix-up between those cases would go unnoticed.
    EXPECT_NE(icons.at(0), icons.at(1));
    EXPECT_NE(icons.at(0), icons.at(2));
    EXPECT_NE(icons.at(1), icons.at(2));
}

} // namespace
