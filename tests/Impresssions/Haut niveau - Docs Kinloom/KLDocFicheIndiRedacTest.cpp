// The narrative card: its run over the block list, the related persons and
// photos blocks, and the name phrases.
#include "KLDocFicheIndiRedacFixture.h"

#include "support/KLTestSupport.h"

namespace
{

// Checks the narrative card by running it, or one of its blocks, against a recording back end and
// comparing the calls and text runs that come out with expected ones. The fixture holds the shared
// database document and the model, and a test first stores persons, names, links or pictures, then
// sets the model, then asks for a card. Name phrases are read straight from the card, whole runs
// go through contentDoc(), and a block called directly needs its main records loaded first. The
// last test writes a real docx package and reads it back.
class KLDocFicheRedacFrameTest : public KLDocFicheRedacTest
{
protected:
    // A surname record of its own.
    qint64 newNom(const QString &text)
    {
        // The record is saved before its code is read, so the returned code belongs to a stored
        // row that a person can point to. The check is the non-fatal kind because the fatal one
        // cannot be used in a function that returns a value.
        KLNom nom(&doc());
        nom.setNom(text);
        EXPECT_TRUE(nom.saveNom().ok());
        return nom.codeID();
    }
    // The number of a target in the calls.
    static QString target(const QString &call) { return call.section(QStringLiteral("-> "), -1); }
};

// A card whose identity block writes one paragraph and answers it, so that
// the run's removal of the last closing paragraph shows.
class SondeIdentite : public KLDocFicheIndiRedacSonde
{
public:
    using KLDocFicheIndiRedacSonde::KLDocFicheIndiRedacSonde;
    // Returning the paragraph matters as much as writing it: the run can take back only a target
    // it was handed. With this block first in the list, its paragraph is the first addParagrapheTo
    // call recorded, which is how the chronology test finds its number.
    KLDocTarget blocIdentite(KLDocTarget target) override
    {
        KLDocTarget p = printDoc()->addParagrapheTo(target, KLDocImpression::kAlignLeft, false);
        printDoc()->addText(QStringLiteral("identity"), p, QString());
        return p;
    }
};

} // namespace

// --- Name phrases ------------------------------------------------------------------------------

TEST_F(KLDocFicheRedacFrameTest, NamePhrasesByFormatAndParticle)
{
    // One particle is a separate word and the other is joined by an apostrophe, and the two are
    // expected to be spaced differently in the short name.
    const qint64 de = newNom(QStringLiteral("de Lavarde"));
    const qint64 apos = newNom(QStringLiteral("d'Ormesson"));
    // The surname is read back from the stored record, and the expected texts are built on what it
    // answers, so they do not depend on how the record presents the name.
    KLNom lu(de, &doc());
    const QString lavarde = lu.strNomSansParticule();
    KLNom lu2(apos, &doc());
    const QString ormesson = lu2.strNomSansParticule();
    // The blank belongs to the particle "de " and "d'" has none. The cases below rest on that
    // difference, so the test stops here if the split comes out otherwise.
    ASSERT_EQ(str(lu.particule()), "de ");
    ASSERT_EQ(str(lu2.particule()), "d'");

    struct Case {
        qint64 format;
        bool apostrophe;
        QString full, usuel;
    };
    // Format 0 puts the first names ahead, 1 the surname with a comma, 2 the first names in
    // brackets, 3 the surname ahead without a comma. In 1 and 2 the particle leaves the surname
    // and follows the first names, so "d'" ends the phrase and both columns agree.
    const Case cases[] = {
        { 0, false, "Firmin de " + lavarde, "Firmin de " + lavarde },
        { 1, false, lavarde + ", Firmin de", lavarde + ", Firmin de" },
        { 2, false, lavarde + " (Firmin de)", lavarde + " (Firmin de)" },
        { 3, false, "de " + lavarde + " Firmin", "de " + lavarde + " Firmin" },
        // An apostrophe particle joins the surname in the full name only.
        { 0, true, "Firmin d'" + ormesson, "Firmin d' " + ormesson },
        { 1, true, ormesson + ", Firmin d'", ormesson + ", Firmin d'" },
        { 3, true, "d'" + ormesson + " Firmin", "d' " + ormesson + " Firmin" },
    };
    for (const Case &c : cases) {
        // The trace number packs both keys of a case: format 3 with the apostrophe shows as 31,
        // format 0 without it as 0.
        SCOPED_TRACE(c.format * 10 + c.apostrophe);
        const qint64 firmin = newPerson(
            QStringLiteral("Firmin"), 'm', 0, [&](KLIndividu &p) { p.setCodeNom(c.apostrophe ? apos : de); });
        modele->setFormatNomPrenom(c.format);
        auto card = redac(firmin);
        const KLIndividu p(firmin, &doc());
        // The plain and the attributed phrase must carry the same characters, so both are held
        // against the same expected text.
        EXPECT_TEXT(card->strRedacNomPrenoms(p), c.full);
        EXPECT_TEXT(card->attStrRedacNomPrenoms(p).string(), c.full);
        EXPECT_TEXT(card->strRedacNomPrenomUsuel(p), c.usuel);
    }
}

