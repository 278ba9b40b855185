#include "Impresssions/Bas niveau - Fichiers/KLDocDocx.h"

#include <cmath>

// The page setup, the sections and the breaks.

namespace
{

const KLDocXmlNom kP("w:p");
const KLDocXmlNom kPPr("w:pPr");
const KLDocXmlNom kR("w:r");
const KLDocXmlNom kRPr("w:rPr");
const KLDocXmlNom kRFonts("w:rFonts");
const KLDocXmlNom kAscii("w:ascii");
const KLDocXmlNom kHAnsi("w:hAnsi");
const KLDocXmlNom kColor("w:color");
const KLDocXmlNom kSz("w:sz");
const KLDocXmlNom kT("w:t");
const KLDocXmlNom kBr("w:br");
const KLDocXmlNom kType("w:type");
const KLDocXmlNom kVal("w:val");
const KLDocXmlNom kRId("r:id");

// Twentieths of a point are written as whole numbers, truncated, within
// what a page holds.
QString twips(double value)
{
    return QString::number(KLDocDocx::twipsBornes(value));
}

// The ornament between two blocks: three black diamonds minus white X.
const QString kSeparatorText = QStringLiteral("\u2756 \u2756 \u2756");

// One centimetre in twentieths of a point.
constexpr double kTwipsPerCm = 566.93;

// The text width follows every setter, whatever their order: the paper
// less the left and right margins and the binding margin, the paper's
// height taking the place of its width in landscape (the margins keep their
// sides of the page).
double textWidth(
    double pageWidth, double pageHeight, double left, double right, double gutter, int orientation)
{
    return (orientation == 1 ? pageHeight : pageWidth) - left - right - gutter;
}

} // namespace

// --- Page setup ------------------------------------------------------------------------------

qint64 KLDocDocx::twipsBornes(double twentieths)
{
    if (std::isnan(twentieths) || twentieths <= 0)
        return 0;
    if (twentieths >= double(kTwipsMax))
        return kTwipsMax;
    return qint64(twentieths);
}

void KLDocDocx::setPageWidth(double width, double height)
{
    m_pageWidth = width * 20;
    m_pageHeight = height * 20;
    m_clientWidth
        = textWidth(m_pageWidth, m_pageHeight, m_margeLeft, m_margeRight, m_margeReliure, m_orientation);
}

void KLDocDocx::setMargesToSection(KLDocTarget, double top, double right, double bottom, double left)
{
    m_margeTop = top * 20;
    m_margeRight = right * 20;
    m_margeBottom = bottom * 20;
    m_margeLeft = left * 20;
    m_clientWidth
        = textWidth(m_pageWidth, m_pageHeight, m_margeLeft, m_margeRight, m_margeReliure, m_orientation);
}

void KLDocDocx::setReliure(double reliure, KLDocTarget)
{
    m_margeReliure = reliure * 20;
    m_clientWidth
        = textWidth(m_pageWidth, m_pageHeight, m_margeLeft, m_margeRight, m_margeReliure, m_orientation);
}

void KLDocDocx::setOrientation(int orientation, KLDocTarget)
{
    m_orientation = orientation;
    m_clientWidth
        = textWidth(m_pageWidth, m_pageHeight, m_margeLeft, m_margeRight, m_margeReliure, m_orientation);
}

void KLDocDocx::setFontName(const QString &fontName, qint64 size)
{
    m_fontName = fontName;
    m_fontSize = size;
}

// --- Breaks and separators -------------------------------------------------------------------

void KLDocDocx::addLineBreakTo(KLDocTarget paragraph)
{
    if (KLDocXmlElement *p = KLDocXmlElement::fromTarget(paragraph))
        p->appendElement(kR)->appendElement(kBr);
}

// A paragraph one point high that holds the break.
void KLDocDocx::addPageBreakTo(KLDocTarget body)
{
    KLDocXmlElement *target = KLDocXmlElement::fromTarget(body);
    if (!target)
        return;
    KLDocXmlElement *p = target->appendElement(kP);
    p->appendElement(kPPr)->appendElement(kRPr)->appendElement(kSz)->setAttribute(kVal, QStringLiteral("2"));
    p->appendElement(kR)->appendElement(kBr)->setAttribute(kType, QStringLiteral("page"));
}

// The ornament in the base font and the border colour, centred, then the
// empty paragraph in which the caller goes on writing.
KLDocTarget KLDocDocx::addSeparatorTo(KLDocTarget target)
{
    if (KLDocXmlElement *centred
        = KLDocXmlElement::fromTarget(addParagrapheTo(target, QStringLiteral("center"), false))) {
        KLDocXmlElement *run = centred->appendElement(kR);
        KLDocXmlElement *rPr = run->appendElement(kRPr);
        KLDocXmlElement *fonts = rPr->appendElement(kRFonts);
        fonts->setAttribute(kAscii, m_fontName);
        fonts->setAttribute(kHAnsi, m_fontName);
        rPr->appendElement(kColor)->setAttribute(kVal, hexColor(m_clrBordures, QStringLiteral("000000")));
        run->appendElement(kT)->appendText(kSeparatorText);
    }
    KLDocTarget following = addParagrapheTo(target, QStringLiteral("left"), false);
    addText(QString(), following, QString());
    return following;
}

