/*
 * Turns calls of the output interface into text lines in calls, and hands out nodes as targets in
 * place of document elements. Operations that answer a target go through recordWithTarget(), which
 * makes a node, links it to its parent and ends the line with the node's name; the others, save
 * getDocPart(), go straight to record(). The parent links let addText() climb from a paragraph to
 * the cell around it and add the run to m_rows, which the row and cell operations extend. Nodes
 * and rows are kept for the life of the recorder, so numbers and row indexes run on across tables
 * and documents.
 */
#include "support/KLDocRecorder.h"

#include "Database/Objets DB/KLMedia.h"

namespace
{

QString quoted(const QString &text)
{
    QString out = text;
    // Backslashes go first: done later, this would double the ones the other replacements put in.
    // With the line breaks escaped too, a call stays on one line.
    out.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    out.replace(QLatin1Char('"'), QLatin1String("\\\""));
    out.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    out.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    out.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString number(double value)
{
    // Ten significant digits drop the noise of binary fractions: 25.0 gives 25, and 0.1 + 0.2
    // gives 0.3.
    return QString::number(value, 'g', 10);
}

QString colour(const QColor &color)
{
    // name() leaves out the alpha channel, so colours that differ only in transparency read the
    // same.
    return color.isValid() ? color.name() : QStringLiteral("invalid");
}

} // namespace

// A target of the recorder: its number, the target it was added to, and
// for a table row or cell its place in rowTexts().
class KLDocRecorder::Node : public KLDocCible
{
public:
    int id = 0;
    Node *parent = nullptr;
    // -1 means outside a table. A row has row set and cell still -1, a cell has both; addText()
    // relies on this to tell them apart.
    qsizetype row = -1;
    qsizetype cell = -1;
};

KLDocRecorder::KLDocRecorder() = default;

// Defined here because destroying the unique_ptrs of m_nodes needs the complete Node, which the
// header only declares.
KLDocRecorder::~KLDocRecorder() = default;

QStringList KLDocRecorder::callsOf(const QString &operation) const
{
    QStringList out;
    // The parenthesis makes the name match whole: "addTable" finds no "addTableTo(" line.
    const QString prefix = operation + QLatin1Char('(');
    for (const QString &line : calls) {
        if (line.startsWith(prefix))
            out << line;
    }
    return out;
}

QString KLDocRecorder::nameOf(KLDocTarget target) const
{
    if (!target)
        return QStringLiteral("null");
    const auto *node = nodeOf(target);
    // A target without a node here is only looked up by its address, never dereferenced, so one
    // made by another back end can be named too.
    return node ? QStringLiteral("#%1").arg(node->id) : QStringLiteral("?");
}

KLDocTarget KLDocRecorder::newTarget()
{
    // Nodes are held by pointer so that their addresses, which are the targets given out, stay put
    // when the vector grows.
    m_nodes.push_back(std::make_unique<Node>());
    Node *node = m_nodes.back().get();
    // Taken after the insertion, so numbers start at 1; the default 0 is never shown.
    node->id = int(m_nodes.size());
    m_nodesByTarget.insert(node, node);
    return node;
}

KLDocRecorder::Node *KLDocRecorder::nodeOf(KLDocTarget target) const
{
    return m_nodesByTarget.value(target);
}

void KLDocRecorder::record(const QString &operation, const QStringList &arguments)
{
    calls << operation + QLatin1Char('(') + arguments.join(QLatin1String(", ")) + QLatin1Char(')');
}

KLDocTarget KLDocRecorder::recordWithTarget(
    const QString &operation, KLDocTarget parent, const QStringList &arguments)
{
    KLDocTarget target = newTarget();
    // The cast holds because newTarget() makes nothing but nodes. A null or foreign parent leaves
    // the link null, which ends the climb in addText().
    static_cast<Node *>(target)->parent = nodeOf(parent);
    record(operation, arguments);
    // record() must come first, as this extends the line it has just added.
    calls.last() += QLatin1String(" -> ") + nameOf(target);
    return target;
}

QList<QStringList> KLDocRecorder::rowTexts() const
{
    return m_rows;
}

// --- Document life ---------------------------------------------------------------------------

void KLDocRecorder::cancelPrint()
{
    record(QStringLiteral("cancelPrint"), {});
}

KLResult<void> KLDocRecorder::createDocument(const QUrl &fileURL)
{
    // The base class is given the URL as well, so that code asking it for the file's address finds
    // the one passed here.
    setMFileURL(fileURL);
    record(QStringLiteral("createDocument"), { quoted(fileURL.toString()) });
    return {};
}

KLResult<void> KLDocRecorder::finalizeDocument()
{
    record(QStringLiteral("finalizeDocument"), {});
    return {};
}

KLDocTarget KLDocRecorder::getDocPart(const QString &partName)
{
    // The reference stays valid across newTarget(), which does not touch m_parts. A first request
    // inserts a null entry and fills it; a repeated one adds a line but shows the same number.
    KLDocTarget &part = m_parts[partName];
    if (!part)
        part = newTarget();
    record(QStringLiteral("getDocPart"), { quoted(partName) });
    calls.last() += QLatin1String(" -> ") + nameOf(part);
    return part;
}

// --- Paragraphs and runs ---------------------------------------------------------------------

KLDocTarget KLDocRecorder::addParagrapheTo(KLDocTarget target, const QString &align, bool modeTbl,
    int modeList, bool keepNext, int bigTab, const QColor &bgColor)
{
    return recordWithTarget(QStringLiteral("addParagrapheTo"), target,
        { nameOf(target), quoted(align), flag(modeTbl), QString::number(modeList), flag(keepNext),
            QString::number(bigTab), colour(bgColor) });
}

KLDocTarget KLDocRecorder::addText(const QString &text, KLDocTarget paragraph, int position,
    const QString &styleId, qint64 sizePercent, bool isItalic, bool isBold, bool isUnderlined)
{
    // The run joins the text of the cell it was written in.
    for (const Node *node = nodeOf(paragraph); node; node = node->parent) {
        // Only the nearest cell takes the run: in a table nested in a cell, the inner cell gets
        // the text and the outer one does not. Runs are joined in the order of the calls, whatever
        // their position argument. Outside a table the climb ends without touching m_rows.
        if (node->cell >= 0) {
            m_rows[node->row][node->cell] += text;
            break;
        }
    }
    return recordWithTarget(QStringLiteral("addText"), paragraph,
        { quoted(text), nameOf(paragraph), QString::number(position), quoted(styleId),
            QString::number(sizePercent), flag(isItalic), flag(isBold), flag(isUnderlined) });
}

// --- Breaks, separators and sections ---------------------------------------------------------

void KLDocRecorder::addLineBreakTo(KLDocTarget paragraph)
{
    record(QStringLiteral("addLineBreakTo"), { nameOf(paragraph) });
}

void KLDocRecorder::addPageBreakTo(KLDocTarget body)
{
    record(QStringLiteral("addPageBreakTo"), { nameOf(body) });
}

void KLDocRecorder::addNewSectionTo(KLDocTarget body, const QString &headerName, const QString &footerName)
{
    record(QStringLiteral("addNewSectionTo"), { nameOf(body), quoted(headerName), quoted(footerName) });
}

KLDocTarget KLDocRecorder::addFinSectionTo(KLDocTarget body, qint64 columns, double colSpace,
    bool isFinalSection, const QString &verticalAlign, bool resetPagesNum)
{
    return recordWithTarget(QStringLiteral("addFinSectionTo"), body,
        { nameOf(body), QString::number(columns), number(colSpace), flag(isFinalSection),
            quoted(verticalAlign), flag(resetPagesNum) });
}

KLDocTarget KLDocRecorder::addSeparatorTo(KLDocTarget target)
{
    return recordWithTarget(QStringLiteral("addSeparatorTo"), target, { nameOf(target) });
}

KLDocTarget KLDocRecorder::addImage(
    const KLMedia &media, KLDocTarget target, int position, double size, bool withBorder)
{
    // The picture is identified by its codeID alone; its content leaves no trace in the line.
    return recordWithTarget(QStringLiteral("addImage"), target,
        { QStringLiteral("media %1").arg(media.codeID()), nameOf(target), QString::number(position),
            number(size), flag(withBorder) });
}

// --- Tables ----------------------------------------------------------------------------------

KLDocTarget KLDocRecorder::addTableTo(KLDocTarget target, const QList<double> &columns, const QString &style)
{
    // The widths become one bracketed argument, such as [25, 75], so that their number cannot be
    // confused with the arguments around them.
    QStringList widths;
    for (double width : columns)
        widths << number(width);
    return recordWithTarget(QStringLiteral("addTableTo"), target,
        { nameOf(target), QLatin1Char('[') + widths.join(QLatin1String(", ")) + QLatin1Char(']'),
            quoted(style) });
}

void KLDocRecorder::addInvisibleTableTo(KLDocTarget target)
{
    record(QStringLiteral("addInvisibleTableTo"), { nameOf(target) });
}

KLDocTarget KLDocRecorder::addTblLineTo(KLDocTarget table, bool isHeader)
{
    KLDocTarget line
        = recordWithTarget(QStringLiteral("addTblLineTo"), table, { nameOf(table), flag(isHeader) });
    // The index is read before the append, while the size still equals the place the new row will
    // take: 0 for the first row. Rows of a nested table get their own entries in the same list.
    static_cast<Node *>(line)->row = m_rows.size();
    m_rows.append(QStringList());
    return line;
}

KLDocTarget KLDocRecorder::addTblLineTo(KLDocTarget table, bool isHeader, bool cantSplit)
{
    // Both forms record the same operation name; the third argument tells them apart in the lines,
    // and callsOf() returns them together.
    KLDocTarget line = recordWithTarget(
        QStringLiteral("addTblLineTo"), table, { nameOf(table), flag(isHeader), flag(cantSplit) });
    static_cast<Node *>(line)->row = m_rows.size();
    m_rows.append(QStringList());
    return line;
}

KLDocTarget KLDocRecorder::addTblCellTo(KLDocTarget row, double width, qint64 span, bool isHeader,
    bool isContrasted, bool withLeftBorder, bool withTopBorder, bool isVCentered)
{
    KLDocTarget cell = recordWithTarget(QStringLiteral("addTblCellTo"), row,
        { nameOf(row), number(width), QString::number(span), flag(isHeader), flag(isContrasted),
            flag(withLeftBorder), flag(withTopBorder), flag(isVCentered) });
    const auto *line = nodeOf(row);
    // Under a parent that has no row index the call is still recorded, but no cell text is opened;
    // runs written there go to an enclosing cell if there is one.
    if (line && line->row >= 0) {
        auto *node = static_cast<Node *>(cell);
        node->row = line->row;
        // As with rows, the index is taken before the append. A cell counts once whatever its
        // span, so a cell of span 3 opening a row is entry 0 and the next one is entry 1.
        node->cell = m_rows[line->row].size();
        m_rows[line->row].append(QString());
    }
    return cell;
}

// --- Notes, fields, styles and bookmarks -----------------------------------------------------

KLDocTarget KLDocRecorder::addFootnote(const QString &note, KLDocTarget paragraph, bool firstNote)
{
    return recordWithTarget(
        QStringLiteral("addFootnote"), paragraph, { quoted(note), nameOf(paragraph), flag(firstNote) });
}

KLDocTarget KLDocRecorder::addPageNumTo(KLDocTarget paragraph, bool shortStyle)
{
    return recordWithTarget(
        QStringLiteral("addPageNumTo"), paragraph, { nameOf(paragraph), flag(shortStyle) });
}

KLDocTarget KLDocRecorder::addTxtPlaceholderTo(
    KLDocTarget target, const QString &alias, const QString &fillTxt)
{
    return recordWithTarget(
        QStringLiteral("addTxtPlaceholderTo"), target, { nameOf(target), quoted(alias), quoted(fillTxt) });
}

void KLDocRecorder::defineStylesWithMainColor(const QColor &mainColor, const QColor &colorHomme,
    const QColor &colorFemme, const QColor &colorSosa, const QColor &colorImplexe)
{
    record(QStringLiteral("defineStylesWithMainColor"),
        { colour(mainColor), colour(colorHomme), colour(colorFemme), colour(colorSosa),
            colour(colorImplexe) });
}

void KLDocRecorder::addBookmarkStart(const QString &name, KLDocTarget target)
{
    record(QStringLiteral("addBookmarkStart"), { quoted(name), nameOf(target) });
}

void KLDocRecorder::addBookmarkEndTo(KLDocTarget target)
{
    record(QStringLiteral("addBookmarkEndTo"), { nameOf(target) });
}

void KLDocRecorder::setModeListe(bool modeListe)
{
    // The base class must receive the mode too, since it keeps its own handling of it; recording
    // alone would cut that off.
    KLDocImpression::setModeListe(modeListe);
    record(QStringLiteral("setModeListe"), { flag(modeListe) });
}
