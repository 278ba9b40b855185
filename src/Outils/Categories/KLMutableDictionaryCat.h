#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

// Column-to-value dictionaries: the values of one row, by column name, that
// the data-access object turns into an INSERT or an UPDATE.
namespace KLMutableDictionaryCat
{

// Stores the value under the column name, typed as it is (a text stays a
// QString, to be bound as a parameter); an empty text is kept as an empty
// text. An invalid or null value (QVariant(), nullptr) removes the column,
// which leaves it out of the statement. A QVariant holding a null QString is
// not null: it stores an empty text.
void setSQLValue(QVariantMap &dict, const QVariant &value, const QString &key);

// The SQLite literal of a stored value, for the few statements that must
// carry values as text: texts quoted with every single quote doubled,
// booleans as 0 or 1, integers in decimal (64-bit whole), reals with a dot
// whatever the locale (shortest form that reads back the same value, NaN as
// NULL, infinities as +/-9e999), byte arrays as X'..' blobs, date-times as
// the quoted local stamp of KLDateCat::sqlDateTime, dates as 'yyyy-MM-dd',
// an invalid or null value as NULL; any other value as the quoted text of
// its string conversion.
QString sqlLiteralForValue(const QVariant &value);

} // namespace KLMutableDictionaryCat
