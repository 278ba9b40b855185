// The docx back end.
//
// (a) The individuals list of the generated 100,000-person file (six
// columns, grouped by surname) printed to docx by a whole run of the list
// printing (the file settled in the print folder, the parts built as trees
// through the output interface, written into the archive, put in place and
// announced), A4 with margins of 36 points in Liberation Sans at 10
// points, as the list's option dialog sets the back end. Against a floor
// made in the same run: the same cells of the same rows read from the list
// (their texts as the list gives them, group headings included), written
// as a document.xml by a plain loop of byte appends of the table markup the
// back end writes for them (tables of 999 rows with their own borders,
// separated by page breaks), and zipped by libzip. Time and peak memory,
// goals 2 times the floor for both. Reading the cells from the list costs
// far more than writing them, so (a') times the same table from cells read
// beforehand (outside the time) through the back end's table, paragraph
// and run operations as the list printing calls them, then the package,
// against the same floor from the same cells: the back end's own cost.
//
// (b) 1,000 media of the 10,000-person file (generated JPEG pictures of
// 1,024 × 768 pixels) each placed twice in a document through addImage,
// against reducing and encoding each once as addImage does it
// (KLMedia::imageWithSize at 400 pixels, then QImageWriter JPEG at quality
// 90 into a buffer, the pictures kept as the package keeps them until it
// is written): a second placement of a media must cost next to nothing.
// Goal 1.2 times.
//
// Peak memory: the process's peak resident set ("VmHWM" of
// /proc/self/status) reset just before each run (clear_refs 5) after the
// heap has given its free pages back to the system (malloc_trim), minus
// the resident set at that moment: what the run added at its highest.
// The family file and the searched list are resident before either run,
// so both measure only their own work. The median of the counted runs.
// The floor's peak depends on whether glibc moves its growing byte array
// by remapping it or copies it, which its moving thresholds decide (the
// program's allocator is left as it is: fixing them slows the list's own
// run, which frees and takes heap at its top on each row).
//
// Usage: bench_docx [--reps=N] [--verbose] [--only=TEXT]
#include "support/KLBenchChild.h"
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"
#include "support/KLBenchListes.h"
#include "support/KLBenchRunner.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Moteur SQL/KLRunStatementCache.h"
#include "Database/Objets DB/KLMedia.h"
#include "Imports-Exports/Exports/KLIndividusAExporter.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocDocx.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocument.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocListe.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocListeIndividu.h"
#include "Listes/KLListePreferences.h"
#include "Listes/ListeIndividus/KLListeIndividus.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLVTL_URL.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QImageWriter>
#include <QUrl>

#include <malloc.h>
#include <zip.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace
{

constexpr double kGoalList = 2.0;
constexpr double kGoalImages = 1.2;
constexpr int kMedia = 1000;
const QSize kPictureSize(1024, 768);
// The columns of the individuals list's default preset, and the occupation.
const QList<int> kColonnes = { 3, 4, 5, 6, 7, 16 };

// --- Peak memory of a run ----------------------------------------------------------------------

struct Peaks {
    std::vector<double> measure, floor;
};
Peaks s_listPeaks, s_imagePeaks;

// Gives the free heap back and resets the peak; the resident set now.
double beginPeak()
{
    malloc_trim(0);
    return klBenchResetPeak();
}
void endPeak(std::vector<double> &peaks, double startMB)
{
    peaks.push_back(klBenchStatusMB("VmHWM:") - startMB);
}

// The page setup and font the list's option dialog gives a docx back end.
void setUpPage(KLDocDocx &docx)
{
    docx.setPageWidth(595, 842);
    docx.setMargesToSection(nullptr, 36, 36, 36, 36);
    docx.setOrientation(0, nullptr);
    docx.setFontName(QStringLiteral("Liberation Sans"), 10);
    docx.setPosNotes(QStringLiteral("foot"));
    docx.setModeListe(true);
}

// --- (a) The list ------------------------------------------------------------------------------

KLBenchPrintedList &listState()
{
    return klBenchPrintedList(kColonnes, QStringLiteral("docx"));
}

qint64 s_bytes = 0;

void measureList(benchmark::State &bench)
{
    KLBenchPrintedList &s = listState();
    const QString path = s.folder + QStringLiteral("/Liste.docx");
    for (auto _ : bench) {
        const double startMB = beginPeak();
        const auto start = KLBenchClock::now();
        {
            KLDocListeIndividu doc(KLDocument::kFormatDocx);
            auto *docx = dynamic_cast<KLDocDocx *>(doc.printDoc());
            if (!docx)
                klBenchFail(QStringLiteral("the docx list has no docx back end"));
            setUpPage(*docx);
            doc.setMDocName(QStringLiteral("Liste"));
            doc.setMMainDocument(s.document);
            doc.setMListe(s.liste.get());
            doc.setMListePref(s.prefs.get());
            doc.setColumns(klBenchColumnDescriptions(kColonnes));
            doc.setShowTitre(true);
            doc.setTitrePage(QStringLiteral("Liste des individus"));
            doc.setShowDate(true);
            doc.setShowNumPage(true);
            const KLResult<void> done = doc.makeDoc();
            if (!done.ok() || doc.mFileURL().toLocalFile() != path)
                klBenchFail(QStringLiteral("the list was not printed: ") + path + QLatin1Char(' ')
                    + done.error().detail);
        }
        bench.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        endPeak(s_listPeaks.measure, startMB);
        s_bytes += QFile(path).size();
    }
}

// The text of a cell as XML character data, in UTF-8.
void appendEscaped(QByteArray &out, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    for (const char c : utf8) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
        }
    }
}

