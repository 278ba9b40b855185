#pragma once

#include <QMap>
#include <QString>

// The full-text rows of a family file as an older program left them: most
// numbered on their own (their ids other persons' identifiers, or beyond
// every person), and Lucien (1) with a stale row of his besides the one
// under his identifier, which his saves keep up to date. For the eight
// persons of the family-file fixture.
inline const char *const kLegacyFullTextRows = R"SQL(
INSERT INTO IndividusFullText (docid, XrefIndividu, PrenomsUCD, ProfessionUCD) VALUES
  (40, 1, 'STALE', 'STALE'),
  (1, 1, 'PIERRE LUCIEN', 'CULTIVATEUR'),
  (2, 8, 'LOUISE', ''),
  (3, 7, 'PIERRE', 'MARIN'),
  (4, 6, 'PAUL', ''),
  (5, 5, 'YVES', 'MEUNIER'),
  (6, 4, 'ANNE', ''),
  (7, 3, 'JEAN', 'TAILLEUR'),
  (41, 2, 'MARIE', 'COUTURIERE');
)SQL";

// What each person's row must hold ("first names|occupation"), by identifier.
inline const QMap<qint64, QString> kFullTextByPerson {
    { 1, QStringLiteral("PIERRE LUCIEN|CULTIVATEUR") },
    { 2, QStringLiteral("MARIE|COUTURIERE") },
    { 3, QStringLiteral("JEAN|TAILLEUR") },
    { 4, QStringLiteral("ANNE|") },
    { 5, QStringLiteral("YVES|MEUNIER") },
    { 6, QStringLiteral("PAUL|") },
    { 7, QStringLiteral("PIERRE|MARIN") },
    { 8, QStringLiteral("LOUISE|") },
};
