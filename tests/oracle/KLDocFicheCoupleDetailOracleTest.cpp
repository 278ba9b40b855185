// The couple detail card of a small fixture union written by whole runs
// with the shipped classic model, in English and in French: as docx, read
// by the structure check of the package and converted by LibreOffice, whose
// PDF shows the names and the block titles and no missing text; as text,
// byte for byte the fixtures beside this file. A reader that is not
// installed skips its test.
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheIndiCoupleFixture.h"

#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheCoupleDetail.h"

#include "Database/Objets DB/KLNote.h"
#include "oracle/KLOracleProcess.h"
#include "support/KLTestSupport.h"

#include <QStandardPaths>

namespace
{

// Given to loadModele by every run, so the text and docx cards of both languages come from the
// same model.
const QString kModele = QStringLiteral("KLLOC_DOC_MODELE_CLASSIQUE");

// The written text file of a card beside this test.
QString fixturePath(const QString &language)
{
    // arg() applies only to the second literal, so a percent sign in the data folder's path is
    // left alone. For "fr" the name ends in KLDocFicheCoupleDetail.fr.txt.
    return QStringLiteral(KINLOOM_TEST_DATA_DIR)
        + QStringLiteral("/oracle/fixtures/KLDocFicheCoupleDetail.%1.txt").arg(language);
}

// Holds one small family and the means to write its card. SetUp fills the database and keeps the
// id of the union; write() makes a whole card in one language and notes the titles that card
// should show. The tests then compare the file with a fixture or search its PDF for those titles,
// so m_titles is of use only after write() has run for the language.
class KLDocFicheCoupleDetailOracleTest : public KLDocFicheTest
{
protected:
    void SetUp() override
    {
        KLDocFicheTest::SetUp();
        // A fatal failure in the base SetUp returns from that function only. Without this test the
        // family would be built on a setup that failed.
        if (HasFatalFailure())
            return;
        // Jean, son of Louis, and Marie, married in 1875, with a son; Jean's
        // earlier union with Anne, and a note on the union.
        const qint64 louis = newPerson(QStringLiteral("Louis"), 'm');
        newEvent(louis, KLEvenement::kNaissance, QStringLiteral("3 MAR 1820"));
        const qint64 jean = newPerson(QStringLiteral("Jean"), 'm', louis);
        newEvent(jean, KLEvenement::kNaissance, QStringLiteral("1 JAN 1850"));
        newEvent(jean, KLEvenement::kDeces, QStringLiteral("1 JAN 1900"));
        const qint64 marie = newPerson(QStringLiteral("Marie"), 'f');
        newEvent(marie, KLEvenement::kNaissance, QStringLiteral("1 JUN 1855"));
        const qint64 anne = newPerson(QStringLiteral("Anne"), 'f');
        // The id of this union is not kept, since it serves only to give the card something for
        // its block on other spouses. The card itself is made for the union below.
        newEvent(newUnion(jean, anne), KLEvenement::kMariageCivil, QStringLiteral("1870"));
        m_union = newUnion(jean, marie);
        newEvent(m_union, KLEvenement::kMariageCivil, QStringLiteral("1 JUN 1875"));
        // The father is passed as an argument, the mother through the callback; with both set, Luc
        // is a child of this couple and not of Jean alone.
        const qint64 luc
            = newPerson(QStringLiteral("Luc"), 'm', jean, [marie](KLIndividu &p) { p.setCodeMere(marie); });
        newEvent(luc, KLEvenement::kNaissance, QStringLiteral("2 FEB 1880"));
        KLNote note(&doc(), KLNote::kTypeNoteUnion);
        // The note is tied to the union by its id, so the union must exist first. Its text is
        // later searched for in the PDF.
        note.setCodeProprietaire(m_union);
        note.setNote(QStringLiteral("Mariés à Nantes"));
        ASSERT_TRUE(note.saveNote().ok());
    }

    // The card of the fixture union written by a whole run into the print
    // folder with the shipped classic model, in the language; its path.
    QString write(int format, const QString &language)
    {
        KLScopedLanguage scoped(language);
        // Called after the language has been chosen, so that the date texts are those of the
        // card's language.
        CV5Date::ChargeTextesLocalises();
        // One folder for each language keeps the two runs of a test apart.
        const QString prints = root.filePath(QStringLiteral("Impressions-") + language);
        EXPECT_TRUE(QDir().mkpath(prints));
        const QString bookmark = KLVTL_URL::urlDirUserAppSupportBookmarks().toLocalFile()
            + QStringLiteral("/bookmarkDirDocPrint");
        // The print folder is given by a file that holds its path as UTF-8, not by a setter on the
        // card. The file must be there before makeDoc and is removed right after it.
        writeFile(bookmark, prints.toUtf8());
        auto shipped = std::make_shared<KLModeleFiche>();
        EXPECT_TRUE(shipped->loadModele(kModele, 6));
        KLDocFicheCoupleDetail card(format);
        // The cast gives null for a text card, which has no page to lay out. For a docx the layout
        // is taken from the model, so the model is loaded first.
        if (auto *docx = dynamic_cast<KLDocDocx *>(card.printDoc()))
            KLDocFicheIndiCouple::miseEnPageDocx(*docx, *shipped);
        card.setModelProperties(shipped);
        card.setMMainDocument(&doc());
        card.setIdUnion(m_union);
        card.setMDocName(QStringLiteral("Couple-") + language);
        // A fixed day, so that a date taken from this clock cannot make the card differ from the
        // fixture from one day to the next.
        card.setClock([] { return QDate(2027, 1, 2); });
        // The result is kept and checked only after the bookmark file is gone, so a failed run
        // does not leave it behind.
        const bool written = card.makeDoc().ok();
        QFile::remove(bookmark);
        EXPECT_TRUE(written);
        // Read while the card's language is still in force. The order counts: index 2, the
        // children's block, is the one compared between the languages at the end of the docx test.
        m_titles[language] = { KLUnion(m_union, &doc()).strNomsPrenoms(),
            docText("KLLOC_DOC_BLOC_PARENTS_CAP"), docText("KLLOC_DOC_BLOC_ENFANTS_CAP"),
            docText("KLLOC_DOC_BLOC_AUTRE_CONJOINTS_ENFANTS_CAP"), docText("KLLOC_DOC_BLOC_CHRONO_CAP"),
            docText("KLLOC_DOC_BLOC_NOTES_CAP"), QStringLiteral("Mariés à Nantes") };
        CV5Date::ChargeTextesLocalises();
        // An empty path tells the caller that the run failed; opening it then fails in the test as
        // well.
        return written ? card.mFileURL().toLocalFile() : QString();
    }