// The markup of a cell as the back end writes it in a list: its width (a
// group heading: its span and the band colour), a top border; a paragraph
// whose mark has the base font, size and language, holding one run with
// the same properties and the text's colour.
void appendCell(QByteArray &xml, const QByteArray &width, const QString &text, const QByteArray &span = {})
{
    static const QByteArray font = "<w:rFonts w:ascii=\"Liberation Sans\" w:cs=\"Liberation Sans\" "
                                   "w:eastAsia=\"Liberation Sans\" w:hAnsi=\"Liberation Sans\"/>";
    xml += "<w:tc><w:tcPr>";
    if (!width.isEmpty())
        xml += "<w:tcW w:w=\"" + width + "\" w:type=\"pct\"/>";
    if (!span.isEmpty())
        xml += "<w:gridSpan w:val=\"" + span + "\"/>";
    xml += "<w:tcBorders><w:top w:val=\"single\" w:sz=\"8\" w:color=\"000000\"/></w:tcBorders>";
    if (!span.isEmpty())
        xml += "<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"ebebeb\"/>";
    xml += "</w:tcPr><w:p><w:pPr><w:rPr>" + font
        + "<w:sz w:val=\"20\"/><w:lang w:val=\"en-GB\"/></w:rPr></w:pPr><w:r><w:rPr>" + font
        + "<w:color w:val=\"000000\"/><w:sz w:val=\"20\"/><w:lang w:val=\"en-GB\"/></w:rPr>"
          "<w:t xml:space=\"preserve\">";
    appendEscaped(xml, text);
    xml += "</w:t></w:r></w:p></w:tc>";
}

// The rows of a table, as a floor reads them: the number of rows, whether
// a row is a group heading, the text of a cell (column 0 of a heading: its
// text).
struct RowSource {
    std::function<qsizetype()> count;
    std::function<bool(qsizetype)> isGroup;
    std::function<QString(qsizetype, qsizetype)> cell;
};

