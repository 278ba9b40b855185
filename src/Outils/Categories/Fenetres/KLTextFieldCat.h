#pragma once

#include <QString>

class QLineEdit;

// Helpers on text fields.
namespace KLTextFieldCat
{

// The selected part of what is being typed in the field (empty when nothing is
// selected); a null string when the field is not being edited.
QString selectedText(const QLineEdit *field);

} // namespace KLTextFieldCat
