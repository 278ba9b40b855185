#include "Impresssions/Bas niveau - Fichiers/KLDocDocx.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocDocxGenre.h"

#include "Impresssions/Bas niveau - Fichiers/KLDocXml.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

// Tables, rows and cells, the spacer table and the photo album.
//
// Children are written in the order of the schema: in "w:tblPr" the style,
// the width, the alignment, the borders, the layout and the cell margins;
// in "w:tcPr" the width, the span, the borders, the shading, the margins
// and the vertical alignment. A list prints one row per record, so the
// names are kept in constants.

namespace
{

const KLDocXmlNom kTbl("w:tbl");
const KLDocXmlNom kTblPr("w:tblPr");
const KLDocXmlNom kTblStyle("w:tblStyle");
const KLDocXmlNom kTblW("w:tblW");
const KLDocXmlNom kJc("w:jc");
const KLDocXmlNom kTblLayout("w:tblLayout");
const KLDocXmlNom kTblCellMar("w:tblCellMar");
const KLDocXmlNom kTblGrid("w:tblGrid");
const KLDocXmlNom kGridCol("w:gridCol");
const KLDocXmlNom kTr("w:tr");
const KLDocXmlNom kTrPr("w:trPr");
const KLDocXmlNom kTblHeader("w:tblHeader");
const KLDocXmlNom kCantSplit("w:cantSplit");
const KLDocXmlNom kTc("w:tc");
const KLDocXmlNom kTcPr("w:tcPr");
const KLDocXmlNom kTcW("w:tcW");
const KLDocXmlNom kGridSpan("w:gridSpan");
const KLDocXmlNom kTcBorders("w:tcBorders");
const KLDocXmlNom kShd("w:shd");
const KLDocXmlNom kTcMar("w:tcMar");
const KLDocXmlNom kVAlign("w:vAlign");
const KLDocXmlNom kTop("w:top");
const KLDocXmlNom kLeft("w:left");
const KLDocXmlNom kBottom("w:bottom");
const KLDocXmlNom kRight("w:right");
const KLDocXmlNom kVal("w:val");
const KLDocXmlNom kW("w:w");
const KLDocXmlNom kType("w:type");
const KLDocXmlNom kSz("w:sz");
const KLDocXmlNom kColor("w:color");
const KLDocXmlNom kFill("w:fill");

const QString kDxa = QStringLiteral("dxa");
const QString kPct = QStringLiteral("pct");
const QString kCenter = QStringLiteral("center");

// Width of a table or a cell in fiftieths of a percent.
void appendPctWidth(KLDocXmlElement *parent, KLDocXmlNom name, const QString &fiftieths)
{
    KLDocXmlElement *width = parent->appendElement(name);
    width->setAttribute(kW, fiftieths);
    width->setAttribute(kType, kPct);
}

void appendDxa(KLDocXmlElement *parent, KLDocXmlNom name, const QString &twips)
{
    KLDocXmlElement *margin = parent->appendElement(name);
    margin->setAttribute(kW, twips);
    margin->setAttribute(kType, kDxa);
}

// "w:tblCellMar" with the four margins, in twentieths of a point.
void appendCellMargins(KLDocXmlElement *tblPr, const QString &top, const QString &left, const QString &bottom,
    const QString &right)
{
    KLDocXmlElement *margins = tblPr->appendElement(kTblCellMar);
    appendDxa(margins, kTop, top);
    appendDxa(margins, kLeft, left);
    appendDxa(margins, kBottom, bottom);
    appendDxa(margins, kRight, right);
}

// A full-width table with fixed column widths, aligned as asked; the
// borders, when given, go between the alignment and the layout.
KLDocXmlElement *appendTable(KLDocXmlElement *parent, const QString &style, const QString &align,
    const std::function<void(KLDocXmlElement *)> &borders = {})
{
    KLDocXmlElement *table = parent->appendElement(kTbl);
    KLDocXmlElement *tblPr = table->appendElement(kTblPr);
    if (!style.isEmpty())
        tblPr->appendElement(kTblStyle)->setAttribute(kVal, style);
    appendPctWidth(tblPr, kTblW, QStringLiteral("5000"));
    tblPr->appendElement(kJc)->setAttribute(kVal, align);
    if (borders)
        borders(tblPr);
    tblPr->appendElement(kTblLayout)->setAttribute(kType, QStringLiteral("fixed"));
    return table;
}

// "w:tblGrid" with one column per width (percent of the text width). The
// divisor is 99.5: columns that add up to 100 come out a little wider than
// the text area.
void appendGrid(KLDocXmlElement *table, const QList<double> &columns, double clientWidth)
{
    KLDocXmlElement *grid = table->appendElement(kTblGrid);
    for (double width : columns) {
        const qint64 twips = KLDocDocx::twipsBornes(width * clientWidth / 99.5);
        grid->appendElement(kGridCol)->setAttribute(kW, QString::number(twips));
    }
}

// The contrasted fill of a cell: its colour at half the saturation and 95 %
// of the brightness, hue and alpha kept.
QColor contrasted(const QColor &color)
{
    const QColor hsv = color.toHsv();
    return QColor::fromHsvF(hsv.hsvHueF(), hsv.hsvSaturationF() * 0.5f, hsv.valueF() * 0.95f, hsv.alphaF());
}

// The values the properties of a cell are made from.
struct CellValues {
    QString width;
    QString span;
    bool topBorder = false;
    bool leftBorder = false;
    QString borderSize;
    QString borderColor;
    QString fill;
    bool margins = false;
    // 0 for none.
    int leftMargin = 0;
    bool vCentered = false;

