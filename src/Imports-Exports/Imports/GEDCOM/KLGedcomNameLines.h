#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <utility>

// The further names of a person (every NAME after its first one), which the
// person record has no field for: the import keeps each as a line of the
// person's note, and the export writes such a line back as a NAME.
//
// A kept line is "NAME: " followed by the name's text (the NAME value
// without its slashes, runs of blanks as one, no slash) and, in
// parentheses, its pieces in their order, each its tag and its value
// ("NAME: Jeanne Dupond (SURN Dupond, TYPE aka)"): TYPE, GIVN, SURN, SPFX,
// NPFX, NSFX and NICK, a piece without value being its tag alone (a value
// may hold ", ", as SURN's list of surnames does, but no word that reads as
// another tag after it). Only a line of that whole shape is a name: the import writes every
// further name with a surname in it, and a line without pieces, or with
// another tag among them, stays a line of the note. The kept lines are the
// first lines of the text the import appends to the note (after a line
// "---" in the note's last part, or the whole note), before the FAMC lines
// the import appends after them.
namespace KLGedcomNameLines
{

struct Name {
    // The text, as on the line.
    QString text;
    // Tag and value of each piece, in their order.
    QList<std::pair<QString, QString>> pieces;

    // The NAME value: the text with the surname (its first SURN piece)
    // between slashes where the text holds it as words of its own, else the
    // text alone; either reads back as the same text.
    QString value() const;
};

// The name a line keeps, when the line has the shape.
std::optional<Name> read(const QString &line);

struct Split {
    QList<Name> names;
    // The note without the lines of its names and the "---" line before
    // them.
    QString note;
};
// The further names a person's note keeps, in their order.
Split split(const QString &note);

} // namespace KLGedcomNameLines
