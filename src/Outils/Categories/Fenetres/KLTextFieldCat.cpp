/*
 * Reads a line edit's selection, where null means no focus and an empty, non-null string means
 * nothing is selected.
 */
#include "Outils/Categories/Fenetres/KLTextFieldCat.h"

#include <QLineEdit>

namespace KLTextFieldCat
{

QString selectedText(const QLineEdit *field)
{
    if (!field || !field->hasFocus())
        return QString();
    const QString selected = field->selectedText();
    return selected.isNull() ? QStringLiteral("") : selected;
}

} // namespace KLTextFieldCat