// The optional parts have fixed places: the prefix before the first names, the suffix right after
// the surname, then a comma, the word for "called" and the nickname. That word is the one part
// that changes with the sex.
TEST_F(KLDocFicheRedacFrameTest, PrefixSuffixAndNicknameBySex)
{
    // The same edit goes to all three persons, so a difference between their phrases can come only
    // from the first name and the sex.
    const auto edit = [](KLIndividu &p) {
        p.setPrefixe(QStringLiteral("Dr"));
        p.setSuffixe(QStringLiteral("Jr"));
        p.setSurnom(QStringLiteral("Lulu"));
    };
    const qint64 lucie = newPerson(QStringLiteral("Lucie"), 'f', 0, edit);
    const qint64 luc = newPerson(QStringLiteral("Luc"), 'm', 0, edit);
    // A person of unknown sex takes the masculine wording, as the last full phrase below expects.
    const qint64 lou = newPerson(QStringLiteral("Lou"), '?', 0, edit);
    KLNom nom(m_nom, &doc());
    const QString moreau = nom.strNomSansParticule();
    // One card serves all three persons, because the phrase methods take the person as an argument
    // and are not tied to the card's own subject.
    auto card = redac(lucie);
    // Every setting off: the first names and the surname alone.
    EXPECT_TEXT(card->strRedacNomPrenoms(KLIndividu(lucie, &doc())), "Lucie " + moreau);
    // The switches change on the model after the card was built, and the next phrase must already
    // show them. The card therefore has to read the model at each call and not keep a copy of
    // these settings.
    modele->setWithQualite(true);
    modele->setWithSuffixe(true);
    modele->setWithSurnom(true);
    EXPECT_TEXT(card->strRedacNomPrenoms(KLIndividu(lucie, &doc())),
        "Dr Lucie " + moreau + " Jr, " + ui("KLLOC_DIT_FEM") + " Lulu");
    EXPECT_TEXT(card->strRedacNomPrenoms(KLIndividu(luc, &doc())),
        "Dr Luc " + moreau + " Jr, " + ui("KLLOC_DIT_MASC") + " Lulu");
    EXPECT_TEXT(card->strRedacNomPrenoms(KLIndividu(lou, &doc())),
        "Dr Lou " + moreau + " Jr, " + ui("KLLOC_DIT_MASC") + " Lulu");
    // The short form has none of them.
    EXPECT_TEXT(card->strRedacNomPrenomUsuel(KLIndividu(lucie, &doc())), "Lucie " + moreau);
}