    qint64 m_union = 0;
    QHash<QString, QStringList> m_titles;
};

QString squeezed(QString text)
{
    // Takes out every run of blanks, line feeds included: "Mariés à\nNantes" and "Mariés à Nantes"
    // both become "MariésàNantes". A title wrapped on the page is thus still found. The pattern is
    // static so that it is built once.
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return text.remove(blanks);
}

TEST_F(KLDocFicheCoupleDetailOracleTest, TheTextCardIsTheFixtureByteForByte)
{
    for (const QString &language : { QStringLiteral("en"), QStringLiteral("fr") }) {
        SCOPED_TRACE(str(language));
        const QString path = write(KLDocument::kFormatTexte, language);
        QFile written(path);
        // Opened without the text flag, as is the fixture, so line ends are compared as they are
        // on disk.
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        QFile fixture(fixturePath(language));
        ASSERT_TRUE(fixture.open(QIODevice::ReadOnly))
            << str(fixture.fileName()) << " written: " << str(path);
        // Both sides become std::string, which the test library can print when they differ.
        EXPECT_EQ(bytes.toStdString(), fixture.readAll().toStdString()) << "written: " << str(path);
    }
}

TEST_F(KLDocFicheCoupleDetailOracleTest, TheDocxCardIsSoundAndLibreOfficeShowsItsNamesAndTitles)
{
    const QString python = klOraclePythonWith(QStringLiteral("zipfile, lxml.etree"));
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (python.isEmpty() || soffice.isEmpty() || pdftotext.isEmpty())
        GTEST_SKIP() << "no python3 with lxml, LibreOffice or pdftotext";
    QHash<QString, QString> files;
    // Both cards are written and checked before the conversion, which takes them in one start of
    // LibreOffice.
    for (const QString &language : { QStringLiteral("en"), QStringLiteral("fr") }) {
        SCOPED_TRACE(str(language));
        files[language] = write(KLDocument::kFormatDocx, language);
        const KLOracleRun check = klOracleRun(python, { klOracleDocxChecker(), files[language] }, 60000);
        ASSERT_TRUE(check.finished);
        EXPECT_EQ(check.exitCode, 0) << check.output.toStdString();
        EXPECT_EQ(check.output.trimmed(), QString());
    }

    const QString outDir = root.filePath(QStringLiteral("pdf"));
    ASSERT_TRUE(QDir().mkpath(outDir));
    const KLOracleRun convert = klOracleRun(soffice,
        { QStringLiteral("--headless"),
            QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(root.filePath("lo")).toString(),
            QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"), outDir,
            files.value(QStringLiteral("en")), files.value(QStringLiteral("fr")) },
        240000);
    ASSERT_TRUE(convert.finished) << convert.output.toStdString();
    for (const QString &language : { QStringLiteral("en"), QStringLiteral("fr") }) {
        SCOPED_TRACE(str(language));
        // The name comes from the document name set in write(): Couple-en gives Couple-en.pdf.
        const QString pdf = outDir + QStringLiteral("/Couple-%1.pdf").arg(language);
        ASSERT_TRUE(QFileInfo::exists(pdf)) << convert.output.toStdString();
        // With -raw the text comes in the order of the page's content, which keeps the words of a
        // title together better than a rebuilt layout.
        const KLOracleRun text
            = klOracleRun(pdftotext, { QStringLiteral("-raw"), pdf, QStringLiteral("-") }, 30000);
        ASSERT_TRUE(text.finished);
        const QString onPages = squeezed(text.output);
        for (const QString &title : m_titles.value(language))
            EXPECT_TRUE(onPages.contains(squeezed(title))) << str(title) << "\n" << text.output.toStdString();
        for (const char *name : { "Jean", "Marie", "Luc", "Anne", "Louis" })
            EXPECT_TRUE(onPages.contains(QString::fromLatin1(name))) << name;
        // Searched in the text as extracted, since taking out the blanks could join letters of
        // separate words into a false match.
        EXPECT_FALSE(text.output.contains(QStringLiteral("xxx"))) << text.output.toStdString();
    }
    // The two languages differ by their block titles.
    EXPECT_NE(m_titles.value(QStringLiteral("en")).value(2), m_titles.value(QStringLiteral("fr")).value(2));
}

} // namespace
