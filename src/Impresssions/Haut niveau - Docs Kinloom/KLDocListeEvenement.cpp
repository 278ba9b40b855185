/*
 * Hands each row to writeAllColumns, which also deals with group headings.
 */
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocListeEvenement.h"

void KLDocListeEvenement::cntLine(qint64 row, KLDocTarget table)
{
    writeAllColumns(row, table);
}
