#pragma once

#include "Outils/Plateforme/KLResult.h"

#include <QString>

#include <functional>

class KLDatabase;

// The persons' full-text rows of a copy between family files (the export
// to a new file, the import of another file). A row is written under its
// person's identifier as its row id, as every other writer of the table
// does, so that a later save of the person reaches it without a scan; the
// rows of the source keep the ids they had there, which are not those of
// the destination.
namespace KLKinloomFullText
{

using Translate = std::function<qint64(qint64)>;

// Writes one full-text row for each person of the source that the
// condition on its "Individus" rows takes (all without one), under the
// person's identifier in the destination (`translate` of the source's, the
// same without one). The texts are those of the source's row of the person
// (its row under the person's id when it has several); a person without a
// row there gets none. A person whose id the destination's table
// has given to another row already gets a row numbered by the table, after
// the others, so that it takes no other incoming person's id.
// `stop` is asked every 4,096 rows. Gives the number of rows written; an
// error carries the library's message.
KLResult<qint64> copyRows(KLDatabase &source, KLDatabase &destination, const QString &where = {},
    const Translate &translate = {}, const std::function<bool()> &stop = {});

} // namespace KLKinloomFullText
