/*
 * Runs documents from their content to the finished file and checks what the user is left with:
 * bytes, file name, result code and notice. A small document class supplies the content, and a
 * fixture gives each test a print folder and a family file whose prepared statements are counted
 * before, during and after a run. Most tests go through the fixture's run(), which wraps the
 * content and calls makeDoc(); the print folder must be remembered by then, or the user is asked
 * for one. The other tests look at single rules: back end, file names, plain text and dates.
 */
#include "Impresssions/Bas niveau - Fichiers/KLDocument.h"
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocDocx.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocTxt.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLProgressMonitor.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLLoggedWarnings.h"
#include "support/KLScriptedServices.h"
#include "support/KLScriptedWarningPresenter.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextCharFormat>

#include <functional>

namespace
{

// A document whose content the test gives; by default a list of two rows.
class TestDocument : public KLDocument
{
public:
    using KLDocument::KLDocument;

    // The count goes up before the content is chosen, so a count of zero after a run proves that
    // it stopped before its content, as the tests on a refused folder and on unusable names check.
    void contentDoc() override
    {
        ++contentRuns;
        if (content)
            content(*this);
        else
            writeList();
    }
    // Two list rows of one cell each. The text back end turns them into "Dupont \r\nMartin ": a
    // space follows each cell, a line break separates the rows and none ends the last one.
    void writeList()
    {
        printDoc()->setModeListe(true);
        for (const char *cell : { "Dupont", "Martin" }) {
            KLDocTarget row = printDoc()->addTblLineTo(printDoc()->getDocPart(QStringLiteral("main")), false);
            printDoc()->addText(QString::fromUtf8(cell), printDoc()->addTblCellTo(row, 100), QString());
        }
    }
    KLDocTxt *txt() const { return static_cast<KLDocTxt *>(printDoc()); }

    // Left empty, the default list is written. run() puts a wrapper around whatever is set here,
    // so the content has to be given before run() is called.
    std::function<void(TestDocument &)> content;
    int contentRuns = 0;
};

// Looks the words up in the document strings, so expectations follow the language in force instead
// of fixing one wording.
QString docText(const char *key)
{
    return KLStringCat::localizedStrDocForKey(QString::fromLatin1(key));
}

// Runs in a print folder of the test, on a family file whose statements
// are watched: the run keeps those it prepares while it lasts, and none
// after any way out of it.
class KLDocumentRun : public KLFamilyFileFixture
{
protected:
    // The base fixture goes first because root and the family file come from it. A failed ASSERT
    // here makes GoogleTest skip the test body, so tests can rely on the folder and the file.
    void SetUp() override
    {
        KLFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        prints = root.filePath(QStringLiteral("Impressions"));
        ASSERT_TRUE(QDir().mkpath(prints));
        rememberPrintFolder(prints);
        // An application preferred by another test would otherwise change the wording of the
        // notice.
        KLUserDefaults::standardUserDefaults().removeObjectForKey(QStringLiteral("prefAppliCSV"));
        KLUserDefaults::standardUserDefaults().removeObjectForKey(QStringLiteral("prefAppliDOCX"));
    }
    void TearDown() override
    {
        // The bookmark's path comes from the application support folder and not from root, so it
        // is removed by hand; left in place it would name a print folder of a test that has ended.
        QFile::remove(bookmark());
        KLFamilyFileFixture::TearDown();
    }

    static QString bookmark()
    {
        return KLVTL_URL::urlDirUserAppSupportBookmarks().toLocalFile()
            + QStringLiteral("/bookmarkDirDocPrint");
    }
    // The print folder as the user chose it once.
    static void rememberPrintFolder(const QString &folder) { writeFile(bookmark(), folder.toUtf8()); }

