/*
 * Writes each row whole by delegating to the base class's writeAllColumns.
 */
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocListeEclair.h"

void KLDocListeEclair::cntLine(qint64 row, KLDocTarget table)
{
    writeAllColumns(row, table);
}
