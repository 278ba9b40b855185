#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// How the comma-separated parts of a GEDCOM place text fill a place, and
// how a place goes out as such a text: the import and the export read and
// write the parts through the one table of jurisdictions kept here.
//
// An order gives, for each part by position, the key it fills: one of the
// place fields "ville", "codeLieu", "departement", "region", "pays", the
// event's "subdivision", or "ignorer" (the part is dropped).
namespace KLGedcomPlaceForm
{

// The key a jurisdiction name of a FORM stands for (English or French, case
// and accents ignored): a town, a postal or INSEE code, a county or
// department, a region, state or province, a country, and the names the
// export writes. Any other name (a parish inside a town, a street, a
// hamlet) is "subdivision".
QString keyForJurisdiction(const QString &name);

// The order a FORM text gives, one key per comma-separated name.
QStringList orderFromForm(const QString &form);

// The FORM of the export's header: the town, its area code, the county, the
// region, the country and the subdivision, by the names the export writes.
QString headerForm();

// The order of a place text of `parts` parts when no FORM says it, read
// from the end: the last part is the country, the one before it the
// region, the one before that the county; the first part is the town, and
// the parts between the town and the county are the subdivision. A single
// part is a town; nothing is read as a postal code. It is the order the
// export writes a place with a subdivision and no area code in.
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

// A place line of the export: its text and, when it does not follow the
// header's FORM, the FORM of its own.
struct Line {
    QString value;
    QString form;
};

// The place line of a place (its town, area code, county, region and
// country, each without commas) and an event's subdivision. Without a
// subdivision the parts are the header's, the last one empty. With one,
// its parts (cut at its commas) follow the town and its area code, where a
// text without FORM holds them, under a FORM that names every part (the
// area code only when there is one): the import of the line, by its FORM or
// from its end, gives the same fields and subdivision back, and a reader
// takes the parts in the order a text of another program had them.
Line line(const QStringList &fields, const QString &subdivision);

} // namespace KLGedcomPlaceForm
