// What the merge table shows of the rows, and what a click does to them.
#include "Doublons/KLFusionIndividus.h"

#include "Outils/Categories/KLStringCat.h"

namespace
{

bool isA(const QString &column)
{
    return column == QLatin1String("indiA");
}
// These tests match the whole column identifier, case included. An identifier that matches none of
// the three gets no value text and no click.
bool isB(const QString &column)
{
    return column == QLatin1String("indiB");
}
bool isR(const QString &column)
{
    return column == QLatin1String("indiR");
}

// The action text of an event or union header's side, or no text.
QString headerActionText(const KLFusionLigne &ligne, bool sideA)
{
    // The wording names what a click would do next, so a side already taken gets the "unselect"
    // text. The null text returned for a side without a record, or for another kind of row, tells
    // textForCell to fall back on the side's own text.
    const bool selected = sideA ? ligne.indiASelected() : ligne.indiBSelected();
    const bool hasObjet = klFusionHasObjet(sideA ? ligne.objectA() : ligne.objectB());
    if (!hasObjet)
        return QString();
    if (ligne.strKVC() == QLatin1String("eventType"))
        return KLStringCat::localizedStringForKey(selected ? QStringLiteral("KLLOC_FUSION_UNSELECT_EVENT")
                                                           : QStringLiteral("KLLOC_FUSION_SELECT_EVENT"));
    if (ligne.strKVC() == QLatin1String("_codeIDUnion"))
        return KLStringCat::localizedStringForKey(selected ? QStringLiteral("KLLOC_FUSION_UNSELECT_UNION")
                                                           : QStringLiteral("KLLOC_FUSION_SELECT_UNION"));
    return QString();
}

} // namespace

QColor KLFusionIndividus::cellWhiteColor()
{
    // Components run from 0 to 1 with alpha last: 0.93 is about 237 on a scale of 255, and the
    // final 1 makes the colour opaque.
    return QColor::fromRgbF(0.93f, 0.93f, 0.93f, 1);
}
QColor KLFusionIndividus::cellOrangeColor()
{
    return QColor::fromRgbF(0.95f, 0.8f, 0.7f, 1);
}
QColor KLFusionIndividus::cellRedColor()
{
    return QColor::fromRgbF(0.95f, 0.75f, 0.8f, 1);
}
QColor KLFusionIndividus::cellGreenColor()
{
    return QColor::fromRgbF(0.7f, 0.95f, 0.7f, 1);
}
QColor KLFusionIndividus::cellGreyColor()
{
    return QColor::fromRgbF(0.2f, 0.2f, 0.2f, 1);
}
QColor KLFusionIndividus::cellMediumGreyColor()
{
    return QColor::fromRgbF(0.5f, 0.5f, 0.5f, 1);
}
QColor KLFusionIndividus::cellLightGreyColor()
{
    return QColor::fromRgbF(0.8f, 0.8f, 0.8f, 1);
}

QString KLFusionIndividus::textForCell(qsizetype row, const QString &column) const
{
    if (row < 0 || row >= m_arrayFusion.size())
        return QString();
    const KLFusionLigne &ligne = m_arrayFusion.at(row);
    // Four spaces per level stand for the tree: a child row at level 2 starts with 8 spaces.
    if (column == QLatin1String("titre"))
        return QString(int(ligne.level()) * 4, QLatin1Char(' ')) + ligne.titre();
    if (isA(column) || isB(column)) {
        const QString action = headerActionText(ligne, isA(column));
        if (!action.isNull())
            return action;
        return isA(column) ? ligne.strIndiA() : ligne.strIndiB();
    }
    if (isR(column)) {
        // Tested before the selection, because a conflict has no side taken and would otherwise
        // come out blank on a row that holds records.
        if (ligne.cellTypeR() == KLFusionLigne::kConflit)
            return QStringLiteral("\u2026?\u2026");
        // A row whose records are both left out shows nothing. The check is needed because refresh
        // does not touch the result text of a locked row, so strIndiR can still hold the text of a
        // side no longer taken.
        if (!ligne.indiASelected() && !ligne.indiBSelected()
            && (klFusionHasObjet(ligne.objectA()) || klFusionHasObjet(ligne.objectB())))
            return QStringLiteral("");
        return ligne.strIndiR();
    }
    return QString();
}

QString KLFusionIndividus::fullTextForCell(qsizetype row, const QString &column) const
{
    if (row < 0 || row >= m_arrayFusion.size())
        return QString();
    // Gives the stored texts themselves, without the action wording or the conflict mark that
    // textForCell puts in their place; a conflict between two parents therefore still shows A's
    // text here.
    const KLFusionLigne &ligne = m_arrayFusion.at(row);
    if (isA(column))
        return ligne.strIndiA();
    if (isB(column))
        return ligne.strIndiB();
    if (isR(column))
        return ligne.strIndiR();
    return QString();
}