    // A document of the format on the family file, named "Liste", whose
    // content also notes the state of the statement cache.
    std::unique_ptr<TestDocument> document(int format)
    {
        auto doc = std::make_unique<TestDocument>(format);
        doc->setMDocName(QStringLiteral("Liste"));
        doc->setMMainDocument(&familyDocument());
        // Caching is switched on so that run() can tell whether the document's run turns it on
        // again, and so that its counts of kept statements mean something.
        familyConnection()->setShouldCacheStatements(true);
        return doc;
    }
    // The statements prepared on the family file's connection, the cached
    // ones and those that begin and end transactions included.
    int preparedStatements()
    {
        // SQLite gives the connection's first statement for null and then the one after each
        // statement passed in, until null. A statement leaves this walk only when it is finalised,
        // so those a cache holds are counted.
        int count = 0;
        for (sqlite3_stmt *s = sqlite3_next_stmt(familyConnection()->sqliteHandle(), nullptr); s;
             s = sqlite3_next_stmt(familyConnection()->sqliteHandle(), s))
            ++count;
        return count;
    }
    // The result set ends with the method, so a second call can take the same statement from the
    // cache. The query differs from the one run() executes beforehand and therefore needs a
    // statement of its own.
    void runProbe()
    {
        auto rs = familyConnection()->executeQuery(
            QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = ?"), { QStringLiteral("table") });
        ASSERT_TRUE(rs && rs->next());
    }
    // Runs the document with a statement kept in the cache before the run;
    // the content first runs one query twice and notes how many statements
    // are kept then. After the run none is kept.
    KLResult<void> run(TestDocument &doc)
    {
        familyConnection()->clearCachedStatements();
        // The baseline after emptying the cache. Later counts are taken relative to it, so the
        // checks do not depend on how many statements the connection holds for itself.
        const int idle = preparedStatements();
        {
            // The inner block ends the result set before the count is taken; its statement stays
            // in the cache, hence idle + 1.
            auto before
                = familyConnection()->executeQuery(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
            EXPECT_TRUE(before && before->next());
        }
        EXPECT_EQ(preparedStatements(), idle + 1) << "a statement is kept before the run";
        // Copied before the member is overwritten. The wrapper calls this copy; calling
        // doc.content from inside would call the wrapper again without end.
        auto content = doc.content;
        doc.content = [this, content, idle](TestDocument &d) {
            // With a working cache both probes share one statement and the difference is 1. With
            // the cache off it would be 0, and with the statement from before the run still held
            // it would be 2.
            runProbe();
            runProbe();
            keptDuringContent = preparedStatements() - idle;
            content ? content(d) : d.writeList();
        };
        KLResult<void> result = doc.makeDoc();
        // These checks follow makeDoc() whatever it returned, so cancelled, refused and failed
        // runs must restore the cache and drop their statements just as finished ones do.
        EXPECT_TRUE(familyConnection()->shouldCacheStatements()) << "the cache is on again after the run";
        EXPECT_EQ(preparedStatements(), idle) << "no statement is kept after the run";
        return result;
    }
    QString print(const QString &name) const { return prints + QLatin1Char('/') + name; }
    QStringList printFolder() const
    {
        // Folders and hidden entries are listed too, so a working file left beside the document
        // would show up in a comparison.
        return QDir(prints).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }

    QString prints;
    KLScriptedWarningPresenter notices;
    KLScriptedFileChooser chooser;
    // Stays at -1 until a run reaches its content, which keeps that apart from a count of 0.
    int keptDuringContent = -1;
};

TEST_F(KLDocumentRun, ADocumentIsWrittenThenAnnounced)
{
    struct Case {
        int format;
        // The application preferred for the format, given as a desktop entry, a path or the word
        // "finder"; the loop picks the key it is stored under.
        QString preference; // "prefAppliDOCX" or "prefAppliCSV"
        const char *file;
        QByteArray bytes;
        QString message;
        const char *title;
    };
    const QString defaultApp = docText("KLLOC_DOC_OPEN_APPLI_DEFAUT");
    const QString withApp = docText("KLLOC_DOC_OPEN_MSG_LOGICIEL");
    // The notice shows the last part of the preference without ".desktop":
    // "libreoffice-calc.desktop" gives "libreoffice-calc" and "/usr/bin/abiword" gives "abiword",
    // while "finder" has a message of its own. In CSV the cell's trailing space lies inside the
    // quotes.
    const QList<Case> cases = {
        { KLDocument::kFormatTexte, {}, "Liste.txt", "Dupont \r\nMartin ", docText("KLLOC_DOC_OPEN_MSG_TXT"),
            "KLLOC_DOC_OPEN_TITLE_EXPORT" },
        { KLDocument::kFormatCsv, {}, "Liste.csv", "\"Dupont \"\r\n\"Martin \"", withApp.arg(defaultApp),
            "KLLOC_DOC_OPEN_TITLE_EXPORT" },
        { KLDocument::kFormatCsv, QStringLiteral("libreoffice-calc.desktop"), "Liste.csv",
            "\"Dupont \"\r\n\"Martin \"", withApp.arg(QStringLiteral("libreoffice-calc")),
            "KLLOC_DOC_OPEN_TITLE_EXPORT" },
        { KLDocument::kFormatDocx, QStringLiteral("/usr/bin/abiword"), "Liste.docx", "Dupont \r\nMartin ",
            withApp.arg(QStringLiteral("abiword")), "KLLOC_DOC_OPEN_TITLE_EDITION" },
        { KLDocument::kFormatDocx, QStringLiteral("finder"), "Liste.docx", "Dupont \r\nMartin ",
            docText("KLLOC_DOC_OPEN_MSG_FINDER"), "KLLOC_DOC_OPEN_TITLE_EDITION" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file + (" " + c.preference.toStdString()));
        notices.warnings.clear();
        // setString takes the value first and the key second.
        KLUserDefaults::standardUserDefaults().setString(c.preference,
            c.format == KLDocument::kFormatDocx ? QStringLiteral("prefAppliDOCX")
                                                : QStringLiteral("prefAppliCSV"));
        auto doc = document(c.format);
        EXPECT_EQ(doc->editApp(), KLDocument::kEditAppAutre);
        if (c.format == KLDocument::kFormatDocx) {
            // The run and its notice, on a text back end in place of the package.
            doc->setPrintDoc(std::make_unique<KLDocTxt>());
        }
        ASSERT_TRUE(run(*doc).ok());
        EXPECT_EQ(keptDuringContent, 1)
            << "the run keeps its own statement for the run, and none of before it";
        EXPECT_EQ(doc->mFileURL().toLocalFile(), print(QString::fromLatin1(c.file)));
        // The cases share one folder, so the third writes over the "Liste.csv" of the second, and
        // the fifth over the "Liste.docx" of the fourth.
        EXPECT_EQ(readFile(print(QString::fromLatin1(c.file))), c.bytes);
        ASSERT_EQ(notices.warnings.size(), 1);
        EXPECT_EQ(notices.warnings[0].message,
            c.message + QLatin1Char('\n')
                + docText("KLLOC_DOC_OPEN_MSG_EMPLACEMENT").arg(QString::fromLatin1(c.file), prints));
        EXPECT_EQ(notices.warnings[0].title, docText(c.title));
        // The expected message comes from the same kind of lookup as the notice, so equality alone
        // would also hold for a text beginning with "xxx".
        EXPECT_FALSE(c.message.startsWith(QStringLiteral("xxx")));
    }
}

// Each temporary document lives to the end of its full expression, so the pointer from printDoc()
// is compared while its owner still exists. A document built without a format gets the text back
// end.
TEST(KLDocumentFormat, TheBackEndFollowsTheFormat)
{
    for (const int format : { KLDocument::kFormatTexte, KLDocument::kFormatCsv }) {
        EXPECT_NE(dynamic_cast<KLDocTxt *>(TestDocument(format).printDoc()), nullptr);
        EXPECT_EQ(TestDocument(format).editApp(), KLDocument::kEditAppAutre);
    }
    EXPECT_NE(dynamic_cast<KLDocDocx *>(TestDocument(KLDocument::kFormatDocx).printDoc()), nullptr);
    EXPECT_EQ(TestDocument(KLDocument::kFormatDocx).editApp(), KLDocument::kEditAppAutre);
    EXPECT_NE(dynamic_cast<KLDocTxt *>(TestDocument().printDoc()), nullptr);
}

TEST_F(KLDocumentRun, AnEarlierFileOfTheNameIsRewrittenAndAFolderBesideItStays)
{
    // Longer than the new content on purpose: if the old bytes were written over without being
    // cut, their tail would follow "Martin ".
    writeFile(print(QStringLiteral("Liste.txt")), "an earlier list, longer than the new one");
    ASSERT_TRUE(QDir().mkpath(print(QStringLiteral("Liste"))));
    writeFile(print(QStringLiteral("Liste/kept.txt")), "kept");
    auto doc = document(KLDocument::kFormatTexte);
    ASSERT_TRUE(run(*doc).ok());
    EXPECT_EQ(readFile(print(QStringLiteral("Liste.txt"))), "Dupont \r\nMartin ");
    EXPECT_EQ(readFile(print(QStringLiteral("Liste/kept.txt"))), "kept");
    EXPECT_EQ(printFolder(), (QStringList { QStringLiteral("Liste"), QStringLiteral("Liste.txt") }));
}

TEST_F(KLDocumentRun, ANameThatCannotBeWrittenGivesWayToNumberedNames)
{
    // A folder and a link stand where the plain and the first numbered names go.
    ASSERT_TRUE(QDir().mkpath(print(QStringLiteral("Liste.txt"))));
    const QString elsewhere = root.filePath(QStringLiteral("elsewhere.txt"));
    writeFile(elsewhere, "not ours");
    // Writing through the link would change a file outside the print folder, which the check on
    // elsewhere.txt would reveal.
    ASSERT_TRUE(QFile::link(elsewhere, print(QStringLiteral("Liste 3.txt"))));
    auto doc = document(KLDocument::kFormatTexte);
    ASSERT_TRUE(run(*doc).ok());
    // Numbering starts at 3. "Liste.txt" is a folder and "Liste 3.txt" a link, so "Liste 4.txt" is
    // taken; "Liste 2.txt" is free but not used.
    EXPECT_EQ(doc->mFileURL().toLocalFile(), print(QStringLiteral("Liste 4.txt")));
    EXPECT_EQ(readFile(print(QStringLiteral("Liste 4.txt"))), "Dupont \r\nMartin ");
    EXPECT_EQ(readFile(elsewhere), "not ours");
    EXPECT_TRUE(QFileInfo(print(QStringLiteral("Liste.txt"))).isDir());
    EXPECT_FALSE(QFile::exists(print(QStringLiteral("Liste 2.txt"))));
}

TEST_F(KLDocumentRun, WhenNoNameUpToOneHundredWillDoTheRunFailsWithTheLastPath)
{
    ASSERT_TRUE(QDir().mkpath(print(QStringLiteral("Liste.csv"))));
    // Numbers 3 to 100 make 98 folders, 99 with the plain name. The same count at the end shows
    // that the run added nothing.
    for (int n = 3; n <= 100; ++n)
        ASSERT_TRUE(QDir().mkpath(print(QStringLiteral("Liste %1.csv").arg(n))));
    KLLoggedWarnings logged;
    auto doc = document(KLDocument::kFormatCsv);
    const KLResult<void> result = run(*doc);
    const QString last = print(QStringLiteral("Liste 100.csv"));
    EXPECT_EQ(result.code(), KLErrorCode::PrintNotWritable);
    EXPECT_EQ(result.error().arguments, QStringList { last });
    EXPECT_EQ(
        logged.containing(QStringLiteral("Impossible de créer le document à cette adresse : ") + last).size(),
        1);
    EXPECT_EQ(doc->contentRuns, 0);
    EXPECT_TRUE(notices.warnings.isEmpty());
    EXPECT_EQ(printFolder().size(), 99);
}

TEST_F(KLDocumentRun, ACancelledRunKeepsTheEarlierFileAndIsSilent)
{
    const QByteArray earlier = "earlier\r\nlist";
    struct Case {
        const char *name;
        std::function<void(TestDocument &)> cancel;
    };
    KLProgressMonitor progress;
    const QList<Case> cases = {
        { "the dialog's cancel", [](TestDocument &d) { d.cancelDoc(); } },
        { "a content loop that stops", [](TestDocument &d) { d.setIsCancelled(true); } },
        { "the progress monitor's cancel",
            [&](TestDocument &d) {
                // Attached and cancelled while the content runs, so the run has to notice a cancel
                // that arrives after it has started.
                d.setProgress(&progress);
                progress.cancel();
            } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(print(QStringLiteral("Liste.txt")), earlier);
        auto doc = document(KLDocument::kFormatTexte);
        // Rows are written on both sides of the cancel, as by a loop that does not stop at once,
        // and none of them may reach the earlier file.
        doc->content = [&](TestDocument &d) {
            d.writeList();
            c.cancel(d);
            d.writeList();
        };
        EXPECT_EQ(run(*doc).code(), KLErrorCode::PrintCancelled);
        EXPECT_TRUE(doc->isCancelled());
        EXPECT_TRUE(doc->mFileURL().isEmpty()) << "the earlier file is not the document";
        EXPECT_EQ(readFile(print(QStringLiteral("Liste.txt"))), earlier);
        EXPECT_EQ(printFolder(), QStringList { QStringLiteral("Liste.txt") });
        EXPECT_TRUE(notices.warnings.isEmpty());
    }
}

TEST_F(KLDocumentRun, ARefusedPrintFolderIsASilentAnswer)
{
    // Undoes what SetUp remembered, so the run has to ask; the scripted chooser gives no folder
    // and the run ends before its content.
    QFile::remove(bookmark());
    auto doc = document(KLDocument::kFormatCsv);
    EXPECT_EQ(run(*doc).code(), KLErrorCode::PrintNoFolder);
    EXPECT_EQ(chooser.requests.size(), 1) << "the user is asked for a folder";
    EXPECT_EQ(doc->contentRuns, 0);
    EXPECT_TRUE(notices.warnings.isEmpty());
    EXPECT_TRUE(doc->mFileURL().isEmpty());
}

TEST_F(KLDocumentRun, APrintFolderThatVanishesGivesAnErrorAndNoNotice)
{
    auto doc = document(KLDocument::kFormatTexte);
    doc->content = [&](TestDocument &d) {
        d.writeList();
        // The folder goes after the rows are written and before the file is in place, so the
        // failure comes late in the run. An ASSERT in a lambda leaves only the lambda.
        ASSERT_TRUE(QDir(prints).removeRecursively());
    };
    const KLResult<void> result = run(*doc);
    EXPECT_EQ(result.code(), KLErrorCode::PrintPackageNotWritten);
    // This error names just the file, while PrintNotWritable carries the full path.
    EXPECT_EQ(result.error().arguments, QStringList { QStringLiteral("Liste.txt") });
    EXPECT_TRUE(notices.warnings.isEmpty());
    EXPECT_TRUE(doc->mFileURL().isEmpty());
}

TEST_F(KLDocumentRun, ARunWithoutFamilyFileWorks)
{
    TestDocument doc;
    doc.setMDocName(QStringLiteral("Sans fichier"));
    // Called directly, because run() measures the family file's statement cache and this document
    // has no family file.
    ASSERT_TRUE(doc.makeDoc().ok());
    EXPECT_EQ(readFile(print(QStringLiteral("Sans fichier.txt"))), "Dupont \r\nMartin ");
}

TEST_F(KLDocumentRun, TheDocumentNameStaysInsideThePrintFolder)
{
    auto doc = document(KLDocument::kFormatTexte);
    doc->setMDocName(QStringLiteral("../../Secret"));
    ASSERT_TRUE(run(*doc).ok());
    // Each "/" becomes "_", which gives ".._.._Secret"; the leading dots are then dropped and
    // "_.._Secret" remains, a name without any path step.
    EXPECT_EQ(printFolder(), QStringList { QStringLiteral("_.._Secret.txt") });
}

// The notice of a finished document names the file and the folder it is
// in, in the words of the user's language.
TEST_F(KLDocumentRun, TheNoticeSaysWhereTheDocumentWent)
{
    // The sentences are spelled out instead of looked up, so a changed wording is noticed here
    // even where both sides of a lookup would change together.
    const struct {
        const char *language;
        const char *expected; // "%1" stands for the print folder
    } cases[] = {
        { "en",
            "The document is ready: it will be shown in the file manager.\n"
            "“Livre d'ascendance & co.docx” is in the folder %1." },
        { "fr",
            "Le document est prêt : il va être affiché dans le gestionnaire de fichiers.\n"
            "«\u00a0Livre d'ascendance & co.docx\u00a0» est dans le dossier %1." },
    };
    KLUserDefaults::standardUserDefaults().setString(
        QStringLiteral("finder"), QStringLiteral("prefAppliDOCX"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        const KLScopedLanguage language(QString::fromLatin1(c.language));
        notices.warnings.clear();
        auto doc = document(KLDocument::kFormatDocx);
        doc->setMDocName(QStringLiteral("Livre d'ascendance & co"));
        doc->setPrintDoc(std::make_unique<KLDocTxt>());
        ASSERT_TRUE(run(*doc).ok());
        EXPECT_TRUE(QFileInfo(print(QStringLiteral("Livre d'ascendance & co.docx"))).isFile());
        ASSERT_EQ(notices.warnings.size(), 1);
        EXPECT_EQ(notices.warnings[0].message, QString::fromUtf8(c.expected).arg(prints));
    }
}

TEST(KLDocumentName, FileNamesFromDocumentNames)
{
    const QString defaultName = docText("KLLOC_DOC_NOM_DEFAUT");
    // With "é" (2 bytes) 199 letters make 201 bytes, so the "é" goes whole. With the emoji (4
    // bytes) 198 letters make 202 and fall back to 198; with "é" they make exactly 200, and only
    // the "b" is cut.
    const QString a199 = QString(199, QLatin1Char('a'));
    const QString a198 = QString(198, QLatin1Char('a'));
    // Leading dots and hyphens are taken off, a line break or tab becomes a space, and a name with
    // nothing left gets the default one.
    const struct {
        QString name;
        QString expected;
    } cases[] = {
        { QStringLiteral("Liste des individus"), QStringLiteral("Liste des individus") },
        // Every character a name can hold stays; "/" cannot, nor a line break.
        { QStringLiteral("Père/Mère: \"x\" ?"), QStringLiteral("Père_Mère: \"x\" ?") },
        { QStringLiteral("Livre d'ascendance de Jean & Marie"),
            QStringLiteral("Livre d'ascendance de Jean & Marie") },
        { QStringLiteral("Livre d’ascendance <*|\\`>"), QStringLiteral("Livre d’ascendance <*|\\`>") },
        { QStringLiteral("Liste\ndes\tnoms"), QStringLiteral("Liste des noms") },
        { QStringLiteral(".-.cachée"), QStringLiteral("cachée") },
        { QStringLiteral("--help"), QStringLiteral("help") },
        { QString(), defaultName },
        { QStringLiteral("   "), defaultName },
        { QStringLiteral("..."), defaultName },
        // At most 200 bytes of UTF-8, cut between characters.
        { QString(300, QChar(u'é')), QString(100, QChar(u'é')) },
        { a199 + QStringLiteral("é"), a199 },
        { a198 + QStringLiteral("😀b"), a198 },
        { a198 + QStringLiteral("éb"), a198 + QStringLiteral("é") },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QString name = KLDocument::fileBaseNameForDocName(c.name);
        EXPECT_EQ(name, c.expected);
        EXPECT_LE(name.toUtf8().size(), 200);
    }
    EXPECT_FALSE(defaultName.startsWith(QStringLiteral("xxx")));
}

TEST(KLDocumentStyledText, TextAndCsvWriteOnePlainRun)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.txt"));
    // The file is named "t.txt" and its text still comes out quoted: the quotes follow the
    // document's format, not the file's ending.
    TestDocument doc(KLDocument::kFormatCsv);
    ASSERT_TRUE(doc.printDoc()->createDocument(QUrl::fromLocalFile(path)).ok());
    doc.printDoc()->setModeListe(true);
    QTextCharFormat femme;
    femme.setProperty(KLAttributedString::kTxtStyleIdProperty, QStringLiteral("styleFemme"));
    femme.setFontUnderline(true);
    KLAttributedString text(QStringLiteral("Marie "));
    text.append(KLAttributedString(QStringLiteral("DURAND"), femme));
    // The two pieces differ in style and underline, yet they give one quoted cell: "Marie " and
    // "DURAND" are joined, and the trailing space comes once, after both.
    doc.addAttributedText(text, nullptr);
    ASSERT_TRUE(doc.endDoc().ok());
    EXPECT_EQ(KLFamilyFileFixture::readFile(path), "\"Marie DURAND \"");
}

TEST(KLDocumentDate, TodayInTheLocaleShortNumericForm)
{
    // Each locale's own short date with the full year: month before day in
    // the United States, day before month with two digits each in France.
    const QDate day(2027, 1, 2);
    EXPECT_EQ(
        KLDocument::dateInLocaleFormat(day, QLocale(QStringLiteral("en_US"))), QStringLiteral("1/2/2027"));
    EXPECT_EQ(
        KLDocument::dateInLocaleFormat(day, QLocale(QStringLiteral("fr_FR"))), QStringLiteral("02/01/2027"));
    // Late in the day, east or west of Greenwich, the date stays the same.
    EXPECT_EQ(KLDocument::dateInLocaleFormat(QDate(1999, 12, 31), QLocale(QStringLiteral("fr_FR"))),
        QStringLiteral("31/12/1999"));

    // The footer's date is written in the document's language, whatever
    // the system's locale.
    const QLocale before;
    struct Case {
        const char *systeme;
        const char *langue;
        const char *expected;
    };
    // When the system's locale has the document's language, its country decides: fr_CA with "fr"
    // gives "2027-01-02". When the languages differ the system's country plays no part, so en_US
    // with "fr" gives "02/01/2027".
    const Case cases[] = {
        { "en_US", "en", "1/2/2027" },
        { "en_US", "fr", "02/01/2027" },
        { "fr_FR", "fr", "02/01/2027" },
        { "fr_FR", "en", "1/2/2027" },
        { "fr_CA", "fr", "2027-01-02" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.systeme) + " " + c.langue);
        QLocale::setDefault(QLocale(QString::fromLatin1(c.systeme)));
        KLScopedLanguage langue(QString::fromLatin1(c.langue));
        TestDocument doc;
        doc.setClock([] { return QDate(2027, 1, 2); });
        EXPECT_EQ(doc.dateDuJour(), QString::fromLatin1(c.expected));
    }
    // The default locale belongs to the whole process, so it is put back for the tests that
    // follow.
    QLocale::setDefault(before);
}

} // namespace