// The floor's work: the table's markup appended in one byte array, then
// zipped by libzip as the only part of the archive.
void writeFloor(const QString &path, const QStringList &titles, const RowSource &rows)
{
    const QByteArray width = QByteArray::number(5000 / int(titles.size()));
    const QByteArray span = QByteArray::number(titles.size());
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                     "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                     "<w:body>";
    // A table with its own borders and its header row; every 999 rows a
    // page break and a new one, as the list writes them for LibreOffice.
    const auto beginTable = [&] {
        xml += "<w:tbl><w:tblPr><w:tblW w:w=\"5000\" w:type=\"pct\"/><w:jc w:val=\"center\"/><w:tblBorders>";
        for (const char *side : { "top", "left", "bottom", "right", "insideH", "insideV" })
            xml += QByteArray("<w:") + side + " w:val=\"single\" w:sz=\"8\" w:color=\"000000\"/>";
        xml += "</w:tblBorders><w:tblLayout w:type=\"fixed\"/></w:tblPr><w:tblGrid>";
        for (qsizetype c = 0; c < titles.size(); ++c)
            xml += "<w:gridCol w:w=\"1752\"/>";
        xml += "</w:tblGrid><w:tr><w:trPr><w:tblHeader/></w:trPr>";
        for (const QString &title : titles)
            appendCell(xml, width, title);
        xml += "</w:tr>";
    };
    beginTable();
    const qsizetype n = rows.count();
    for (qsizetype row = 0; row < n; ++row) {
        if (row > 0 && row % KLDocListe::kRowsPerTable == 0) {
            xml += "</w:tbl><w:p><w:pPr><w:rPr><w:sz w:val=\"2\"/></w:rPr></w:pPr>"
                   "<w:r><w:br w:type=\"page\"/></w:r></w:p>";
            beginTable();
        }
        xml += "<w:tr>";
        if (rows.isGroup(row)) {
            appendCell(xml, {}, rows.cell(row, 0), span);
        } else {
            for (qsizetype c = 0; c < titles.size(); ++c)
                appendCell(xml, width, rows.cell(row, c));
        }
        xml += "</w:tr>";
    }
    xml += "</w:tbl><w:sectPr/></w:body></w:document>";
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    zip_source_t *source
        = archive ? zip_source_buffer(archive, xml.constData(), zip_uint64_t(xml.size()), 0) : nullptr;
    if (!source || zip_file_add(archive, "word/document.xml", source, ZIP_FL_OVERWRITE) < 0
        || zip_close(archive) < 0)
        klBenchFail(QStringLiteral("cannot write ") + path);
}

QStringList columnTitles(KLListe &liste)
{
    QStringList titles;
    for (int type : kColonnes)
        titles << liste.intituleCourtForTypeColonne(type);
    return titles;
}

void measureListFloor(benchmark::State &bench)
{
    KLBenchPrintedList &s = listState();
    const QString path = s.folder + QStringLiteral("/Floor.docx");
    const QFont font;
    const std::shared_ptr<KLDatabase> &connection = s.document->connection();
    for (auto _ : bench) {
        const double startMB = beginPeak();
        const auto start = KLBenchClock::now();
        {
            // The statements kept for this run alone, as the list's run keeps them.
            const KLRunStatementCache statements(connection);
            KLListeIndividus &liste = *s.liste;
            const KLListeLignes &lignes = liste.arrayOfResultats(kColonnes);
            const RowSource rows {
                [&] { return lignes.size(); },
                [&](qsizetype row) { return lignes.codeIdAt(row) < 1 || lignes.isGroupRow(row); },
                [&](qsizetype row, qsizetype c) {
                    const qint64 id = lignes.codeIdAt(row);
                    const int type = id < 1 || lignes.isGroupRow(row) ? 0 : kColonnes.at(c);
                    return liste.stringForCol(type, id, 0, row, kColonnes, *s.prefs, font).string();
                },
            };
            writeFloor(path, columnTitles(liste), rows);
        }
        bench.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        endPeak(s_listPeaks.floor, startMB);
        s_bytes += QFile(path).size();
    }
}

// --- (a') The back end alone -------------------------------------------------------------------

// The cells of the list read once, outside the time: a heading's text, or
// the six texts of an ordinary row.
struct CellState {
    QStringList titles;
    std::vector<QString> texts;
    std::vector<qsizetype> first;
    std::vector<bool> group;
};
Peaks s_tablePeaks;

CellState &cellState()
{
    static CellState s = [] {
        CellState out;
        KLBenchPrintedList &list = listState();
        const QFont font;
        KLListeIndividus &liste = *list.liste;
        const KLListeLignes &lignes = liste.arrayOfResultats(kColonnes);
        out.titles = columnTitles(liste);
        for (qsizetype row = 0; row < lignes.size(); ++row) {
            const qint64 id = lignes.codeIdAt(row);
            const bool group = id < 1 || lignes.isGroupRow(row);
            out.first.push_back(qsizetype(out.texts.size()));
            out.group.push_back(group);
            for (qsizetype c = 0; c < (group ? 1 : kColonnes.size()); ++c) {
                out.texts.push_back(
                    liste.stringForCol(group ? 0 : kColonnes.at(c), id, 0, row, kColonnes, *list.prefs, font)
                        .string());
            }
        }
        return out;
    }();
    return s;
}

