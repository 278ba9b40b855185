/*
 * Turns the rows of a list into tables through the document's output object. setColumns fills
 * three parallel lists (widths, types, titles); contentDoc then opens the section, points m_lignes
 * at the list's rows for the length of the loop and hands each row index to the virtual cntLine. A
 * subclass answers by calling back into addLigne, cellText and writeCell, or into writeAllColumns,
 * which chains them. Header row and cells are matched by index in the parallel lists, so the
 * columns must stay unchanged while contentDoc runs.
 */
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocListe.h"

#include "Listes/KLListe.h"
#include "Listes/KLListePreferences.h"
#include "Outils/Plateforme/KLProgressMonitor.h"

#include <memory>

namespace
{

const QString kStyleGroupRow = QStringLiteral("styleGroupRow");
const QString kTableStyle = QStringLiteral("TableKinloom");

} // namespace

KLDocListe::KLDocListe(int format)
    : KLDocument(format)
{
}

KLDocListe::~KLDocListe() = default;

void KLDocListe::setColumns(const QStringList &descriptions)
{
    m_colWidths.clear();
    m_colNames.clear();
    m_colTypes.clear();
    double total = 0;
    for (const QString &description : descriptions) {
        const QStringList parts = description.split(QLatin1Char('-'));
        // The skip comes before any append, so the three lists keep the same length and one index
        // means the same column in each.
        if (parts.size() < 2)
            continue;
        const int type = parts.at(0).toInt();
        const double width = parts.at(1).toDouble();
        total += width;
        m_colWidths.append(width);
        m_colTypes.append(type);
        // Without a list an empty title is still appended, which keeps the lists parallel.
        m_colNames.append(m_liste ? m_liste->intituleCourtForTypeColonne(type) : QString());
    }
    // Widths of 30, 30 and 60 add up to 120 and become 25, 25 and 50. A total of zero leaves them
    // as they are, as there is nothing to divide by.
    if (total > 0) {
        for (double &width : m_colWidths)
            width = width * 100 / total;
    }
}

// --- The table -------------------------------------------------------------------------------

void KLDocListe::contentDoc()
{
    KLDocImpression *doc = printDoc();
    // Tested once here: cellText and the row helpers dereference these pointers without a test of
    // their own.
    if (!doc || !m_liste || !m_listePref) {
        reportProgrammingError(QStringLiteral("contentDoc : la liste et ses préférences sont requises !"));
        return;
    }
    doc->setModeListe(true);
    doc->defineStylesWithMainColor(QColor(Qt::black), m_listePref->optionColorHomme(),
        m_listePref->optionColorFemmes(), m_listePref->optionColorSosa(), m_listePref->optionColorImplexe());
    KLDocTarget body = doc->getDocPart(QStringLiteral("main"));
    doc->addNewSectionTo(body, QStringLiteral("header1"), QStringLiteral("footer1"));
    KLDocTarget table = doc->addTableTo(body, m_colWidths, kTableStyle);
    writeHeaderRow(table);

    m_font = QFont();
    // Only the address is kept, so the rows must stay in place until the loop ends; lignes() then
    // answers from it instead of asking the list again for each cell.
    m_lignes = &m_liste->arrayOfResultats(m_colTypes);
    const qint64 n = m_lignes->size();
    KLProgressMonitor *monitor = progress();
    if (monitor)
        monitor->begin(mDocName(), n);
    // Word lays out a table of any length; Pages holds at most 999 rows in
    // a table, and LibreOffice lays out a long table in a time that grows
    // with the square of its rows (100,000 rows in one table do not open
    // within 10 minutes; in tables of 999 rows they open in 3 minutes).
    const bool splitTables = editApp() != kEditAppWord;
    qint64 reported = 0;
    for (qint64 i = 0; i < n; ++i) {
        // True for row 0 as well, so a cancel made beforehand leaves a table with its header row
        // only.
        if (i % kRowsPerProgress == 0) {
            pumpEvents();
            // A cancel of the progress object, or of the document itself
            // by an event just let through.
            if (runCancelled()) {
                // A cancel read from the progress object is passed on to the document; one the
                // document already carries is not repeated.
                if (!isCancelled())
                    cancelDoc();
                break;
            }
            if (monitor) {
                // The monitor takes increments, not positions: at row 20, with 10 reported, it
                // advances by 10.
                monitor->step(i - reported);
                reported = i;
            }
        }
        // Row 999 opens the second table, which takes rows 999 to 1997. Row 0 is excluded because
        // its table is already there.
        if (splitTables && i > 0 && i % kRowsPerTable == 0) {
            doc->addPageBreakTo(body);
            table = doc->addTableTo(body, m_colWidths, kTableStyle);
            writeHeaderRow(table);
        }
        cntLine(i, table);
    }
    if (monitor)
        monitor->end();
    // Past this point lignes() asks the list again rather than use a pointer kept from an ended
    // run.
    m_lignes = nullptr;
    doc->addFinSectionTo(body, 1, 0, true, QStringLiteral("top"), false);
}

