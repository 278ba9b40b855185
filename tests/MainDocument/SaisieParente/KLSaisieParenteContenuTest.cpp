/*
 * Checks what the tables of parents, spouses and children show for a centre person, by asking a
 * KLSaisieParenteContenu directly for values, titles, buttons and editability. The contents take
 * their saved rows at reload(), from the navigation or from a Source built by hand, but read the
 * entry state etat at the moment of the question, so a test can change etat and ask again without
 * reloading. Row numbers refer to the seeded family of person 1. The last tests follow what
 * successive reloads report: which rows changed and how many were read again.
 */
#include "MainDocument/SaisieParente/KLSaisieParenteContenu.h"

#include "Database/Objets DB/KLEvenement.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/SaisieParente/KLSaisieParenteFamily.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QStringList>
#include <QVariant>

#include <sqlite3.h>

namespace
{

namespace Col = KLSaisieParenteColonnes;
using Table = KLSaisieParenteTable;
constexpr Table P = Table::parents, S = Table::conjoints, C = Table::enfants;

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// A test starts with person 1 at the centre and the contents loaded once; the tests that count
// changed or read rows compare with that first load.
class KLSaisieParenteContenuTest : public KLSaisieParenteFamilyFixture
{
protected:
    void SetUp() override
    {
        KLSaisieParenteFamilyFixture::SetUp();
        familyDocument().navigation()->loadPCWithCodeID(1, false);
        contenu = std::make_unique<KLSaisieParenteContenu>(&familyDocument(), etat);
        contenu->reload(familyDocument().navigation());
    }
    void TearDown() override
    {
        // The settings are shared by the whole process, so a default type left here would change
        // the types a later test expects.
        for (const char *key :
            { "KLPrefsDefaultEventNaissance", "KLPrefsDefaultEventDeces", "KLPrefsDefaultEventUnion" })
            KLUserDefaults::standardUserDefaults().removeObjectForKey(QLatin1String(key));
        // contenu was given the document's address, so it goes before the fixture takes the
        // document down.
        contenu.reset();
        KLSaisieParenteFamilyFixture::TearDown();
    }
    QString dateShown(const QString &gedcom)
    {
        KLEvenement event(&familyDocument());
        event.setDateGed(gedcom);
        event.setCodeID(1);
        event.setCodeProprietaire(1);
        return event.strDateSlashUnChiffreWithComment();
    }
    // The source of the centre person's own lists, for cases the family file
    // cannot show through the navigation.
    KLSaisieParenteContenu::Source sourceOfNavigation()
    {
        const KLIndiNavigation &nav = *familyDocument().navigation();
        KLSaisieParenteContenu::Source source;
        source.hasCentre = true;
        source.pere = nav.lePere();
        source.mere = nav.laMere();
        source.unions = nav.unions();
        source.enfants = nav.enfants();
        // One entry per child, at the child's index: a test that reorders enfants has to reorder
        // this list the same way.
        for (const KLIndividu &child : source.enfants)
            source.parentConjointIDs << nav.parentConjointIDForEnfant(child);
        return source;
    }

    // Every cell of the three tables as the tables draw them.
    QStringList cellTexts()
    {
        QStringList texts;
        for (Table table : { P, S, C }) {
            for (int row = 0; row < contenu->nombreLignes(table); ++row) {
                for (const QString &colonne : KLSaisieParenteContenu::colonnes(table)) {
                    // A cell gives one string, so a comparison by index finds the cells that
                    // differ. The call with four arguments fills %3 to %6 at once and the last
                    // call fills %7 with 1 or 0.
                    texts << QStringLiteral("%1/%2/%3: %4 [%5] %6 %7")
                                 .arg(int(table))
                                 .arg(row)
                                 .arg(colonne, contenu->valeur(table, row, colonne).toString(),
                                     contenu->prenomsFormates(table, row, colonne).string(),
                                     contenu->titrePopUp(table, row, colonne))
                                 .arg(contenu->isEnabled(table, row, colonne));
                }
            }
        }
        return texts;
    }
    // The navigation reads the family again, then the contents.
    void reloadAll()
    {
        klEndTurn();
        // The centre person stays the same; the second argument, false in SetUp(), is true here to
        // have the family read again all the same.
        familyDocument().navigation()->loadPCWithCodeID(familyDocument().navigation()->indiCentralID(), true);
        contenu->reload(familyDocument().navigation());
    }

    // contenu sees the changes made here without a reload. Declared before it, etat is also
    // destroyed after it.
    KLSaisieParenteEtat etat;
    std::unique_ptr<KLSaisieParenteContenu> contenu;
};

// An expected QVariant() means that the cell has no value at all, a QString() that it has a value
// with no text; the cases keep the two apart.
struct CellCase {
    Table table;
    int row;
    QLatin1String colonne;
    QVariant expected;
};

} // namespace

