// Saving a person with its first names and professions: the grammar of the
// first-names text as the decoder reads it, the usual first name, the sex
// given to new first names, and one undo group per save.
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLienPrenom.h"
#include "Database/Objets DB/KLNom.h"
#include "Database/Objets DB/KLPrenom.h"
#include "Database/Objets DB/KLProfession.h"
#include "Database/Requetes/KLRequeteNoms.h"
#include "MainDocument/MyDocument.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"
#include "support/KLNameDictionaries.h"

#include <gtest/gtest.h>

namespace
{

// Each test starts from a new family document with one saved surname. A save without a surname is
// refused with RecordIncomplete, so newPerson gives that surname to the people it builds; the test
// that wants the refusal builds its KLIndividu by itself.
class KLIndividuPrenoms : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with m_nom
        // still 0.
        ASSERT_TRUE(createFamilyDocument());
        KLNom nom(&doc());
        nom.setNom(QStringLiteral("Martin"));
        ASSERT_TRUE(nom.saveNom().ok());
        m_nom = nom.codeID();
    }
    MyDocument &doc() { return familyDocument(); }
    QString value(const QString &sql) { return scalar(familyConnection(), sql); }

    // The person comes back unsaved, so the test chooses which save to exercise. The default '?'
    // is character code 63, the unknown sex; 'f' is 102, the number the database holds for it.
    KLIndividu newPerson(const QString &prenoms, qint64 sexe = '?')
    {
        KLIndividu p(&doc());
        p.setCodeNom(m_nom);
        p.setPrenoms(prenoms);
        p.setSexe(sexe);
        return p;
    }
    // The person's first names as its links give them, "*" after the usual ones.
    QStringList linked(qint64 person)
    {
        // The names keep the order in which the query returns the links, so comparing with this
        // list checks the order as well as the names and marks.
        QStringList names;
        KLRequeteNoms requete(&doc());
        for (const qint64 link : requete.liensPrenomIdForIndividu(person)) {
            const KLLienPrenom lien(link, &doc());
            names << KLPrenom(lien.xrefPrenom(), &doc()).prenom()
                    + (lien.usuel() ? QStringLiteral("*") : QString());
        }
        return names;
    }

    qint64 m_nom = 0;
    // Built with the fixture object, so it is in place before SetUp runs, and destroyed after
    // TearDown.
    KLScopedAppSupport appSupport;
};

struct GrammarCase {
    const char *typed;
    const char *stored; // the text as the decoder leaves it
    QStringList linked; // the first names linked, "*" after a usual one
};