void KLDocListe::writeHeaderRow(KLDocTarget table)
{
    KLDocImpression *doc = printDoc();
    KLDocTarget line = doc->addTblLineTo(table, true);
    for (qsizetype c = 0; c < m_colWidths.size(); ++c) {
        KLDocTarget cell = doc->addTblCellTo(line, m_colWidths.at(c));
        KLDocTarget paragraph = doc->addParagrapheTo(cell, KLDocImpression::kAlignCenter, true);
        doc->addText(m_colNames.at(c), paragraph, kStyleGroupRow);
    }
}

void KLDocListe::cntLine(qint64, KLDocTarget)
{
    reportProgrammingError(
        QStringLiteral("cntLineForID : la méthode doit être redéfinie dans ses sous-classes !"));
}

// --- Rows ------------------------------------------------------------------------------------

const KLListeLignes &KLDocListe::lignes() const
{
    // Outside contentDoc the rows come straight from the list, which must then be set.
    return m_lignes ? *m_lignes : m_liste->arrayOfResultats(m_colTypes);
}

// Starts every row, ordinary or heading. For a heading it also writes the single cell, so callers
// must stop when isGroup is set or they would add cells to a full row.
KLDocListe::Ligne KLDocListe::addLigne(qint64 row, KLDocTarget table)
{
    KLDocImpression *doc = printDoc();
    Ligne ligne;
    ligne.codeId = lignes().codeIdAt(row);
    ligne.target = doc->addTblLineTo(table, false);
    // An identifier below 1 is enough to make a heading, even if the list does not flag the row as
    // one.
    if (ligne.codeId >= 1 && !lignes().isGroupRow(row))
        return ligne;
    ligne.isGroup = true;
    KLDocTarget cell = doc->addTblCellTo(ligne.target, 0, m_colWidths.size(), true);
    KLDocTarget paragraph = doc->addParagrapheTo(cell, true);
    doc->addText(cellText(0, ligne.codeId, 0, row).string(), paragraph, kStyleGroupRow);
    return ligne;
}

KLAttributedString KLDocListe::cellText(int type, qint64 codeId, int forNum, qint64 row) const
{
    return m_liste->stringForCol(type, codeId, forNum, row, m_colTypes, *m_listePref, m_font);
}

void KLDocListe::writeCell(KLDocTarget line, qsizetype column, const KLAttributedString &content)
{
    KLDocImpression *doc = printDoc();
    KLDocTarget cell = doc->addTblCellTo(line, m_colWidths.at(column));
    KLDocTarget paragraph = doc->addParagrapheTo(cell, true);
    // Content without formats takes the short way, as a single run with an empty style name.
    if (content.formats().isEmpty())
        doc->addText(content.string(), paragraph, QString());
    else
        addAttributedText(content, paragraph);
}

void KLDocListe::writeAllColumns(qint64 row, KLDocTarget table)
{
    const Ligne ligne = addLigne(row, table);
    if (ligne.isGroup)
        return;
    for (qsizetype c = 0; c < m_colTypes.size(); ++c)
        writeCell(ligne.target, c, cellText(m_colTypes.at(c), ligne.codeId, 0, row));
}

// --- Page header and footer ------------------------------------------------------------------

void KLDocListe::contentHeader()
{
    KLDocImpression *doc = printDoc();
    if (!doc || !showTitre())
        return;
    KLDocTarget paragraph = doc->addParagrapheTo(
        doc->getDocPart(QStringLiteral("header")), KLDocImpression::kAlignCenter, false);
    doc->addText(titrePage(), paragraph, QStringLiteral("header"));
}

void KLDocListe::contentFooter()
{
    KLDocImpression *doc = printDoc();
    if (!doc || (!showDate() && !showNumPage()))
        return;
    KLDocTarget paragraph = doc->addParagrapheTo(
        doc->getDocPart(QStringLiteral("footer")), KLDocImpression::kAlignRight, false);
    if (showDate()) {
        doc->addText(dateDuJour(), paragraph, QStringLiteral("footer"));
        // The tabs separate the date from a page number that may follow in the same paragraph.
        doc->addText(QStringLiteral("\t\t\t"), paragraph, QStringLiteral("footer"));
    }
    if (showNumPage())
        doc->addPageNumTo(paragraph, false);
}
