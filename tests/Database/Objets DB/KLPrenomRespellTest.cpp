// The respelling of a first name writes its bearers' texts alone: what it
// leaves in the persons' rows, their full-text rows and their first-name
// links is what a whole save of each bearer gives.
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLNom.h"
#include "Database/Objets DB/KLPrenom.h"
#include "Database/Requetes/KLRequeteNoms.h"
#include "MainDocument/MyDocument.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

namespace
{

// The persons made here share one surname and go through the ordinary save, so their full-text
// rows and first-name links are those the program itself would write. `bearersState` turns the
// three tables into one text that can be compared before and after.
class KLPrenomRespell : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        // Saved before any person is made, because `person` needs the identifier of the surname.
        KLNom nom(&doc());
        nom.setNom(QStringLiteral("Martin"));
        ASSERT_TRUE(nom.saveNom().ok());
        m_nom = nom.codeID();
    }
    MyDocument &doc() { return familyDocument(); }
    QString value(const QString &sql) { return scalar(familyConnection(), sql); }
    qint64 person(const QString &prenoms, const QString &profession = {})
    {
        KLIndividu p(&doc());
        p.setCodeNom(m_nom);
        p.setPrenoms(prenoms);
        p.setProfession(profession);
        EXPECT_TRUE(p.saveIndividu().ok());
        return p.codeID();
    }
    // Finds the dictionary entry by its text. The KLPrenom built here only carries the text to the
    // query and is not saved.
    qint64 entryOf(const QString &text)
    {
        KLPrenom p;
        p.setPrenom(text);
        return KLRequeteNoms(&doc()).codeIDPrenomWithoutCreation(p);
    }
    // The persons' texts, their full-text rows and their links in order.
    QString bearersState()
    {
        // The sorted subqueries fix the order, so equal contents give equal strings. The links are
        // sorted by CodeID but the CodeID is not printed: links written again under new
        // identifiers compare equal as long as their order holds. The modification date is left
        // out too, since a whole save changes it.
        return value(QStringLiteral("SELECT group_concat(CodeID || '|' || Prenoms || '|' || PrenomsUCD, ';') "
                                    "FROM (SELECT * FROM Individus ORDER BY CodeID)"))
            + QStringLiteral("\n")
            + value(QStringLiteral(
                "SELECT group_concat(XrefIndividu || '|' || PrenomsUCD || '|' || ProfessionUCD, "
                "';') FROM (SELECT * FROM IndividusFullText ORDER BY XrefIndividu)"))
            + QStringLiteral("\n")
            + value(
                QStringLiteral("SELECT group_concat(XrefIndividu || '|' || XrefPrenom || '|' || Usuel, ';') "
                               "FROM (SELECT * FROM LiensPrenoms ORDER BY XrefIndividu, CodeID)"));
    }
    qint64 m_nom = 0;
};