    bool operator==(const CellValues &) const = default;

    // The children of "w:tcPr", in the order of the schema.
    void appendTo(KLDocXmlElement &tcPr) const
    {
        if (!width.isEmpty())
            appendPctWidth(&tcPr, kTcW, width);
        if (!span.isEmpty())
            tcPr.appendElement(kGridSpan)->setAttribute(kVal, span);
        if (topBorder || leftBorder) {
            KLDocXmlElement *borders = tcPr.appendElement(kTcBorders);
            const auto border = [&](KLDocXmlNom side) {
                KLDocXmlElement *line = borders->appendElement(side);
                line->setAttribute(kVal, QStringLiteral("single"));
                line->setAttribute(kSz, borderSize);
                line->setAttribute(kColor, borderColor);
            };
            if (topBorder)
                border(kTop);
            if (leftBorder)
                border(kLeft);
        }
        if (!fill.isEmpty()) {
            KLDocXmlElement *shd = tcPr.appendElement(kShd);
            shd->setAttribute(kVal, QStringLiteral("clear"));
            shd->setAttribute(kColor, QStringLiteral("auto"));
            shd->setAttribute(kFill, fill);
        }
        if (margins) {
            KLDocXmlElement *cellMargins = tcPr.appendElement(kTcMar);
            if (leftMargin > 0)
                appendDxa(cellMargins, kLeft, QString::number(leftMargin));
        }
        if (vCentered)
            tcPr.appendElement(kVAlign)->setAttribute(kVal, kCenter);
    }
};

} // namespace

// A kind of cell properties (a table repeats a few kinds of cells): the
// values they are made from and their markup.
struct KLDocDocxCellKind {
    CellValues values;
    QByteArray markup;
};

KLDocTarget KLDocDocx::addTableTo(KLDocTarget target, const QList<double> &columns, const QString &style)
{
    KLDocXmlElement *parent = KLDocXmlElement::fromTarget(target);
    if (!parent)
        return nullptr;
    // A list's table carries the borders of its style itself and names no
    // style: LibreOffice applies a named table style cell by cell as it
    // reads the table, which makes a long list several times slower to open
    // (the same table of 5,000 rows: 42 s with the style named, 12 s
    // without). The table looks the same in every word processor.
    const auto borders = [this](KLDocXmlElement *tblPr) { appendTableBorders(tblPr); };
    KLDocXmlElement *table = modeListe() && !style.isEmpty()
        ? appendTable(parent, QString(), kCenter, borders)
        : appendTable(parent, style, kCenter);
    KLDocXmlElement *tblPr = table->firstChildElement(kTblPr);
    if (modeListe()) {
        const QString margin = QStringLiteral("10");
        appendCellMargins(tblPr, margin, margin, margin, margin);
    } else {
        // A wide left margin, a narrow right one.
        appendCellMargins(
            tblPr, QStringLiteral("40"), QStringLiteral("283"), QStringLiteral("40"), QStringLiteral("60"));
    }
    appendGrid(table, columns, m_clientWidth);
    return table;
}