// The table of the list written through the back end's operations as the
// list printing calls them, from the cells read beforehand, then the
// package: the cost of the back end alone.
void measureTable(benchmark::State &bench)
{
    const CellState &cells = cellState();
    const QString path = listState().folder + QStringLiteral("/Table.docx");
    const QString groupStyle = QStringLiteral("styleGroupRow");
    for (auto _ : bench) {
        const double startMB = beginPeak();
        const auto start = KLBenchClock::now();
        {
            KLDocDocx docx;
            setUpPage(docx);
            if (!docx.createDocument(QUrl::fromLocalFile(path)).ok())
                klBenchFail(QStringLiteral("the document was not made"));
            docx.defineStylesWithMainColor(
                QColor(Qt::black), QColor(Qt::blue), QColor(Qt::red), QColor(), QColor());
            KLDocTarget body = docx.getDocPart(QStringLiteral("main"));
            docx.addNewSectionTo(body, QStringLiteral("header1"), QStringLiteral("footer1"));
            const QList<double> widths(cells.titles.size(), 100.0 / double(cells.titles.size()));
            const auto addHeaderRow = [&](KLDocTarget table) {
                KLDocTarget header = docx.addTblLineTo(table, true);
                for (qsizetype c = 0; c < cells.titles.size(); ++c) {
                    KLDocTarget paragraph = docx.addParagrapheTo(
                        docx.addTblCellTo(header, widths.at(c)), KLDocImpression::kAlignCenter, true);
                    docx.addText(cells.titles.at(c), paragraph, groupStyle);
                }
            };
            KLDocTarget table = docx.addTableTo(body, widths, QStringLiteral("TableKinloom"));
            addHeaderRow(table);
            KLDocTarget line = nullptr;
            for (size_t row = 0; row < cells.first.size(); ++row) {
                if (row > 0 && qint64(row) % KLDocListe::kRowsPerTable == 0) {
                    docx.addPageBreakTo(body);
                    table = docx.addTableTo(body, widths, QStringLiteral("TableKinloom"));
                    addHeaderRow(table);
                }
                line = docx.addTblLineTo(table, false);
                const qsizetype first = cells.first[row];
                if (cells.group[row]) {
                    KLDocTarget paragraph
                        = docx.addParagrapheTo(docx.addTblCellTo(line, 0, cells.titles.size(), true), true);
                    docx.addText(cells.texts[size_t(first)], paragraph, groupStyle);
                    continue;
                }
                for (qsizetype c = 0; c < cells.titles.size(); ++c) {
                    KLDocTarget paragraph = docx.addParagrapheTo(docx.addTblCellTo(line, widths.at(c)), true);
                    docx.addText(cells.texts[size_t(first + c)], paragraph, QString());
                }
            }
            docx.addFinSectionTo(body, 1, 0, true, QStringLiteral("top"), false);
            if (!docx.finalizeDocument().ok())
                klBenchFail(QStringLiteral("cannot write ") + path);
        }
        bench.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        endPeak(s_tablePeaks.measure, startMB);
        s_bytes += QFile(path).size();
    }
}

void measureTableFloor(benchmark::State &bench)
{
    const CellState &cells = cellState();
    const QString path = listState().folder + QStringLiteral("/TableFloor.docx");
    const RowSource rows {
        [&] { return qsizetype(cells.first.size()); },
        [&](qsizetype row) { return bool(cells.group[size_t(row)]); },
        [&](qsizetype row, qsizetype c) { return cells.texts[size_t(cells.first[size_t(row)] + c)]; },
    };
    for (auto _ : bench) {
        const double startMB = beginPeak();
        const auto start = KLBenchClock::now();
        writeFloor(path, cells.titles, rows);
        bench.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        endPeak(s_tablePeaks.floor, startMB);
        s_bytes += QFile(path).size();
    }
}

// --- (b) Pictures ------------------------------------------------------------------------------

struct ImageState {
    std::vector<KLMedia> media;
    QString folder;
};

ImageState &imageState()
{
    static ImageState s = [] {
        ImageState out;
        MyDocument &document = KLBenchFamily::openedScratchCopy(KLBenchFamily::kSmall);
        auto rs = document.connection()->executeQuery(QStringLiteral("SELECT min(CodeID) FROM Individus"));
        if (!rs || !rs->next())
            klBenchFail(QStringLiteral("the file holds nobody"));
        KLBenchFamily::attachGeneratedPictures(
            document, rs->longLongIntForColumnIndex(0), kMedia, kPictureSize);
        rs = document.connection()->executeQuery(QStringLiteral("SELECT CodeID FROM Medias ORDER BY CodeID"));
        while (rs && rs->next())
            out.media.emplace_back(rs->longLongIntForColumnIndex(0), &document);
        if (out.media.size() != size_t(kMedia))
            klBenchFail(QStringLiteral("the media were not all added"));
        out.folder = KLBenchEnvironment::instance().newScratchFolder(QStringLiteral("images"));
        return out;
    }();
    return s;
}

