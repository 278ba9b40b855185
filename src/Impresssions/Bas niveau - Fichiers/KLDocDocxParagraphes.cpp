#include "Impresssions/Bas niveau - Fichiers/KLDocDocx.h"

#include "Outils/Categories/KLStringCat.h"

#include <algorithm>

// Paragraphs, text runs, notes, page-number fields, placeholder blocks and
// bookmarks.
//
// Every operation appends what it makes as the last child of its target and
// answers the element the caller writes into next. A null target builds
// nothing and answers null, so that calls made with it reach no part.

namespace
{

const KLDocXmlNom kP("w:p");
const KLDocXmlNom kPPr("w:pPr");
const KLDocXmlNom kKeepNext("w:keepNext");
const KLDocXmlNom kNumPr("w:numPr");
const KLDocXmlNom kIlvl("w:ilvl");
const KLDocXmlNom kNumId("w:numId");
const KLDocXmlNom kShd("w:shd");
const KLDocXmlNom kFill("w:fill");
const KLDocXmlNom kColor("w:color");
const KLDocXmlNom kTabs("w:tabs");
const KLDocXmlNom kTab("w:tab");
const KLDocXmlNom kPos("w:pos");
const KLDocXmlNom kSpacing("w:spacing");
const KLDocXmlNom kBefore("w:before");
const KLDocXmlNom kAfter("w:after");
const KLDocXmlNom kInd("w:ind");
const KLDocXmlNom kLeft("w:left");
const KLDocXmlNom kHanging("w:hanging");
const KLDocXmlNom kJc("w:jc");

const KLDocXmlNom kR("w:r");
const KLDocXmlNom kRPr("w:rPr");
const KLDocXmlNom kRStyle("w:rStyle");
const KLDocXmlNom kB("w:b");
const KLDocXmlNom kI("w:i");
const KLDocXmlNom kSz("w:sz");
const KLDocXmlNom kU("w:u");
const KLDocXmlNom kVertAlign("w:vertAlign");
const KLDocXmlNom kT("w:t");
const KLDocXmlNom kBr("w:br");
const KLDocXmlNom kPtab("w:ptab");
const KLDocXmlNom kAlignment("w:alignment");
const KLDocXmlNom kLeader("w:leader");
const KLDocXmlNom kRelativeTo("w:relativeTo");
const KLDocXmlNom kXmlSpace("xml:space");

const KLDocXmlNom kFldSimple("w:fldSimple");
const KLDocXmlNom kInstr("w:instr");

const KLDocXmlNom kSdt("w:sdt");
const KLDocXmlNom kSdtPr("w:sdtPr");
const KLDocXmlNom kAlias("w:alias");
const KLDocXmlNom kShowingPlcHdr("w:showingPlcHdr");
const KLDocXmlNom kSdtContent("w:sdtContent");

const KLDocXmlNom kBookmarkStart("w:bookmarkStart");
const KLDocXmlNom kBookmarkEnd("w:bookmarkEnd");
const KLDocXmlNom kName("w:name");

const KLDocXmlNom kId("w:id");
const KLDocXmlNom kVal("w:val");

// The names of notes and of their marks: footnotes or endnotes.
struct NoteNames {
    KLDocXmlNom note;
    KLDocXmlNom noteRef;
    KLDocXmlNom noteReference;
};
const NoteNames kFootnoteNames { "w:footnote", "w:footnoteRef", "w:footnoteReference" };
const NoteNames kEndnoteNames { "w:endnote", "w:endnoteRef", "w:endnoteReference" };

const QString kPreserve = QStringLiteral("preserve");
const QString kSuperscript = QStringLiteral("superscript");
const QString kFooterStyle = QStringLiteral("footer");

// Default colours of their roles, for colours that were never defined.
const QString kDefaultTextColor = QStringLiteral("000000");
const QString kDefaultBandColor = QStringLiteral("ebebeb");

// The indent of bullet items, as in the numbering definitions.
constexpr int kListIndent = 300;
constexpr int kListBullet = 1;

// The position of the left tab stop of a tab-stop code, in twentieths of a point.
int tabPosition(int bigTab)
{
    switch (bigTab) {
    case 0:
        return 0;
    case 1:
    case 5:
        return 708;
    case 2:
        return 1417;
    case 3:
        return 2268;
    case 4:
        return 354;
    default:
        return 300;
    }
}

// The text split at its line breaks (line feed, carriage return, or both).
QStringList linesOf(const QString &text)
{
    QStringList lines;
    QString line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines.append(line);
            line.clear();
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else {
            line.append(c);
        }
    }
    lines.append(line);
    return lines;
}

