// Printed lists of each kind written to docx through the whole run of the
// list printing, then read by outside readers: the structure check of the
// package, python-docx (the header row repeated on each page, the group
// rows spanning the table, its borders, the styles the rows use) and
// LibreOffice converting the package to PDF (the paper and its orientation,
// the title, the column titles and the page numbers on the pages). A reader
// that is not installed skips its test.
//
// The back end gets its page setup and base font before the run, as the
// list's option dialog gives them to the document's docx back end.
#include "Database/Objets DB/KLNote.h"
#include "Database/Requetes/KLRequeteNotes.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocDocx.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocListeEclair.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocListeEvenement.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocListeIndividu.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocListeUnion.h"
#include "Listes/ListeEclair/KLListeEclair.h"
#include "Listes/ListeEvenements/KLListeEvenements.h"
#include "Listes/ListeIndividus/KLListeIndividus.h"
#include "Listes/ListeUnions/KLListeUnions.h"
#include "Listes/Modele/KLListeFixture.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "oracle/KLOracleProcess.h"
#include "support/KLScriptedWarningPresenter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>

#include <functional>
#include <memory>

namespace
{

// The text without any white space: cells that wrap their titles, and the
// tabs and blanks of the footer, give the same text.
QString squeezed(QString text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return text.remove(blanks);
}

// What python-docx reads of a list package: the tables with their rows,
// the rows marked as header rows, the header row's cell texts, the cells
// that span several columns, the table style, the style ids of the styles
// part and those that runs use, and the page of the first section.
const char *const kReadWithPythonDocx = R"(
import json, sys, docx
from docx.oxml.ns import qn
document = docx.Document(sys.argv[1])
body = document.element.body
tables = document.tables
first = tables[0] if tables else None
section = document.sections[0]
print(json.dumps({
    "tables": len(tables),
    "rows": len(first.rows) if first is not None else 0,
    "headerRows": [i for i, row in enumerate(first.rows) if row._tr.find(qn("w:trPr")) is not None
                   and row._tr.find(qn("w:trPr")).find(qn("w:tblHeader")) is not None] if first is not None else [],
    "headerCells": [cell.text for cell in first.rows[0].cells] if first is not None else [],
    "spans": [int(e.get(qn("w:val"))) for e in body.iter(qn("w:gridSpan"))],
    "tableStyle": first.style.style_id if first is not None and first.style is not None else "",
    "tableBorders": [e.tag.split("}")[1] for e in first._tbl.tblPr.find(qn("w:tblBorders"))]
                    if first is not None and first._tbl.tblPr.find(qn("w:tblBorders")) is not None else [],
    "styles": sorted(style.style_id for style in document.styles),
    "runStyles": sorted(set(e.get(qn("w:val")) for e in body.iter(qn("w:rStyle")))),
    "pageWidth": section.page_width.pt if section.page_width is not None else 0,
    "pageHeight": section.page_height.pt if section.page_height is not None else 0,
    "landscape": section.orientation == docx.enum.section.WD_ORIENT.LANDSCAPE,
    "header": [p.text for p in section.header.paragraphs],
    "texts": [cell.text for table in tables for row in table.rows for cell in row.cells],
}))
)";

// One kind of list, as printed here.
struct Kind {
    const char *name;
    int typeListe;
    int typeOptions;
    std::function<std::unique_ptr<KLListe>(MyDocument *)> liste;
    std::function<std::unique_ptr<KLDocListe>()> document;
    QList<int> types;
    bool landscape;
};

// A printed list: its file, its rows and titles as the list gives them.
struct Printed {
    QString name;
    QString file;
    QString titre;
    QStringList columnTitles;
    qsizetype rows = 0;
    qsizetype groupRows = 0;
    bool landscape = false;
    QStringList styleIds;
};