void measureImages(benchmark::State &bench)
{
    ImageState &s = imageState();
    const QString relationships = QStringLiteral("word/_rels/document.xml.rels");
    for (auto _ : bench) {
        KLDocDocx docx;
        setUpPage(docx);
        if (!docx.createDocument(QUrl::fromLocalFile(s.folder + QStringLiteral("/Images.docx"))).ok())
            klBenchFail(QStringLiteral("the document was not made"));
        KLDocXmlElement *body = KLDocXmlElement::fromTarget(docx.getDocPart(QStringLiteral("main")));
        const qsizetype before = docx.xmlPart(relationships)->childCount();
        const double startMB = beginPeak();
        const auto start = KLBenchClock::now();
        for (int pass = 0; pass < 2; ++pass) {
            for (const KLMedia &media : s.media)
                docx.addImage(media, body->appendElement("w:p"), 0, 100, true);
        }
        bench.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        endPeak(s_imagePeaks.measure, startMB);
        if (docx.xmlPart(relationships)->childCount() - before != kMedia)
            klBenchFail(QStringLiteral("the pictures were not stored once each"));
        docx.cancelPrint();
    }
}

void measureImagesFloor(benchmark::State &bench)
{
    ImageState &s = imageState();
    for (auto _ : bench) {
        std::vector<QByteArray> encoded;
        const double startMB = beginPeak();
        const auto start = KLBenchClock::now();
        for (const KLMedia &media : s.media) {
            KLMedia reader(media);
            const QImage image = reader.imageWithSize(400, true);
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QImageWriter writer(&buffer, "jpeg");
            writer.setQuality(90);
            if (!writer.write(image))
                klBenchFail(QStringLiteral("a picture was not encoded"));
            encoded.push_back(std::move(bytes));
        }
        bench.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        endPeak(s_imagePeaks.floor, startMB);
        s_bytes += qint64(encoded.size());
    }
}

void printPeaks(const char *title, const Peaks &peaks, double goal)
{
    if (peaks.measure.empty() || peaks.floor.empty())
        return;
    klBenchPrintLine(title, "the floor's own, the same way", klBenchMedian(peaks.measure),
        klBenchMedian(peaks.floor), "MB", goal);
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv, KLBenchEnvironment::guiApplication());

    std::vector<KLBenchPair> pairs;
    {
        KLBenchPair pair;
        pair.title = "individuals list by surname, 100k, 6 columns, docx";
        pair.floorTitle = "the same cells as table markup, appended and zipped";
        pair.goal = kGoalList;
        pair.measure = measureList;
        pair.floor = measureListFloor;
        pair.iterations = 1;
        pair.repetitions = 3;
        pair.unitsPerIteration = double(listState().rows);
        pair.unit = "/row";
        pairs.push_back(std::move(pair));
    }
    {
        KLBenchPair pair;
        pair.title = "the same table, cells read before, docx";
        pair.floorTitle = "the same cells as table markup, appended and zipped";
        pair.goal = kGoalList;
        pair.measure = measureTable;
        pair.floor = measureTableFloor;
        pair.iterations = 1;
        pair.repetitions = 3;
        pair.unitsPerIteration = double(listState().rows);
        pair.unit = "/row";
        pairs.push_back(std::move(pair));
    }
    {
        KLBenchPair pair;
        pair.title = "1,000 media placed twice in a docx";
        pair.floorTitle = "each reduced and encoded once, JPEG 90";
        pair.goal = kGoalImages;
        pair.measure = measureImages;
        pair.floor = measureImagesFloor;
        pair.iterations = 1;
        pair.repetitions = 3;
        pair.unitsPerIteration = kMedia;
        pair.unit = "/media";
        pairs.push_back(std::move(pair));
    }
    const int status = klBenchRun(argc, argv, std::move(pairs));
    printPeaks("individuals list docx, peak memory", s_listPeaks, kGoalList);
    printPeaks("the same table, cells read before, peak memory", s_tablePeaks, kGoalList);
    printPeaks("1,000 media placed twice, peak memory", s_imagePeaks, kGoalImages);
    benchmark::DoNotOptimize(s_bytes);
    return status;
}