// The text of a run as its children: texts ("w:t", spaces kept), with a
// "w:tab" for each tab and a "w:br" for each line break, in order.
void appendRunText(KLDocXmlElement *run, const QString &text)
{
    const auto appendPiece = [run](const QString &piece) {
        KLDocXmlElement *t = run->appendElement(kT);
        t->setAttribute(kXmlSpace, kPreserve);
        t->appendText(piece);
    };
    // A run always holds its text, even an empty one. A text without tabs
    // nor line breaks (most texts) is held as it came, without a copy.
    const auto isBreak = [](QChar c) { return c == u'\t' || c == u'\n' || c == u'\r'; };
    if (std::none_of(text.cbegin(), text.cend(), isBreak)) {
        appendPiece(text);
        return;
    }
    const QStringList lines = linesOf(text);
    for (qsizetype l = 0; l < lines.size(); ++l) {
        if (l > 0)
            run->appendElement(kBr);
        const QStringList pieces = lines.at(l).split(QLatin1Char('\t'));
        for (qsizetype p = 0; p < pieces.size(); ++p) {
            if (p > 0)
                run->appendElement(kTab);
            if (!pieces.at(p).isEmpty())
                appendPiece(pieces.at(p));
        }
    }
}

void appendAbsoluteTab(KLDocXmlElement *run, const QString &alignment)
{
    KLDocXmlElement *ptab = run->appendElement(kPtab);
    ptab->setAttribute(kRelativeTo, QStringLiteral("margin"));
    ptab->setAttribute(kAlignment, alignment);
    ptab->setAttribute(kLeader, QStringLiteral("none"));
}

// --- Bookmark names ---

// Word processors take bookmark names of at most 40 characters.
constexpr qsizetype kBookmarkNameMax = 40;

// The name folded to capitals without diacritics and spaces, keeping only
// ASCII letters, digits and "_", starting with a letter, at most 40 long.
QString foldedBookmarkName(const QString &name)
{
    const QString folded = KLStringCat::upperCaseNoDiacritic(name);
    QString cleaned;
    cleaned.reserve(folded.size() + 1);
    for (const QChar c : folded) {
        const char16_t u = c.unicode();
        const bool letter = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
        if (letter || (u >= u'0' && u <= u'9') || u == u'_')
            cleaned.append(c);
    }
    if (cleaned.isEmpty() || !cleaned.at(0).isLetter())
        cleaned.prepend(QLatin1Char('B'));
    return cleaned.left(kBookmarkNameMax);
}

// The base, or the base with the first suffix "_2", "_3" ... that gives a
// name not yet used, cut so that the whole stays within 40 characters.
QString uniqueBookmarkName(const QString &base, const QSet<QString> &used)
{
    if (!used.contains(base))
        return base;
    for (qint64 n = 2;; ++n) {
        const QString suffix = QLatin1Char('_') + QString::number(n);
        const QString candidate = base.left(kBookmarkNameMax - suffix.size()) + suffix;
        if (!used.contains(candidate))
            return candidate;
    }
}

} // namespace

// --- Paragraphs ----------------------------------------------------------------------------------

KLDocTarget KLDocDocx::addParagrapheTo(KLDocTarget target, const QString &align, bool modeTbl, int modeList,
    bool keepNext, int bigTab, const QColor &bgColor)
{
    KLDocXmlElement *parent = KLDocXmlElement::fromTarget(target);
    if (!parent)
        return nullptr;
    const int tabPos = tabPosition(bigTab);
    KLDocXmlElement *paragraph = parent->appendElement(kP);
    KLDocXmlElement *pPr = paragraph->appendElement(kPPr);
    // In the order of the schema.
    if (keepNext)
        pPr->appendElement(kKeepNext);
    if (modeList != 0) {
        KLDocXmlElement *numPr = pPr->appendElement(kNumPr);
        numPr->appendElement(kIlvl)->setAttribute(kVal, QStringLiteral("0"));
        numPr->appendElement(kNumId)->setAttribute(
            kVal, modeList == kListBullet ? QStringLiteral("1") : QStringLiteral("2"));
    }
    // The argument switches the shading on; the band colour is its colour.
    if (bgColor.isValid()) {
        KLDocXmlElement *shd = pPr->appendElement(kShd);
        shd->setAttribute(kVal, QStringLiteral("solid"));
        shd->setAttribute(kColor, hexColor(m_clrBandeaux, kDefaultBandColor));
        shd->setAttribute(kFill, QStringLiteral("auto"));
    }
    const bool withTab = bigTab != 0 || modeList == kListBullet;
    if (withTab) {
        KLDocXmlElement *tab = pPr->appendElement(kTabs)->appendElement(kTab);
        tab->setAttribute(kVal, QStringLiteral("left"));
        tab->setAttribute(kPos, QString::number(tabPos));
    }
    if (!modeTbl) {
        KLDocXmlElement *spacing = pPr->appendElement(kSpacing);
        spacing->setAttribute(kBefore, QStringLiteral("40"));
        spacing->setAttribute(kAfter, QStringLiteral("40"));
    }
    if (withTab) {
        KLDocXmlElement *ind = pPr->appendElement(kInd);
        if (modeList == kListBullet) {
            ind->setAttribute(kLeft, QString::number(tabPos + kListIndent));
        } else {
            // Wrapped lines start under the text after the tab.
            ind->setAttribute(kLeft, QString::number(tabPos));
            ind->setAttribute(kHanging, QString::number(tabPos));
        }
    }
    if (align != kAlignLeft)
        pPr->appendElement(kJc)->setAttribute(kVal, align);
    // The properties of the paragraph mark.
    appendRunProperties(pPr, 100, false, false, false);
    return paragraph;
}

