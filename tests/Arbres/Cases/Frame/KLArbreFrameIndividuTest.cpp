// The person frame of a tree box: the text of every field type in the box
// content's formats, numbering, name order, the masks of confidential persons
// and hidden spouses, the union texts, the user's overrides through the
// loadings, copies and the archive.
#include "Arbres/Cases/Frame/KLArbreFrameIndividu.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenu.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenuChamp.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenuPhoto.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Database/Objets DB/KLIndividuArbre.h"
#include "Database/Objets DB/KLUnion.h"
#include "Outils/Categories/KLKeyedArchive.h"
#include "Outils/Categories/KLStringCat.h"
#include "support/KLRecordingArbreHost.h"

#include <gtest/gtest.h>

#include <QImage>

#include <memory>

namespace
{

using Champ = KLArbreFrameContenuChamp;

// A spouse frame as far as the masking goes.
class SpouseFrame : public KLArbreFrameIndividu
{
public:
    using KLArbreFrameIndividu::KLArbreFrameIndividu;
    // The one difference from a plain person frame. The secondary, marked and confidential flags
    // hide a person only in a frame that answers true here, so load(true) builds this class to
    // reach that masking and load(false) gives the unmasked counterpart.
    bool isFrameConjoint() const override { return true; }
};

// A field text is a variant that holds either a plain QString or an attributed string. Both are
// flattened to their characters, so most expectations compare wording alone; tests that care about
// fonts or formats call texte() and unpack the variant themselves.
QString chars(const Champ::Texte &texte)
{
    if (const auto *plain = std::get_if<QString>(&texte))
        return *plain;
    return std::get<KLAttributedString>(texte).string();
}

// Expected labels are looked up at run time through the string catalogue instead of being written
// out, so the expectations follow whatever language the tests run in.
QString label(const char *key)
{
    return KLStringCat::localizedStringForKey(QString::fromLatin1(key));
}

// The owner is fixed to 10, the identifier that SetUp gives the person. The date is the raw GEDCOM
// string, for instance "12 MAR 1870", and its display form is left to the content's date format.
// Without a subdivision argument the field is null.
KLEvenement event(qint64 id, qint64 type, const QString &date, const QString &subdivision = QString())
{
    KLEvenement made;
    made.setCodeID(id);
    made.setCodeProprietaire(10);
    made.setEventType(type);
    made.setDateGed(date);
    made.setSubdivision(subdivision);
    return made;
}

KLLieu lieu(const QString &ville)
{
    KLLieu made;
    made.setVille(ville);
    return made;
}

// Jean Martin (10, 'm'), Sosa 4, user number A12, weaver, born in Lyon in
// 1870, died in 1900, married in Paris in 1890; the box content shows years,
// towns, the numbers and the surname first.
class KLArbreFrameIndividuTest : public ::testing::Test
{
protected:
    // Every test starts from these values and changes just what it examines. The person is
    // unmarried here; a test that needs a union calls marier() itself.
    void SetUp() override
    {
        contenu->setNomPolice(QStringLiteral("DejaVu Sans"));
        contenu->setArbre(&arbre);
        contenu->setFormatNom(0);
        contenu->setFormatPrenom(0);
        // Format 9 reduces a date to its year, so "12 MAR 1870" reads "1870". Title format 3 adds
        // no event symbol in front of it, whereas format 0 does. The exact strings expected in the
        // tests below, such as "1870 - Lyon", rest on these two values.
        contenu->setFormatDate(9);
        contenu->setFormatIntitule(3);
        contenu->setFormatLieu(4);
        contenu->setShowNumero(true);
        contenu->setOrdreNomPrenoms(0);
        // Value 5 shows the Sosa number and the user number together, which gives "4 - A12". Other
        // values choose one of them or neither, as the table of the numbering test shows.
        arbre.setPreferencesNumerotation(5);
        // With these three switches off, a spouse who carries the matching flag is masked. They
        // have no such effect on a plain person frame, so tests that use load() without an
        // argument are not touched by them.
        arbre.infos().setShowSecondaire(false);
        arbre.infos().setShowMarque(false);
        arbre.infos().setShowConfidentiel(false);

        personne->setCodeID(10);
        personne->setSexe(KLIndividu::kSexeMasculin);
        personne->setPrenoms(QStringLiteral("Jean"));
        KLNom nom;
        nom.setNom(QStringLiteral("Martin"));
        personne->setNomArbre(nom);
        personne->setStrSosaArbre(QStringLiteral("4"));
        personne->setNumero(QStringLiteral("A12"));
        personne->setProfession(QStringLiteral("Tisserand"));
        personne->setNaissanceEvent(event(100, 4, QStringLiteral("1870")));
        personne->setNaissanceLieu(lieu(QStringLiteral("Lyon")));
        personne->setDecesEvent(event(101, 12, QStringLiteral("1900")));
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        personne->setImagePrincipale(picture);
    }
    // The frame goes first because it shares the content's person list, and invalidating it
    // empties that list. The test for null covers a test that ends before its first load().
    void TearDown() override
    {
        if (frame)
            frame->invalidate();
        contenu->invalidate();
    }

