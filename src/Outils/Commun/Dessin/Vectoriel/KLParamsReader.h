#pragma once

#include <QString>
#include <QStringView>
#include <QXmlStreamAttributes>

#include <functional>

// The small "Params" XML files that come with frame and background models:
// every element, at any depth, is handed over when it starts, with its
// attributes; what it means is the caller's. Values are read without regard
// to the locale.
namespace KLParamsReader
{

// Files larger than this are not read: a parameter file holds a few lines.
constexpr qint64 kMaxFileSize = 256 * 1024;

// Calls the function at each element start of the file (a resource path or
// a file path), in document order, until the end or the first XML error.
// False when the file is missing, too large or unreadable; the elements met
// before an error have been handed over.
bool forEachElement(const QString &path,
    const std::function<void(const QString &name, const QXmlStreamAttributes &)> &onElement);

// The number that the text starts with (after blanks), as a 32-bit float;
// 0 when it starts with none or the number is out of range.
float floatValue(QStringView text);
// The whole number that the text starts with, the decimals cut; 0 for none.
int intValue(QStringView text);
// YES when the text, after blanks and leading zeros, starts with Y, y, T, t
// or a digit 1 to 9.
bool boolValue(QStringView text);

} // namespace KLParamsReader