bool KLFusionIndividus::showsImageInCell(qsizetype row, const QString &column) const
{
    if (row < 0 || row >= m_arrayFusion.size())
        return false;
    const KLFusionLigne &ligne = m_arrayFusion.at(row);
    // A picture that is still only a maker counts here, so asking does not draw it.
    if (!ligne.hasImage())
        return false;
    const bool hasA = klFusionHasObjet(ligne.objectA());
    const bool hasB = klFusionHasObjet(ligne.objectB());
    if (isA(column))
        return hasA;
    if (isB(column))
        return hasB;
    // The result shows the picture only through a side that is both taken and holding a record.
    // The flag alone is not enough, since a header's proposal sets both flags even when one side
    // is missing.
    if (isR(column))
        return (ligne.indiASelected() && hasA) || (ligne.indiBSelected() && hasB);
    return false;
}

// Returns the first and last row the click may have changed, or -1 twice when it was ignored. A
// click on a header at row 3 with rows 4 to 6 under it gives 3 and 6; on a plain row both numbers
// are that row.
std::pair<qsizetype, qsizetype> KLFusionIndividus::didClickInCell(qsizetype row, const QString &column)
{
    if (row < 0 || row >= m_arrayFusion.size())
        return { -1, -1 };
    if (!isA(column) && !isB(column) && !isR(column))
        return { -1, -1 };
    KLFusionLigne &ligne = m_arrayFusion[row];
    // Rows under a group that was left out stay fixed until the group is taken again.
    if (ligne.isLockedByParent())
        return { -1, -1 };
    // Handles a plain row. It returns early on a locked row such as a union header, which is then
    // switched by selectUnderRow alone.
    ligne.clicInCellWithColumnIdentifier(column);
    // A click on the result column passes true for both sides, and selectUnderRow then treats it
    // as a click on A.
    const qsizetype last = selectUnderRow(row, !isB(column), !isA(column));
    return { row, last };
}

qsizetype KLFusionIndividus::selectUnderRow(qsizetype row, bool columnA, bool columnB)
{
    if (row < 0 || row >= m_arrayFusion.size())
        return row;
    KLFusionLigne &header = m_arrayFusion[row];
    if (!header.isRepliable() || (!columnA && !columnB))
        return row;
    // The block is the run of deeper rows right after the header. With a header of level 0 at row
    // 10, levels 1 and 2 at rows 11 to 14 and level 0 at row 15, end is 15. Rows must therefore
    // stay in the order they were built.
    qsizetype end = row + 1;
    while (end < m_arrayFusion.size() && m_arrayFusion.at(end).level() > header.level())
        ++end;

    const bool sideA = columnA;
    // The new state of the clicked side, read before the flag is changed.
    const bool taken = sideA ? !header.indiASelected() : !header.indiBSelected();
    if (sideA)
        header.setIndiASelected(taken);
    else
        header.setIndiBSelected(taken);

    // Both sides of a linked header stand for one thing, so they are taken or left together.
    if (header.isLinkedAB()) {
        if (sideA)
            header.setIndiBSelected(taken);
        else
            header.setIndiASelected(taken);
        for (qsizetype i = row + 1; i < end; ++i) {
            KLFusionLigne &ligne = m_arrayFusion[i];
            ligne.setIsLockedByParent(!taken);
            // Taking the group again makes a fresh proposal for each row, which replaces the
            // choices made there before.
            if (taken) {
                ligne.loadInitial();
            } else {
                ligne.setIndiASelected(false);
                ligne.setIndiBSelected(false);
                ligne.refresh();
            }
        }
    } else {
        // Without a link, taking one side drops the other on the header and on the rows below.
        // Leaving a side does not take the other one: its flag stays as it was.
        if (taken) {
            if (sideA)
                header.setIndiBSelected(false);
            else
                header.setIndiASelected(false);
        }
        for (qsizetype i = row + 1; i < end; ++i) {
            KLFusionLigne &ligne = m_arrayFusion[i];
            ligne.setIsLockedByParent(!taken);
            if (sideA) {
                ligne.setIndiASelected(taken);
                if (taken)
                    ligne.setIndiBSelected(false);
            } else {
                ligne.setIndiBSelected(taken);
                if (taken)
                    ligne.setIndiASelected(false);
            }
            // The setters change flags only; the result text and cell states follow from this
            // call.
            ligne.refresh();
        }
    }
    // A header with nothing under it gives its own row back.
    return end - 1;
}
