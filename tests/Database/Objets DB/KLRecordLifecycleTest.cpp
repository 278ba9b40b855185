// The life of a record, as its own save writes it: a reset record is a new
// one.
#include "Database/Objets DB/KLLienMedia.h"
#include "Database/Objets DB/KLLienSource.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Objets DB/KLMedia.h"
#include "Database/Objets DB/KLSource.h"
#include "Database/Objets DB/KLTache.h"
#include "MainDocument/MyDocument.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

class KLRecordLifecycleTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        person = klNewPerson(doc(), QStringLiteral("Anne"));
    }
    MyDocument &doc() { return familyDocument(); }
    QString value(const QString &sql) { return scalar(familyConnection(), sql); }
    // A different text at each call, for dictionaries that keep one entry
    // per text.
    QString unique(const char *stem) { return QString::fromLatin1(stem) + QString::number(++m_texts); }

    // How one kind of record is made, given its fields and saved.
    template <class Record> struct Kind {
        const char *table;
        std::function<Record(qint64 codeID)> make;
        std::function<void(Record &)> fill;
        std::function<KLResult<void>(Record &)> save;
    };

    // A stored record that is reset is a new record: filled and saved, it
    // is a row of its own, and the row it was read from stays as it was.
    template <class Record> void checkReset(const Kind<Record> &kind)
    {
        SCOPED_TRACE(kind.table);
        Record original = kind.make(0);
        kind.fill(original);
        ASSERT_TRUE(klShown(kind.save(original)));
        const QStringList before = dumpTable(QString::fromLatin1(kind.table));

        Record record = kind.make(original.codeID());
        ASSERT_TRUE(record.isStored());
        record.reset();
        EXPECT_EQ(record.codeID(), 0);
        kind.fill(record);
        ASSERT_TRUE(klShown(kind.save(record)));
        EXPECT_NE(record.codeID(), original.codeID());
        const QStringList after = dumpTable(QString::fromLatin1(kind.table));
        EXPECT_EQ(after.size(), before.size() + 1);
        for (const QString &row : before)
            EXPECT_TRUE(after.contains(row)) << qPrintable(row);
    }

    template <class Record>
    Kind<Record> kind(
        const char *table, std::function<void(Record &)> fill, std::function<KLResult<void>(Record &)> save)
    {
        MyDocument *document = &doc();
        return { table, [document](qint64 codeID) { return Record(codeID, document); }, std::move(fill),
            std::move(save) };
    }
    // The kinds of records the tests take.
    Kind<KLSource> sources()
    {
        return kind<KLSource>(
            "Sources", [this](KLSource &r) { r.setTitre(unique("Registre")); },
            [](KLSource &r) { return r.saveSource(); });
    }
    Kind<KLLienSource> citations()
    {
        return kind<KLLienSource>(
            "LiensSources",
            [this](KLLienSource &r) {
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
    int m_texts = 0;
};

TEST_F(KLRecordLifecycleTest, AResetRecordIsANewRecord)
{
    checkReset(sources());
    checkReset(citations());
    checkReset(medias());
    checkReset(mediaLinks());
    checkReset(places());
    checkReset(tasks());
}

} // namespace