    // Sets the union's date, place and type together. With the formats of SetUp the date and place
    // read "1890 - Paris", and the type adds its adjective in parentheses in the texts that show
    // it. Call it before load(), so that the texts kept in the field list include the union.
    void marier()
    {
        personne->setUnionEvent(event(110, 61, QStringLiteral("1890")));
        personne->setUnionLieu(lieu(QStringLiteral("Paris")));
        personne->setTypeUnion(1);
    }

    // A frame of the person, loaded by the box content as a box loads it.
    // The former frame is dropped without invalidate, which would empty the
    // content's person list that the frames share.
    KLArbreFrameIndividu &load(bool conjoint = false)
    {
        // Both branches convert to the base pointer, so the tests treat the two kinds of frame
        // alike. The tree and the box content must be linked before loadFrame, because the texts
        // depend on the tree's numbering and treatment settings and on the content's formats.
        frame = conjoint ? std::make_shared<SpouseFrame>(QRectF(), personne)
                         : std::make_shared<KLArbreFrameIndividu>(QRectF(), personne);
        frame->setArbre(&arbre);
        frame->setCaseContenu(contenu);
        contenu->loadFrame(*frame);
        return *frame;
    }

    // Asks the frame for a text through a new field that has default attributes and just the type
    // code set. Any code can be tried this way, even one that is not visible in the box, and the
    // texts kept in the list are neither read nor changed. The frame must exist, so load() comes
    // first.
    Champ::Texte texte(int code) const
    {
        const auto champ = Champ::initWithDefaultValues();
        champ->setTypeChamp(code);
        return frame->_textForField(*champ);
    }
    QString text(int code) const { return chars(texte(code)); }

