// The family book's frame: its blocks and sections, cover, dedication and
// introduction pages, contents, headers and back cover; its name lines and
// numbering.
#include "KLDocLivreRedigeFixture.h"

#include "Outils/Categories/KLUnites.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLMediaRecords.h"
#include "support/KLTestSupport.h"

#include <QImage>

namespace
{

// Checks what surrounds the genealogy in a book: the order of its sections, the cover pages, the
// headers, the name lines and the numbering. Most tests set switches on the shared model, build a
// book and compare the calls it recorded, often as exact lists, so an added or moved paragraph
// shows up. The headers are checked differently: writeBook runs the whole production of a docx
// file, which is then read back. The numbering functions are called without any book.
class KLDocLivreFrameTest : public KLDocLivreTest
{
protected:
    // Only the cover, no dedication, thanks or introduction.
    void coverOnly()
    {
        // These pages belong to the cover block and would add their own texts and sections to the
        // expected lists.
        livre->setWithDedicace(false);
        livre->setWithRemerciements(false);
        livre->setWithIntroduction(false);
    }
    QString picture(const QString &name, QSize size = QSize(40, 30))
    {
        const QString path = root.filePath(name);
        // QImage leaves the pixels of a new image uninitialised, hence the fill before saving.
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        // An ASSERT cannot be used in a helper that returns a value, so a failed save is reported
        // and the test goes on.
        EXPECT_TRUE(image.save(path));
        return path;
    }
    // The book written by a whole run to docx, as the book dialog runs it;
    // its path, empty when no file was written.
    QString writeBook(qint64 root, int editApp = KLDocument::kEditAppAutre)
    {
        // The parameter root is a person's id and hides the fixture's directory of the same name,
        // so this-> is needed.
        const QString prints = this->root.filePath(QStringLiteral("Impressions"));
        EXPECT_TRUE(QDir().mkpath(prints));
        const QString bookmark = KLVTL_URL::urlDirUserAppSupportBookmarks().toLocalFile()
            + QStringLiteral("/bookmarkDirDocPrint");
        // The bookmark file holds the path of the output directory, so the book is written inside
        // the test's own directory. It has to exist before makeDoc runs.
        writeFile(bookmark, prints.toUtf8());
        KLDocLivreRedige b(KLDocument::kFormatDocx);
        // The cast depends on the docx format chosen in the constructor; another format would not
        // give a KLDocDocx.
        auto *docx = dynamic_cast<KLDocDocx *>(b.printDoc());
        KLDocFicheIndiCouple::miseEnPageDocx(*docx, *livre);
        // Turns on separate headers for even and odd pages, which the header test looks for in the
        // document's settings.
        docx->setAlternateHeaders(true);
        b.setModeAsc(true);
        b.setModelProperties(livre);
        b.setMMainDocument(&doc());
        b.setIdIndi(root);
        b.setEditApp(editApp);
        b.setMDocName(QStringLiteral("Livre"));
        b.setProgress(&monitor);
        // A fixed day makes the edition date predictable, and 2 January shows whether the day or
        // the month is written first.
        b.setClock([] { return QDate(2027, 1, 2); });
        const bool written = b.makeDoc().ok();
        // Removed before the result is looked at, so a failed run does not leave the redirection
        // to later tests.
        QFile::remove(bookmark);
        return written ? b.mFileURL().toLocalFile() : QString();
    }
};

} // namespace

// --- Blocks and sections -------------------------------------------------------------------------