// Sixty persons in three surnames (the individuals list takes two
// pages), born in two towns, with a few
// unions and their marriages; one person's profession and note hold a
// vertical tab and a line feed.
class KLDocListeDocxOracleTest : public KLListeFixture
{
protected:
    void SetUp() override
    {
        KLListeFixture::SetUp();
        if (HasFatalFailure())
            return;
        sql(QStringLiteral(
            "INSERT INTO Lieux (CodeID, Ville, VilleUCD, Departement, DepartementUCD, Pays, PaysUCD) "
            "VALUES (501, 'Paris', 'PARIS', '75', '75', 'France', 'FRANCE'), "
            "(502, 'Québec', 'QUEBEC', 'QC', 'QC', 'Canada', 'CANADA')"));
        const qint64 noms[]
            = { nom(QStringLiteral("Martin")), nom(QStringLiteral("Durand")), nom(QStringLiteral("Leroy")) };
        const QString prenoms[] = { QStringLiteral("Jean"), QStringLiteral("Anne"), QStringLiteral("Paul"),
            QStringLiteral("Élise"), QStringLiteral("Louis"), QStringLiteral("Rose"), QStringLiteral("Marc"),
            QStringLiteral("Lise") };
        QList<qint64> hommes, femmes;
        for (int i = 0; i < 60; ++i) {
            const bool homme = i % 2 == 0;
            const qint64 id = personne(noms[i % 3], prenoms[i % 8],
                homme ? KLIndividu::kSexeMasculin : KLIndividu::kSexeFeminin,
                QStringLiteral("%1 MAY %2").arg(1 + i % 28).arg(1800 + 2 * i));
            sql(QStringLiteral("UPDATE Evenements SET CodeLieu = ? WHERE CodeProprietaire = ?"),
                { i % 4 == 0 ? 502 : 501, id });
            (homme ? hommes : femmes).append(id);
        }
        for (int u = 0; u < 6; ++u) {
            const qint64 id = mariage(hommes.at(u), femmes.at(u + 1));
            const qint64 noces
                = evenement(id, KLEvenement::kMariageCivil, QStringLiteral("1 JUN %1").arg(1830 + u));
            sql(QStringLiteral("UPDATE Evenements SET CodeLieu = 501 WHERE CodeID = ?"), { noces });
            sql(QStringLiteral("UPDATE Unions SET CodeMainEventMariage = ? WHERE CodeID = ?"), { noces, id });
        }
        // Characters XML refuses (the vertical tab) and a line feed, in
        // texts a list shows.
        const qint64 tailleur = hommes.at(2);
        sql(QStringLiteral("UPDATE Individus SET Profession = ?, ProfessionUCD = ? WHERE CodeID = ?"),
            { QStringLiteral("Tailleur\vde pierre\nà Québec"), QStringLiteral("TAILLEUR DE PIERRE A QUEBEC"),
                tailleur });
        KLNote note(&doc(), KLNote::kTypeNoteIndividu);
        note.setCodeProprietaire(tailleur);
        note.setNote(QStringLiteral("Première ligne\vseconde\ntroisième"));
        ASSERT_TRUE(KLRequeteNotes(&doc()).saveNote(note).ok());

        m_prints = root.filePath(QStringLiteral("Impressions"));
        ASSERT_TRUE(QDir().mkpath(m_prints));
        m_bookmark = KLVTL_URL::urlDirUserAppSupportBookmarks().toLocalFile()
            + QStringLiteral("/bookmarkDirDocPrint");
        writeFile(m_bookmark, m_prints.toUtf8());
    }
    void TearDown() override
    {
        QFile::remove(m_bookmark);
        KLListeFixture::TearDown();
    }

    static std::vector<Kind> kinds()
    {
        return {
            { "Individus", 1, 1,
                [](MyDocument *d) {
                    return std::unique_ptr<KLListe>(KLListe::create<KLListeIndividus>(d, 0));
                },
                [] {
                    return std::unique_ptr<KLDocListe>(
                        std::make_unique<KLDocListeIndividu>(KLDocument::kFormatDocx));
                },
                { 2, 3, 4, 5, 16, 32 }, false },
            { "Evenements", 4, 1,
                [](MyDocument *d) {
                    return std::unique_ptr<KLListe>(KLListe::create<KLListeEvenements>(d, 0));
                },
                [] {
                    return std::unique_ptr<KLDocListe>(
                        std::make_unique<KLDocListeEvenement>(KLDocument::kFormatDocx));
                },
                { 0, 1, 2, 4, 10 }, false },
            { "Unions", 6, 1,
                [](MyDocument *d) { return std::unique_ptr<KLListe>(KLListe::create<KLListeUnions>(d, 0)); },
                [] {
                    return std::unique_ptr<KLDocListe>(
                        std::make_unique<KLDocListeUnion>(KLDocument::kFormatDocx));
                },
                { 0, 1, 2, 7, 10 }, true },
            { "Eclair", 7, 0,
                [](MyDocument *d) { return std::unique_ptr<KLListe>(KLListe::create<KLListeEclair>(d, 0)); },
                [] {
                    return std::unique_ptr<KLDocListe>(
                        std::make_unique<KLDocListeEclair>(KLDocument::kFormatDocx));
                },
                { 1, 2, 3, 4, 16 }, false },
        };
    }