    // Declaration order matters here. The tree receives the address of the host, so the host is
    // built before it and, since members are destroyed in reverse order, outlives it. The frame
    // comes last and is therefore released before the content, the person and the tree it refers
    // to.
    KLRecordingArbreHost host;
    KLArbre arbre { nullptr, &host, KLArbreInfo() };
    std::shared_ptr<KLArbreCaseContenu> contenu = KLArbreCaseContenu::initWithDefaultValues();
    std::shared_ptr<KLIndividuArbre> personne = std::make_shared<KLIndividuArbre>();
    std::shared_ptr<KLArbreFrameIndividu> frame;
};

TEST_F(KLArbreFrameIndividuTest, TheNumberFollowsTheTreesNumberingAndTheContentsSwitch)
{
    // One row holds the numbering preference, the content's switch, the two numbers of the person
    // and the expected texts for the number alone and for number with surname. The longer forms
    // are derived from the number text in the loop.
    struct Case {
        int numerotation;
        bool showNumero;
        const char *sosa;
        const char *numero;
        const char *code0;
        const char *code1;
    };
    // Preference 5 joins the numbers that exist, 1 takes the Sosa number alone and 4 the user
    // number alone. A missing number is skipped and not replaced by the other: under 4 with no
    // user number the text is empty although Sosa 4 is known. With the switch off nothing is
    // shown, whatever the preference.
    const Case cases[] = {
        { 5, true, "4", "", "4", "4 - MARTIN" },
        { 0, true, "4", "", "4", "4 - MARTIN" },
        { 5, true, "4", "A12", "4 - A12", "4 - A12 - MARTIN" },
        { 5, true, "", "A12", "A12", "A12 - MARTIN" },
        { 5, true, "", "", "", "MARTIN" },
        { 1, true, "4", "A12", "4", "4 - MARTIN" },
        { 1, true, "", "A12", "", "MARTIN" },
        { 4, true, "4", "A12", "A12", "A12 - MARTIN" },
        { 4, true, "4", "", "", "MARTIN" },
        { 5, false, "4", "A12", "", "MARTIN" },
        { 4, false, "4", "A12", "", "MARTIN" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
            << c.numerotation << " " << c.showNumero << " '" << c.sosa << "' '" << c.numero << "'");
        arbre.setPreferencesNumerotation(c.numerotation);
        contenu->setShowNumero(c.showNumero);
        personne->setStrSosaArbre(QString::fromLatin1(c.sosa));
        personne->setNumero(QString::fromLatin1(c.numero));
        load();
        const QString numero = QString::fromLatin1(c.code0);
        // The separator belongs to the number and vanishes with it. For Sosa "" and user number
        // "A12" the prefix is "A12 - " and the long form reads "A12 - MARTIN Jean"; with no number
        // at all it is plain "MARTIN Jean", with no leading dash.
        const QString avant = numero.isEmpty() ? QString() : numero + QStringLiteral(" - ");
        EXPECT_EQ(text(Champ::eFieldNumero), numero);
        EXPECT_EQ(text(Champ::eFieldNumeroNom), QString::fromLatin1(c.code1));
        EXPECT_EQ(text(Champ::eFieldNumeroNomPrenoms), avant + QStringLiteral("MARTIN Jean"));
        EXPECT_EQ(text(Champ::eFieldNumeroPrenoms), avant + QStringLiteral("Jean"));
        EXPECT_EQ(
            text(Champ::eFieldNumeroNomPrenomsDatesND), avant + QStringLiteral("MARTIN Jean (1870-1900)"));
    }
}

TEST_F(KLArbreFrameIndividuTest, TheNameOrderPlacesTheFirstNamesAndABlankCarryingTheFieldsAttributes)
{
    load();
    const auto nomPrenoms = std::get<KLAttributedString>(texte(Champ::eFieldNomPrenoms));
    EXPECT_EQ(nomPrenoms.string(), QStringLiteral("MARTIN Jean"));
    // Index 6 is the blank after the six letters of "MARTIN". Its font is that of the field handed
    // to _textForField, which texte() creates with defaults, and not the DejaVu Sans set on the
    // content.
    EXPECT_EQ(nomPrenoms.formatAt(6).font().family(), QStringLiteral("Helvetica"))
        << "the blank has the field's font";
    EXPECT_EQ(text(Champ::eFieldNom), QStringLiteral("MARTIN"));
    EXPECT_EQ(text(Champ::eFieldPrenoms), QStringLiteral("Jean"));

    contenu->setOrdreNomPrenoms(1);
    load();
    EXPECT_EQ(text(Champ::eFieldNomPrenoms), QStringLiteral("Jean MARTIN"));
    // The order swaps surname and first names but leaves the number in front of both.
    EXPECT_EQ(text(Champ::eFieldNumeroNomPrenoms), QStringLiteral("4 - A12 - Jean MARTIN"));

    // Without first names: the surname alone, with no blank, in both orders.
    personne->setPrenoms(QString());
    // Both orders are tried because a stray blank would sit at the end in one, "MARTIN ", and at
    // the start in the other, " MARTIN".
    for (const int ordre : { 0, 1 }) {
        contenu->setOrdreNomPrenoms(ordre);
        load();
        EXPECT_EQ(text(Champ::eFieldNomPrenoms), QStringLiteral("MARTIN")) << ordre;
    }
}

TEST_F(KLArbreFrameIndividuTest, NamesTakeTheContentsNameAndFirstNameFormats)
{
    KLNom nom;
    nom.setNom(QStringLiteral("de La Vallée"));
    // Splits "de" from "La Vallée", so that name format 1 can move the particle behind the
    // surname. The result is "LA VALLÉE, de": the surname is in capitals and the particle keeps
    // its case.
    nom.separeNomParticule();
    personne->setNomArbre(nom);
    personne->setPrefixe(QStringLiteral("Dr"));
    personne->setPrenoms(QStringLiteral("Anne Claire"));
    personne->setStrPrenomUsuelArbre(QStringLiteral("Claire"));
    personne->setSurnom(QStringLiteral("Nanou"));
    contenu->setFormatNom(1);
    // The prefix appears only when this switch is on, and it goes in front of the surname without
    // being put in capitals. It belongs to the surname part, so it also follows the number in "4 -
    // A12 - Dr LA VALLÉE, de".
    contenu->setShowPrefixe(true);
    contenu->setFormatPrenom(2);
    load();
    EXPECT_EQ(text(Champ::eFieldNom), QStringLiteral("Dr LA VALLÉE, de"));
    EXPECT_EQ(text(Champ::eFieldNumeroNom), QStringLiteral("4 - A12 - Dr LA VALLÉE, de"));
    EXPECT_EQ(text(Champ::eFieldNomPrenoms), QStringLiteral("Dr LA VALLÉE, de Claire"));
    EXPECT_EQ(text(Champ::eFieldPrenoms), QStringLiteral("Claire")) << "the usual first name alone";

    contenu->setShowSurnom(true);
    contenu->setFormatPrenom(0);
    load();
    // Just the start and the presence of the nickname are checked, which leaves open how the
    // nickname is set off from the first names. The blank at the end of "Anne Claire " makes sure
    // that something follows them.
    const QString prenoms = text(Champ::eFieldPrenoms);
    EXPECT_TRUE(prenoms.startsWith(QStringLiteral("Anne Claire "))) << prenoms.toStdString();
    EXPECT_TRUE(prenoms.contains(QStringLiteral("Nanou"))) << prenoms.toStdString();

    // A spouse not named has the label of its sex as surname.
    personne->setNomArbre(std::nullopt);
    load();
    // The key is the one for a man because SetUp gives the person the masculine sex. The label
    // stands in for a surname that is absent, not for an empty one: the name was set to nullopt.
    EXPECT_EQ(text(Champ::eFieldNom), label("KLLOC_ARBRE_CONJOINT_NON_CITE_HOMME"));
}

// Treatment 0 hides nothing, 1 puts the label in place of the first names and empties the details,
// 2 empties the details but keeps the first names, and 7 removes the picture alone. The surname is
// readable in all four, and so are the birth and death years inside the combined texts.
TEST_F(KLArbreFrameIndividuTest, ConfidentialTreatmentsHideDetailsFirstNamesAndThePicture)
{
    marier();
    personne->setConfidentiel(true);
    const QString confidentiel = label("KLLOC_INDIVIDUS_CONFIDENTIEL");
    ASSERT_FALSE(confidentiel.startsWith(QStringLiteral("xxx")));
    struct Case {
        int traitement;
        const char *prenoms;
        const char *nomPrenoms;
        const char *naissance;
        const char *profession;
        const char *numero;
        // The combined dates keep their shape when the union is hidden: "(1870-1890-1900)" becomes
        // "(1870- -1900)", with a blank in the place of the marriage year. In the last text the
        // whole "(1890) " in front of the name disappears instead.
        const char *bms;
        const char *union56;
        bool picture;
    };
    // "%c" stands for the confidential label.
    const Case cases[] = {
        { 0, "Jean", "MARTIN Jean", "1870", "Tisserand", "4 - A12", "(1870-1890-1900)",
            "(1890) MARTIN Jean (1870-1900)", true },
        { 1, "%c", "MARTIN %c", "", "", "", "(1870- -1900)", "MARTIN %c (1870-1900)", false },
        { 2, "Jean", "MARTIN Jean", "", "", "", "(1870- -1900)", "MARTIN Jean (1870-1900)", false },
        { 7, "Jean", "MARTIN Jean", "1870", "Tisserand", "4 - A12", "(1870-1890-1900)",
            "(1890) MARTIN Jean (1870-1900)", false },
    };
    // The label is known only at run time, so the table carries a marker that is replaced here.
    // "MARTIN %c" becomes the surname, a blank and the label; rows without the marker pass through
    // unchanged.
    const auto expand = [&](const char *text) {
        return QString::fromUtf8(text).replace(QStringLiteral("%c"), confidentiel);
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.traitement);
        arbre.infos().setTraitementConfidentiel(c.traitement);
        // A loading that hides the picture also takes it away from the person, so a new one is set
        // for every row. Otherwise the rows after the first hiding would find no picture and pass
        // without testing anything.
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        personne->setImagePrincipale(picture);
        load();
        EXPECT_EQ(text(Champ::eFieldPrenoms), expand(c.prenoms));
        EXPECT_EQ(text(Champ::eFieldNomPrenoms), expand(c.nomPrenoms));
        EXPECT_EQ(text(Champ::eFieldNom), QStringLiteral("MARTIN"));
        EXPECT_EQ(text(Champ::eFieldNaisDate), expand(c.naissance));
        EXPECT_EQ(text(Champ::eFieldProfession), expand(c.profession));
        EXPECT_EQ(text(Champ::eFieldNumero), expand(c.numero));
        EXPECT_EQ(text(Champ::eFieldUnionDatesBMS), expand(c.bms));
        EXPECT_EQ(text(Champ::eFieldUnionDateParentheseNomPrenomsDatesND), expand(c.union56));
        EXPECT_EQ(!frame->contenu()->contenuPhoto()->photo().isNull(), c.picture);
        // Hiding reaches beyond the frame: the person object itself loses its main picture. Code
        // that loads a confidential person and later wants the picture has to set it again.
        EXPECT_EQ(!personne->imagePrincipale().isNull(), c.picture);
    }
}

