#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <utility>

// The few questions that the name dictionaries ask of the read-only
// reference database of first names and professions ("data_Kinloom.sqlite",
// shipped beside the program). A missing or unreadable file answers as a
// database that knows nothing. A small stand-in that the full access to the
// reference databases replaces.
namespace KLReferenceNoms
{

// A first name known to the reference list: its written form and its
// default sex as a character code ('m', 'f' or '?').
struct Prenom {
    QString prenom;
    qint64 sexe = '?';
};

// The reference first name whose search key is the folded text.
std::optional<Prenom> prenomFromBasePartagee(const QString &text);
// The professions of the language: (wording, search key) in the list's order.
QList<std::pair<QString, QString>> professions(const QString &language);

// Reads another file from now on (tests); an empty path goes back to the
// shipped file.
void setDatabasePath(const QString &path);

} // namespace KLReferenceNoms