TEST_F(KLSaisieParenteContenuTest, SavedRowsShowTheFamilyOfTheCentrePerson)
{
    EXPECT_EQ(contenu->nombreLignes(P), 2);
    // The union without spouse is not among the navigation's unions.
    EXPECT_EQ(contenu->nombreLignes(S), 1);
    EXPECT_EQ(contenu->nombreLignes(C), 4);
    const QString lyon = QStringLiteral("Lyon");
    // Menu cells hold the position of the choice counted from 1. The bed menu begins with bed 0,
    // so a child of bed 1 has the value 2 and a child of no listed spouse the value 1. In these
    // saved rows the bed is a string, while the row in creation further down expects a number.
    const CellCase cases[] = {
        { P, 0, Col::type, text("KL_LOC_ABREVIATION_PERE") },
        { P, 1, Col::type, text("KL_LOC_ABREVIATION_MERE") },
        { P, 0, Col::nom, QStringLiteral("MARTIN") },
        { P, 0, Col::prenoms, QStringLiteral("Paul") },
        { P, 0, Col::saisieFlash, QVariant() },
        { P, 0, Col::dateNaissance, QString() },
        // The missing mother: no surname, the quick-entry image, the default types.
        { P, 1, Col::nom, QVariant() },
        { P, 1, Col::prenoms, QVariant() },
        { P, 1, Col::saisieFlash, true },
        { P, 1, Col::typeEventNaissance, 1 },
        { P, 1, Col::typeEventDeces, 1 },
        { S, 0, Col::ordre, QStringLiteral("1") },
        { S, 0, Col::nom, QStringLiteral("DURAND") },
        { S, 0, Col::prenoms, QStringLiteral("Marie") },
        { S, 0, Col::date, dateShown(QStringLiteral("12 MAY 1850")) },
        { S, 0, Col::lieu, lyon },
        // A religious marriage is the second choice of the union menu.
        { S, 0, Col::typeEventUnion, 2 },
        { S, 0, Col::saisieFlash, QVariant() },
        // Children of the union with a spouse come from bed 1 (value 2), the
        // child of the union without spouse and the child of the person alone from none.
        { C, 0, Col::lit, QStringLiteral("2") },
        { C, 1, Col::lit, QStringLiteral("2") },
        { C, 2, Col::lit, QStringLiteral("1") },
        { C, 3, Col::lit, QStringLiteral("1") },
        { C, 0, Col::sexe, text("KL_LOC_ABREVIATION_SEXE_FEMININ") },
        { C, 3, Col::sexe, text("KL_LOC_ABREVIATION_SEXE_INDETERMINE") },
        { C, 0, Col::dateNaissance, dateShown(QStringLiteral("1852")) },
        { C, 0, Col::lieuNaissance, lyon },
        { C, 0, Col::dateDeces, dateShown(QStringLiteral("1900")) },
        { C, 0, Col::lieuDeces, QString() },
        // Baptism and burial are the second choices of their menus.
        { C, 0, Col::typeEventNaissance, 2 },
        { C, 0, Col::typeEventDeces, 2 },
        { C, 1, Col::typeEventNaissance, 1 },
        { C, 1, Col::dateNaissance, QString() },
        { C, 1, Col::nomConjoint, QStringLiteral("DURAND") },
        { C, 1, Col::prenomsConjoint, QStringLiteral("Rose") },
        { C, 0, Col::nomConjoint, QString() },
        { C, 0, Col::prenomsConjoint, QString() },
        { C, 0, Col::separatorUnion, QString() },
        { C, 0, Col::secondaire, false },
        { C, 0, Col::saisieFlash, QVariant() },
    };
    for (const CellCase &c : cases)
        EXPECT_EQ(contenu->valeur(c.table, c.row, c.colonne), c.expected)
            << int(c.table) << " " << c.row << " " << c.colonne.data();
    // Rows beyond the tables have nothing.
    EXPECT_FALSE(contenu->valeur(C, 4, Col::nom).isValid());
    EXPECT_FALSE(contenu->valeur(P, 2, Col::type).isValid());
}

TEST_F(KLSaisieParenteContenuTest, PopUpTitlesAndEnabledCheckBoxes)
{
    // The title is the short text of a menu cell: the bed itself rather than its position, so a
    // cell whose value is 2 has the title 1, the number of unions, or the first letter of the
    // event's name. A column without a menu gives an empty title.
    struct TitleCase {
        Table table;
        int row;
        QLatin1String colonne;
        QString expected;
    } cases[] = {
        { C, 0, Col::lit, QStringLiteral("1") },
        { C, 2, Col::lit, QStringLiteral("0") },
        { C, 1, Col::nombreUnions, QStringLiteral("1") },
        { C, 0, Col::nombreUnions, QStringLiteral("0") },
        { C, 0, Col::typeEventNaissance, KLEvenement::strTypeEvenement(8, true).left(1) },
        { C, 1, Col::typeEventNaissance, KLEvenement::strTypeEvenement(4, true).left(1) },
        { S, 0, Col::typeEventUnion, KLEvenement::strTypeEvenement(68, true).left(1) },
        { C, 0, Col::nom, QString() },
    };
    for (const TitleCase &c : cases)
        EXPECT_EQ(contenu->titrePopUp(c.table, c.row, c.colonne), c.expected)
            << c.row << " " << c.colonne.data();
    // Were the event's name empty, left(1) would be empty too and the case above would pass with
    // no title; the length rules that out.
    EXPECT_EQ(contenu->titrePopUp(S, 0, Col::typeEventUnion).size(), 1);

    // Louis has a child and a union, Anne neither.
    EXPECT_FALSE(contenu->isEnabled(C, 1, Col::sansPosterite));
    EXPECT_FALSE(contenu->isEnabled(C, 1, Col::sansAlliance));
    EXPECT_TRUE(contenu->isEnabled(C, 0, Col::sansPosterite));
    EXPECT_TRUE(contenu->isEnabled(C, 0, Col::sansAlliance));
}