// Here the text is masked character by character, separators and parentheses included, so its
// length still matches the full text. Treatments 1 and 2 work differently, by leaving out or
// replacing whole fields.
TEST_F(KLArbreFrameIndividuTest, TreatmentThreeMasksEveryTextWithDashesOfItsLength)
{
    marier();
    personne->setConfidentiel(true);
    // Set explicitly so that the title is certain to be empty, for the check that an empty text
    // gets no dashes.
    personne->setTitre(QString());
    arbre.infos().setTraitementConfidentiel(3);
    load();
    EXPECT_EQ(text(Champ::eFieldPrenoms), QStringLiteral("----"));
    EXPECT_EQ(text(Champ::eFieldNom), QStringLiteral("------"));
    EXPECT_EQ(text(Champ::eFieldNumeroNom), QString(16, QLatin1Char('-'))); // "4 - A12 - MARTIN"
    EXPECT_EQ(text(Champ::eFieldDateNaisDateDeces), QString(11, QLatin1Char('-'))); // "(1870-1900)"
    EXPECT_EQ(text(Champ::eFieldUnionDateLieu), QString(12, QLatin1Char('-'))); // "1890 - Paris"
    EXPECT_EQ(text(Champ::eFieldTitre), QString()) << "an empty text stays empty";
    EXPECT_EQ(text(Champ::eFieldSeparateur1), QString());

    // Six letters, a blank and four letters give eleven dashes. The result is still an attributed
    // string, since std::get would throw for a plain one, but it holds no formats.
    const auto masque = std::get<KLAttributedString>(texte(Champ::eFieldNomPrenoms));
    EXPECT_EQ(masque.string(), QStringLiteral("-----------"));
    EXPECT_TRUE(masque.formats().isEmpty()) << "the dashes carry no character attributes";
    EXPECT_TRUE(frame->contenu()->contenuPhoto()->photo().isNull());
    // Both flags stay false because this treatment does not suppress fields or first names. Code
    // that tests hideChamp() to find out whether a person is masked will not notice treatment 3.
    EXPECT_FALSE(frame->hideChamp());
    EXPECT_FALSE(frame->hidePrenoms());

    // The kept texts of the list are the masked ones.
    EXPECT_EQ(
        frame->contenu()->champWithType(Champ::eFieldPrenoms)->texteStringValue(), QStringLiteral("----"));
}