TEST_F(KLDocLivreFrameTest, BlocksInTheirOrderEachInItsSectionBackCoverLast)
{
    const qint64 jean = newPerson(QStringLiteral("Jean"), 'm');
    livre->setTitre(QStringLiteral("Les Moreau"));
    livre->setWithCouvTitre(true);
    coverOnly();
    // Two columns and their spacing apply to the ascendance only; the contents, the cover and the
    // back cover still close with one column and no spacing.
    livre->setDeuxColonnes(true);
    livre->setColSpace(0.5);
    // The order of this list is the order of the book, so the contents may come before the cover.
    // The name "inconnu" matches no block and leaves no section.
    livre->setArrayListeBlocs(
        { bloc("sommaire"), bloc("inconnu"), bloc("photos"), bloc("couverture"), bloc("ascendance") });
    auto b = book(jean);
    b->contentDoc();
    EXPECT_LINES(sections(),
        (QStringList { "open hdrSommaire, ftrVide", "close 1, 0, false, top, false",
            // The album has no picture: it is not written, no section is closed for it.
            "open hdrPhotos, footer1", "open hdrVide, ftrVide",
            "close 1, 0, false, center, false", "open hdrAscendance, footer1",
            "close 2, 0.5, false, top, true", "open hdrVide, ftrVide", "close 1, 0, true, bottom, false" }));
    EXPECT_EQ(b->nbColonnes(), 2);
    // A spacing kept in inches goes to the section writer in centimetres.
    KLUserDefaults::standardUserDefaults().setObject(
        QStringLiteral("Inches"), QLatin1String(kKLMeasurementUnitsKey));
    // 0.5 inch x 2.54 = 1.27 cm. The same 0.5 passes unchanged when the unit is the centimetre.
    EXPECT_DOUBLE_EQ(b->colSpaceEnCm(), 1.27);
    KLUserDefaults::standardUserDefaults().setObject(
        QStringLiteral("Centimeters"), QLatin1String(kKLMeasurementUnitsKey));
    EXPECT_DOUBLE_EQ(b->colSpaceEnCm(), 0.5);
    // The user defaults outlive this book, so the key is removed to give the next tests the
    // default unit again.
    KLUserDefaults::standardUserDefaults().removeObjectForKey(QLatin1String(kKLMeasurementUnitsKey));
    // The progress texts of the blocks it wrote.
    EXPECT_TRUE(monitor.labels.contains(docText("KLLOC_DOC_HEADER_SOMMAIRE")));
    // The album announces itself before it is known to be empty, so its label is there although it
    // has no closed section.
    EXPECT_TRUE(monitor.labels.contains(docText("KLLOC_DOC_HEADER_ALBUM")));
}

TEST_F(KLDocLivreFrameTest, InactiveBlocksLeaveTheBackCoverAloneAndTheThirdEntryDecidesTheAlbum)
{
    const qint64 jean = newPerson(QStringLiteral("Jean"), 'm');
    livre->setTitre(QStringLiteral("Les Moreau"));
    livre->setWithCouvTitre(true);
    livre->setArrayListeBlocs(
        { bloc("couverture", false), bloc("ascendance", false), bloc("photos", false) });
    auto b = book(jean);
    b->contentDoc();
    // The back cover does not depend on the block list: it is written with every block inactive,
    // and it closes the document as the final section.
    EXPECT_LINES(sections(), (QStringList { "open hdrVide, ftrVide", "close 1, 0, true, bottom, false" }));
    // The back cover: the title, an empty line, the date of the edition.
    EXPECT_LINES(runTexts(*recorder),
        (QStringList { "Les Moreau", "", docText("KLLOC_DOC_DATE_EDITION").arg(b->dateDuJour()) }));

    struct Case {
        bool album;
        qint64 total;
    };
    // A root without parents: one couple counted (none), doubled for the album.
    for (const Case c : { Case { false, 1 }, Case { true, 2 } }) {
        SCOPED_TRACE(c.album);
        // The monitor is shared by all books of the test, so older totals must go before
        // contains() can speak for this run.
        monitor.totals.clear();
        // The third entry here is the descendance and not the photos: the album follows the
        // position in the list, whatever the block is called.
        livre->setArrayListeBlocs(
            { bloc("couverture", false), bloc("ascendance"), bloc("descendance", c.album) });
        auto again = book(jean);
        again->contentDoc();
        EXPECT_EQ(again->withAlbum(), c.album);
        // The count itself stays at 1 in both cases; only the total given to the monitor is
        // doubled, 1 x 2 = 2.
        EXPECT_EQ(again->nbMax(), 1);
        EXPECT_TRUE(monitor.totals.contains(c.total));
    }
}

// --- Cover pages ---------------------------------------------------------------------------------