    // Each kind searched and printed to docx by a whole run in the print
    // folder: A4 with margins of 36 points, Liberation Sans at 10 points,
    // the title, the date and the page number.
    std::vector<Printed> printAll()
    {
        std::vector<Printed> out;
        KLScriptedWarningPresenter notices;
        for (const Kind &kind : kinds()) {
            SCOPED_TRACE(kind.name);
            auto p = KLListePreferences::create(nullptr,
                QUrl::fromLocalFile(QStringLiteral("/presets/Standard.kdx")), kind.typeListe,
                kind.typeOptions);
            p->setIndividusAExporter(std::make_shared<KLIndividusAExporter>());
            p->setFiltreIndividuGroupement(0);
            const std::unique_ptr<KLListe> liste = kind.liste(&doc());
            liste->initialiseFiltresWithPreferences(*p);
            const auto searched = liste->executeRecherche({}, *p);
            EXPECT_TRUE(searched.ok()) << qPrintable(searched.error().detail);

            const std::unique_ptr<KLDocListe> document = kind.document();
            Printed printed;
            printed.name = QString::fromLatin1(kind.name);
            printed.titre = QStringLiteral("Liste %1 de la famille").arg(printed.name);
            printed.landscape = kind.landscape;
            document->setMDocName(printed.name);
            document->setMMainDocument(&doc());
            document->setMListe(liste.get());
            document->setMListePref(p.get());
            QStringList descriptions;
            for (int type : kind.types)
                descriptions << QStringLiteral("%1-10").arg(type);
            document->setColumns(descriptions);
            document->setShowTitre(true);
            document->setTitrePage(printed.titre);
            document->setShowDate(true);
            document->setShowNumPage(true);
            document->setClock([] { return QDate(2024, 6, 15); });
            // The page setup, as the option dialog gives it to the back end.
            auto *docx = dynamic_cast<KLDocDocx *>(document->printDoc());
            EXPECT_NE(docx, nullptr);
            if (!docx)
                continue;
            docx->setPageWidth(595, 842);
            docx->setMargesToSection(nullptr, 36, 36, 36, 36);
            docx->setOrientation(kind.landscape ? 1 : 0, nullptr);
            docx->setFontName(QStringLiteral("Liberation Sans"), 10);
            docx->setPosNotes(QStringLiteral("foot"));
            docx->setModeListe(true);
            const KLResult<void> done = document->makeDoc();
            EXPECT_TRUE(done.ok()) << qPrintable(done.error().detail);
            printed.file = document->mFileURL().toLocalFile();
            EXPECT_EQ(printed.file, m_prints + QLatin1Char('/') + printed.name + QStringLiteral(".docx"));
            printed.columnTitles = document->colNames();
            const KLListeLignes &lignes = liste->arrayOfResultats(kind.types);
            printed.rows = lignes.size();
            for (qsizetype row = 0; row < lignes.size(); ++row)
                printed.groupRows += lignes.codeIdAt(row) < 1 || lignes.isGroupRow(row) ? 1 : 0;
            EXPECT_GE(printed.rows - printed.groupRows, 6);
            document->free();
            liste->free();
            out.push_back(printed);
        }
        return out;
    }

    QString m_prints;
    QString m_bookmark;
};