// A spouse is hidden when one of three flags is set on the person and the tree does not show such
// persons. Each row pairs a flag with its tree switch through member pointers, so the same checks
// run for all three.
TEST_F(KLArbreFrameIndividuTest, AHiddenSpouseShowsTheMaskedLabelAndOnlyItsLifeDates)
{
    marier();
    const QString masque = label("KLLOC_LISTES_DIVERS_INDIVIDU_MASQUE");
    const QString confidentiel = label("KLLOC_INDIVIDUS_CONFIDENTIEL");
    ASSERT_FALSE(masque.startsWith(QStringLiteral("xxx")));

    struct Case {
        const char *name;
        void (KLIndividu::*flag)(bool);
        void (KLArbreInfo::*show)(bool);
    };
    const Case cases[] = {
        { "secondary", &KLIndividu::setSecondaire, &KLArbreInfo::setShowSecondaire },
        { "marked", &KLIndividu::setMarque, &KLArbreInfo::setShowMarque },
        { "confidential", &KLIndividu::setConfidentiel, &KLArbreInfo::setShowConfidentiel },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        (personne.get()->*c.flag)(true);
        (arbre.infos().*c.show)(false);
        // Set anew for each row, so that the null photo expected below comes from this masking and
        // not from an earlier loading.
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        personne->setImagePrincipale(picture);
        load(true);
        EXPECT_TRUE(frame->hideConjoint());
        // The masked label takes the place of the surname and the confidential label that of the
        // first names, joined by a blank as in an ordinary name.
        EXPECT_EQ(text(Champ::eFieldNomPrenoms), masque + QStringLiteral(" ") + confidentiel);
        // These union texts are emptied outright. The combined dates checked next are not: they
        // keep 1870 and 1900 and leave a blank where 1890 stood.
        for (const int code : { 50, 51, 52, 54, 55 })
            EXPECT_EQ(text(code), QString()) << code;
        EXPECT_EQ(text(Champ::eFieldUnionDatesBMS), QStringLiteral("(1870- -1900)"));
        EXPECT_TRUE(frame->contenu()->contenuPhoto()->photo().isNull());

        // A person frame of the same person is not masked for these flags.
        load(false);
        EXPECT_FALSE(frame->hideConjoint());
        EXPECT_EQ(text(Champ::eFieldNomPrenoms), QStringLiteral("MARTIN Jean"));

        // Shown in full when the tree shows such persons.
        (arbre.infos().*c.show)(true);
        // The masked loading may have removed the picture from the person, as the confidential
        // treatments do, so it is put back before the frame is expected to show it.
        personne->setImagePrincipale(picture);
        load(true);
        EXPECT_FALSE(frame->hideConjoint());
        EXPECT_EQ(text(Champ::eFieldNomPrenoms), QStringLiteral("MARTIN Jean"));
        EXPECT_EQ(text(Champ::eFieldUnionDate), QStringLiteral("1890"));
        EXPECT_EQ(text(Champ::eFieldUnionDateParentheseNomPrenoms), QStringLiteral("(1890) MARTIN Jean"));
        EXPECT_FALSE(frame->contenu()->contenuPhoto()->photo().isNull());
        (personne.get()->*c.flag)(false);
    }
}

TEST_F(KLArbreFrameIndividuTest, UnionTextsJoinDatePlaceAndTypeWithoutEmptyParts)
{
    const QString adjectif = KLUnion::strAdjForTypeUnion(1);
    // An empty adjective would turn the expected text into "1890 ()", so the test stops here if
    // the type has none.
    ASSERT_FALSE(adjectif.isEmpty());
    struct Case {
        bool date;
        bool place;
        const char *code52;
        const char *code55;
    };
    // The type never stands alone: with neither date nor place the text is empty, although type 1
    // is set. The dash appears only when both parts exist, as in "1890 - Paris".
    const Case cases[] = {
        { false, false, "", "" },
        { true, false, "1890", "1890 (%t)" },
        { false, true, "Paris", "Paris (%t)" },
        { true, true, "1890 - Paris", "1890 - Paris (%t)" },
    };
    personne->setTypeUnion(1);
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.date << c.place);
        // The value is wrapped in std::optional because the two branches need a common type. The
        // nullopt branch clears what the row before has set, so no row inherits a date or a place.
        personne->setUnionEvent(
            c.date ? std::optional(event(110, 61, QStringLiteral("1890"))) : std::nullopt);
        personne->setUnionLieu(c.place ? std::optional(lieu(QStringLiteral("Paris"))) : std::nullopt);
        load();
        EXPECT_EQ(text(Champ::eFieldUnionDateLieu), QString::fromLatin1(c.code52));
        EXPECT_EQ(text(Champ::eFieldUnionDateLieuType),
            QString::fromLatin1(c.code55).replace(QStringLiteral("%t"), adjectif));
    }
}