TEST_F(KLDocLivreFrameTest, CoverPageByItsSwitches)
{
    const qint64 jean = newPerson(QStringLiteral("Jean"), 'm');
    livre->setArrayListeBlocs({ bloc("couverture") });
    coverOnly();
    livre->setTitre(QStringLiteral("Les Moreau"));
    livre->setAuteur(QStringLiteral("Anne"));
    livre->setCouvSsTitre(QStringLiteral("1700-1900"));
    const QString image = picture(QStringLiteral("cover.png"));
    // This file exists but cannot be decoded, which is a different case from an empty path.
    const QString broken = root.filePath(QStringLiteral("broken.png"));
    writeFile(broken, "not a picture");

    // Reading stops where the first section closes, so the back cover, which repeats the title,
    // stays out of the comparison.
    const auto coverRuns = [&] {
        QStringList out;
        for (QString line : shapes(recorder->calls)) {
            if (line.startsWith(u"addFinSectionTo"))
                break;
            if (line.startsWith(u"addText(") || line.startsWith(u"addImage(")
                || line.startsWith(u"addPageBreakTo"))
                out << line.section(QStringLiteral(" ->"), 0, 0);
        }
        return out;
    };
    const QString vide = QStringLiteral("addText(\"\", #, 0, \"\", 100, false, false, false)");
    // Three empty paragraphs open the page, and the same three come again after the author, before
    // the page break.
    const QStringList bords { vide, vide, vide };
    const QString titre
        = QStringLiteral("addText(\"Les Moreau\", #, 0, \"styleGroupRow\", 250, false, true, false)");
    const QString sousTitre = QStringLiteral("addText(\"1700-1900\", #, 0, \"\", 180, false, false, false)");
    const QString auteur = QStringLiteral("addText(\"%1\", #, 0, \"\", 150, false, false, false)")
                               .arg(docText("KLLOC_DOC_AUTEUR").arg(QStringLiteral("Anne")));
    const QStringList fin = bords + QStringList { "addPageBreakTo(#)", vide };

    struct Case {
        const char *name;
        bool withImage;
        QString path;
        QStringList middle;
    };
    // The image switch and the path act separately. With the switch on, an empty path writes
    // nothing, while an unreadable file still leaves the two empty paragraphs that would surround
    // the picture.
    const Case cases[] = {
        { "image off: one empty paragraph in its place", false, image, { vide } },
        { "image on, no path: nothing", true, QString(), {} },
        { "unreadable file: only its paragraph goes", true, broken, { vide, vide } },
        { "readable file", true, image, { vide, QStringLiteral("IMAGE"), vide } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        livre->setWithCouvTitre(true);
        livre->setWithCouvSsTitre(true);
        livre->setWithCouvAuteur(true);
        livre->setWithCouvImage(c.withImage);
        livre->setCouvImgPath(c.path);
        auto b = book(jean);
        b->contentDoc();
        QStringList expected = bords + QStringList { titre, sousTitre };
        // "IMAGE" is a marker: the real call contains the picture size, which is known only once
        // this case's book exists. Ten significant digits match the way the recorder writes
        // numbers.
        for (const QString &m : c.middle)
            expected << (m == u"IMAGE" ? QStringLiteral("addImage(media 0, #, 0, %1, true)")
                                             .arg(QString::number(b->tailleImageCouverture(), 'g', 10))
                                       : m);
        expected << auteur;
        expected += fin;
        EXPECT_LINES(coverRuns(), expected);
    }

    // Every element off or empty: no cover page, and so no cover block.
    livre->setWithCouvTitre(false);
    // A switch that is on counts for nothing when its text or path is empty, so with these
    // settings nothing is left to put on the cover.
    livre->setWithCouvSsTitre(true);
    livre->setCouvSsTitre(QString());
    livre->setWithCouvAuteur(false);
    livre->setWithCouvImage(true);
    livre->setCouvImgPath(QString());
    auto b = book(jean);
    // blocCouverture is called directly, since contentDoc would add the back cover's section and
    // spoil the check that none was opened.
    EXPECT_EQ(b->blocCouverture(recorder->getDocPart(QStringLiteral("main"))), nullptr);
    EXPECT_TRUE(recorder->callsOf(QStringLiteral("addNewSectionTo")).isEmpty());
}

TEST_F(KLDocLivreFrameTest, CoverPictureBoxTakesTheOrientedPage)
{
    // A4 portrait: 595 - 2 x 1.5 cm - 1 cm of binding wide; (842 - 2 cm) / 1.5 high.
    livre->setMargeTop(1);
    livre->setMargeBottom(1);
    livre->setReliure(1);
    const double cm = uniteLocaleEnPoints(1);
    auto portrait = book(newPerson(QStringLiteral("Jean"), 'm'));
    // With a centimetre of about 28.35 points, the width is 595 - 113.4 = 481.6 and the height
    // (842 - 56.7) / 1.5 = 523.5, so the width decides.
    EXPECT_DOUBLE_EQ(portrait->tailleImageCouverture(), std::min(595 - 4 * cm, (842 - 2 * cm) / 1.5));
    livre->setOrientationPapier(1);
    auto paysage = book(newPerson(QStringLiteral("Paul"), 'm'));
    // The paper size in the model is unchanged; the orientation swaps its sides. The width is now
    // about 728.6 and the height 358.9, so the height decides.
    EXPECT_DOUBLE_EQ(paysage->tailleImageCouverture(), std::min(842 - 4 * cm, (595 - 2 * cm) / 1.5));
}

TEST_F(KLDocLivreFrameTest, DedicationThanksAndIntroductionPlaceholdersByWordProcessor)
{
    const qint64 jean = newPerson(QStringLiteral("Jean"), 'm');
    livre->setArrayListeBlocs({ bloc("couverture") });
    livre->setWithDedicace(true);
    livre->setWithRemerciements(true);
    livre->setWithIntroduction(true);
    for (const int app : { KLDocument::kEditAppWord, KLDocument::kEditAppAutre }) {
        SCOPED_TRACE(app);
        auto b = book(jean);
        // The word processor must be set before contentDoc, which chooses between placeholder
        // fields and plain text by it.
        b->setEditApp(app);
        b->contentDoc();
        // The sections are the same for both word processors; only the way the three texts are
        // written differs.
        EXPECT_LINES(sections(),
            (QStringList { "open hdrVide, ftrVide", "close 1, 0, false, center, false",
                "open hdrVide, ftrVide", "close 1, 0, false, top, false", "open hdrVide, ftrVide",
                "close 1, 0, true, bottom, false" }));
        const QStringList placeholders = recorder->callsOf(QStringLiteral("addTxtPlaceholderTo"));
        const QStringList texts = runTexts(*recorder);
        // Title and placeholder keys in the order the pages are written, which the index in the
        // loop below relies on.
        const char *pages[][2] = { { "KLLOC_DOC_DEDICACE_TITRE", "KLLOC_DOC_DEDICACE_PLACEHOLDER" },
            { "KLLOC_DOC_MERCI_TITRE", "KLLOC_DOC_MERCI_PLACEHOLDER" },
            { "KLLOC_DOC_INTRO_TITRE", "KLLOC_DOC_INTRO_PLACEHOLDER" } };
        if (app == KLDocument::kEditAppWord) {
            // An ASSERT, because the loop reads three entries by index.
            ASSERT_EQ(placeholders.size(), 3);
            for (int i = 0; i < 3; ++i)
                EXPECT_TRUE(placeholders.at(i).contains(
                    QStringLiteral("\"%1\", \"%2\"").arg(docText(pages[i][0]), docText(pages[i][1]))));
        } else {
            EXPECT_TRUE(placeholders.isEmpty());
            // The dedication page: title, text, empty line; thanks likewise; one more empty line.
            const qsizetype at = texts.indexOf(docText(pages[0][0]));
            // indexOf gives -1 when the title is missing, and mid() would then compare an
            // unrelated part of the list.
            ASSERT_GE(at, 0);
            EXPECT_LINES(texts.mid(at, 7),
                (QStringList { docText(pages[0][0]), docText(pages[0][1]), "", docText(pages[1][0]),
                    docText(pages[1][1]), "", "" }));
            EXPECT_TRUE(texts.contains(docText(pages[2][1])));
        }
    }
}

// --- A whole book as docx ------------------------------------------------------------------------

TEST_F(KLDocLivreFrameTest, HeadersOfTheWrittenBookInBothLanguages)
{
    const qint64 jean = newPerson(QStringLiteral("Jean"), 'm');
    livre->setTitre(QStringLiteral("Les Moreau"));
    livre->setArrayListeBlocs({ bloc("couverture", false), bloc("sommaire"), bloc("ascendance") });
    // docText is called inside the loop, so the expected headers and date follow the language of
    // the current turn.
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        for (const bool titre : { true, false }) {
            livre->setAfficheTitre(titre);
            const QString path = writeBook(jean);
            ASSERT_FALSE(path.isEmpty());
            const KLDocxReadBack docx = klReadDocx(path);
            ASSERT_TRUE(docx.opened);
            EXPECT_TRUE(docx.malformed.isEmpty());
            // The texts are trimmed, so the two spaces that replace a hidden title are compared as
            // an empty string.
            QStringList headers;
            for (const QString &part : docx.entries)
                if (part.startsWith(u"word/header") || part.startsWith(u"word/hdr"))
                    headers << visibleText(docx.bytes.value(part)).trimmed();
            // The even pages' header holds the title, or two spaces.
            EXPECT_TRUE(headers.contains(titre ? QStringLiteral("Les Moreau") : QString()))
                << str(headers.join(u'|'));
            EXPECT_TRUE(headers.contains(docText("KLLOC_DOC_HEADER_SOMMAIRE")));
            EXPECT_TRUE(headers.contains(docText("KLLOC_DOC_HEADER_ASCENDANCE")));
            const QString settings = QString::fromUtf8(docx.bytes.value(QStringLiteral("word/settings.xml")));
            // Word ignores the even pages' headers unless this setting is present in the document.
            EXPECT_TRUE(settings.contains(QStringLiteral("evenAndOddHeaders")));
            const QString body = visibleText(docx.bytes.value(QStringLiteral("word/document.xml")));
            EXPECT_TRUE(body.contains(docText("KLLOC_DOC_SOMMAIRE")));
            // The date of the edition in the book's language: day first in French.
            EXPECT_TRUE(body.contains(docText("KLLOC_DOC_DATE_EDITION")
                                          .arg(QString::fromLatin1(
                                              QByteArray(language) == "fr" ? "02/01/2027" : "1/2/2027"))));
        }
    }
}