// A surname that cannot be loaded counts as empty text inside the usual pattern. Blanks, comma and
// brackets stay where they are, so format 0 gives "Firmin " with its closing blank and format 1
// gives ", Firmin".
TEST_F(KLDocFicheRedacFrameTest, MissingSurnameKeepsTheSeparators)
{
    const qint64 anon = newPerson(QStringLiteral("Firmin"), 'm');
    auto card = redac(anon);
    // A surname record that cannot be read.
    KLIndividu p(anon, &doc());
    // The code lies 1000 past the fixture's surname, where this test has stored nothing. It is
    // changed in this object alone and not saved, so the stored person keeps its surname.
    p.setCodeNom(m_nom + 1000);
    const std::pair<qint64, const char *> cases[] = {
        { 0, "Firmin " },
        { 1, ", Firmin" },
        { 2, " (Firmin)" },
        { 3, " Firmin" },
    };
    for (const auto &[format, expected] : cases) {
        modele->setFormatNomPrenom(format);
        EXPECT_TEXT(card->strRedacNomPrenoms(p), QString::fromUtf8(expected));
    }
}

// --- Frame ---------------------------------------------------------------------------------------

TEST_F(KLDocFicheRedacFrameTest, TextOutputWritesOneEmptyLinePerEntryAndNoPhotos)
{
    // An entry costs one empty text whether or not it writes anything: the list holds an inactive
    // entry, an unknown code and a photos entry that may not open a table here, and five entries
    // still give five empty texts.
    const qint64 jean = newPerson(QStringLiteral("Jean"), 'm');
    modele->setArrayListeBlocs(
        { bloc("individu", false), bloc("inconnu"), bloc("photos"), bloc("notes"), bloc("enfants") });
    auto card = redac(jean, 1);
    card->contentDoc();
    EXPECT_EQ(recorder->callsOf(QStringLiteral("addTableTo")).size(), 0);
    // The prefix stops after the empty quotes and the comma, so runs that hold words are left out
    // of the count.
    EXPECT_EQ(starting(QStringLiteral("addText(\"\",")).size(), 5);
    EXPECT_EQ(card->tabSize(), 1);
    EXPECT_FALSE(card->modeLivre());
    EXPECT_TRUE(card->firstSosa());
}

// The chronology starts on a new page, and a closing paragraph left just before the break has to
// go first. Three separate runs cover nothing to remove, one paragraph to remove, and a book model
// with an empty list.
TEST_F(KLDocFicheRedacFrameTest, ChronologyTakesAwayTheLastClosingParagraph)
{
    const qint64 jean = newPerson(QStringLiteral("Jean"), 'm');
    newEvent(jean, 4, QStringLiteral("1 JAN 1900"));
    {
        // Alone: a page break at the top of the body, nothing removed.
        modele->setArrayListeBlocs({ bloc("chrono") });
        auto card = redac(jean);
        card->contentDoc();
        // The shapes replace target numbers with "#", so a call can be looked up by its arguments
        // without knowing which numbers the recorder gave out.
        const QStringList calls = shapes(recorder->calls);
        EXPECT_EQ(calls.filter(QStringLiteral("detach")).size(), 0);
        const qsizetype section
            = calls.indexOf(QStringLiteral("addNewSectionTo(#, \"header1\", \"footer1\")"));
        // A missing section would give -1, and the next line would then look at call 0 and report
        // a misleading difference.
        ASSERT_GE(section, 0);
        EXPECT_TEXT(calls.value(section + 1), "addPageBreakTo(#)");
    }
    {
        // After a person without unions: the identity's closing paragraph goes.
        modele->setArrayListeBlocs({ bloc("individu"), bloc("chrono") });
        auto card = redac<SondeIdentite>(jean);
        card->contentDoc();
        const QString identity = target(recorder->callsOf(QStringLiteral("addParagrapheTo")).value(0));
        // The raw calls are searched here, not their shapes, because the number proves that the
        // identity paragraph itself was detached and not some other target.
        const qsizetype detach = recorder->calls.indexOf(QStringLiteral("detach(%1)").arg(identity));
        ASSERT_GE(detach, 0);
        // The break must be the very next call after the removal; a paragraph written in between
        // would again stand at the foot of the page.
        EXPECT_TRUE(recorder->calls.value(detach + 1).startsWith(QStringLiteral("addPageBreakTo")));
    }
    {
        // A book model sets the book mode and no tab.
        modele->setTypeFiche(4);
        modele->setArrayListeBlocs({});
        auto card = redac(jean);
        card->contentDoc();
        EXPECT_TRUE(card->modeLivre());
        EXPECT_EQ(card->tabSize(), 0);
    }
}