TEST_F(KLDocListeDocxOracleTest, ListPackagesAreSoundForTheStructureCheck)
{
    const QString python = klOraclePythonWith(QStringLiteral("zipfile, lxml.etree"));
    if (python.isEmpty())
        GTEST_SKIP() << "no python3 with lxml";
    const QString script = klOracleDocxChecker();
    for (const Printed &printed : printAll()) {
        SCOPED_TRACE(printed.name.toStdString());
        const KLOracleRun check = klOracleRun(python, { script, printed.file }, 60000);
        ASSERT_TRUE(check.finished);
        EXPECT_EQ(check.exitCode, 0) << check.output.toStdString();
        EXPECT_EQ(check.output.trimmed(), QString());
    }
}

TEST_F(KLDocListeDocxOracleTest, PythonDocxFindsTheRepeatedHeaderRowTheGroupRowsAndTheStyles)
{
    const QString python = klOraclePythonWith(QStringLiteral("docx"));
    if (python.isEmpty())
        GTEST_SKIP() << "no python3 with python-docx";
    for (const Printed &printed : printAll()) {
        SCOPED_TRACE(printed.name.toStdString());
        const KLOracleRun read = klOracleRun(
            python, { QStringLiteral("-c"), QString::fromUtf8(kReadWithPythonDocx), printed.file }, 60000);
        ASSERT_TRUE(read.finished);
        ASSERT_EQ(read.exitCode, 0) << read.output.toStdString();
        const QJsonObject found = QJsonDocument::fromJson(read.output.toUtf8()).object();
        ASSERT_FALSE(found.isEmpty()) << read.output.toStdString();
        EXPECT_EQ(found.value("tables").toInt(), 1);
        // The header row and then one row per row of the list.
        EXPECT_EQ(found.value("rows").toInt(), printed.rows + 1);
        EXPECT_EQ(found.value("headerRows").toArray(), QJsonArray { 0 });
        EXPECT_EQ(found.value("headerCells").toVariant().toStringList(), printed.columnTitles);
        // Each group row is one cell over every column.
        const QJsonArray spans = found.value("spans").toArray();
        EXPECT_EQ(spans.size(), printed.groupRows);
        for (const QJsonValue &span : spans)
            EXPECT_EQ(span.toInt(), printed.columnTitles.size());
        // The table names no style (LibreOffice is slow to open a long table
        // that does) and carries the grid of borders of the list style.
        EXPECT_EQ(found.value("tableStyle").toString(), QString());
        EXPECT_EQ(found.value("tableBorders").toVariant().toStringList(),
            (QStringList { QStringLiteral("top"), QStringLiteral("left"), QStringLiteral("bottom"),
                QStringLiteral("right"), QStringLiteral("insideH"), QStringLiteral("insideV") }));
        const QStringList styles = found.value("styles").toVariant().toStringList();
        for (const char *id : { "styleHomme", "styleFemme", "styleGroupRow", "TableKinloom" })
            EXPECT_TRUE(styles.contains(QString::fromLatin1(id)))
                << id << ": " << styles.join(' ').toStdString();
        // Every style a run names is in the styles part.
        const QStringList runStyles = found.value("runStyles").toVariant().toStringList();
        EXPECT_TRUE(runStyles.contains(QStringLiteral("styleGroupRow")));
        for (const QString &id : runStyles)
            EXPECT_TRUE(styles.contains(id)) << id.toStdString();
        if (printed.name == QLatin1String("Individus")) {
            EXPECT_TRUE(runStyles.contains(QStringLiteral("styleHomme")))
                << runStyles.join(' ').toStdString();
            EXPECT_TRUE(runStyles.contains(QStringLiteral("styleFemme")))
                << runStyles.join(' ').toStdString();
            EXPECT_GE(printed.groupRows, 1);
            // The profession with the vertical tab left out and the line
            // feed kept as a line break.
            const QStringList texts = found.value("texts").toVariant().toStringList();
            EXPECT_TRUE(texts.contains(QStringLiteral("Tailleurde pierre\nà Québec")))
                << texts.join('|').toStdString();
        }
        // A4, portrait or landscape.
        const double width = printed.landscape ? 842 : 595;
        const double height = printed.landscape ? 595 : 842;
        EXPECT_DOUBLE_EQ(found.value("pageWidth").toDouble(), width);
        EXPECT_DOUBLE_EQ(found.value("pageHeight").toDouble(), height);
        EXPECT_EQ(found.value("landscape").toBool(), printed.landscape);
        EXPECT_EQ(found.value("header").toVariant().toStringList(), QStringList { printed.titre });
    }
}

