// The life of a record of every kind, as its own save writes it: a reset
// record is a new one, a record given an identifier that has no row is
// written under it, and a record read from a row that is gone since writes
// nothing.
#include "Database/Objets DB/KLAdresse.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLienIndividu.h"
#include "Database/Objets DB/KLLienMedia.h"
#include "Database/Objets DB/KLLienPrenom.h"
#include "Database/Objets DB/KLLienSource.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Objets DB/KLMedia.h"
#include "Database/Objets DB/KLNom.h"
#include "Database/Objets DB/KLNote.h"
#include "Database/Objets DB/KLPrenom.h"
#include "Database/Objets DB/KLProfession.h"
#include "Database/Objets DB/KLSource.h"
#include "Database/Objets DB/KLTache.h"
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRequete.h"
#include "MainDocument/MyDocument.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

// One set of checks serves all kinds of records. A `Kind` says how to make, fill and save one, and
// `checkIdentifiers` and `checkReset` run the same steps on whatever it describes.
class KLRecordLifecycleTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        // Events, links, citations and notes need an owner that exists, so one stored person is
        // ready for all tests.
        person = klNewPerson(doc(), QStringLiteral("Anne"));
    }
    MyDocument &doc() { return familyDocument(); }
    QString value(const QString &sql) { return scalar(familyConnection(), sql); }
    // Asks the table itself, so the answer does not depend on what a record object believes about
    // its row.
    qint64 rows(const char *table, qint64 codeID)
    {
        return value(
            QStringLiteral("SELECT count(*) FROM %1 WHERE CodeID = %2").arg(QLatin1String(table)).arg(codeID))
            .toLongLong();
    }
    qint64 lastID() { return KLRequete(&doc()).lastID(); }
    // A different text at each call, for dictionaries that keep one entry
    // per text.
    QString unique(const char *stem) { return QString::fromLatin1(stem) + QString::number(++m_texts); }

    // How one kind of record is made, given its fields and saved.
    template <class Record> struct Kind {
        const char *table;
        // Called with an identifier it reads that record, or makes one that only carries the
        // identifier when there is no row. Called with 0 it makes a new record.
        std::function<Record(qint64 codeID)> make;
        std::function<void(Record &)> fill;
        std::function<KLResult<void>(Record &)> save;
    };

    // A record of an identifier without row, filled and saved, is written
    // under that identifier, and no record made afterwards takes it; a
    // stored record given another identifier (a copy) is a new row there;
    // a record read from a row deleted since writes nothing.
    template <class Record> void checkIdentifiers(const Kind<Record> &kind)
    {
        SCOPED_TRACE(kind.table);
        // Far above the last identifier given, so no row has it: if the last one is 40, the record
        // is given 1040.
        const qint64 chosen = lastID() + 1000;
        Record given = kind.make(chosen);
        // Having an identifier is not enough to count as stored; the row must have been found.
        EXPECT_FALSE(given.isStored());
        kind.fill(given);
        ASSERT_TRUE(klShown(kind.save(given)));
        EXPECT_EQ(given.codeID(), chosen);
        EXPECT_EQ(rows(kind.table, chosen), 1);

        Record fresh = kind.make(0);
        kind.fill(fresh);
        ASSERT_TRUE(klShown(kind.save(fresh)));
        // If the counter had stayed at 40 in the example, later records would in time reach 1040
        // and meet the row written there.
        EXPECT_GT(fresh.codeID(), chosen) << "the counter has moved past the identifier given";

        Record copy = kind.make(fresh.codeID());
        ASSERT_TRUE(copy.isStored());
        // Asked again because the counter has moved since: with `fresh` at 1041 or more, this is
        // at least 1541.
        const qint64 elsewhere = lastID() + 500;
        copy.setCodeID(elsewhere);
        // Filled again so that the copy has a text of its own, as a dictionary would not keep two
        // entries with the same one.
        kind.fill(copy);
        ASSERT_TRUE(klShown(kind.save(copy)));
        EXPECT_EQ(rows(kind.table, elsewhere), 1);
        // The row it was read from must remain: changing the identifier makes a second row and
        // does not move the first.
        EXPECT_EQ(rows(kind.table, fresh.codeID()), 1);

        // The order matters. Read while the row exists, the record knows it was stored; read after
        // the deletion, it would be like `given` above and its save would rightly write a row.
        Record stale = kind.make(chosen);
        ASSERT_TRUE(stale.isStored());
        seed(QStringLiteral("DELETE FROM %1 WHERE CodeID = %2;").arg(QLatin1String(kind.table)).arg(chosen));
        kind.fill(stale);
        // The exact code is compared, so a save that fails for some other reason does not pass.
        EXPECT_EQ(kind.save(stale).code(), KLErrorCode::RecordDeleted);
        EXPECT_EQ(rows(kind.table, chosen), 0) << "a stale record never brings its row back";
    }

    // A stored record that is reset is a new record: filled and saved, it
    // is a row of its own, and the row it was read from stays as it was.
    template <class Record> void checkReset(const Kind<Record> &kind)
    {
        SCOPED_TRACE(kind.table);
        Record original = kind.make(0);
        kind.fill(original);
        ASSERT_TRUE(klShown(kind.save(original)));
        // Taken after the original is saved and before the reset, so any later difference comes
        // from the reset record.
        const QStringList before = dumpTable(QString::fromLatin1(kind.table));

        Record record = kind.make(original.codeID());
        ASSERT_TRUE(record.isStored());
        // The record was read from a row and must lose that tie. If it did not, the save below
        // would overwrite the original.
        record.reset();
        EXPECT_EQ(record.codeID(), 0);
        kind.fill(record);
        ASSERT_TRUE(klShown(kind.save(record)));
        EXPECT_NE(record.codeID(), original.codeID());
        const QStringList after = dumpTable(QString::fromLatin1(kind.table));
        // One row more shows that the save inserted, and finding every former line unchanged shows
        // that it altered none.
        EXPECT_EQ(after.size(), before.size() + 1);
        for (const QString &row : before)
            EXPECT_TRUE(after.contains(row)) << qPrintable(row);
    }

    template <class Record>
    Kind<Record> kind(
        const char *table, std::function<void(Record &)> fill, std::function<KLResult<void>(Record &)> save)
    {
        // The pointer is captured by value, so the returned functions stay usable after this call
        // ends, as long as the fixture keeps its document.
        MyDocument *document = &doc();
        return { table, [document](qint64 codeID) { return Record(codeID, document); }, std::move(fill),
            std::move(save) };
    }
    // The kinds both tests take.
    Kind<KLSource> sources()
    {
        // The record type is written out because the compiler cannot deduce it from lambdas passed
        // as std::function.
        return kind<KLSource>(
            "Sources", [this](KLSource &r) { r.setTitre(unique("Registre")); },
            [](KLSource &r) { return r.saveSource(); });
    }
    Kind<KLLienSource> citations()
    {
        return kind<KLLienSource>(
            "LiensSources",
            [this](KLLienSource &r) {
                // A citation belongs to a record, so the owner is set along with the text that
                // makes it distinct.
                r.setXrefProprietaire(person);
                r.setCitation(unique("p. "));
            },
            [](KLLienSource &r) { return r.saveLienSource(); });
    }
    Kind<KLMedia> medias()
    {
        return kind<KLMedia>(
            "Medias",
            [this](KLMedia &r) { r.setOriginalFilePath(QStringLiteral("/nowhere/") + unique("m.txt")); },
            [](KLMedia &r) { return r.saveMedia(); });
    }
    Kind<KLLienMedia> mediaLinks()
    {
        // No distinct text is needed: the owner is set again at each fill, and one person can have
        // several links.
        return kind<KLLienMedia>(
            "LiensMedias", [this](KLLienMedia &r) { r.setXrefProprietaire(person); },
            [](KLLienMedia &r) { return r.saveLienMedia(); });
    }
    Kind<KLLieu> places()
    {
        return kind<KLLieu>(
            "Lieux",
            [this](KLLieu &r) {
                r.setVille(unique("Ville"));
                r.setLocalised(true);
            },
            [](KLLieu &r) { return r.saveLieu(); });
    }
    Kind<KLTache> tasks()
    {
        return kind<KLTache>(
            "Taches", [this](KLTache &r) { r.setTitreTache(unique("Chercher")); },
            [](KLTache &r) { return r.saveTache(); });
    }

    qint64 person = 0;