// --- Name lines ---------------------------------------------------------------------------------

TEST_F(KLDocLivreFrameTest, ConfidentialNamesByLevelWithoutDatesProfessionOrAge)
{
    livre->setWithProfession(true);
    livre->setWithTitre(true);
    const qint64 anne = newPerson(QStringLiteral("Anne Marie"), 'f', 0, [](KLIndividu &p) {
        p.setConfidentiel(true);
        p.setProfession(QStringLiteral("tisserande"));
    });
    newEvent(anne, 4, QStringLiteral("1 JAN 1900"));
    const QString mot = ui("KLLOC_INDIVIDUS_CONFIDENTIEL");
    KLIndividu person(anne, &doc());
    const QString nom = person.strNom();

    struct Case {
        qint64 lvl;
        QString text; // empty: the ordinary name
        QString style;
    };
    // The higher the level, the less is told: the surname with the confidential word, then the
    // usual name, then the word alone without the style that shows the sex, then nothing.
    const Case cases[] = {
        { 1, nom + " " + mot, "styleFemme" },
        { 2, QString(), "styleFemme" }, // usual first name and surname, below
        { 3, mot, "" },
        { 4, "-", "" },
    };
    for (const Case &c : cases) {
        livre->setLvlConfidentiels(c.lvl);
        auto b = book(anne);
        // The text for level 2 comes from the book, so it can only be filled in once the book
        // exists.
        const QString expected = c.lvl == 2 ? b->strRedacNomPrenomUsuel(person) : c.text;
        // Level by style level: size, bold, italic.
        for (const int level : { 0, 1, 2, 3 }) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.lvl).arg(level).toStdString());
            // One book serves the four style levels, so the calls of the previous level are
            // cleared before each comparison.
            recorder->calls.clear();
            KLDocTarget p = recorder->addParagrapheTo(nullptr, KLDocImpression::kAlignLeft, false);
            b->addTxtNumNomDatesProfAge(&person, p, level);
            // Both name functions must write the same single run for a confidential person, which
            // is why the expected list holds it twice.
            b->addTxtNomDates(&person, p, level, false);
            const QStringList texts = recorder->callsOf(QStringLiteral("addText"));
            // At level 4 neither function writes a run or a line break, so there is nothing to
            // compare further.
            if (c.lvl == 4) {
                EXPECT_TRUE(texts.isEmpty());
                EXPECT_TRUE(recorder->callsOf(QStringLiteral("addLineBreakTo")).isEmpty());
                continue;
            }
            // Level 0 is larger and bold, level 1 normal and bold, level 2 normal and plain, level
            // 3 smaller and italic. Level 1, for example, gives "100, false, true".
            const qint64 size = level == 0 ? 140 : level == 3 ? 90 : 100;
            const QString run = QStringLiteral("addText(\"%1\", #, 0, \"%2\", %3, %4, %5, false)")
                                    .arg(expected, c.style)
                                    .arg(size)
                                    .arg(level == 3 ? "true" : "false", level <= 1 ? "true" : "false");
            EXPECT_LINES(
                shapes(texts).replaceInStrings(QRegularExpression(" -> #$"), ""), (QStringList { run, run }));
            // Line breaks come with the dates and the age, so a single one here would show that
            // something private was about to be written.
            EXPECT_TRUE(recorder->callsOf(QStringLiteral("addLineBreakTo")).isEmpty());
        }
    }

    // Level 0: like anybody, with dates, profession and the age line break.
    livre->setLvlConfidentiels(0);
    auto b = book(anne);
    recorder->calls.clear();
    b->addTxtNumNomDatesProfAge(&person, nullptr, 2);
    // The counterpart of the checks above: the same person and the same function give two line
    // breaks once the level is 0.
    EXPECT_EQ(recorder->callsOf(QStringLiteral("addLineBreakTo")).size(), 2);
    EXPECT_TRUE(runTexts(*recorder).contains(QStringLiteral("tisserande")));
}