// The usual first name of Anne Claire is Claire, which begins at position 5, after the four
// letters of Anne and the space. The format is looked at where each of the two names begins.
TEST_F(KLSaisieParenteContenuTest, TheUsualFirstNameIsUnderlinedOnlyWhenItIsNotTheFirst)
{
    const KLAttributedString anne = contenu->prenomsFormates(C, 0, Col::prenoms);
    ASSERT_EQ(anne.string(), QStringLiteral("Anne Claire"));
    EXPECT_FALSE(anne.formatAt(0).fontUnderline());
    EXPECT_TRUE(anne.formatAt(5).fontUnderline());
    EXPECT_EQ(contenu->prenomsFormates(C, 1, Col::prenomsConjoint).string(), QStringLiteral("Rose"));
    EXPECT_TRUE(contenu->prenomsFormates(P, 1, Col::prenoms).isEmpty());
}

TEST_F(KLSaisieParenteContenuTest, DefaultEventTypesFollowTheSettingsWithinTheirMenus)
{
    KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
    // The stored setting counts from 0 and the cell from 1, and the setting is first brought
    // within its menu. With two birth choices and four union choices, 1 gives 2 and 2, 3 gives 2
    // (the last birth choice) and 4, 7 stops at the same two ends, and -3 gives the first choice,
    // 1, in both.
    const struct {
        qint64 stored;
        int naissance;
        int union_;
    } cases[] = { { 1, 2, 2 }, { 3, 2, 4 }, { 7, 2, 4 }, { -3, 1, 1 } };
    for (const auto &c : cases) {
        defaults.setInteger(c.stored, QStringLiteral("KLPrefsDefaultEventNaissance"));
        defaults.setInteger(c.stored, QStringLiteral("KLPrefsDefaultEventUnion"));
        // The source is built again in each pass, since reload() takes it by move.
        KLSaisieParenteContenu::Source source = sourceOfNavigation();
        // The union without its main event takes the default.
        source.unions.first().setCouple(KLUnion(20, &familyDocument()));
        contenu->reload(std::move(source));
        // The missing mother and Louis, who has no birth event, both fall back on the setting.
        EXPECT_EQ(contenu->valeur(P, 1, Col::typeEventNaissance), c.naissance) << c.stored;
        EXPECT_EQ(contenu->valeur(C, 1, Col::typeEventNaissance), c.naissance) << c.stored;
        EXPECT_EQ(contenu->valeur(S, 0, Col::typeEventUnion), c.union_) << c.stored;
        // A main event of its own keeps its type.
        EXPECT_EQ(contenu->valeur(C, 0, Col::typeEventNaissance), 2) << c.stored;
    }
}

TEST_F(KLSaisieParenteContenuTest, EdgeRowsOfOtherFamilies)
{
    // No centre person: two empty parent rows, no spouse, no child.
    contenu->reload(nullptr);
    EXPECT_EQ(contenu->nombreLignes(P), 2);
    EXPECT_EQ(contenu->nombreLignes(S), 0);
    EXPECT_EQ(contenu->nombreLignes(C), 0);
    EXPECT_EQ(contenu->valeur(P, 0, Col::type), text("KL_LOC_ABREVIATION_PERE"));
    EXPECT_EQ(contenu->valeur(P, 1, Col::type), text("KL_LOC_ABREVIATION_MERE"));
    EXPECT_EQ(contenu->valeur(P, 0, Col::saisieFlash), true);
    EXPECT_FALSE(contenu->valeur(P, 0, Col::nom).isValid());

    // A father recorded as a woman, a union without spouse, no union for the children's beds.
    KLSaisieParenteContenu::Source source = sourceOfNavigation();
    source.pere->setSexe(KLIndividu::kSexeFeminin);
    // Union 10 keeps its event but its spouse is a blank person: the cells about the person have
    // no value, while the place and the type of the marriage still come from the union.
    source.unions = { KLCoupleUnionConjoint(KLUnion(10, &familyDocument()), KLIndividu()) };
    contenu->reload(std::move(source));
    // The abbreviation follows the sex recorded for the person, not the row: row 0 now shows the
    // mother's.
    EXPECT_EQ(contenu->valeur(P, 0, Col::type), text("KL_LOC_ABREVIATION_MERE"));
    EXPECT_FALSE(contenu->valeur(S, 0, Col::ordre).isValid());
    EXPECT_FALSE(contenu->valeur(S, 0, Col::nom).isValid());
    EXPECT_FALSE(contenu->valeur(S, 0, Col::prenoms).isValid());
    EXPECT_EQ(contenu->valeur(S, 0, Col::saisieFlash), true);
    EXPECT_EQ(contenu->valeur(S, 0, Col::lieu), QStringLiteral("Lyon"));
    EXPECT_EQ(contenu->valeur(S, 0, Col::typeEventUnion), 2);
    // The children's other parent is no spouse any more: every bed is 0.
    EXPECT_EQ(contenu->titrePopUp(C, 0, Col::lit), QStringLiteral("0"));

    source = sourceOfNavigation();
    source.unions.clear();
    contenu->reload(std::move(source));
    // With no union there is no bed to choose, so the cell is closed.
    EXPECT_FALSE(contenu->editable(C, 0, Col::lit).editable);
}