TEST_F(KLIndividuPrenoms, TheDecoderReadsTheGrammarOfFirstNames)
{
    // Straight quotes around one whole word make it usual and leave the stored text; curly quotes
    // stay and mark nothing. A closed parenthesis is kept as text but gives no links, while an
    // unclosed one is read on: "Louis (dit Lulu" links Louis and Lulu. Words such as "de" and
    // "dit" get no link. An exact repeat is linked once ("Jean Jean Paul" gives Jean, Paul), but
    // "Jean jean" gives two links that both read Jean. The rows share one document, so later rows
    // meet first names that earlier rows created.
    const GrammarCase cases[] = {
        { "Jean \"Paul\" Marie", "Jean Paul Marie", { "Jean", "Paul*", "Marie" } },
        { "Jean \u201CPaul\u201D Marie", "Jean \u201CPaul\u201D Marie", { "Jean", "Paul", "Marie" } },
        { "Louis Marie (dit \"Lulu\")", "Louis Marie (dit \"Lulu\")", { "Louis", "Marie" } },
        { "Louis (dit \"Lulu\") \"Paul\"", "Louis (dit \"Lulu\") Paul", { "Louis", "Paul*" } },
        { "Louis (dit Lulu", "Louis (dit Lulu", { "Louis", "Lulu" } },
        { "Jean de Paul", "Jean de Paul", { "Jean", "Paul" } },
        { "Jean Jean Paul", "Jean Jean Paul", { "Jean", "Paul" } },
        { "Jean jean", "Jean jean", { "Jean", "Jean" } },
        { "\"Anne\" \"Marie\"", "Anne Marie", { "Anne*", "Marie*" } },
        { "Anne \"\" Marie \"", "Anne Marie", { "Anne", "Marie" } },
        { "Jean-Baptiste Marie-Claire", "Jean-Baptiste Marie-Claire", { "Jean-Baptiste", "Marie-Claire" } },
        { "  Jean ,  Paul  ", "Jean , Paul", { "Jean", "Paul" } },
        { "Jean \"Paul \"", "Jean Paul", { "Jean", "Paul*" } },
        { "Jo\"hn", "John", { "John" } },
        { "Jean\" Paul", "Jean Paul", { "Jean", "Paul" } },
        // A quoted first name against another, as some programs write a
        // nickname, is a first name of its own; the text stays as written.
        { "Agnes\"Maudy\"", "Agnes\"Maudy\"", { "Agnes", "Maudy" } },
        { "\"Maudy\"Agnes Mary\"Polly\"", "\"Maudy\"Agnes Mary\"Polly\"",
            { "Maudy", "Agnes", "Mary", "Polly" } },
        // Several words between quotes are no usual first name: they keep
        // their quotes, each word a first name.
        { "Sarah \"Sr. Sabina\"", "Sarah \"Sr. Sabina\"", { "Sarah", "Sr.", "Sabina" } },
        { "\"Bon Papa\" Jean \"Paul\"", "\"Bon Papa\" Jean Paul", { "Bon", "Papa", "Jean", "Paul*" } },
        { "Anne \"Marie Claire", "Anne Marie Claire", { "Anne", "Marie", "Claire" } },
        { "Anne \"Marie \"Jo Claire\"", "Anne Marie \"Jo Claire\"", { "Anne", "Marie", "Jo", "Claire" } },
        { "O'Neil {Saint} [Yves]", "O'Neil {Saint} [Yves]", { "O'Neil", "Saint", "Yves" } },
        { "(sans prénom)", "(sans prénom)", {} },
        { "", "", {} },
    };
    for (const GrammarCase &c : cases) {
        // The rows hold accents and curly quotes as UTF-8 bytes; a Latin-1 conversion would turn
        // each of those characters into several and change what the decoder sees.
        KLIndividu p = newPerson(QString::fromUtf8(c.typed));
        const auto saved = p.saveIndividu();
        // Fatal, because the checks below read the person back by the id the save gave. The checks
        // themselves are not fatal, so one run can report several wrong rows.
        ASSERT_TRUE(saved.ok()) << c.typed << ": " << qPrintable(saved.error().detail);
        // A second object loaded by id shows what reached the file, not what p still holds in
        // memory.
        EXPECT_EQ(KLIndividu(p.codeID(), &doc()).prenoms(), QString::fromUtf8(c.stored))
            << c.typed << ": the first save stores the decoded text";
        EXPECT_EQ(linked(p.codeID()), c.linked) << c.typed;
    }
}

