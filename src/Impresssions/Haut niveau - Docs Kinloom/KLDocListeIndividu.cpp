/*
 * Chooses between a full row and a reduced one by the row's repetition index: 0 goes to
 * writeAllColumns, anything higher is filled here cell by cell.
 */
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocListeIndividu.h"

#include "Listes/KLListeIndividu.h"

void KLDocListeIndividu::cntLine(qint64 row, KLDocTarget table)
{
    // The union index: the rows of the same individual directly above.
    const int forNum = lignes().repetitionAt(row);
    if (forNum == 0) {
        writeAllColumns(row, table);
        return;
    }
    const Ligne ligne = addLigne(row, table);
    if (ligne.isGroup)
        return;
    for (qsizetype c = 0; c < colTypes().size(); ++c) {
        const int type = colTypes().at(c);
        // A range test, so it relies on the union column types having consecutive values. Other
        // columns still get an empty cell, which keeps later cells under their titles.
        if (type >= KLListeIndividu::kConjoint && type <= KLListeIndividu::kMereConjoint)
            writeCell(ligne.target, c, cellText(type, ligne.codeId, forNum, row));
        else if (type == KLListeIndividu::kNomPrenom)
            writeCell(ligne.target, c, KLListe::attributedStringForUnion(forNum + 1));
        else
            writeCell(ligne.target, c, KLAttributedString());
    }
}
