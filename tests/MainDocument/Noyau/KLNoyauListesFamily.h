#pragma once

#include <QString>

// The family of the family-core list tests: 10, son of 1 and 2, has five
// unions (31 to 35) with 21 to 25; 41 and 42 are children of 10 and 21, 43
// of 10 and 22, 44 and 45 of 10 and 23. The stored orders hold the children
// and the unions in that order.
inline QString klNoyauListesFamily()
{
    return QStringLiteral(
        "INSERT INTO Individus (CodeID, CodeNom, Sexe, CodePere, CodeMere, MainEventNaissanceTri) VALUES "
        "(1, 1, 109, 0, 0, 1), (2, 1, 102, 0, 0, 1), (10, 1, 109, 1, 2, 10), "
        "(21, 1, 102, 0, 0, 10), (22, 1, 102, 0, 0, 10), (23, 1, 102, 0, 0, 10), "
        "(24, 1, 102, 0, 0, 10), (25, 1, 102, 0, 0, 10), "
        "(41, 1, 109, 10, 21, 100), (42, 1, 102, 10, 21, 200), (43, 1, 109, 10, 22, 300), "
        "(44, 1, 102, 10, 23, 400), (45, 1, 109, 10, 23, 500);"
        "INSERT INTO Unions (CodeID, Epoux, Epouse, MainEventMariageTri) VALUES "
        "(31, 10, 21, 50), (32, 10, 22, 60), (33, 10, 23, 70), (34, 10, 24, 80), (35, 10, 25, 90), "
        "(36, 1, 2, 5);");
}

// The stored orders put back as the family has them.
inline QString klNoyauListesOrders()
{
    return QStringLiteral("DELETE FROM OrdreEnfants; DELETE FROM OrdreUnions;"
                          "INSERT INTO OrdreEnfants VALUES (41), (42), (43), (44), (45);"
                          "INSERT INTO OrdreUnions VALUES (31), (32), (33), (34), (35);");
}