TEST_F(KLPrenomRespell, TheBearersEndAsAWholeSaveOfEachLeavesThem)
{
    // The texts cover the name alone, in parentheses, in quotes, inside a hyphenated name, in
    // lower case after a comma, and beside a name already spelled "Loÿs". The last bearer has it
    // only within "Louis-Marie".
    const QList<qint64> persons { person(QStringLiteral("Louis")),
        person(QStringLiteral("Paul (dit Louis) Louis"), QStringLiteral("Boulanger")),
        person(QStringLiteral("Louis-Marie Louis")), person(QStringLiteral("\"Louis\" Pierre")),
        person(QStringLiteral("Pierre \"Louis\"")), person(QStringLiteral("Loÿs Louis")),
        person(QStringLiteral("Jean, louis")), person(QStringLiteral("Louis-Marie")) };
    const qint64 louis = entryOf(QStringLiteral("Louis"));
    ASSERT_GT(louis, 0);
    // The first spelling is one that a bearer already carries as a separate name; the second is
    // new to the file. The second pass starts from what the first one left.
    for (const QString &spelling : { QStringLiteral("Loÿs"), QStringLiteral("Lewis") }) {
        // Old stamps, to see who is written (the whole saves below stamp everyone).
        value(QStringLiteral("UPDATE Individus SET DateModification = '2001-01-01 00:00:00'"));
        // The update above returns no value to check, so this count confirms that the old stamp is
        // on every row before the respelling.
        ASSERT_EQ(value(QStringLiteral(
                      "SELECT COUNT(*) FROM Individus WHERE DateModification <> '2001-01-01 00:00:00'")),
            QStringLiteral("0"));
        KLPrenom entry(louis, &doc());
        // Taken before setPrenom replaces it, as modifiePrenom needs both spellings. It is read
        // from the entry because on the second pass the name is no longer "Louis".
        const QString previous = entry.prenom();
        entry.setPrenom(spelling);
        ASSERT_TRUE(entry.savePrenom().ok());
        ASSERT_TRUE(entry.modifiePrenom(previous, spelling).ok()) << spelling.toStdString();
        // Kept before the whole saves below, which write the same rows again.
        const QString respelled = bearersState();
        EXPECT_TRUE(respelled.contains(spelling)) << respelled.toStdString();
        // "Louis-Marie" counts as a single word, so respelling "Louis" leaves that text alone and
        // the row keeps its 2001 stamp.
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Individus WHERE Prenoms = 'Louis-Marie' AND "
                                       "DateModification = '2001-01-01 00:00:00'")),
            QStringLiteral("1"))
            << "a bearer whose text keeps its words is not written";
        // `arg` replaces the inner %1 and leaves the outer percent signs as wildcards, so the
        // pattern for the second pass is '%Lewis%'. No row that holds the new spelling may still
        // have the old stamp.
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Individus WHERE Prenoms LIKE '%%1%' AND "
                                       "DateModification = '2001-01-01 00:00:00'")
                            .arg(spelling)),
            QStringLiteral("0"))
            << "a rewritten bearer is stamped";
        // The reference result: each bearer is loaded and saved whole. If that changes any text,
        // full-text row or link, the lighter respelling had left something different.
        for (const qint64 codeID : persons) {
            KLIndividu p(codeID, &doc());
            ASSERT_TRUE(p.saveIndividu().ok());
        }
        EXPECT_EQ(bearersState().toStdString(), respelled.toStdString()) << spelling.toStdString();
    }
}

TEST_F(KLPrenomRespell, OneUndoGivesEveryBearerItsTextBackAndRedoRespellsAgain)
{
    const qint64 a = person(QStringLiteral("Louis Jean"), QStringLiteral("Meunier"));
    const qint64 b = person(QStringLiteral("Paul (Louis) Louis"));
    const qint64 c = person(QStringLiteral("Loys Louis"));
    // Closes the turn, so the creation of the persons and the respelling are separate undo steps.
    // Otherwise the single undo below could take the persons away as well.
    klEndTurn();
    const QString before = bearersState();
    KLUndoManager &undo = *doc().undoManager();
    KLPrenom entry(entryOf(QStringLiteral("Louis")), &doc());
    // One call respells the entry and its bearers, where the test above uses savePrenom and then
    // modifiePrenom.
    ASSERT_TRUE(entry.setBindPrenomSave(QStringLiteral("Lewis")).ok());
    klEndTurn();
    EXPECT_EQ(KLIndividu(a, &doc()).prenoms(), QStringLiteral("Lewis Jean"));
    // The name in parentheses keeps its spelling while the one outside changes, as "Loys" is also
    // left alone below.
    EXPECT_EQ(KLIndividu(b, &doc()).prenoms(), QStringLiteral("Paul (Louis) Lewis"));
    EXPECT_EQ(KLIndividu(c, &doc()).prenoms(), QStringLiteral("Loys Lewis"));
    const QString after = bearersState();
    // This text comes from the full-text row, where the first names and the profession stand side
    // by side. It shows that the respelling updated the one and kept the other.
    EXPECT_TRUE(after.contains(QStringLiteral("LEWIS JEAN|MEUNIER"))) << after.toStdString();

    undo.undo();
    EXPECT_EQ(bearersState().toStdString(), before.toStdString());
    // Read again from the file by identifier, so the check does not rest on what `entry` still
    // holds in memory.
    EXPECT_EQ(KLPrenom(entry.codeID(), &doc()).prenom(), QStringLiteral("Louis"));
    undo.redo();
    EXPECT_EQ(bearersState().toStdString(), after.toStdString());
    EXPECT_EQ(KLPrenom(entry.codeID(), &doc()).prenom(), QStringLiteral("Lewis"));
}

} // namespace