TEST_F(KLDocLivreFrameTest, NameLinesWriteNoNumbersUnknownSexNoStyleDatesWithoutBreaks)
{
    // Numbers are switched on so that their absence from the name line is a rule of the book and
    // not an effect of the settings.
    livre->setWithNumeros(true);
    livre->setWithProfession(true);
    livre->setWithTitre(true);
    const qint64 x = newPerson(QStringLiteral("Camille"), '?', 0, [](KLIndividu &p) {
        p.setProfession(QStringLiteral("notaire"));
        p.setTitre(QStringLiteral("maire"));
    });
    newEvent(x, 4, QStringLiteral("1 JAN 1900"));
    KLIndividu person(x, &doc());
    auto b = book(x);
    recorder->calls.clear();
    b->addTxtNumNomDatesProf(&person, nullptr, 1);
    const QStringList calls = recorder->calls;
    // No number run, no style for '?'.
    ASSERT_GE(calls.size(), 5);
    // The name is the very first call, bold for level 1, with an empty style because '?' is
    // neither man nor woman.
    EXPECT_TRUE(calls.at(0).contains(QStringLiteral(", 0, \"\", 100, false, true, false)")))
        << str(calls.at(0));
    EXPECT_FALSE(calls.join(u'\n').contains(QStringLiteral("styleSosa")));
    const QStringList texts = runTexts(*recorder);
    // After the name: a plain space, then the dates with no-break spaces only.
    const qsizetype dates
        = texts.indexOf(person.strNaisDecesCourtWithPrivate(false).replace(u' ', QChar(0x00A0)));
    // At least 1 and not 0, because the next line reads the run before the dates.
    ASSERT_GE(dates, 1) << str(texts.join(u'|'));
    EXPECT_EQ(texts.at(dates - 1), QStringLiteral(" "));
    EXPECT_FALSE(texts.at(dates).contains(u' '));
    // The profession comes before the title, both in one run that ends the line.
    EXPECT_EQ(texts.last(), QStringLiteral("notaire - maire"));
}