TEST_F(KLSaisieParenteContenuTest, TheRowInCreationShowsTheTypedValues)
{
    etat.creationParentEnCours = true;
    // With creationPereEnCours false the parent being created is the mother, so the typed values
    // show in row 1 and row 0 stays as saved.
    etat.creationPereEnCours = false;
    // Typed values are kept by column name and not in the form the cell shows: the place is a code
    // (501 is Lyon) and menu choices count from 0, so the birth type 1 must come out as 2. Columns
    // not typed give an empty text, as the death date does, or the default type.
    etat.tempParams = { { Col::type, text("KL_LOC_ABREVIATION_MERE") },
        { Col::nom, QStringLiteral("DURAND") }, { Col::prenoms, QStringLiteral("Anne Claire") },
        { QStringLiteral("prenomUsuel"), QStringLiteral("Claire") },
        { Col::dateNaissance, QStringLiteral("1820") }, { Col::lieuNaissance, 501 },
        { Col::typeEventNaissance, 1 } };
    const CellCase cases[] = {
        { P, 1, Col::type, text("KL_LOC_ABREVIATION_MERE") },
        { P, 1, Col::nom, QStringLiteral("DURAND") },
        { P, 1, Col::prenoms, QStringLiteral("Anne Claire") },
        { P, 1, Col::dateNaissance, dateShown(QStringLiteral("1820")) },
        { P, 1, Col::lieuNaissance, QStringLiteral("Lyon") },
        { P, 1, Col::dateDeces, QString() },
        { P, 1, Col::lieuDeces, QString() },
        { P, 1, Col::typeEventNaissance, 2 },
        { P, 1, Col::typeEventDeces, 1 },
        { P, 1, Col::saisieFlash, true },
        // The father's row stays the saved father.
        { P, 0, Col::prenoms, QStringLiteral("Paul") },
    };
    for (const CellCase &c : cases)
        EXPECT_EQ(contenu->valeur(c.table, c.row, c.colonne), c.expected) << c.row << " " << c.colonne.data();
    // For a person not yet saved the underlined name comes from the typed prenomUsuel: Claire, at
    // position 5.
    const KLAttributedString prenoms = contenu->prenomsFormates(P, 1, Col::prenoms);
    EXPECT_FALSE(prenoms.formatAt(0).fontUnderline());
    EXPECT_TRUE(prenoms.formatAt(5).fontUnderline());

    // The extra rows of the spouses and children tables.
    etat = KLSaisieParenteEtat();
    // The saved spouse has row 0, so the new union is row 1. Its type 3 is shown as 4 and its
    // place, not typed, as an empty text.
    etat.creationUnionEnCours = true;
    etat.tempParams = { { Col::ordre, QStringLiteral("2") }, { Col::typeEventUnion, 3 } };
    EXPECT_EQ(contenu->nombreLignes(S), 2);
    EXPECT_EQ(contenu->valeur(S, 1, Col::ordre), QStringLiteral("2"));
    EXPECT_EQ(contenu->valeur(S, 1, Col::typeEventUnion), 4);
    EXPECT_EQ(contenu->valeur(S, 1, Col::lieu), QString());
    // The quick entry takes the row away again although the union is still being created: the
    // count returns to the one saved row.
    etat.creationFlashEnCours = true;
    EXPECT_EQ(contenu->nombreLignes(S), 1);

    etat = KLSaisieParenteEtat();
    etat.creationEnfantEnCours = true;
    // Bed 1 gives the value 2 and the title 1, as for a saved child. The new child is row 4, after
    // the four saved ones, and starts with 0 unions.
    etat.tempParams = { { Col::lit, 1 }, { Col::nom, QStringLiteral("MARTIN") } };
    EXPECT_EQ(contenu->nombreLignes(C), 5);
    EXPECT_EQ(contenu->valeur(C, 4, Col::lit), 2);
    EXPECT_EQ(contenu->titrePopUp(C, 4, Col::lit), QStringLiteral("1"));
    EXPECT_EQ(contenu->valeur(C, 4, Col::nombreUnions), 0);
    EXPECT_EQ(contenu->titrePopUp(C, 4, Col::nombreUnions), QStringLiteral("0"));

    // The spouse of the selected child is typed into the child's row.
    etat = KLSaisieParenteEtat();
    // No row is added here: the typed names fill the spouse's cells of the row given to
    // setIndexOfSelectedChild(), and Louis's row keeps the saved spouse.
    etat.creationConjointEnfantEnCours = true;
    etat.tempParams = { { Col::nomConjoint, QStringLiteral("DUPONT") },
        { Col::prenomsConjoint, QStringLiteral("Marc Antoine") } };
    contenu->setIndexOfSelectedChild(0);
    EXPECT_EQ(contenu->valeur(C, 0, Col::nomConjoint), QStringLiteral("DUPONT"));
    EXPECT_EQ(contenu->valeur(C, 0, Col::prenomsConjoint), QStringLiteral("Marc Antoine"));
    EXPECT_EQ(contenu->valeur(C, 1, Col::nomConjoint), QStringLiteral("DURAND"));
}