TEST_F(KLArbreFrameIndividuTest, DatesAndPlacesJoinWithTheSubdivisionFirstWhenShown)
{
    personne->setNaissanceEvent(event(100, 4, QStringLiteral("1870"), QStringLiteral("Croix-Rousse")));
    personne->setDecesLieu(lieu(QStringLiteral("Vienne")));
    struct Case {
        bool show;
        const char *subdivision;
        const char *code9;
        const char *code11;
    };
    // The subdivision comes from the event and the town from the place record. An empty
    // subdivision brings no separator, so "Croix-Rousse - Lyon" shrinks to "Lyon", the same text
    // as with the switch off.
    const Case cases[] = {
        { true, "Croix-Rousse", "Croix-Rousse - Lyon", "1870 - Croix-Rousse - Lyon" },
        { true, "", "Lyon", "1870 - Lyon" },
        { false, "Croix-Rousse", "Lyon", "1870 - Lyon" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.subdivision);
        contenu->setShowSubdivision(c.show);
        personne->setNaissanceEvent(
            event(100, 4, QStringLiteral("1870"), QString::fromLatin1(c.subdivision)));
        load();
        EXPECT_EQ(text(Champ::eFieldNaisLieu), QString::fromLatin1(c.code9));
        EXPECT_EQ(text(Champ::eFieldNaisDateLieu), QString::fromLatin1(c.code11));
    }
    EXPECT_EQ(text(Champ::eFieldNaisDate), QStringLiteral("1870"));
    EXPECT_EQ(text(Champ::eFieldDecesDate), QStringLiteral("1900"));
    EXPECT_EQ(text(Champ::eFieldDecesLieu), QStringLiteral("Vienne"));
    EXPECT_EQ(text(Champ::eFieldDecesDateLieu), QStringLiteral("1900 - Vienne"));

    // A place without a date, and neither.
    personne->setDecesEvent(std::nullopt);
    load();
    // With no date the place stands alone, without a leading " - ".
    EXPECT_EQ(text(Champ::eFieldDecesDateLieu), QStringLiteral("Vienne"));
    personne->setDecesLieu(std::nullopt);
    load();
    EXPECT_EQ(text(Champ::eFieldDecesDateLieu), QString());
}

TEST_F(KLArbreFrameIndividuTest, DatesTakeTheContentsDateFormatAndSymbols)
{
    personne->setNaissanceEvent(event(100, 4, QStringLiteral("12 MAR 1870")));
    marier();
    load();
    EXPECT_EQ(text(Champ::eFieldNaisDate), QStringLiteral("1870"));
    contenu->setFormatDate(1);
    load();
    // Day and year are looked for separately because the month between them may be worded
    // according to the language.
    const QString longue = text(Champ::eFieldNaisDate);
    EXPECT_TRUE(longue.contains(QStringLiteral("12")) && longue.contains(QStringLiteral("1870")))
        << longue.toStdString();
    contenu->setFormatDate(9);
    contenu->setFormatIntitule(0);
    load();
    // All three years, 1870, 1890 and 1900, have four characters and end in "0". A text longer
    // than four that still ends in "0" therefore has its symbol in front of the date, whichever
    // symbol that is.
    for (const int code : { Champ::eFieldNaisDate, Champ::eFieldUnionDate, Champ::eFieldDecesDate }) {
        const QString date = text(code);
        EXPECT_GT(date.size(), 4) << code << " has the symbol of its event: " << date.toStdString();
        EXPECT_TRUE(date.endsWith(QStringLiteral("0"))) << date.toStdString();
    }
}

TEST_F(KLArbreFrameIndividuTest, APersonWithoutDatesHasTheBareDateFormsAndEmptyLifeDates)
{
    personne->setNaissanceEvent(std::nullopt);
    personne->setDecesEvent(std::nullopt);
    load();
    // The combined form keeps its parentheses and dashes even when all three dates are missing.
    // The pair of life dates drops them completely, so no "()" trails behind the name in the
    // longer texts.
    EXPECT_EQ(text(Champ::eFieldUnionDatesBMS), QStringLiteral("(- -)"));
    EXPECT_EQ(text(Champ::eFieldDateNaisDateDeces), QString());
    EXPECT_EQ(text(Champ::eFieldNumeroNomPrenomsDatesND), QStringLiteral("4 - A12 - MARTIN Jean"));
    EXPECT_EQ(text(Champ::eFieldUnionDateParentheseNomPrenomsDatesND), QStringLiteral("MARTIN Jean"));
    EXPECT_EQ(text(Champ::eFieldNaisDateLieu), QStringLiteral("Lyon"));
}

