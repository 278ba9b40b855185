// The entries of the name dictionaries: surname particles, sort and display
// forms; first names cleaned, shown in their case and renamed across their
// bearers; professions cleaned, underlined and renamed.
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLienPrenom.h"
#include "Database/Objets DB/KLNom.h"
#include "Database/Objets DB/KLPrenom.h"
#include "Database/Objets DB/KLProfession.h"
#include "Database/Requetes/KLRequeteNoms.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLAttributedString.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"
#include "support/KLNameDictionaries.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

namespace
{

// Checks the surname, first name and profession records against a family document created anew for
// each test. Records are filled, saved and then read again by identifier or by SQL, so that the
// checks see the stored rows and not the fields of the object that wrote them. Splitting, sorting
// and cleaning are tried on plain texts, partly with records that have no document. The letter
// case of names comes from user defaults that outlive a test, so tear-down sets them back to 0.
class KLNomsRecords : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        // A fatal failure here makes Google Test skip the test body, so the tests can use the
        // document without checking it. Tear-down still runs.
        ASSERT_TRUE(createFamilyDocument());
    }
    void TearDown() override
    {
        // Both keys are written after every test, whether it changed them or not. A mode left at 1
        // would turn the names expected by a later test into capitals.
        KLUserDefaults::standardUserDefaults().setInteger(0, QStringLiteral("KLPrefsCaseNom"));
        KLUserDefaults::standardUserDefaults().setInteger(0, QStringLiteral("KLPrefsCasePrenom"));
        KLShippedFamilyFileFixture::TearDown();
    }
    MyDocument &doc() { return familyDocument(); }
    QString value(const QString &sql) { return scalar(familyConnection(), sql); }
    static void setCase(const char *key, int mode)
    {
        KLUserDefaults::standardUserDefaults().setInteger(mode, QString::fromLatin1(key));
    }
    // Saves a person under a surname already stored and returns the new identifier. The save is
    // checked with EXPECT because ASSERT cannot be used in a function that returns a value; after
    // a failed save the test goes on with whatever identifier the record holds.
    qint64 person(const QString &prenoms, qint64 nom)
    {
        KLIndividu p(&doc());
        p.setCodeNom(nom);
        p.setPrenoms(prenoms);
        EXPECT_TRUE(p.saveIndividu().ok());
        return p.codeID();
    }
};

// One surname and its two expected parts. In each row the particle followed by the bare name gives
// back the whole text, blank, apostrophe or tab included.
struct SplitCase {
    const char *nom;
    const char *particule;
    const char *nomSeul;
};

TEST_F(KLNomsRecords, SurnameParticlesFollowTheListAndItsOrder)
{
    // The length and the last entry are pinned because the split depends on the list: an entry
    // added, dropped or moved can change how stored surnames are cut and sorted.
    ASSERT_EQ(KLNom::listeParticules().size(), 42);
    EXPECT_EQ(KLNom::listeParticules().last(), QStringLiteral("44444\t"));
    EXPECT_EQ(KLRequeteNoms(&doc()).listeParticules(), KLNom::listeParticules());
    // "van der Berg" must yield "van der " although "van " is a particle too, so the longer one
    // has to win. Matching respects letter case, hence "De La Bastide" has no particle, and it
    // needs the closing character: "22" followed by a tab is cut off, while "11Durand" stays
    // whole.
    const SplitCase cases[] = {
        { "de La Bastide", "de ", "La Bastide" },
        { "De La Bastide", "", "De La Bastide" },
        { "van der Berg", "van der ", "Berg" },
        { "van Gogh", "van ", "Gogh" },
        { "von der Tann", "von der ", "Tann" },
        { "de las Heras", "de las ", "Heras" },
        { "de los Ríos", "de los ", "Ríos" },
        { "del Monte", "del ", "Monte" },
        { "della Robbia", "della ", "Robbia" },
        { "Delabarre", "", "Delabarre" },
        { "d'Aulnay", "d'", "Aulnay" },
        { "zu Guttenberg", "zu ", "Guttenberg" },
        { "22\tDurand", "22\t", "Durand" },
        { "11Durand", "", "11Durand" },
    };
    for (const SplitCase &c : cases) {
        KLNom nom;
        nom.setNom(QString::fromUtf8(c.nom));
        EXPECT_EQ(nom.nomSeul(), QString::fromUtf8(c.nomSeul)) << c.nom;
        EXPECT_EQ(nom.particule(), QString::fromUtf8(c.particule)) << c.nom;
    }
    // The sort key is the bare name in capitals without accents, a tab, then the bare name in
    // capitals with its accents. A particle follows after another tab, and without one there is no
    // trailing tab: "Émery" gives "EMERY", tab, "ÉMERY".
    const std::pair<const char *, const char *> sorts[] = {
        { "Moreau", "MOREAU\tMOREAU" },
        { "de Montal", "MONTAL\tMONTAL\tde " },
        { "Émery", "EMERY\tÉMERY" },
    };
    for (const auto &[text, sorted] : sorts) {
        KLNom nom;
        nom.setNom(QString::fromUtf8(text));
        EXPECT_EQ(nom.sortedString(), QString::fromUtf8(sorted)) << text;
    }
    // This pair shows that the particle is left out of the comparison: "Montal" comes after
    // "Montagne" because l follows g, whereas "de" would have put the name before both.
    EXPECT_GT(
        KLNom::particuleNomLocalizedCompare(QStringLiteral("de Montal"), QStringLiteral("Montagne")), 0);
    EXPECT_LT(KLNom::particuleNomLocalizedCompare(QStringLiteral("de Montal"), QStringLiteral("Moreau")), 0);
}