TEST_F(KLSaisieParenteContenuTest, WhichCellsMayBeEdited)
{
    // setEtat below turns etatName into a state. The booleans are the expected answer of
    // editable(), where creerMere tells that editing the cell goes with creating the missing
    // mother.
    struct EditCase {
        const char *etatName;
        Table table;
        int row;
        QLatin1String colonne;
        bool editable;
        bool current;
        bool creerMere;
    };
    // The state starts anew at each call, so no case inherits flags from the one before. A name
    // ending in "nom" puts the surname X in the row; otherwise the surname is two spaces for the
    // father and empty for the child, and both count as not typed.
    const auto setEtat = [this](const char *name) {
        etat = KLSaisieParenteEtat();
        const QString n = QLatin1String(name);
        if (n.startsWith(QLatin1String("pere"))) {
            etat.creationParentEnCours = etat.creationPereEnCours = true;
            etat.tempParams.insert(
                Col::nom, n.endsWith(QLatin1String("nom")) ? QStringLiteral("X") : QStringLiteral("  "));
        } else if (n.startsWith(QLatin1String("enfant"))) {
            etat.creationEnfantEnCours = true;
            etat.tempParams.insert(
                Col::nom, n.endsWith(QLatin1String("nom")) ? QStringLiteral("X") : QString());
        }
    };
    // The surname opens a row: the missing mother offers hers but not her birth date, and a row
    // being created opens its dates once a surname is there, though the date then does not become
    // the current cell. The bed of a new child can be chosen before that. While the father is
    // being created, the mother's surname is closed.
    const EditCase cases[] = {
        { "", P, 0, Col::type, false, false, false },
        { "", P, 1, Col::nom, true, true, true },
        { "", P, 1, Col::dateNaissance, false, false, false },
        { "", P, 0, Col::dateNaissance, true, true, false },
        { "", P, 0, Col::nom, true, true, false },
        { "pere", P, 1, Col::nom, false, false, false },
        { "pere", P, 0, Col::nom, true, true, false },
        { "pere", P, 0, Col::dateNaissance, false, false, false },
        { "pere+nom", P, 0, Col::dateNaissance, true, false, false },
        { "", S, 0, Col::ordre, false, false, false },
        { "", S, 0, Col::nom, true, true, false },
        { "", C, 0, Col::separatorUnion, false, false, false },
        { "", C, 0, Col::lit, true, true, false },
        { "", C, 0, Col::dateNaissance, true, true, false },
        { "enfant", C, 4, Col::dateNaissance, false, false, false },
        { "enfant", C, 4, Col::lit, true, true, false },
        { "enfant", C, 4, Col::nom, true, true, false },
        { "enfant+nom", C, 4, Col::dateNaissance, true, false, false },
    };
    for (const EditCase &c : cases) {
        setEtat(c.etatName);
        const KLSaisieParenteEditable e = contenu->editable(c.table, c.row, c.colonne);
        EXPECT_EQ(e.editable, c.editable) << c.etatName << " " << c.row << " " << c.colonne.data();
        EXPECT_EQ(e.devientCourante, c.current) << c.etatName << " " << c.row << " " << c.colonne.data();
        EXPECT_EQ(e.creerMere, c.creerMere) << c.etatName << " " << c.row << " " << c.colonne.data();
        // In no case is the father missing: he is either saved or already being created.
        EXPECT_FALSE(e.creerPere);
    }

    // Columns that hold the same sort of text share a kind: the surnames of person and spouse,
    // their first names, the places. The date and sex columns give 0.
    const struct {
        QLatin1String colonne;
        int kind;
    } completions[]
        = { { Col::nom, 2 }, { Col::nomConjoint, 2 }, { Col::prenoms, 4 }, { Col::prenomsConjoint, 4 },
              { Col::lieuNaissance, 10 }, { Col::lieu, 10 }, { Col::date, 0 }, { Col::sexe, 0 } };
    for (const auto &c : completions)
        EXPECT_EQ(KLSaisieParenteContenu::typeCompletion(c.colonne), c.kind) << c.colonne.data();
}