// --- Text runs -----------------------------------------------------------------------------------

KLDocTarget KLDocDocx::addText(const QString &text, KLDocTarget paragraph, int position,
    const QString &styleId, qint64 sizePercent, bool isItalic, bool isBold, bool isUnderlined)
{
    KLDocXmlElement *parent = KLDocXmlElement::fromTarget(paragraph);
    if (!parent)
        return nullptr;
    if (position != 0) {
        KLDocXmlElement *tabRun = parent->appendElement(kR);
        if (position == 1)
            appendAbsoluteTab(tabRun, QStringLiteral("center"));
        else if (position == 2)
            appendAbsoluteTab(tabRun, QStringLiteral("right"));
    }
    KLDocXmlElement *run = parent->appendElement(kR);
    if (styleId.isEmpty()) {
        // The colour of texts, written once for the runs that repeat it.
        if (m_runColor.isNull() || m_runColorOf != m_clrText) {
            m_runColorOf = m_clrText;
            m_runColor = hexColor(m_clrText, kDefaultTextColor);
        }
        appendRunProperties(run, sizePercent, isBold, isItalic, isUnderlined, m_runColor);
    } else {
        // The style gives the font and the colour.
        KLDocXmlElement *rPr = run->appendElement(kRPr);
        rPr->appendElement(kRStyle)->setAttribute(kVal, styleId);
        if (isBold)
            rPr->appendElement(kB);
        if (isItalic)
            rPr->appendElement(kI);
        if (sizePercent != 100)
            rPr->appendElement(kSz)->setAttribute(kVal, QString::number(m_fontSize * sizePercent * 2 / 100));
        if (isUnderlined)
            rPr->appendElement(kU)->setAttribute(kVal, QStringLiteral("single"));
    }
    appendRunText(run, text);
    return run;
}

// --- Notes ---------------------------------------------------------------------------------------

KLDocTarget KLDocDocx::addFootnote(const QString &note, KLDocTarget paragraph, bool firstNote)
{
    KLDocXmlElement *textParagraph = KLDocXmlElement::fromTarget(paragraph);
    if (!textParagraph)
        return nullptr;
    // The notes position names the part, the note and its marks.
    const NoteNames &names = notesPosition() == QLatin1String("end") ? kEndnoteNames : kFootnoteNames;
    KLDocXmlElement *notes = footnotesXml();
    // The notes part holds the notes alone, so they count 1, 2, 3.
    const QString noteId = QString::number(notes->childCount() + 1);
    KLDocXmlElement *noteElement = notes->appendElement(names.note);
    noteElement->setAttribute(kId, noteId);

    KLDocTarget noteParagraph = addParagrapheTo(noteElement, kAlignBoth, false, 0, false, 0, QColor());
    KLDocXmlElement *markRun = KLDocXmlElement::fromTarget(noteParagraph)->appendElement(kR);
    KLDocXmlElement *markPr = markRun->appendElement(kRPr);
    markPr->appendElement(kSz)->setAttribute(kVal, QString::number(m_fontSize * 160 / 100));
    markPr->appendElement(kVertAlign)->setAttribute(kVal, kSuperscript);
    markRun->appendElement(names.noteRef);
    addText(QStringLiteral(" "), noteParagraph, 0, QString(), 100, false, false, false);
    // One paragraph: the lines follow each other, a space between them.
    const QStringList lines = linesOf(note);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            addText(QStringLiteral(" "), noteParagraph, 0, QString(), 80, false, false, false);
        addText(lines.at(i), noteParagraph, 0, QString(), 80, false, false, false);
    }

    // The mark in the text; marks that follow each other are separated by commas.
    KLDocXmlElement *referenceRun = textParagraph->appendElement(kR);
    referenceRun->appendElement(kRPr)->appendElement(kVertAlign)->setAttribute(kVal, kSuperscript);
    if (!firstNote) {
        KLDocXmlElement *comma = referenceRun->appendElement(kT);
        comma->setAttribute(kXmlSpace, kPreserve);
        comma->appendText(QStringLiteral(","));
    }
    referenceRun->appendElement(names.noteReference)->setAttribute(kId, noteId);
    return nullptr;
}

