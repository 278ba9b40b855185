#pragma once

#include <QString>

class QWidget;

// The one hook that puts a compiled form into the interface language: a
// form holds localisation keys ("KLLOC_…") where it shows texts, and
// localizeForm replaces each of them, on the form and every widget and
// action inside it, with the key's text from the "Localizable" table.
// Texts that are not keys stay as they are.
namespace KLFormLocalizer
{
// True for a text that names a key: "KL" followed by capitals, digits and
// underscores only.
bool isKey(const QString &text);
// The key's text when the text is a key, else the text unchanged.
QString localized(const QString &text);
// Window title, texts, titles, tool tips, placeholders, pop-up items, tab
// and header titles, and actions of the widget and everything in it.
void localizeForm(QWidget *form);
} // namespace KLFormLocalizer