// --- Related persons -------------------------------------------------------------------------

TEST_F(KLDocFicheRedacFrameTest, RelatedPersonsHeadingByCountAndLinkWordings)
{
    // The block is called directly in three states: no link, one link, then two. It answers null
    // and writes no paragraph without links, uses the singular heading for one, and the plural
    // heading once a link from the other side is added.
    const qint64 jean = newPerson(QStringLiteral("Jean"), 'm');
    const qint64 paul = newPerson(QStringLiteral("Paul"), 'm');
    {
        auto card = redac(jean);
        // A direct block call bypasses contentDoc(), so the main records are loaded by hand
        // beforehand.
        card->loadMainRecordsForTest();
        EXPECT_EQ(card->blocPersonnesLiees(recorder->getDocPart(QStringLiteral("main"))), nullptr);
        EXPECT_TRUE(recorder->calls.filter(QStringLiteral("addParagrapheTo")).isEmpty());
    }
    addLienIndividu(jean, paul, 15, QString(), QStringLiteral("at the fair"), QStringLiteral("friend"));
    const KLIndividu moi(jean, &doc());
    const KLIndividu lui(paul, &doc());
    {
        auto card = redac(jean);
        card->loadMainRecordsForTest();
        ASSERT_NE(card->blocPersonnesLiees(recorder->getDocPart(QStringLiteral("main"))), nullptr);
        const QStringList texts = runTexts(*recorder);
        QString heading = docText("KLLOC_DOC_LIEN");
        // The stored text has an ordinary blank before the colon, while the card is expected to
        // write a non-breaking one, so the expected heading is changed the same way before the
        // name is filled in.
        heading.replace(QStringLiteral(" :"), QStringLiteral("\u00A0:"));
        EXPECT_TEXT(texts.value(0), heading.arg(QStringLiteral("Jean")));
        // Type 15 with a title: the free wording.
        EXPECT_TEXT(texts.value(1),
            "\t" + KLStringCat::capitalizedFirstLetterString(docText("KLLOC_DOC_IL")) + " "
                + docText("KLLOC_DOC_AUTRE_LIEN").arg(QStringLiteral("friend")) + " ");
        // The remaining runs are joined, so the check holds whether the name and the bracketed
        // remark come as one run or several.
        EXPECT_TEXT(texts.mid(2).join(QString()), card->strRedacNomPrenoms(lui) + " (at the fair).");
    }
    // Seen from the other side, without a title: the ordinary wording of type 15.
    addLienIndividu(paul, jean, 15);
    {
        auto card = redac(jean);
        card->loadMainRecordsForTest();
        card->blocPersonnesLiees(recorder->getDocPart(QStringLiteral("main")));
        const QStringList texts = runTexts(*recorder);
        QString heading = docText("KLLOC_DOC_LIENS");
        heading.replace(QStringLiteral(" :"), QStringLiteral("\u00A0:"));
        EXPECT_TEXT(texts.value(0), heading.arg(QStringLiteral("Jean")));
        // The sentence is looked for among all runs, since the place of the second link in the
        // list is not what is being checked.
        EXPECT_TRUE(texts.contains("\t" + KLStringCat::capitalizedFirstLetterString(docText("KLLOC_DOC_IL"))
            + " " + moi.lienIndiIndiSens2Redac(15) + " "));
    }
}