private:
    // Raised before use, so the first text ends in 1. It belongs to the fixture, which gtest makes
    // anew for each test.
    int m_texts = 0;
};

TEST_F(KLRecordLifecycleTest, EveryRecordIsWrittenUnderTheIdentifierItIsGivenUnlessItsRowWentSince)
{
    checkIdentifiers(kind<KLIndividu>(
        "Individus",
        [](KLIndividu &r) {
            r.setCodeNom(1);
            r.setPrenoms(QStringLiteral("Paul"));
        },
        [](KLIndividu &r) { return r.saveIndividu(); }));
    checkIdentifiers(kind<KLEvenement>(
        "Evenements",
        [&](KLEvenement &r) {
            r.setCodeProprietaire(person);
            r.setEventType(4);
            r.setDateGed(QStringLiteral("1901"));
        },
        [](KLEvenement &r) { return r.saveEvenement(); }));
    // Each fill stores a new wife, which itself moves the identifier counter. The gaps of 1000 and
    // 500 leave room for that, so the chosen identifiers stay free.
    checkIdentifiers(kind<KLUnion>(
        "Unions", [&](KLUnion &r) { r.setEpouseID(klNewPerson(doc(), QStringLiteral("Eve"))); },
        [](KLUnion &r) { return r.saveUnionWithoutUndo(); }));
    checkIdentifiers(kind<KLLienIndividu>(
        "LiensIndividus",
        [&](KLLienIndividu &r) {
            r.setXrefOrigine(person);
            r.setCommentaire(QStringLiteral("ami"));
        },
        [](KLLienIndividu &r) { return r.saveLienIndividu(); }));
    checkIdentifiers(places());
    checkIdentifiers(medias());
    checkIdentifiers(mediaLinks());
    checkIdentifiers(sources());
    checkIdentifiers(citations());
    checkIdentifiers(kind<KLNom>(
        "Noms", [&](KLNom &r) { r.setNom(unique("Martin")); }, [](KLNom &r) { return r.saveNom(); }));
    checkIdentifiers(kind<KLPrenom>(
        "Prenoms", [&](KLPrenom &r) { r.setPrenom(unique("Jean")); },
        [](KLPrenom &r) { return r.savePrenom(); }));
    checkIdentifiers(kind<KLLienPrenom>(
        "LiensPrenoms", [&](KLLienPrenom &r) { r.setXrefIndividu(person); },
        [](KLLienPrenom &r) { return r.saveLienPrenom(); }));
    checkIdentifiers(kind<KLProfession>(
        "Professions", [&](KLProfession &r) { r.setNomsProfession(unique("Meunier")); },
        [](KLProfession &r) { return r.saveProfession(); }));
    checkIdentifiers(kind<KLAdresse>(
        "Adresses", [&](KLAdresse &r) { r.setVille(unique("Brest")); },
        [](KLAdresse &r) { return r.saveAdresse(); }));
    checkIdentifiers(tasks());
    MyDocument *d = &doc();
    // Built directly because the constructor of KLNote takes the kind of note between the
    // identifier and the document, while the `kind` helper calls one with these two arguments
    // alone.
    checkIdentifiers(
        Kind<KLNote> { "Notes", [d](qint64 codeID) { return KLNote(codeID, KLNote::kTypeNoteIndividu, d); },
            [&](KLNote &r) {
                r.setCodeProprietaire(person);
                r.setNote(unique("Texte"));
            },
            [](KLNote &r) { return r.saveNote(); } });
}

TEST_F(KLRecordLifecycleTest, AResetRecordIsANewRecord)
{
    // Six kinds are taken here, the ones whose descriptions both tests share.
    checkReset(sources());
    checkReset(citations());
    checkReset(medias());
    checkReset(mediaLinks());
    checkReset(places());
    checkReset(tasks());
}

} // namespace