TEST_F(KLNomsRecords, SurnamesShowInTheChosenCaseWithTheirExceptions)
{
    KLScopedAppSupport app;
    // The new exception is added to the loaded list, since saving the new one alone would drop the
    // others.
    ASSERT_TRUE(
        app.support().saveExceptionsNoms(app.support().loadExceptionsNoms() << QStringLiteral("McAllan")));
    // Builds a record without a document and returns its display form. The flag marks the spelling
    // as fixed by the user, which must be set before the name is asked for.
    auto shown = [](const char *text, bool fixed = false) {
        KLNom nom;
        nom.setNom(QString::fromUtf8(text));
        nom.setUppercaseByUser(fixed);
        return nom.strNom();
    };
    // Mode 1 puts only the bare name in capitals and leaves the particle alone. An exception wins
    // over the mode and is found whatever the case typed: "mcallan" gives "McAllan", not
    // "MCALLAN".
    setCase("KLPrefsCaseNom", 1);
    EXPECT_EQ(shown("de montal"), QStringLiteral("de MONTAL"));
    EXPECT_EQ(shown("mcallan"), QStringLiteral("McAllan"));
    EXPECT_EQ(shown("McALLAN", true), QStringLiteral("McALLAN")) << "a fixed form is shown as stored";
    // Mode 2 puts a capital on the bare name, after the particle: "d'orval" becomes "d'Orval".
    // First names know no particles, so there "d'aulnay" becomes "D'Aulnay".
    setCase("KLPrefsCaseNom", 2);
    EXPECT_EQ(shown("d'orval"), QStringLiteral("d'Orval"));
    setCase("KLPrefsCaseNom", 0);
    EXPECT_EQ(shown("durand"), QStringLiteral("Durand")) << "the first letter is always a capital";

    // A text made of blanks is replaced by the default name in the current language. Other text
    // comes back untouched, with its outer blanks, so this check does not trim.
    EXPECT_EQ(KLNom::checkNomVide(QStringLiteral("  ")),
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_NOM_PAR_DEFAUT")));
    EXPECT_EQ(KLNom::checkNomVide(QStringLiteral(" Durand ")), QStringLiteral(" Durand "));

    KLNom archived;
    archived.setNom(QStringLiteral("van der Berg"));
    // The sort key is filled in by hand so that the comparison after decoding has a real value to
    // carry rather than two empty strings.
    archived.setNomTri(archived.sortedString());
    const KLNom decoded = KLNom::initWithCoder(archived.encodeWithCoder());
    EXPECT_EQ(decoded.particule(), QStringLiteral("van der "));
    EXPECT_EQ(decoded.nomTri(), archived.nomTri());
    EXPECT_EQ(decoded.codeID(), 0);
}

// The entry that stands for a missing surname is shown in the language the
// program runs in, whichever language it was stored in and whatever letter
// case the settings ask for names; its bearers show it too.
TEST_F(KLNomsRecords, TheMissingSurnameShowsInTheLanguageOfTheProgram)
{
    // The text is fetched while the scoped language is in force, and the language goes back on
    // return. The loops below rely on this, as they call it inside another language scope.
    const auto textIn = [](const char *language) {
        KLScopedLanguage scoped(QString::fromLatin1(language));
        return KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_SANS_NOM"));
    };
    for (const char *stored : { "en", "fr" }) {
        // The table is emptied first because both passes insert the entry under identifier 900.
        ASSERT_TRUE(familyConnection()->executeUpdate(QStringLiteral("DELETE FROM Noms;")));
        ASSERT_TRUE(familyConnection()->executeUpdate(
            QStringLiteral("INSERT INTO Noms (CodeID, Nom, NomTri) VALUES (900, ?, '');"),
            { textIn(stored) }));
        const qint64 bearer = person(QStringLiteral("Victoria"), 900);
        for (const char *shown : { "en", "fr" }) {
            // Mode 1 is the telling one: an ordinary surname would turn to capitals, but this text
            // must stay as the language table gives it.
            for (const int mode : { 0, 1 }) {
                KLScopedLanguage language(QString::fromLatin1(shown));
                setCase("KLPrefsCaseNom", mode);
                KLNom entry(900, &doc());
                EXPECT_EQ(entry.strNom(), textIn(shown))
                    << stored << " shown in " << shown << " case " << mode;
                EXPECT_EQ(entry.strNomSansParticule(), textIn(shown));
                EXPECT_EQ(KLIndividu(bearer, &doc()).strNom(), textIn(shown));
            }
        }
    }
}

TEST_F(KLNomsRecords, FirstNamesAreCleanedShownInTheirCaseAndKeepTheirSexChoice)
{
    // Commas and runs of blanks become one blank, and the blank at the end goes. The cleaning of
    // professions differs here, as it keeps one outer blank.
    EXPECT_EQ(
        KLPrenom::formattedString(QStringLiteral("Louis,Marie  Paul ")), QStringLiteral("Louis Marie Paul"));
    EXPECT_EQ(KLPrenom::formattedString(QStringLiteral("Anne,,Marie")), QStringLiteral("Anne Marie"));

    KLPrenom louis(&doc());
    louis.setPrenom(QStringLiteral("Louis"));
    ASSERT_TRUE(louis.savePrenom().ok());
    // This record is not saved. It has the document, so its text can be matched, whatever its
    // case, with the entry "Louis" stored just before.
    KLPrenom typed(&doc());
    typed.setPrenom(QStringLiteral("louis"));
    EXPECT_EQ(typed.strPrenomWithCase(), QStringLiteral("Louis")) << "a new entry shows the stored text";
    // Mode 1 capitalises the whole text, including what follows the hyphen. The record has no
    // document, so there is no stored spelling to take over.
    setCase("KLPrefsCasePrenom", 1);
    KLPrenom marie;
    marie.setPrenom(QStringLiteral("marie-anne"));
    EXPECT_EQ(marie.strPrenomWithCase(), QStringLiteral("MARIE-ANNE"));
    setCase("KLPrefsCasePrenom", 2);
    KLPrenom aulnay;
    aulnay.setPrenom(QStringLiteral("d'aulnay"));
    EXPECT_EQ(aulnay.strPrenomWithCase(), QStringLiteral("D'Aulnay"));

    KLPrenom sexe(&doc());
    sexe.setPrenom(QStringLiteral("Dominique"));
    // The code 'f' is choice 1. The following 'x' matches no choice and must leave that 1 in place
    // instead of resetting it.
    sexe.setSexeDefaut('f');
    sexe.setSexeDefaut('x');
    EXPECT_EQ(sexe.sexeValue(), 1) << "an unknown code keeps the choice";
    ASSERT_TRUE(sexe.savePrenom().ok());
    EXPECT_EQ(KLPrenom(sexe.codeID(), &doc()).sexeDefaut(), 'f') << "the save writes the code of the choice";
    // The bound edit saves by itself. The column holds a number, so choice 2 reads back as 63,
    // compared as text because the SQL helper returns a string.
    ASSERT_TRUE(sexe.setBindSexeValueSave(2).ok());
    EXPECT_EQ(value(QStringLiteral("SELECT SexeDefaut FROM Prenoms WHERE CodeID = %1;").arg(sexe.codeID())),
        QStringLiteral("63"));
}

// A person's first names before and after "Louis" is renamed to "Loys".
struct RenameCase {
    const char *before;
    const char *after;
};

TEST_F(KLNomsRecords, RenamingAFirstNameRewritesWholeWordsOutsideComments)
{
    // Words match whatever their case, and runs of blanks shrink to one: "LOUIS  Marie louis"
    // gives "Loys Marie Loys". A hyphen does not end a word, so "Louis-Marie" is another name.
    // Only a closed parenthesis is a comment; in "Louis (dit Louis" both words change.
    const RenameCase cases[] = {
        { "Paul (dit Louis le Jeune) Louis", "Paul (dit Louis le Jeune) Loys" },
        { "Louis-Marie (Louis)", "Louis-Marie (Louis)" },
        { "LOUIS  Marie louis", "Loys Marie Loys" },
        { "Louis (dit Louis", "Loys (dit Loys" },
        // The separators of first names end a word as blanks do.
        { "Louis, Jean", "Loys, Jean" },
        { "Jean,Louis,Paul", "Jean,Loys,Paul" },
        { "[Louis] {Louis}", "[Loys] {Loys}" },
        { "\u201CLouis\u201D Jean", "\u201CLoys\u201D Jean" },
        { "\"Louis\" Jean", "\"Loys\" Jean" },
        { "Louis-Marie, Louisette", "Louis-Marie, Louisette" },
    };
    for (const RenameCase &c : cases)
        EXPECT_EQ(KLPrenom::prenomsRenamed(
                      QString::fromUtf8(c.before), QStringLiteral("Louis"), QStringLiteral("Loys")),
            QString::fromUtf8(c.after))
            << c.before;
}

TEST_F(KLNomsRecords, ARenameRunsOnceInOneUndoGroupAndMergesIntoAnExistingEntry)
{
    KLNom nom(&doc());
    nom.setNom(QStringLiteral("Martin"));
    ASSERT_TRUE(nom.saveNom().ok());
    // "Louis" stands here both inside a comment and as a real first name, so the rename has to
    // change one and leave the other.
    const qint64 a = person(QStringLiteral("Paul (dit Louis) Louis"), nom.codeID());
    const qint64 b = person(QStringLiteral("Louis Jean"), nom.codeID());
    // Ends the turn so that creating the persons is not in the same undo group as the rename.
    // Otherwise the single undo below would take the persons away as well.
    klEndTurn();
    KLUndoManager &undo = *doc().undoManager();
    // Finds the entry that saving the persons created. The lookup takes a record as its model,
    // built on the spot without a document, and adds no entry itself.
    const qint64 louisID = KLRequeteNoms(&doc()).codeIDPrenomWithoutCreation([] {
        KLPrenom p;
        p.setPrenom(QStringLiteral("Louis"));
        return p;
    }());
    KLPrenom louis(louisID, &doc());

    // The edit counter is noted once and compared after the unchanged text and after both refused
    // texts, which must neither write nor mark the document edited.
    const qint64 counter = undo.compteur();
    EXPECT_TRUE(louis.setBindPrenomSave(QStringLiteral("Louis")).ok());
    EXPECT_EQ(undo.compteur(), counter) << "an unchanged text does nothing";
    for (const QString &blank : { QString(), QStringLiteral(" \t ") }) {
        EXPECT_EQ(louis.setBindPrenomSave(blank).code(), KLErrorCode::RecordIncomplete)
            << "refused, as professions are";
        EXPECT_EQ(KLPrenom(louisID, &doc()).prenom(), QStringLiteral("Louis"));
        EXPECT_EQ(undo.compteur(), counter);
    }

    // The entry is renamed in place: the same identifier now carries "Loys", and the bearers' own
    // texts are rewritten in the same call.
    ASSERT_TRUE(louis.setBindPrenomSave(QStringLiteral("Loys")).ok());
    klEndTurn();
    EXPECT_EQ(KLIndividu(a, &doc()).prenoms(), QStringLiteral("Paul (dit Louis) Loys"));
    EXPECT_EQ(KLIndividu(b, &doc()).prenoms(), QStringLiteral("Loys Jean"));
    EXPECT_EQ(KLPrenom(louisID, &doc()).prenom(), QStringLiteral("Loys"));
    EXPECT_EQ(
        value(QStringLiteral("SELECT COUNT(*) FROM Prenoms WHERE Prenom = 'Loys';")), QStringLiteral("1"));

    // One undo must bring back both persons and the entry. The count over the two spellings stays
    // at 1 after undo and redo, which shows that no second entry is left behind.
    undo.undo();
    EXPECT_EQ(KLIndividu(a, &doc()).prenoms(), QStringLiteral("Paul (dit Louis) Louis"));
    EXPECT_EQ(KLIndividu(b, &doc()).prenoms(), QStringLiteral("Louis Jean"));
    EXPECT_EQ(KLPrenom(louisID, &doc()).prenom(), QStringLiteral("Louis")) << "the whole rename is one step";
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Prenoms WHERE Prenom IN ('Louis', 'Loys');")),
        QStringLiteral("1"));
    undo.redo();
    EXPECT_EQ(KLIndividu(b, &doc()).prenoms(), QStringLiteral("Loys Jean"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Prenoms WHERE Prenom IN ('Louis', 'Loys');")),
        QStringLiteral("1"));

    // A rename to the text of another entry merges into it.
    const qint64 c = person(QStringLiteral("Jehan"), nom.codeID());
    const QList<qint64> cLinks = KLRequeteNoms(&doc()).liensPrenomIdForIndividu(c);
    ASSERT_EQ(cLinks.size(), 1);
    const qint64 jehanID = KLLienPrenom(cLinks.first(), &doc()).xrefPrenom();
    KLPrenom entry(jehanID, &doc());
    // "jean" matches the entry "Jean" that came with "Louis Jean", as the match ignores case. The
    // person keeps the spelling typed, while the dictionary still has a single entry.
    ASSERT_TRUE(entry.setBindPrenomSave(QStringLiteral("jean")).ok());
    EXPECT_EQ(KLIndividu(c, &doc()).prenoms(), QStringLiteral("jean"));
    EXPECT_FALSE(KLPrenom(jehanID, &doc()).isStored()) << "merged into the existing entry";
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Prenoms WHERE Prenom = 'Jean' COLLATE NOCASE;")),
        QStringLiteral("1"));
    // The two bearers are b and c. The identifier is asked from the record after the merge,
    // because the entry under the former one is gone.
    EXPECT_EQ(KLRequeteNoms(&doc()).individusFromPrenom(entry.codeID()).size(), 2);
}

