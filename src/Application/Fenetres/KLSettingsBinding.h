#pragma once

#include <QString>

#include <functional>

class KLUserDefaults;
class QAbstractButton;
class QComboBox;
class QSpinBox;

// Controls bound to a key of the settings store: each shows the key's value
// when bound, writes the key when the user changes it (then runs changed,
// when given), and follows every later change of the key made elsewhere.
// The binding lasts as long as the control.
namespace KLSettingsBinding
{

using Changed = std::function<void()>;

// A check box (or any checkable button): the key is a boolean.
void bindCheckBox(QAbstractButton *box, KLUserDefaults &defaults, const QString &key, Changed changed = {});
// A number field: the key is an integer.
void bindSpinBox(QSpinBox *box, KLUserDefaults &defaults, const QString &key, Changed changed = {});
// A pop-up whose selected index is the key's integer.
void bindComboIndex(QComboBox *box, KLUserDefaults &defaults, const QString &key, Changed changed = {});
// A pop-up whose selected item's title is the key's text; a stored title
// that the pop-up lacks is put first, so that the pop-up shows what is stored.
void bindComboText(QComboBox *box, KLUserDefaults &defaults, const QString &key, Changed changed = {});

} // namespace KLSettingsBinding