// --- Page numbers --------------------------------------------------------------------------------

KLDocTarget KLDocDocx::addPageNumTo(KLDocTarget paragraph, bool shortStyle)
{
    KLDocXmlElement *parent = KLDocXmlElement::fromTarget(paragraph);
    if (!parent)
        return nullptr;
    appendAbsoluteTab(parent->appendElement(kR), QStringLiteral("right"));
    if (!shortStyle)
        addText(QStringLiteral("Page "), paragraph, kFooterStyle);
    // Each field shows "1" until the word processor updates it.
    KLDocXmlElement *pageField = parent->appendElement(kFldSimple);
    pageField->setAttribute(kInstr, QStringLiteral("PAGE"));
    addText(QStringLiteral("1"), pageField, kFooterStyle);
    if (!shortStyle) {
        addText(QStringLiteral(" / "), paragraph, kFooterStyle);
        KLDocXmlElement *countField = parent->appendElement(kFldSimple);
        countField->setAttribute(kInstr, QStringLiteral("NUMPAGES"));
        addText(QStringLiteral("1"), countField, kFooterStyle);
    }
    return pageField;
}

// --- Placeholder blocks --------------------------------------------------------------------------

KLDocTarget KLDocDocx::addTxtPlaceholderTo(KLDocTarget target, const QString &alias, const QString &fillTxt)
{
    KLDocXmlElement *parent = KLDocXmlElement::fromTarget(target);
    if (!parent)
        return nullptr;
    KLDocXmlElement *sdt = parent->appendElement(kSdt);
    KLDocXmlElement *sdtPr = sdt->appendElement(kSdtPr);
    sdtPr->appendElement(kAlias)->setAttribute(kVal, alias);
    sdtPr->appendElement(kShowingPlcHdr);
    KLDocXmlElement *content = sdt->appendElement(kSdtContent);
    addText(fillTxt, addParagrapheTo(content, kAlignBoth, false), QString());
    return nullptr;
}

// --- Bookmarks -----------------------------------------------------------------------------------

void KLDocDocx::addBookmarkStart(const QString &name, KLDocTarget target)
{
    KLDocXmlElement *parent = KLDocXmlElement::fromTarget(target);
    if (!parent)
        return;
    QString cleaned = checkBookmarkName(name);
    if (m_startedBookmarkNames.contains(cleaned)) {
        // A second bookmark of the same name gets a name of its own; the
        // references to that name keep resolving to the first one.
        cleaned = uniqueBookmarkName(foldedBookmarkName(name), m_usedBookmarkNames);
        m_usedBookmarkNames.insert(cleaned);
    }
    m_startedBookmarkNames.insert(cleaned);
    const qint64 id = m_curBookmarkId++;
    m_openBookmarkIds.push_back(id);
    KLDocXmlElement *start = parent->appendElement(kBookmarkStart);
    start->setAttribute(kId, QString::number(id));
    start->setAttribute(kName, cleaned);
}

void KLDocDocx::addBookmarkEndTo(KLDocTarget target)
{
    KLDocXmlElement *parent = KLDocXmlElement::fromTarget(target);
    // An end closes the latest bookmark still open; with none open there is
    // nothing to close.
    if (!parent || m_openBookmarkIds.empty())
        return;
    const qint64 id = m_openBookmarkIds.back();
    m_openBookmarkIds.pop_back();
    parent->appendElement(kBookmarkEnd)->setAttribute(kId, QString::number(id));
}

QString KLDocDocx::checkBookmarkName(const QString &name)
{
    const auto known = m_bookmarkNames.constFind(name);
    if (known != m_bookmarkNames.constEnd())
        return known.value();
    const QString cleaned = uniqueBookmarkName(foldedBookmarkName(name), m_usedBookmarkNames);
    m_usedBookmarkNames.insert(cleaned);
    m_bookmarkNames.insert(name, cleaned);
    return cleaned;
}