TEST_F(KLArbreFrameIndividuTest, CodesWithoutARuleGiveEmptyTexts)
{
    marier();
    // The title, the profession and the union are all filled in, so a code that did have a rule
    // would have something to show and would not pass as empty by chance.
    personne->setTitre(QStringLiteral("Sieur"));
    load();
    EXPECT_EQ(text(Champ::eFieldProfessionTitre), QStringLiteral("Tisserand - Sieur"));
    // The list takes in a negative code and values far beyond the known ones, which must give an
    // empty text and not fail. Codes 0 to 16, 50 to 56 and 152 are left out and are not covered by
    // the loops either.
    QList<int> codes { -1, 153, 199, 200, 1000 };
    for (int code = 17; code <= 49; ++code)
        codes << code;
    for (int code = 57; code <= 151; ++code)
        codes << code;
    for (const int code : codes)
        EXPECT_EQ(text(code), QString()) << code;
}

TEST_F(KLArbreFrameIndividuTest, AUserTextSurvivesLoadTextesButNotTheFieldAndUnionLoadings)
{
    marier();
    contenu->contenuIndividu()->changeAndOrderChampsWithArray({ 3, 4, 50, 5 });
    load();
    const auto &liste = *frame->contenu();
    // The frame holds the content's own list, not a copy. The field pointers taken below stay
    // valid through the later loadings, which change the texts in place.
    ASSERT_EQ(frame->contenu(), contenu->contenuIndividu());
    const auto nom = liste.champWithType(Champ::eFieldNom);
    const auto mariage = liste.champWithType(Champ::eFieldUnionDate);
    ASSERT_TRUE(nom && mariage);
    EXPECT_EQ(nom->texteStringValue(), QStringLiteral("MARTIN"));
    EXPECT_EQ(mariage->texteStringValue(), QStringLiteral("1890"));
    EXPECT_EQ(
        liste.champWithType(Champ::eFieldNomPrenoms)->texteStringValue(), QStringLiteral("MARTIN Jean"));

    // The modified mark is what protects a user text in loadTextes(). The newly computed text is
    // not lost: it goes to originalText(), while unmarked fields such as the full name simply take
    // the new value.
    nom->setModified(true);
    nom->setTexte(QStringLiteral("Dupont"));
    mariage->setModified(true);
    mariage->setTexte(QStringLiteral("vers 1890"));
    KLNom autre;
    autre.setNom(QStringLiteral("Martinet"));
    personne->setNomArbre(autre);
    frame->loadTextes();
    EXPECT_EQ(nom->texteStringValue(), QStringLiteral("Dupont"));
    EXPECT_EQ(nom->originalText(), QStringLiteral("MARTINET"));
    EXPECT_EQ(mariage->texteStringValue(), QStringLiteral("vers 1890"));
    EXPECT_EQ(
        liste.champWithType(Champ::eFieldNomPrenoms)->texteStringValue(), QStringLiteral("MARTINET Jean"));

    // This loading overwrites the union date even though it is marked as modified, and leaves the
    // surname alone. loadTexteForField() does the same for the single field it is given.
    frame->loadTextesUnion();
    EXPECT_EQ(mariage->texteStringValue(), QStringLiteral("1890"));
    EXPECT_EQ(nom->texteStringValue(), QStringLiteral("Dupont"));
    frame->loadTexteForField(Champ::eFieldNom);
    EXPECT_EQ(nom->texteStringValue(), QStringLiteral("MARTINET"));
    frame->loadTexteForField(Champ::eFieldNote); // no such field: nothing happens

    // After a format change the frame reloads through updateAfterChange.
    nom->setTexte(QStringLiteral("Dupont"));
    // The mark is not set again after the single field was reloaded, yet "Dupont" is expected to
    // survive the update, while the unmarked full name follows the new order.
    contenu->setOrdreNomPrenoms(1);
    frame->updateAfterChange();
    EXPECT_EQ(nom->texteStringValue(), QStringLiteral("Dupont"));
    EXPECT_EQ(
        liste.champWithType(Champ::eFieldNomPrenoms)->texteStringValue(), QStringLiteral("Jean MARTINET"));
}