// French shortens "de" to "d’" before a vowel sound. The heading and the sentence must follow the
// same rule: "Lien d’Anne" and "Elle est amie d’", but "Lien de Jean" and "Elle est amie de ".
TEST_F(KLDocFicheRedacFrameTest, FrenchElisionBeforeAVowelOrAMuteH)
{
    KLScopedLanguage francais(QStringLiteral("fr"));
    // The expected texts below are French literals, so the test stops if the French texts are not
    // the ones in force.
    ASSERT_EQ(str(docText("KLLOC_DOC_LANG")), "fr-FR");
    struct Case {
        const char *prenom;
        bool elided;
    };
    // Every vowel, accented or not, and a mute h; not an aspirated h.
    const Case cases[] = { { "Anne", true }, { "Hélène", true }, { "Émile", true }, { "Yves", true },
        { "Hugues", false }, { "Jean", false } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.prenom);
        // Both persons bear the same first name, so one case tries the heading, which names the
        // subject, and the sentence, which names the other person. The subject is a woman in each
        // case, hence "Elle".
        const qint64 moi = newPerson(QString::fromUtf8(c.prenom), 'f');
        const qint64 autre = newPerson(QString::fromUtf8(c.prenom), 'm');
        addLienIndividu(moi, autre, 15, QString(), QString(), QStringLiteral("amie"));
        auto card = redac(moi);
        card->loadMainRecordsForTest();
        card->blocPersonnesLiees(recorder->getDocPart(QStringLiteral("main")));
        const QStringList texts = runTexts(*recorder);
        const QString prenom = QString::fromUtf8(c.prenom);
        EXPECT_TEXT(texts.value(0),
            (c.elided ? QStringLiteral("Lien d\u2019%1\u00A0:") : QStringLiteral("Lien de %1\u00A0:"))
                .arg(prenom));
        EXPECT_TEXT(texts.value(1),
            c.elided ? QStringLiteral("\tElle est amie d\u2019") : QStringLiteral("\tElle est amie de "));
    }
    // A sentence elides only a word at its very end.
    EXPECT_TEXT(
        KLDocFicheIndiRedacSonde::elision(QStringLiteral("de la famille"), QStringLiteral("Anne"), true),
        "de la famille");
    // The answer holds the shortened phrase without the name: "cousin de" becomes "cousin d’", and
    // the caller writes the name after it. In the phrase above, "de" stands at the start and is
    // left alone.
    EXPECT_TEXT(KLDocFicheIndiRedacSonde::elision(QStringLiteral("cousin de"), QStringLiteral("Anne"), true),
        "cousin d\u2019");
}

// --- Photos ----------------------------------------------------------------------------------