TEST_F(KLIndividuPrenoms, TheUsualFirstNameIsKeptAcrossSavesAndChosenExplicitly)
{
    // Two quoted names give two usual links, yet a person has one loaded usual first name: the one
    // that stands first in the text, here Anne.
    KLIndividu p = newPerson(QStringLiteral("\"Anne\" \"Marie\" Claire"));
    ASSERT_TRUE(p.saveIndividu().ok());
    const qint64 anne = KLRequeteNoms(&doc()).prenomUsuelIdForIndiId(p.codeID());
    EXPECT_EQ(p.loadedPrenomUsuelID(),
        KLLienPrenom(KLRequeteNoms(&doc()).liensPrenomIdForIndividu(p.codeID()).first(), &doc()).xrefPrenom())
        << "the first in the text";

    // Unquoted now: the stored usual first name is marked again.
    KLIndividu again(p.codeID(), &doc());
    // Marie leaves the text and loses her link. Nothing is quoted any more, so the mark on Anne
    // can come only from what the earlier save stored.
    again.setPrenoms(QStringLiteral("Anne Claire"));
    ASSERT_TRUE(again.saveIndividu().ok());
    EXPECT_EQ(linked(p.codeID()), QStringList({ "Anne*", "Claire" }));

    // Both values are taken just before the change, because the saves above may already have moved
    // them; the checks below compare against them, not against fixed numbers.
    const qint64 counter = doc().undoManager()->compteur();
    const bool couldUndo = doc().undoManager()->canUndo();
    const qint64 claire
        = KLLienPrenom(KLRequeteNoms(&doc()).liensPrenomIdForIndividu(p.codeID()).last(), &doc())
              .xrefPrenom();
    ASSERT_TRUE(again.changePrenomUsuel(claire).ok());
    EXPECT_EQ(linked(p.codeID()), QStringList({ "Anne", "Claire*" }));
    EXPECT_EQ(doc().undoManager()->compteur(), counter + 1) << "the document is marked changed";
    EXPECT_EQ(doc().undoManager()->canUndo(), couldUndo) << "without an undo action";
    // Guards the test itself: if both ids named the same first name, moving the mark would prove
    // nothing.
    EXPECT_NE(anne, claire);

    // Reading only keeps the quotes and writes nothing.
    KLIndividu reader = newPerson(QStringLiteral("Anne \"Zacharie\""));
    // The count is taken before the read so that the same count afterwards shows that no link was
    // written.
    const QString links = value(QStringLiteral("SELECT COUNT(*) FROM LiensPrenoms;"));
    const auto read = reader.decodePrenomsAndSave(false, false);
    ASSERT_TRUE(read.ok());
    ASSERT_EQ(read.value().size(), 2);
    EXPECT_EQ(read.value().at(1).prenom(), QStringLiteral("\"Zacharie\""));
    // Id 0 marks a first name that the file does not hold: it is returned as an object but not
    // inserted.
    EXPECT_EQ(read.value().at(1).codeID(), 0);
    EXPECT_GT(read.value().at(0).codeID(), 0) << "a known first name is the file's entry";
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM LiensPrenoms;")), links);
    // The wildcards on both sides would find the name with or without its quotes.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Prenoms WHERE Prenom LIKE '%Zacharie%';")),
        QStringLiteral("0"));
}

TEST_F(KLIndividuPrenoms, NewFirstNamesTakeThePersonsSexTheUsualOneIncluded)
{
    KLIndividu anne = newPerson(QStringLiteral("Anne \"Dominique\" Claude"), 'f');
    ASSERT_TRUE(anne.saveIndividu().ok());
    for (const char *name : { "Anne", "Dominique", "Claude" })
        EXPECT_EQ(value(QStringLiteral("SELECT SexeDefaut FROM Prenoms WHERE Prenom = '%1';")
                            .arg(QLatin1String(name))),
            QStringLiteral("102"))
            << name;

    // Anne is in the dictionary with sex 102 since the save above, so a person of unknown sex who
    // bears that name takes 'f'. The change happens on the object, without a save.
    KLIndividu inconnu = newPerson(QStringLiteral("Anne"));
    inconnu.changeSexeWithPrenom();
    EXPECT_EQ(inconnu.sexe(), 'f') << "the sex of the first first name";
}