void KLDocDocx::addInvisibleTableTo(KLDocTarget target)
{
    KLDocXmlElement *parent = KLDocXmlElement::fromTarget(target);
    if (!parent)
        return;
    KLDocXmlElement *table = appendTable(parent, QString(), QStringLiteral("start"));
    const QString zero = QStringLiteral("0");
    appendCellMargins(table->firstChildElement(kTblPr), zero, zero, zero, zero);
    KLDocTarget row = addTblLineTo(table, false);
    KLDocTarget cell = addTblCellTo(row, 100, 1, false, false, false, false, false);
    // A cell holds at least one paragraph: an empty one.
    addText(QString(), addParagrapheTo(cell, kAlignLeft, true), QString());
}

KLDocTarget KLDocDocx::addTblLineTo(KLDocTarget table, bool isHeader)
{
    KLDocXmlElement *parent = KLDocXmlElement::fromTarget(table);
    if (!parent)
        return nullptr;
    KLDocXmlElement *row = parent->appendElement(kTr);
    // A header row repeats at the top of each page in lists only.
    if (isHeader && modeListe())
        row->appendElement(kTrPr)->appendElement(kTblHeader);
    return row;
}

KLDocTarget KLDocDocx::addTblLineTo(KLDocTarget table, bool isHeader, bool cantSplit)
{
    KLDocXmlElement *parent = KLDocXmlElement::fromTarget(table);
    if (!parent)
        return nullptr;
    KLDocXmlElement *row = parent->appendElement(kTr);
    KLDocXmlElement *trPr = row->appendElement(kTrPr);
    if (isHeader && modeListe())
        trPr->appendElement(kTblHeader);
    if (cantSplit)
        trPr->appendElement(kCantSplit);
    return row;
}

KLDocTarget KLDocDocx::addTblCellTo(KLDocTarget row, double width, qint64 span, bool isHeader,
    bool isContrasted, bool withLeftBorder, bool withTopBorder, bool isVCentered)
{
    KLDocXmlElement *parent = KLDocXmlElement::fromTarget(row);
    if (!parent)
        return nullptr;
    CellValues values;
    if (width > 0)
        values.width = QString::number(KLDocDocx::twipsBornes(width * 50));
    if (span > 1)
        values.span = QString::number(span);
    values.topBorder = withTopBorder;
    values.leftBorder = withLeftBorder;
    if (withTopBorder || withLeftBorder) {
        values.borderSize = QString::number(m_epaisseurBordures * 8);
        values.borderColor = hexColor(m_clrBordures, QStringLiteral("000000"));
    }
    // The band colour for a header cell; the cell colour otherwise, toned
    // down for a contrasted cell; a plain white cell is not shaded.
    const QString white = QStringLiteral("ffffff");
    if (isHeader)
        values.fill = hexColor(m_clrBandeaux, QStringLiteral("ebebeb"));
    else if (isContrasted)
        values.fill = hexColor(contrasted(m_clrCases.isValid() ? m_clrCases : QColor(Qt::white)), white);
    else if (const QString cases = hexColor(m_clrCases, white); cases != white)
        values.fill = cases;
    // A narrow cell gets a wider left margin; a wide header cell a
    // smaller one; in lists the table's margins alone hold.
    values.margins = !modeListe();
    if (values.margins)
        values.leftMargin = width < 20 ? 80 : isHeader ? 60 : 0;
    values.vCentered = isVCentered;

    KLDocXmlElement *cell = parent->appendElement(kTc);
    // The kind of the last cell, which the next one mostly repeats.
    if (!m_cellProperties || m_cellProperties->values != values)
        m_cellProperties = klDocDocxGenrePartage<KLDocDocxCellKind>(std::move(values), kTcPr);
    cell->appendElement(kTcPr)->setDeferredChildren(
        std::make_unique<KLDocDocxContenuGenre<KLDocDocxCellKind>>(m_cellProperties));
    return cell;
}

KLDocTarget KLDocDocx::addTableAlbumTo(KLDocTarget target)
{
    KLDocXmlElement *parent = KLDocXmlElement::fromTarget(target);
    if (!parent)
        return nullptr;
    KLDocXmlElement *table = appendTable(parent, QString(), kCenter);
    const QString margin = QStringLiteral("10");
    appendCellMargins(table->firstChildElement(kTblPr), margin, margin, margin, margin);
    appendGrid(table, { 20.0, 40.0, 40.0 }, m_clientWidth);
    return table;
}