TEST_F(KLDocFicheRedacFrameTest, PhotosFillRowsAcrossTheSpouses)
{
    const QString pictures = root.filePath(QStringLiteral("pictures"));
    ASSERT_TRUE(QDir().mkpath(pictures));
    // Makes a person with a picture of their own. The file takes the first name, so the names used
    // here must differ or two persons would share one file.
    const auto pictured = [&](const char *prenom, qint64 sexe) {
        const qint64 id = newPerson(QString::fromLatin1(prenom), sexe);
        klAttachMedia(
            doc(), id, klPicture(pictures + u'/' + QString::fromLatin1(prenom) + QStringLiteral(".png")));
        return id;
    };
    const qint64 jean = pictured("Jean", 'm');
    // The first wife has no picture on purpose: she takes no cell in the table but still counts as
    // spouse number 1 for the captions.
    const qint64 sans = newPerson(QStringLiteral("Sans"), 'f');
    newUnion(jean, sans);
    newUnion(jean, pictured("Anne", 'f'));
    newUnion(jean, pictured("Berthe", 'f'));
    newUnion(jean, pictured("Carole", 'f'));
    // 3 columns of 108 points.
    modele->setTaillePapier(QSizeF(3 * 108 + 20, 842));
    // With no margins the whole 344 points can be used. 344 / 108 is 3.18, so three columns fit
    // and the 20 points left over do not make a fourth.
    modele->setMargeLeft(0);
    modele->setMargeRight(0);
    auto card = redac(jean);
    card->loadMainRecordsForTest();
    ASSERT_NE(card->blocPhotos(recorder->getDocPart(QStringLiteral("main"))), nullptr);
    EXPECT_EQ(str(shapes(recorder->callsOf(QStringLiteral("addTableTo"))).value(0)),
        "addTableTo(#, [33.33333333, 33.33333333, 33.33333333], \"TableKinloom\") -> #");
    // Cells: the heading, then the own photo and two spouses on the first row
    // (top border), the fourth photo on a second row without, two fillers.
    QStringList tops;
    // Cutting the recorded call at its commas makes part 6 the seventh argument, the top border,
    // since part 0 is the opening with the target.
    for (const QString &c : recorder->callsOf(QStringLiteral("addTblCellTo")))
        tops << c.section(u',', 6, 6).trimmed();
    EXPECT_LINES(tops, QStringList({ "true", "true", "true", "true", "false", "false", "false" }));
    // One line for the heading and two for the photos: four pictures in three columns fill one row
    // and start another, which needs two fillers. That gives 1 + 3 + 3 = 7 cells.
    EXPECT_EQ(recorder->callsOf(QStringLiteral("addTblLineTo")).size(), 3);
    // Captions rank over every spouse entry: the first has no picture.
    const QStringList texts = runTexts(*recorder);
    // The unions were made in the order Sans, Anne, Berthe, Carole, so Anne is number 2 and Carole
    // number 4 even though Anne has the first spouse picture.
    EXPECT_TRUE(texts.contains(docText("KLLOC_DOC_AUTRE_CONJOINT_M").arg(2)));
    EXPECT_TRUE(texts.contains(docText("KLLOC_DOC_AUTRE_CONJOINT_M").arg(4)));
    EXPECT_FALSE(texts.contains(docText("KLLOC_DOC_CONJOINT_M")));

    // A page narrower than one photo still gets one column.
    modele->setTaillePapier(QSizeF(100, 842));
    // The page is now 100 points wide, and 100 / 108 holds no whole column, so the count is raised
    // to one at full width. The first table read below must be this card's own, so the recorder
    // has to start afresh with it.
    auto narrow = redac(jean);
    narrow->loadMainRecordsForTest();
    narrow->blocPhotos(recorder->getDocPart(QStringLiteral("main")));
    EXPECT_EQ(str(shapes(recorder->callsOf(QStringLiteral("addTableTo"))).value(0)),
        "addTableTo(#, [100], \"TableKinloom\") -> #");
}

// The table is opened before it is known whether any picture will fill it. When none does, the
// block must detach that same table and answer null, so that the caller has no target to go on
// with.
TEST_F(KLDocFicheRedacFrameTest, PhotosWithoutPictureRemoveTheTable)
{
    const qint64 jean = newPerson(QStringLiteral("Jean"), 'm');
    auto card = redac(jean);
    card->loadMainRecordsForTest();
    EXPECT_EQ(card->blocPhotos(recorder->getDocPart(QStringLiteral("main"))), nullptr);
    const QString table = target(recorder->callsOf(QStringLiteral("addTableTo")).value(0));
    EXPECT_TRUE(recorder->calls.contains(QStringLiteral("detach(%1)").arg(table)));
}

TEST_F(KLDocFicheRedacFrameTest, DocxCardWithoutPicturesHoldsNoPhotoTable)
{
    const qint64 jean = newPerson(QStringLiteral("Jean"), 'm');
    const qint64 paul = newPerson(QStringLiteral("Paul"), 'm');
    addLienIndividu(jean, paul, 15);
    // The photos entry comes first and writes nothing, so finding Paul afterwards shows that the
    // run went on properly past the detached table.
    modele->setArrayListeBlocs({ bloc("photos"), bloc("personnes_liees") });
    const KLDocxReadBack package
        = klReadDocx(writeCardAs<KLDocFicheIndiRedac>(jean, 0, KLDocument::kFormatDocx));
    ASSERT_TRUE(package.opened);
    EXPECT_TRUE(package.malformed.isEmpty()) << str(package.malformed.join(u'\n'));
    const QByteArray xml = package.bytes.value(QStringLiteral("word/document.xml"));
    // The tag is matched with its closing bracket, so that only a table element itself counts and
    // not tags such as w:tblPr.
    EXPECT_FALSE(xml.contains("<w:tbl>"));
    EXPECT_TRUE(visibleText(xml).contains(QStringLiteral("Paul")));
}