TEST_F(KLNomsRecords, ProfessionsAreCleanedUnderlinedAndTakeACapitalInTheBoundField)
{
    // Commas, slashes and semicolons become blanks and runs shrink to one, but a blank at either
    // end stays: ", fermier;" gives " fermier " with both.
    EXPECT_EQ(KLProfession::formattedString(QStringLiteral("laboureur,cabaretier/ aubergiste")),
        QStringLiteral("laboureur cabaretier aubergiste"));
    EXPECT_EQ(KLProfession::formattedString(QStringLiteral(", fermier;")), QStringLiteral(" fermier "));

    KLProfession fermier(&doc());
    fermier.setNomsProfession(QStringLiteral("fermier"));
    ASSERT_TRUE(fermier.saveProfession().ok());
    // Turns the styled text into one mark per character, an underscore where it is underlined and
    // a dot elsewhere, so that a wrong range shows at once in the failure message.
    auto underlined = [&](const QString &text, const QList<qint64> &ids) {
        const KLAttributedString styled = KLProfession::attributedStringForProfessionStr(text, ids, &doc());
        EXPECT_EQ(styled.string(), text);
        QString marks;
        for (qsizetype i = 0; i < text.size(); ++i)
            marks += styled.formatAt(i).fontUnderline() ? QLatin1Char('_') : QLatin1Char('.');
        return marks;
    };
    EXPECT_EQ(underlined(QStringLiteral("FERMIER et journalier"), { fermier.codeID() }),
        QStringLiteral("_______.............."));
    // "fermiers" is not the whole word "fermier", so it stays plain: ten dots cover it with the
    // comma and blank, then seven underscores follow. A slash does end a word, as the next case
    // shows.
    EXPECT_EQ(underlined(QStringLiteral("fermiers, fermier"), { fermier.codeID() }),
        QStringLiteral(".........._______"));
    EXPECT_EQ(underlined(QStringLiteral("fermier/fermier"), { fermier.codeID() }),
        QStringLiteral("_______._______"));
    // Only the professions whose identifiers are passed are underlined, even if the text equals a
    // stored one.
    EXPECT_EQ(underlined(QStringLiteral("fermier"), {}), QStringLiteral("......."));

    KLProfession bound(&doc());
    bound.setNomsProfession(QStringLiteral("Aubergiste"));
    ASSERT_TRUE(bound.saveProfession().ok());
    // The bound edit puts a capital on the first letter before saving, and the search form in
    // capitals must follow the new text.
    ASSERT_TRUE(bound.setBindProfessionSave(QStringLiteral("cabaretier")).ok());
    EXPECT_EQ(KLProfession(bound.codeID(), &doc()).nomsProfession(), QStringLiteral("Cabaretier"));
    EXPECT_EQ(KLProfession(bound.codeID(), &doc()).nomsProfessionUCD(), QStringLiteral("CABARETIER"));
    // A profession without text is refused, and the record keeps identifier 0, so it still counts
    // as new.
    KLProfession empty(&doc());
    EXPECT_EQ(empty.saveProfession().code(), KLErrorCode::RecordIncomplete);
    EXPECT_EQ(empty.codeID(), 0);
}

} // namespace