TEST_F(KLDocListeDocxOracleTest, LibreOfficeConvertsEachListWithItsPaperTitlesAndPageNumbers)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (soffice.isEmpty() || pdfinfo.isEmpty() || pdftotext.isEmpty())
        GTEST_SKIP() << "no LibreOffice, pdfinfo or pdftotext";
    const std::vector<Printed> printed = printAll();
    const QString outDir = root.filePath(QStringLiteral("pdf"));
    ASSERT_TRUE(QDir().mkpath(outDir));
    QStringList arguments { QStringLiteral("--headless"),
        QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(root.filePath("lo")).toString(),
        QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"), outDir };
    for (const Printed &p : printed)
        arguments << p.file;
    // LibreOffice answers 0 even when it converts nothing: the PDF tells.
    const KLOracleRun convert = klOracleRun(soffice, arguments, 240000);
    ASSERT_TRUE(convert.finished) << convert.output.toStdString();
    for (const Printed &p : printed) {
        SCOPED_TRACE(p.name.toStdString());
        const QString pdf = outDir + QLatin1Char('/') + p.name + QStringLiteral(".pdf");
        ASSERT_TRUE(QFileInfo::exists(pdf)) << convert.output.toStdString();
        const KLOracleRun info = klOracleRun(pdfinfo, { pdf }, 30000);
        ASSERT_TRUE(info.finished);
        ASSERT_EQ(info.exitCode, 0) << info.output.toStdString();
        const QString infoText = info.output;
        // LibreOffice takes the paper of that size, A4, at its exact size.
        const QRegularExpressionMatch size
            = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(infoText);
        ASSERT_TRUE(size.hasMatch()) << infoText.toStdString();
        EXPECT_EQ(qRound(size.captured(1).toDouble()), p.landscape ? 842 : 595) << infoText.toStdString();
        EXPECT_EQ(qRound(size.captured(2).toDouble()), p.landscape ? 595 : 842) << infoText.toStdString();
        const QRegularExpressionMatch pages
            = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(infoText);
        ASSERT_TRUE(pages.hasMatch()) << infoText.toStdString();
        const KLOracleRun text
            = klOracleRun(pdftotext, { QStringLiteral("-raw"), pdf, QStringLiteral("-") }, 30000);
        ASSERT_TRUE(text.finished);
        const QString onPages = squeezed(text.output);
        EXPECT_TRUE(onPages.contains(squeezed(p.titre))) << text.output.toStdString();
        for (const QString &title : p.columnTitles)
            EXPECT_TRUE(onPages.contains(squeezed(title))) << title.toStdString();
        EXPECT_TRUE(onPages.contains(QStringLiteral("Page1/") + pages.captured(1)))
            << text.output.toStdString();
        EXPECT_TRUE(onPages.contains(squeezed(KLDocument::dateInLocaleFormat(QDate(2024, 6, 15)))))
            << text.output.toStdString();
        if (p.name == QLatin1String("Individus")) {
            EXPECT_TRUE(onPages.contains(squeezed(QStringLiteral("Tailleurde pierre à Québec"))))
                << text.output.toStdString();
            EXPECT_GE(pages.captured(1).toInt(), 2);
        }
        // The header row again at the top of the second page.
        if (pages.captured(1).toInt() < 2)
            continue;
        const KLOracleRun second = klOracleRun(pdftotext,
            { QStringLiteral("-raw"), QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"),
                QStringLiteral("2"), pdf, QStringLiteral("-") },
            30000);
        ASSERT_TRUE(second.finished);
        EXPECT_TRUE(squeezed(second.output).contains(squeezed(p.columnTitles.join(QString()))))
            << second.output.toStdString();
        EXPECT_TRUE(squeezed(second.output).contains(QStringLiteral("Page2/") + pages.captured(1)))
            << second.output.toStdString();
    }
}

} // namespace
