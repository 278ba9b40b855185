/*
 * Catches the calls that a back end leaves to its base, and widens short calls into full ones. A
 * short overload calls a longer one until the virtual fullest form is reached, where dynamic
 * dispatch enters the back end, such as KLDocTxt. If nothing overrides that form, the call ends
 * here with a null target or no effect. Only createDocument() and finalizeDocument() log that they
 * were reached, and none of these bodies changes the object's state.
 */
#include "Impresssions/Bas niveau - Fichiers/KLDocImpression.h"

#include <QtGlobal>

// Virtual, so deleting a back end through this base runs the derived destructor first; KLDocTxt
// relies on its own to remove an unfinished file.
KLDocImpression::~KLDocImpression() = default;

void KLDocImpression::reportProgrammingError(const QString &message)
{
    // The message is passed as the argument of "%s", so a percent sign in it is printed as it
    // stands and not read as a format.
    qCritical("%s", qUtf8Printable(message));
}

void KLDocImpression::cancelPrint() { }

KLResult<void> KLDocImpression::createDocument(const QUrl &fileURL)
{
    Q_UNUSED(fileURL);
    reportProgrammingError(
        QStringLiteral("createDocument : la méthode doit être redéfinie dans ses sous-classes !"));
    // The log line is the only sign given here: {} is also what KLDocTxt returns on success.
    return {};
}

KLResult<void> KLDocImpression::finalizeDocument()
{
    reportProgrammingError(
        QStringLiteral("finalizeDocument : la méthode doit être redéfinie dans ses sous-classes !"));
    return {};
}

KLDocTarget KLDocImpression::getDocPart(const QString &)
{
    return nullptr;
}

// --- Paragraphs ------------------------------------------------------------------------------

KLDocTarget KLDocImpression::addParagrapheTo(KLDocTarget target, bool modeTbl)
{
    // Reaches the virtual form in two steps, the six-argument form adding an invalid QColor on the
    // way.
    return addParagrapheTo(target, kAlignLeft, modeTbl, 0, false, 0);
}

KLDocTarget KLDocImpression::addParagrapheTo(KLDocTarget target, const QString &align, bool modeTbl)
{
    return addParagrapheTo(target, align, modeTbl, 0, false, 0, QColor());
}

KLDocTarget KLDocImpression::addParagrapheTo(
    KLDocTarget target, const QString &align, bool modeTbl, int modeList, bool keepNext, int bigTab)
{
    return addParagrapheTo(target, align, modeTbl, modeList, keepNext, bigTab, QColor());
}

KLDocTarget KLDocImpression::addParagrapheTo(
    KLDocTarget, const QString &, bool, int, bool, int, const QColor &)
{
    return nullptr;
}

// --- Text runs -------------------------------------------------------------------------------

KLDocTarget KLDocImpression::addText(const QString &text, KLDocTarget paragraph, const QString &styleId)
{
    return addText(text, paragraph, 0, styleId);
}

KLDocTarget KLDocImpression::addText(
    const QString &text, KLDocTarget paragraph, int position, const QString &styleId)
{
    // The run gets 100 percent size and no italic, bold or underline; the three-argument overload
    // arrives here with position 0.
    return addText(text, paragraph, position, styleId, 100, false, false, false);
}

KLDocTarget KLDocImpression::addText(
    const QString &, KLDocTarget, int, const QString &, qint64, bool, bool, bool)
{
    return nullptr;
}

// --- Breaks, separators and sections ---------------------------------------------------------

void KLDocImpression::addLineBreakTo(KLDocTarget) { }

void KLDocImpression::addPageBreakTo(KLDocTarget) { }

void KLDocImpression::addNewSectionTo(KLDocTarget, const QString &, const QString &) { }

KLDocTarget KLDocImpression::addFinSectionTo(KLDocTarget, qint64, double, bool, const QString &, bool)
{
    return nullptr;
}

KLDocTarget KLDocImpression::addSeparatorTo(KLDocTarget)
{
    return nullptr;
}

// --- Images, tables --------------------------------------------------------------------------

KLDocTarget KLDocImpression::addImage(const KLMedia &, KLDocTarget, int, double, bool)
{
    return nullptr;
}

KLDocTarget KLDocImpression::addTableTo(KLDocTarget, const QList<double> &, const QString &)
{
    return nullptr;
}

void KLDocImpression::addInvisibleTableTo(KLDocTarget) { }

KLDocTarget KLDocImpression::addTblLineTo(KLDocTarget, bool)
{
    return nullptr;
}

KLDocTarget KLDocImpression::addTblLineTo(KLDocTarget table, bool isHeader, bool cantSplit)
{
    Q_UNUSED(cantSplit);
    // This call is virtual, so a back end that overrides just the two-argument form, as KLDocTxt
    // does, also receives the rows asked for with three.
    return addTblLineTo(table, isHeader);
}

KLDocTarget KLDocImpression::addTblCellTo(KLDocTarget row, double width)
{
    return addTblCellTo(row, width, 1, false);
}

KLDocTarget KLDocImpression::addTblCellTo(KLDocTarget row, double width, qint64 span, bool isHeader)
{
    // A short call gives a cell a top border but no left one: addTblCellTo(row, 25) becomes (row,
    // 25, 1, false), then (row, 25, 1, false, false, false, true, false).
    return addTblCellTo(row, width, span, isHeader, false, false, true, false);
}

KLDocTarget KLDocImpression::addTblCellTo(KLDocTarget, double, qint64, bool, bool, bool, bool, bool)
{
    return nullptr;
}

// --- Notes, fields, styles and bookmarks -----------------------------------------------------

KLDocTarget KLDocImpression::addFootnote(const QString &, KLDocTarget, bool)
{
    return nullptr;
}

KLDocTarget KLDocImpression::addPageNumTo(KLDocTarget, bool)
{
    return nullptr;
}

KLDocTarget KLDocImpression::addTxtPlaceholderTo(KLDocTarget, const QString &, const QString &)
{
    return nullptr;
}

void KLDocImpression::defineStylesWithMainColor(
    const QColor &, const QColor &, const QColor &, const QColor &, const QColor &)
{
}

void KLDocImpression::addBookmarkStart(const QString &, KLDocTarget) { }

void KLDocImpression::addBookmarkEndTo(KLDocTarget) { }