// --- Sections --------------------------------------------------------------------------------

void KLDocDocx::addNewSectionTo(KLDocTarget, const QString &headerName, const QString &footerName)
{
    m_curHeader = headerName;
    m_curFooter = footerName;
    if (!headerName.isEmpty() && !m_headers.contains(headerName))
        headerXml(headerName);
    if (!footerName.isEmpty() && !m_footers.contains(footerName))
        footerXml(footerName);
}

KLDocTarget KLDocDocx::addFinSectionTo(KLDocTarget body, qint64 columns, double colSpace, bool isFinalSection,
    const QString &verticalAlign, bool resetPagesNum)
{
    if (m_dropped)
        return nullptr;
    KLDocXmlElement *target = KLDocXmlElement::fromTarget(body);
    if (!target)
        return nullptr;
    // The last section's properties end the body; any other's end the
    // paragraph that closes the section.
    KLDocXmlElement *paragraph = nullptr;
    KLDocXmlElement *sectPr = nullptr;
    if (isFinalSection) {
        sectPr = target->appendElement("w:sectPr");
    } else {
        paragraph = target->appendElement(kP);
        sectPr = paragraph->appendElement(kPPr)->appendElement("w:sectPr");
    }
    addInfosPagesToSect(sectPr);
    if (resetPagesNum)
        sectPr->appendElement("w:pgNumType")->setAttribute("w:start", QStringLiteral("1"));
    if (columns > 1) {
        KLDocXmlElement *cols = sectPr->appendElement("w:cols");
        cols->setAttribute("w:num", QString::number(columns));
        cols->setAttribute("w:sep", QStringLiteral("1"));
        cols->setAttribute("w:space", twips(colSpace * kTwipsPerCm));
    }
    if (!verticalAlign.isEmpty() && verticalAlign != QLatin1String("top"))
        sectPr->appendElement("w:vAlign")->setAttribute(kVal, verticalAlign);
    return paragraph;
}

// The references of the section to its header and footer parts, its notes,
// its type, its page size and its margins, in the order of the schema of a
// section (the page numbering, the columns and the vertical alignment
// follow them).
void KLDocDocx::addInfosPagesToSect(KLDocXmlElement *sectPr)
{
    // With alternate headers, even pages show the general header "header1",
    // except in sections without a header ("hdrVide"); a footer is the same
    // on both.
    const auto reference = [sectPr](KLDocXmlNom name, const char *type, const QString &id) {
        if (id.isEmpty())
            return;
        KLDocXmlElement *element = sectPr->appendElement(name);
        element->setAttribute(kType, QString::fromLatin1(type));
        element->setAttribute(kRId, id);
    };
    const bool alternate = m_alternateHeaders;
    if (!m_curHeader.isEmpty()) {
        reference("w:headerReference", "default", m_headers.value(m_curHeader));
        if (alternate && m_curHeader != QLatin1String("hdrVide"))
            reference("w:headerReference", "even", m_headers.value(QStringLiteral("header1")));
    }
    if (!m_curFooter.isEmpty()) {
        const QString id = m_footers.value(m_curFooter);
        reference("w:footerReference", "default", id);
        if (alternate && m_curFooter != QLatin1String("ftrVide"))
            reference("w:footerReference", "even", id);
    }

    if (notesPosition() == QLatin1String("end")) {
        KLDocXmlElement *endnotePr = sectPr->appendElement("w:endnotePr");
        endnotePr->appendElement("w:pos")->setAttribute(kVal, QStringLiteral("sectEnd"));
        endnotePr->appendElement("w:numFmt")->setAttribute(kVal, QStringLiteral("decimal"));
    } else {
        sectPr->appendElement("w:footnotePr")
            ->appendElement("w:pos")
            ->setAttribute(kVal, QStringLiteral("beneathText"));
    }

    // Every section starts on an odd page.
    sectPr->appendElement(kType)->setAttribute(kVal, QStringLiteral("oddPage"));

    const bool landscape = m_orientation != 0;
    KLDocXmlElement *pgSz = sectPr->appendElement("w:pgSz");
    pgSz->setAttribute("w:h", twips(landscape ? m_pageWidth : m_pageHeight));
    pgSz->setAttribute("w:w", twips(landscape ? m_pageHeight : m_pageWidth));
    pgSz->setAttribute("w:orient", landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"));

    // The header starts at the top margin's distance from the edge, the
    // footer ends at the bottom margin's.
    KLDocXmlElement *pgMar = sectPr->appendElement("w:pgMar");
    pgMar->setAttribute("w:bottom", twips(m_margeBottom));
    pgMar->setAttribute("w:top", twips(m_margeTop));
    pgMar->setAttribute("w:right", twips(m_margeRight));
    pgMar->setAttribute("w:left", twips(m_margeLeft));
    pgMar->setAttribute("w:footer", twips(m_margeBottom));
    pgMar->setAttribute("w:header", twips(m_margeTop));
    pgMar->setAttribute("w:gutter", twips(m_margeReliure));
}
