#pragma once

// The word tables of the date engine, shared by parsing and display. Texts are
// UTF-8 bytes; the trailing spaces are part of the entries.

#include <QByteArray>
#include <QList>

namespace CV5DateVocabulaire
{

enum Sorte {
    kSeparateurs = 0,
    kMoisCourtsFrancais = 1,
    kMotsCles = 2, // the localised keyword words (loaded at start-up)
    kMoisFrancais = 3,
    kMoisGedcom = 4,
    kMotsClesGedcom = 5,
    kEchappements = 6,
    kMoisRepublicains = 7,
    kMoisRepublicainsGedcom = 8,
    kMoisHebreuxGedcom = 9,
    kMoisAnglais = 10,
    kMoisHebreux = 11,
    kAnneesRepublicaines = 12,
    kCodesCalendriers = 13,
    kNomsCalendriers = 14,
    kSymboles = 15,
    kNombreDeSortes = 16,
};

// A fixed table: its entries by index and whether it is matched ignoring the
// case of ASCII letters (otherwise byte for byte). Not for kMotsCles nor
// kAnneesRepublicaines.
struct Table {
    const char *const *entrees;
    int taille;
    bool sansCasse;
};
Table table(int sorte);

// The entry of a fixed table, or an empty text for an index outside it.
QByteArray entree(int sorte, int index);

// Republican years in Roman numerals, "I" to "XX" (index 1 to 20, no trailing
// space); an empty text outside.
QByteArray anneeRomaine(int annee);
// Index of a word among the Republican years "I" ... "XX", then "1" ... "20",
// compared over the word's length ignoring case; 0 when none.
int indiceAnneeRepublicaine(const QByteArray &mot);

// The calendar letter of a calendar index: 'G', 'R', 'J', 'H', then '?'.
char lettreCalendrier(int indice);

// The eight keyword words, each followed by one space (empty until loaded).
QList<QByteArray> motsCles();
void setMotsCles(const QList<QByteArray> &mots);
// How many times the keyword words were set: what is derived from them is
// made again when it grows. Read without a lock; it grows only after the new
// words can be read.
quint64 generationMotsCles();

// Matching at a position of a text: "exact" needs the entry's bytes; "ignoring
// case" compares over the entry's length with ASCII letters raised. A text
// that ends before the entry does not match; an empty entry never does.
bool compareExacte(const QByteArray &texte, qsizetype position, const QByteArray &entree);
bool compareSansCasse(const QByteArray &texte, qsizetype position, const QByteArray &entree);

// Removes spaces at both ends and reduces every run of spaces to one.
QByteArray nettoieEspaces(const QByteArray &texte);

} // namespace CV5DateVocabulaire