// The book makes each person's name texts once; a person named again with
// other fields (a light read, a changed record) gets a text of its own.
TEST_F(KLDocLivreFrameTest, NameTextsMadeOncePerPersonFollowItsFields)
{
    livre->setWithQualite(true);
    livre->setWithSurnom(true);
    const qint64 x = newPerson(QStringLiteral("Jean Paul"), KLIndividu::kSexeMasculin, 0,
        [](KLIndividu &p) { p.setPrefixe(QStringLiteral("Maître")); });
    auto b = book(x);
    const KLIndividu full(x, &doc());
    // The light read has the same id as the full one but not its prefix, so a text kept by id
    // alone would wrongly begin with "Maître".
    const KLIndividu light = KLIndividu::initLightWithCodeID(x, &doc());
    // A copy in memory with the same id; nothing is saved, so only the fields tell it apart from
    // the full record.
    KLIndividu renamed = full;
    renamed.setSurnom(QStringLiteral("le Grand"));
    renamed.setPrenoms(QStringLiteral("Pierre"));

    // This first call makes the book keep a text for Jean before the variants are asked for.
    const QString named = b->strRedacNomPrenoms(full);
    ASSERT_TRUE(named.startsWith(QStringLiteral("Maître Jean Paul"))) << str(named);
    struct Case {
        const char *what;
        const KLIndividu &person;
        bool prefixe;
        const char *contains;
    };
    // The order matters: each variant follows a text already made for the same id, and the last
    // case checks that the variants did not replace the full one.
    for (const Case &c : { Case { "light read", light, false, "Jean Paul" },
             Case { "changed fields", renamed, true, "le Grand" },
             Case { "full again", full, true, "Jean" } }) {
        SCOPED_TRACE(c.what);
        const QString text = b->strRedacNomPrenoms(c.person);
        EXPECT_EQ(text.startsWith(QStringLiteral("Maître")), c.prefixe) << str(text);
        // The expectation after this one names the base class in the call, which bypasses the
        // book's own override and gives the text to compare with.
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.contains))) << str(text);
        // The narrative card's own text for the same fields.
        EXPECT_EQ(text, b->KLDocFicheIndiRedac::strRedacNomPrenoms(c.person));
    }
    // The first name follows the same rule: asked for the changed copy first, then for the full
    // record, it must not return the earlier answer.
    EXPECT_EQ(b->strPrenomConfidentiel(renamed), QStringLiteral("Pierre"));
    EXPECT_EQ(b->strPrenomConfidentiel(full), full.strPrenomUsuel());
}