TEST_F(KLSaisieParenteContenuTest, ButtonsOfTheSelectedRow)
{
    using Img = KLSaisieParenteImage;
    using Act = KLSaisieParenteAction;
    // The first value is the selected row, the second whether the table has the focus.
    const KLSaisieParenteVue row1 { 1, true, -1, {} };
    const KLSaisieParenteVue row0 { 0, true, -1, {} };
    EXPECT_EQ(contenu->bouton(P, 1, Col::saisieFlash, row1),
        (KLSaisieParenteBouton { Img::boutonEdit, Act::navigateParentToSaisieIndi, true }));
    // A row that is not selected gets a default-constructed button, which stands for no button.
    EXPECT_EQ(contenu->bouton(P, 1, Col::saisieFlash, row0), KLSaisieParenteBouton());
    EXPECT_EQ(contenu->bouton(S, 0, Col::saisieFlash, row0),
        (KLSaisieParenteBouton { Img::boutonEdit, Act::navigateConjointToSaisieIndi, true }));
    // Louis has a spouse, so his button leads to her entry; Anne has none, so hers adds one.
    EXPECT_EQ(contenu->bouton(C, 1, Col::saisieConjoint, row1),
        (KLSaisieParenteBouton { Img::boutonEdit, Act::navigateConjointEnfantToSaisieIndi, true }));
    EXPECT_EQ(contenu->bouton(C, 0, Col::saisieConjoint, row0),
        (KLSaisieParenteBouton { Img::flecheBlanche, Act::addConjointEnfant, true }));
    etat.newConjointHasDoublons = true;
    EXPECT_EQ(contenu->bouton(C, 0, Col::saisieConjoint, row0).image, Img::flecheRouge);

    etat.creationParentEnCours = true;
    etat.newIndiHasDoublons = true;
    // While she is being created, the cell that led to the mother's entry opens the quick entry
    // instead, and newIndiHasDoublons makes its arrow red.
    EXPECT_EQ(contenu->bouton(P, 1, Col::saisieFlash, row1),
        (KLSaisieParenteBouton { Img::flecheRouge, Act::openSaisieFlash, true }));
    etat = KLSaisieParenteEtat();
    etat.creationEnfantEnCours = true;
    const KLSaisieParenteVue row4 { 4, true, -1, {} };
    EXPECT_EQ(contenu->bouton(C, 4, Col::saisieFlash, row4),
        (KLSaisieParenteBouton { Img::flecheBlanche, Act::openSaisieFlash, true }));
    // No spouse button on any row while a child is created.
    EXPECT_EQ(contenu->bouton(C, 0, Col::saisieConjoint, row0), KLSaisieParenteBouton());

    // The usual-first-name button: two first names, the selected row of the focused table.
    EXPECT_TRUE(contenu->showsPrenomUsuelButton(C, 0, Col::prenoms, row0));
    EXPECT_FALSE(contenu->showsPrenomUsuelButton(C, 0, Col::prenoms, { 0, false, -1, {} }));
    EXPECT_FALSE(contenu->showsPrenomUsuelButton(C, 0, Col::prenoms, row1));
    // Louis is selected and his table has the focus, but he has a single first name, so there is
    // nothing to choose.
    EXPECT_FALSE(contenu->showsPrenomUsuelButton(C, 1, Col::prenoms, row1));
}

TEST_F(KLSaisieParenteContenuTest, AskingForEveryCellWritesNothing)
{
    // Drawing a cell must not write. The first names typed below are not in the database, so a
    // lookup that creates what it does not find would show in these counts.
    const qint64 prenoms = countOf(QStringLiteral("Prenoms"));
    const qint64 liens = countOf(QStringLiteral("LiensPrenoms"));
    const qint64 individus = countOf(QStringLiteral("Individus"));
    const qint64 evenements = countOf(QStringLiteral("Evenements"));
    // Unknown first names typed in every row being created.
    const QVariantMap typed
        = { { Col::nom, QStringLiteral("NOUVEAU") }, { Col::prenoms, QStringLiteral("Zéphyr Hector") },
              { QStringLiteral("prenomUsuel"), QStringLiteral("Hector") },
              { Col::nomConjoint, QStringLiteral("AUTRE") },
              { Col::prenomsConjoint, QStringLiteral("Ursule Gaïa") },
              { Col::dateNaissance, QStringLiteral("1900") }, { Col::lieuNaissance, 501 }, { Col::lit, 1 } };
    const auto paintAll = [this] {
        for (Table table : { P, S, C }) {
            for (int row = 0; row < contenu->nombreLignes(table); ++row) {
                // The row is asked as the selected row of the focused table, the case in which the
                // buttons appear.
                const KLSaisieParenteVue vue { row, true, row, Col::prenoms };
                for (const QString &colonne : KLSaisieParenteContenu::colonnes(table)) {
                    (void)contenu->valeur(table, row, colonne);
                    (void)contenu->prenomsFormates(table, row, colonne);
                    (void)contenu->titrePopUp(table, row, colonne);
                    (void)contenu->bouton(table, row, colonne, vue);
                    (void)contenu->showsPrenomUsuelButton(table, row, colonne, vue);
                    (void)contenu->isEnabled(table, row, colonne);
                    (void)contenu->editable(table, row, colonne);
                }
            }
        }
    };
    paintAll();
    // One creation for each pass: the father, then a union, then a child. The flags change the
    // number of rows, so paintAll() asks for it again.
    for (int step = 0; step < 3; ++step) {
        etat = KLSaisieParenteEtat();
        etat.tempParams = typed;
        etat.creationParentEnCours = step == 0;
        etat.creationPereEnCours = step == 0;
        etat.creationUnionEnCours = step == 1;
        etat.creationEnfantEnCours = step == 2;
        paintAll();
    }
    etat = KLSaisieParenteEtat();
    etat.tempParams = typed;
    etat.creationConjointEnfantEnCours = true;
    contenu->setIndexOfSelectedChild(0);
    paintAll();
    // A write put off to the next turn would otherwise come after the counts.
    klEndTurn();
    EXPECT_EQ(countOf(QStringLiteral("Prenoms")), prenoms);
    EXPECT_EQ(countOf(QStringLiteral("LiensPrenoms")), liens);
    EXPECT_EQ(countOf(QStringLiteral("Individus")), individus);
    EXPECT_EQ(countOf(QStringLiteral("Evenements")), evenements);
    // An undoable change that leaves the counts as they were, such as an update, would be seen
    // here.
    EXPECT_FALSE(familyDocument().undoManager()->canUndo());
}

