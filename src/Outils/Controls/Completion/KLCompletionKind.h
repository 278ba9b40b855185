#pragma once

#include <QString>

// The completion kinds of the entry fields (the numbers are those the hosts
// pass). Kinds 4, 6 and 10 are grouped: the family file's candidates and the
// reference database's, each under a heading; the other kinds list the
// family file's candidates alone.
enum class KLCompletionKind : int {
    Aucune = 0,
    Prefixe = 1,
    Nom = 2,
    Suffixe = 3,
    Prenoms = 4,
    Surnom = 5,
    Profession = 6,
    Titre = 7,
    Lieu = 10,
    Departement = 11,
    Region = 12,
    Pays = 13,
    Subdivision = 14,
    SourceTitre = 17,
    SourceRepository = 18,
    SourceCote = 19,
    SourceAuteur = 20,
    SourceEmail = 21,
    SourceUrl = 22,
    SourceArchivage = 23,
    SourceDocument = 24,
    CauseDeces = 26,
    LibelleEvenementIndividu = 27,
    LibelleEvenementUnion = 28,
};

namespace KLCompletionKinds
{
// True for the numbers above; 8, 9, 15, 16 and 25 name no kind.
bool isKnown(int kind);
// Kinds 4, 6 and 10.
bool isGrouped(int kind);
// The kind of a column of the family entry tables from its identifier
// ("nom…" 2, "prenoms…" 4, "lieu…" 10, else 0).
int kindForColumnIdentifier(const QString &identifier);
} // namespace KLCompletionKinds
