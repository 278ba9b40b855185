#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// How the comma-separated parts of a GEDCOM place text fill a place.
//
// An order gives, for each part by position, the key it fills: one of the
// place fields "ville", "codeLieu", "departement", "region", "pays", the
// event's "subdivision", or "ignorer" (the part is dropped).
namespace KLGedcomPlaceForm
{

// The key a jurisdiction name of a FORM stands for (English or French, case
// and accents ignored): a town, a postal or INSEE code, a county or
// department, a region, state or province, a country. Any other name
// (a parish inside a town, a street, a hamlet) is "subdivision".
QString keyForJurisdiction(const QString &name);

// The order a FORM text gives, one key per comma-separated name.
QStringList orderFromForm(const QString &form);

// The order of a place text of `parts` parts when no FORM says it, read
// from the end: the last part is the country, the one before it the
// region, the one before that the county; the first part is the town, and
// the parts between the town and the county are the subdivision. A single
// part is a town; nothing is read as a postal code.
QStringList orderFromEnd(qsizetype parts);

struct Split {
    QHash<QString, QString> fields; // by place key, each part trimmed
    QString subdivision; // the parts that fill no field, in order, joined with ", "
};

// The parts of `text` by `order`. Empty parts keep their position. A part
// that the order sends to "subdivision", a part beyond the order's length
// and a part whose field an earlier part has already filled join the
// subdivision, so that no part is lost but those the order drops.
Split split(const QString &text, const QStringList &order);

} // namespace KLGedcomPlaceForm