TEST_F(KLSaisieParenteContenuTest, AReloadTellsWhichSavedRowsChangedWhenTheRowsAreTheSame)
{
    KLIndiNavigation &nav = *familyDocument().navigation();
    // The navigation reads the family again, then the contents.
    const auto reload = [&] {
        klEndTurn();
        nav.loadPCWithCodeID(nav.indiCentralID(), true);
        contenu->reload(&nav);
    };
    const auto newDate = [&](qint64 eventID, const QString &date) {
        KLEvenement event(eventID, &familyDocument());
        ASSERT_TRUE(event.setBDateSave(date).ok());
    };
    // The first reload after the fixture's compares with rows of the same family.
    reload();
    // An empty list says that the rows are the same and none changed; no value at all says that
    // the rows cannot be compared with the previous ones.
    for (Table table : { P, S, C })
        EXPECT_EQ(contenu->lignesChangees(table), QList<int>()) << int(table);

    // Anne Claire (4), the first child, born a year later: that row alone.
    newDate(101, QStringLiteral("1853"));
    reload();
    EXPECT_EQ(contenu->lignesChangees(C), QList<int>({ 0 }));
    EXPECT_EQ(contenu->lignesChangees(P), QList<int>());
    EXPECT_EQ(contenu->lignesChangees(S), QList<int>());
    EXPECT_EQ(contenu->valeur(C, 0, Col::dateNaissance).toString(), dateShown(QStringLiteral("1853")));
    // A new date of the marriage: the spouse's row.
    newDate(201, QStringLiteral("3 MAR 1851"));
    reload();
    EXPECT_EQ(contenu->lignesChangees(S), QList<int>({ 0 }));
    // Changes are counted from the last reload, so Anne Claire's new date is no longer reported.
    EXPECT_EQ(contenu->lignesChangees(C), QList<int>());

    // Other rows: a child more, the children in another order, another
    // centre person, a row being created (then and at the reload after).
    seed(QStringLiteral("INSERT INTO Individus (CodeID, CodeNom, Sexe, Prenoms, CodePere) "
                        "VALUES (12, 1, 109, 'Jules', 1); INSERT INTO OrdreEnfants VALUES (12)"));
    reload();
    // With one row more the old positions no longer match, so no list is given; the next reload
    // compares the longer list with itself and gives one again.
    EXPECT_FALSE(contenu->lignesChangees(C).has_value());
    reload();
    ASSERT_TRUE(contenu->lignesChangees(C).has_value());
    // This source is loaded first as it is, then swapped, so that the order of the children is the
    // one difference between the two loads. sourceOfNavigation() leaves centreID unset, hence the
    // line that fills it.
    KLSaisieParenteContenu::Source swapped = sourceOfNavigation();
    swapped.centreID = nav.indiCentralID();
    contenu->reload(swapped);
    swapped.enfants.swapItemsAt(0, 1);
    // Both lists are swapped together so that each child keeps its other parent.
    swapped.parentConjointIDs.swapItemsAt(0, 1);
    contenu->reload(swapped);
    EXPECT_FALSE(contenu->lignesChangees(C).has_value());
    EXPECT_EQ(contenu->lignesChangees(P), QList<int>());
    nav.loadPCWithCodeID(5, false);
    contenu->reload(&nav);
    for (Table table : { P, S, C })
        EXPECT_FALSE(contenu->lignesChangees(table).has_value()) << int(table);
    etat.creationEnfantEnCours = true;
    contenu->reload(&nav);
    // The creation of a child prevents the comparison for the parents too. It does so at the
    // reload where the flag is set and at the next one, whose previous rows were loaded during the
    // creation; the third compares two ordinary loads.
    EXPECT_FALSE(contenu->lignesChangees(P).has_value());
    etat.creationEnfantEnCours = false;
    contenu->reload(&nav);
    EXPECT_FALSE(contenu->lignesChangees(P).has_value());
    contenu->reload(&nav);
    EXPECT_EQ(contenu->lignesChangees(P), QList<int>());
}

