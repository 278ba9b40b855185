/*
 * Leaves the whole row, headings included, to the base class's writeAllColumns.
 */
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocListeUnion.h"

void KLDocListeUnion::cntLine(qint64 row, KLDocTarget table)
{
    writeAllColumns(row, table);
}