TEST_F(KLArbreFrameIndividuTest, AttributedStringsReloadOnlyForVisibleFields)
{
    contenu->contenuIndividu()->changeAndOrderChampsWithArray({ 4, 3 });
    load();
    const auto prenoms = frame->contenu()->champWithType(Champ::eFieldPrenoms);
    const auto nom = frame->contenu()->champWithType(Champ::eFieldNom);
    // Both fields get a plain text that no loading would produce, so it is easy to see which one
    // was recomputed. The surname field exists in the list but is not among the visible ones, and
    // therefore keeps "y".
    prenoms->setTexte(QStringLiteral("x"));
    nom->setTexte(QStringLiteral("y"));
    personne->setPrenoms(QStringLiteral("Paul"));
    frame->reloadAttributedStrings();
    EXPECT_EQ(prenoms->texteStringValue(), QStringLiteral("Paul"));
    EXPECT_TRUE(std::holds_alternative<KLAttributedString>(prenoms->texte()));
    EXPECT_EQ(nom->texteStringValue(), QStringLiteral("y"));
}

TEST_F(KLArbreFrameIndividuTest, ADecodedFrameFindsItsPersonInTheTreeOrStaysEmpty)
{
    load();
    KLKeyedArchive archive;
    frame->encodeWithCoder(archive);
    // The archive stores the person's identifier, not the person. Reading it back needs a tree
    // whose dictionary maps that identifier to a person.
    EXPECT_EQ(archive.decodeInteger(QStringLiteral("KLArchiver_Arbre_FrameIndiIndi")), 10);

    KLArbre::DicIndividus persons;
    persons.insert(10, personne);
    arbre.setDicIndividus(persons);
    KLArbreFrameIndividu decoded;
    decoded.initWithCoder(archive);
    // Decoding alone cannot find the person, because the frame has no tree yet. The identifier
    // waits in archivedIndiId() until the frame has been linked and loaded.
    EXPECT_EQ(decoded.individu(), nullptr);
    EXPECT_EQ(decoded.archivedIndiId(), 10);
    ASSERT_NE(decoded.contenu(), nullptr);
    decoded.setArbre(&arbre);
    decoded.setCaseContenu(contenu);
    contenu->loadFrame(decoded);
    EXPECT_EQ(decoded.individu(), personne);
    EXPECT_EQ(
        decoded.contenu()->champWithType(Champ::eFieldNom)->texteStringValue(), QStringLiteral("MARTIN"));
    decoded.invalidate();
    EXPECT_EQ(decoded.individu(), nullptr);

    // An identifier the tree does not know: no person, and the texts stay
    // as they were read.
    archive.encodeInt64(QStringLiteral("KLArchiver_Arbre_FrameIndiIndi"), 99);
    KLArbreFrameIndividu lost;
    lost.initWithCoder(archive);
    lost.setArbre(&arbre);
    lost.setCaseContenu(contenu);
    lost.contenu()->champWithType(Champ::eFieldNom)->setTexte(QStringLiteral("kept"));
    // Called directly and not through loadFrame, which would replace the decoded list with the
    // content's own. The text "kept" is in the decoded list and has to be still there afterwards.
    lost.initialLoading();
    EXPECT_EQ(lost.individu(), nullptr);
    EXPECT_EQ(lost.contenu()->champWithType(Champ::eFieldNom)->texteStringValue(), QStringLiteral("kept"));
    // Encoding falls back on the identifier that was read when there is no person, so saving a
    // tree again does not erase the reference.
    KLKeyedArchive again;
    lost.encodeWithCoder(again);
    EXPECT_EQ(again.decodeInteger(QStringLiteral("KLArchiver_Arbre_FrameIndiIndi")), 99)
        << "a frame whose person was not found keeps the identifier it read";
    lost.invalidate();
}

TEST_F(KLArbreFrameIndividuTest, ACopySharesThePersonAndStartsItsFlagsAfresh)
{
    personne->setConfidentiel(true);
    // Treatment 1 makes the loading raise the frame's hiding flags, which gives the copy something
    // it must not take over.
    arbre.infos().setTraitementConfidentiel(1);
    load();
    frame->setLargeurMaxChamp(-5);
    EXPECT_EQ(frame->largeurMaxChamp(), 0) << "no negative width";
    frame->setLargeurMaxChamp(80);
    frame->setFacteurInterligne(1.2);
    ASSERT_TRUE(frame->hideChamp());

    const auto made = std::dynamic_pointer_cast<KLArbreFrameIndividu>(frame->copy());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->individu(), personne);
    EXPECT_EQ(made->arbre(), &arbre);
    // The copy owns a separate field list, so invalidating it at the end does not empty the one
    // shared by the frame and the content. The width of 80 and the line factor of 1.2 go back to 0
    // in it.
    EXPECT_NE(made->contenu(), frame->contenu());
    EXPECT_FALSE(made->hideChamp());
    EXPECT_FALSE(made->hidePrenoms());
    EXPECT_EQ(made->largeurMaxChamp(), 0);
    EXPECT_EQ(made->facteurInterligne(), 0);
    EXPECT_EQ(made->className(), QStringLiteral("KLArbreFrameIndividu"));
    EXPECT_TRUE(made->isFrameIndividu());
    made->invalidate();
}

} // namespace