TEST_F(KLSaisieParenteContenuTest, RowsKeptShowTheSameCellsUntilTheFileChanges)
{
    // The parents, the spouse with her union, the four children.
    constexpr int rows = 7;
    const QStringList first = cellTexts();
    reloadAll();
    // lignesLues() counts the rows read at the last reload. Nothing changed in the file since the
    // load in SetUp(), so the kept rows serve even though the navigation was read again.
    EXPECT_EQ(contenu->lignesLues(), 0);
    EXPECT_EQ(cellTexts(), first);

    // Changes that tell nobody: a statement on the document's connection,
    // then a commit of another connection on the same file.
    seed(QStringLiteral("UPDATE Evenements SET DateGed = '1860' WHERE CodeID = 101;"));
    reloadAll();
    EXPECT_EQ(contenu->lignesLues(), rows);
    EXPECT_EQ(contenu->valeur(C, 0, Col::dateNaissance).toString(), dateShown(QStringLiteral("1860")));
    // Opened without the create flag, so a wrong path fails here instead of making a new empty
    // file. This commit does not count among the changes of the document's own connection, so the
    // contents must notice it by other means.
    sqlite3 *other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(sqlite3_db_filename(familyConnection()->sqliteHandle(), "main"), &other,
                  SQLITE_OPEN_READWRITE, nullptr),
        SQLITE_OK);
    EXPECT_EQ(
        sqlite3_exec(other, "UPDATE Lieux SET Ville = 'Lille' WHERE CodeID = 501", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(other);
    reloadAll();
    EXPECT_EQ(contenu->lignesLues(), rows);
    EXPECT_EQ(contenu->valeur(C, 0, Col::lieuNaissance).toString(), QStringLiteral("Lille"));
    // The birth and the marriage share one place, so a row kept by mistake would still show Lyon.
    EXPECT_EQ(contenu->valeur(S, 0, Col::lieu).toString(), QStringLiteral("Lille"));

    // The list font size draws the first names: every row is drawn again.
    KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
    const QString size = QStringLiteral("KLAppFontSizeListes");
    const float before = defaults.floatForKey(size);
    defaults.setFloat(before + 3, size);
    contenu->reload(familyDocument().navigation());
    EXPECT_EQ(contenu->lignesLues(), rows);
    // TearDown() does not remove this key, so the value read before is put back here.
    defaults.setFloat(before, size);
}

TEST_F(KLSaisieParenteContenuTest, AWriteWithinOneRowReadsThatRowAgainOnly)
{
    // The write of a date told as a write of that row (or union), as the
    // panel tells its own.
    const auto writeDate = [&](qint64 personne, qint64 unionID, qint64 eventID, const QString &date) {
        // A told write names the person or the union, with 0 for the other, and the change counts
        // before and after it. Its row may be read alone when the first count is the one at which
        // the rows were read and the second is still current at the reload. The count before must
        // therefore be taken ahead of the write; -1 fills the place of the other until then.
        etat.ecritureDeLigne
            = { personne, unionID, KLSaisieParenteContenu::changementsDe(&familyDocument()), -1 };
        KLEvenement event(eventID, &familyDocument());
        ASSERT_TRUE(event.setBDateSave(date).ok());
        etat.ecritureDeLigne.changementsApres = KLSaisieParenteContenu::changementsDe(&familyDocument());
    };
    const QStringList first = cellTexts();
    // Anne Claire's birth (the first child).
    writeDate(4, 0, 101, QStringLiteral("1853"));
    reloadAll();
    EXPECT_EQ(contenu->lignesLues(), 1);
    EXPECT_EQ(contenu->valeur(C, 0, Col::dateNaissance).toString(), dateShown(QStringLiteral("1853")));
    const QStringList now = cellTexts();
    // Exactly one cell may differ, the birth date. A higher count would mean that a kept row, or
    // another cell of the row read again, no longer shows what it did.
    int differ = 0;
    for (qsizetype i = 0; i < now.size(); ++i)
        differ += now.at(i) != first.at(i);
    EXPECT_EQ(differ, 1);
    // The marriage's date.
    writeDate(0, 10, 201, QStringLiteral("3 MAR 1851"));
    reloadAll();
    EXPECT_EQ(contenu->lignesLues(), 1);
    EXPECT_EQ(contenu->valeur(S, 0, Col::date).toString(), dateShown(QStringLiteral("3 MAR 1851")));

    // Another change after the row's write, or a told write that is not the
    // last change since the rows were read: every row is read again.
    writeDate(4, 0, 101, QStringLiteral("1854"));
    // This statement comes after the told write, so the count at the reload is past
    // changementsApres. Reading Anne Claire's row alone would leave Louis with his old first
    // names.
    seed(QStringLiteral("UPDATE Individus SET Prenoms = 'Louis Marc' WHERE CodeID = 5;"));
    reloadAll();
    EXPECT_EQ(contenu->lignesLues(), 7);
    EXPECT_EQ(contenu->valeur(C, 1, Col::prenoms).toString(), QStringLiteral("Louis Marc"));
    // Now the statement comes first: the told write begins at a later count than the one at which
    // the rows were read, so Louis's row has to be read again as well.
    seed(QStringLiteral("UPDATE Individus SET Prenoms = 'Louis' WHERE CodeID = 5;"));
    writeDate(4, 0, 101, QStringLiteral("1855"));
    reloadAll();
    EXPECT_EQ(contenu->lignesLues(), 7);
    EXPECT_EQ(contenu->valeur(C, 0, Col::dateNaissance).toString(), dateShown(QStringLiteral("1855")));
    EXPECT_EQ(contenu->valeur(C, 1, Col::prenoms).toString(), QStringLiteral("Louis"));
}