TEST_F(KLIndividuPrenoms, ASaveIsOneUndoGroupThatUndoRemovesWhole)
{
    // The two professions are saved without undo, so they stay through the undos below, and
    // canUndo is false once the two person saves have been taken back.
    KLProfession fermier(&doc());
    fermier.setNomsProfession(QStringLiteral("Fermier"));
    ASSERT_TRUE(fermier.saveProfession().ok());
    KLProfession meunier(&doc());
    meunier.setNomsProfession(QStringLiteral("Meunier"));
    ASSERT_TRUE(meunier.saveProfession().ok());
    KLUndoManager &undo = *doc().undoManager();

    KLIndividu p = newPerson(QStringLiteral("Jean \"Paul\""), 'm');
    // Typed in lower case, the text still finds the stored "Fermier": the check after the first
    // undo expects the id of that entry, not of a new one.
    p.setProfession(QStringLiteral("fermier"));
    ASSERT_TRUE(p.saveIndividuWithUndo().ok());
    klEndTurn();
    const qint64 id = p.codeID();
    // Paul is no longer quoted but was the usual first name of the first save, so the mark stays
    // on him while Pierre replaces Jean.
    p.setPrenoms(QStringLiteral("Pierre Paul"));
    p.setProfession(QStringLiteral("meunier, fermier"));
    ASSERT_TRUE(p.saveIndividuWithUndo().ok());
    klEndTurn();
    EXPECT_EQ(linked(id), QStringList({ "Pierre", "Paul*" }));
    EXPECT_EQ(KLRequeteNoms(&doc()).arrayIDProfessionForProprietaireID(id).size(), 2);

    // Takes back the second save as a whole: text, first-name links with their mark, and
    // professions return together to the state of the first save.
    undo.undo();
    EXPECT_EQ(KLIndividu(id, &doc()).prenoms(), QStringLiteral("Jean Paul"));
    EXPECT_EQ(linked(id), QStringList({ "Jean", "Paul*" }))
        << "the usual first name comes back with the links";
    EXPECT_EQ(
        KLRequeteNoms(&doc()).arrayIDProfessionForProprietaireID(id), QList<qint64>({ fermier.codeID() }));

    // Takes back the creation, so the person's row and its links of both kinds must go; a link
    // left behind would point to nobody.
    undo.undo();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Individus WHERE CodeID = %1;").arg(id)),
        QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM LiensPrenoms WHERE XrefIndividu = %1;").arg(id)),
        QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM LiensProfessionsIndi WHERE IndiPtr = %1;").arg(id)),
        QStringLiteral("0"));
    EXPECT_FALSE(undo.canUndo());

    // Redo replays the saves in their first order. The checks use the id from before the undo, so
    // the person must come back under the same number.
    undo.redo();
    EXPECT_EQ(linked(id), QStringList({ "Jean", "Paul*" }));
    undo.redo();
    EXPECT_EQ(linked(id), QStringList({ "Pierre", "Paul*" }));
    EXPECT_EQ(KLRequeteNoms(&doc()).arrayIDProfessionForProprietaireID(id).size(), 2);
}

TEST_F(KLIndividuPrenoms, APersonWithoutSurnameWritesNothingAndAFailedSaveLeavesNoLinks)
{
    const QString prenoms = value(QStringLiteral("SELECT COUNT(*) FROM Prenoms;"));
    // No surname is set, so the save has to stop before the decoder writes: neither the first name
    // nor a link may appear, and the quotes stay in the text.
    KLIndividu sansNom(&doc());
    sansNom.setPrenoms(QStringLiteral("\"Orphée\""));
    EXPECT_EQ(sansNom.saveIndividuWithUndo().code(), KLErrorCode::RecordIncomplete);
    EXPECT_EQ(sansNom.prenoms(), QStringLiteral("\"Orphée\"")) << "the text is left as typed";
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Prenoms;")), prenoms);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM LiensPrenoms;")), QStringLiteral("0"));

    // SQLite's RAISE(ABORT) undoes the failing statement but leaves an open transaction and its
    // earlier statements in place. The unchanged counts below therefore depend on the save rolling
    // back its own work. A TEMP trigger is not written to the family file.
    seed(QStringLiteral("CREATE TEMP TRIGGER fail_insert AFTER INSERT ON Individus "
                        "BEGIN SELECT RAISE(ABORT, 'injected'); END;"));
    KLIndividu p = newPerson(QStringLiteral("Jean \"Paul\""));
    EXPECT_EQ(p.saveIndividuWithUndo().code(), KLErrorCode::RecordWriteFailed);
    // The object must not keep an id for a row that was rolled back, and its text keeps the
    // quotes, so a new attempt can still read Paul as usual.
    EXPECT_EQ(p.codeID(), 0);
    EXPECT_EQ(p.prenoms(), QStringLiteral("Jean \"Paul\""));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM LiensPrenoms;")), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Prenoms;")), prenoms)
        << "the whole save is rolled back";
}

} // namespace
