#pragma once

#include <QString>

#include <memory>
#include <optional>

class KLDatabase;

// The saved window frames of list presets, in the table "ListesPositions"
// of the application database (columns "cheminListe", the full path of a
// preset file, and "position", the frame's text). One row per path.
namespace KLRequeteListesPositions
{

// The frame text saved for the path; none when there is no row, no
// database or the query fails.
std::optional<QString> position(const std::shared_ptr<KLDatabase> &db, const QString &cheminListe);

// Replaces the row of the path by one holding the frame text, in one
// transaction: on failure the former row stays. False on failure.
bool savePosition(const std::shared_ptr<KLDatabase> &db, const QString &cheminListe, const QString &position);

} // namespace KLRequeteListesPositions