TEST(KLDocLivreNumbering, RomanNumeralsAndLetters)
{
    // Zero and negative numbers give an empty text. 3999 is the last one in Roman numerals, and
    // from 4000 on the digits are used. 49 is XL + IX, not IL.
    const std::pair<qint64, const char *> romains[]
        = { { 0, "" }, { -3, "" }, { 4, "IV" }, { 49, "XLIX" }, { 400, "CD" }, { 888, "DCCCLXXXVIII" },
              { 1999, "MCMXCIX" }, { 3999, "MMMCMXCIX" }, { 4000, "4000" }, { 4321, "4321" } };
    for (const auto &[n, text] : romains)
        EXPECT_EQ(KLDocLivreRedige::_intToRomain(n).toStdString(), text) << n;
    // The letters count from 1 and have no zero: 52 = 1 x 26 + 26 gives "az", 53 = 2 x 26 + 1
    // gives "ba", and 702 = 26 x 26 + 26 is the last pair, so 703 needs three letters.
    const std::pair<qint64, const char *> lettres[] = { { 0, "" }, { -1, "" }, { 1, "a" }, { 26, "z" },
        { 27, "aa" }, { 30, "ad" }, { 31, "ae" }, { 52, "az" }, { 53, "ba" }, { 702, "zz" }, { 703, "aaa" } };
    for (const auto &[n, text] : lettres)
        EXPECT_EQ(KLDocLivreRedige::_intToChar(n).toStdString(), text) << n;
}
