#pragma once

#include "Database/Objets DB/KLIndividu.h"

#include <QList>
#include <QString>

#include <optional>

class MyDocument;

// What the person panel of the quick entry decides without drawing: the
// event types of its pop-ups, the sex imposed by the lock or read from the
// first names, the usual-first-name menu, the caption of the person and the
// weekday of a typed date. Nothing here writes to the family file.
namespace KLFlashIndiRules
{

// Index 0 birth (4), 1 baptism (8), any other 0.
qint64 typeEventNaissance(int index);
// Index 0 death (12), 1 burial (6), any other 0.
qint64 typeEventDeces(int index);
// A stored preference index inside a menu of `count` items, else 0.
int clampMenuIndex(qint64 stored, int count);

// The sex the lock imposes when it is turned on, by the window's role:
// father 'm', mother 'f', spouse the opposite of the centre person ('m'
// when the centre person is 'f' or unknown). None: the text stays.
std::optional<qint64> sexeImpose(int typeIndi, qint64 sexeIndiCentral);
// The sex the first names give while the sex is not locked: the default
// sex of the first word, read from the file's first names and then from the
// reference ones. None while locked or when no first name is typed.
std::optional<qint64> sexeFromPrenoms(MyDocument *document, const QString &prenoms, bool locked);

// The first names as the field shows them after editing: trimmed, single
// spaces between words.
QString normalisePrenoms(const QString &prenoms);
// The menu of the usual first name, built from the text alone (no first
// name is looked up or added): a disabled prompt (tag -1), a separator and
// one line per first name whose tag is its position; the quoted one is
// marked, the first when none is. Empty with fewer than two first names.
QList<KLPrenomUsuelMenuItem> menuPrenomUsuel(const QString &prenoms);
// The text with the first name at position `tag` made the usual one (in
// double quotes; position 0 needs none). A negative or unknown tag gives
// the text back unchanged.
QString prenomsWithUsuel(const QString &prenoms, qint64 tag);

// The caption of the person being entered: surname and first names in the
// order of the preference (0 surname first), then " (birth - death)" when a
// date is typed; the birth in display form, the death too when a birth is
// given, else as typed. Empty while the surname is empty.
QString strInfosOwner(const QString &nom, const QString &prenoms, const QString &dateNaissance,
    const QString &dateDeces, int orderNomPrenom);

// The weekday label of a typed date (converted to its stored form first, so
// that a date typed in French is read right); empty for an empty text or a
// date that is not to the day.
QString dayOfWeek(MyDocument *document, const QString &dateSaisie);

} // namespace KLFlashIndiRules
