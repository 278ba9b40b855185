#pragma once

// A small family file for the tests of the GEDCOM export, seeded from SQL
// text: three generations around Lucien MORVAN (1), a confidential wife, a
// secondary son, a marked daughter married to a man of another family, a
// witness, a young granddaughter, events of several types with a place,
// citations of three sources (one private, one with only a call number),
// notes (long lines, a surrogate pair and spaces at a split, "@", a
// formatted note, a private note), person links, media (two files named
// a.jpg, one without an extension) and two addresses.

#include "support/KLFamilyFileFixture.h"

#include <QString>

namespace KLExportGedcomFamily
{

inline QString longNoteText()
{
    // A first line of 450 characters with spaces where it is split, a line
    // with "@", an empty line and a line whose 200th character begins a
    // surrogate pair.
    const QString first
        = QString(197, QLatin1Char('x')) + QStringLiteral("   ") + QString(250, QLatin1Char('y'));
    const QString pair
        = QString(199, QLatin1Char('a')) + QStringLiteral("\U0001F600") + QString(50, QLatin1Char('b'));
    return first + QStringLiteral("\nÉmile@home, 2 @ 3\n\n") + pair;
}

inline QString sql()
{
    QString s = QStringLiteral(R"SQL(
INSERT INTO Noms (CodeID, Nom, NomTri) VALUES (1, 'MORVAN', 'MORVAN'), (2, 'LE GALL', 'GALL LE'),
  (3, 'KERBRAT', 'KERBRAT'), (4, 'TANGUY', 'TANGUY');
INSERT INTO Prenoms (CodeID, Prenom) VALUES (950, 'Lucien');
INSERT INTO Individus (CodeID, CodeNom, Prenoms, Sexe, Prefixe, Suffixe, Surnom, Titre, Profession, Numero,
  Signature, SansPosterite, SansAlliance, Filiation, Champ0, MainEventNaissanceTri)
  VALUES (1, 1, 'Pierre Lucien', 109, 'Dr', 'Jr', 'Lulu', 'Comte', 'Cultivateur', '', 1, 0, 0, 0, 'Catholique',
  2396852.5);
INSERT INTO Individus (CodeID, CodeNom, Prenoms, Sexe, Confidentiel, Profession, Filiation)
  VALUES (2, 2, 'Marie', 102, 1, 'Couturière', 1);
INSERT INTO Individus (CodeID, CodeNom, Prenoms, Sexe, Secondaire, CodePere, CodeMere, CodeUnionParents,
  Signature, Filiation, Numero) VALUES (3, 1, 'Jean', 109, 1, 1, 2, 100, 2, 9, 'A12');
INSERT INTO Individus (CodeID, CodeNom, Prenoms, Sexe, Marque, CodePere, CodeMere, CodeUnionParents,
  SansPosterite, SansAlliance, Filiation)
  VALUES (4, 1, 'Anne', 102, 1, 1, 2, 100, 1, 1, 5);
INSERT INTO Individus (CodeID, CodeNom, Prenoms, Sexe, Filiation) VALUES (5, 3, 'Yves', 109, 9);
INSERT INTO Individus (CodeID, CodeNom, Prenoms, Sexe, CodePere, CodeMere, CodeUnionParents, Filiation)
  VALUES (6, 3, 'Paul', 109, 5, 4, 101, 9);
INSERT INTO Individus (CodeID, CodeNom, Prenoms, Sexe, Filiation) VALUES (7, 4, 'Pierre', 109, 9);
INSERT INTO Individus (CodeID, CodeNom, Prenoms, Sexe, CodePere, CodeUnionParents, Filiation,
  MainEventNaissanceTri) VALUES (8, 1, 'Louise', 102, 3, 102, 9, 2456658.5);
INSERT INTO LiensPrenoms (CodeID, XrefIndividu, XrefPrenom, Usuel) VALUES (951, 1, 950, 1);
INSERT INTO Unions (CodeID, Epoux, Epouse, TypeUnion) VALUES (100, 1, 2, 0), (101, 5, 4, 3), (102, 3, 0, 6),
  (103, 7, 0, 0);
INSERT INTO Lieux (CodeID, Ville, CodeLieu, Departement, Region, Pays)
  VALUES (300, 'Brest', '29200', 'Finistère', 'Bretagne, Ouest', 'France');
INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateGed, TimeGed, DateTri, CodeLieu, Subdivision,
  RechercheActe) VALUES (200, 1, 4, '12 MAR 1850', '10:30', 2396852.5, 300, 'Kerlouan', 1);
INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateGed, DateTri, CodeLieu, RechercheActe, Cause)
  VALUES (201, 1, 12, '1920', 2422325.5, 300, 2, 'Grippe');
INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateGed, DateTri, Titre)
  VALUES (202, 1, 7, '1901', 2415386.5, 'Recensement');
INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, Prive) VALUES (203, 1, 30, 1);
INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateGed, DateTri)
  VALUES (204, 100, 61, '5 JUN 1875', 2405680.5), (205, 3, 4, '1880', 2407716.5),
  (206, 8, 4, '2014', 2456658.5), (207, 100, 56, '', 0),
  (208, 7, 4, '@#DFRENCH R@ 12 VEND an II', 0), (209, 103, 61, '1899', 2414290.5);
INSERT INTO Notes (CodeID, CodeProprietaire, TypeNote, Note, NoteRTF, NotePrivee) VALUES
  (1000, 1, 1, :long, '', 0),
  (1001, 100, 2, 'Mariage', '{\rtf1\ansi Mariage \b civil\b0}', 0),
  (1002, 3, 1, 'Secret', '', 1),
  (1003, 700, 9, 'Photo de famille', '', 0),
  (1004, 200, 3, 'Acte trouvé', '', 0),
  (1005, 500, 7, 'Registre
en deux lignes', '', 0);
INSERT INTO Sources (CodeID, Document, Titre, TypeSource, NatureActe, Certitude, Repository, Cote, Auteur,
  Archivage) VALUES (500, 'Registre paroissial de Brest', 'BMS Brest', 0, 2, 3, 'Archives du Finistère',
  '3 E 12', 'Le curé', 'Boîte 4');
INSERT INTO Sources (CodeID, Titre, SourcePrivee) VALUES (501, 'Secret', 1);
INSERT INTO Sources (CodeID, Titre, Cote, NatureActe, TypeSource) VALUES (502, 'Cote seule', 'X1', 5, 11);
INSERT INTO LiensSources (CodeID, XrefSource, XrefProprietaire, Citation) VALUES
  (400, 500, 200, 'folio 12'), (401, 500, 201, ''), (402, 500, 202, ''), (403, 501, 203, ''),
  (404, 501, 201, 'cachée'), (405, 502, 205, '');
INSERT INTO LiensIndividus (CodeID, XrefOrigine, XrefDestination, TypeLienIndividu, Titre, Commentaire) VALUES
  (600, 200, 7, 106, '', 'Voisin'), (601, 1, 5, 15, 'Parrain', 'Ami'), (602, 1, 7, 2, '', ''),
  (603, 200, 5, 107, 'Sonneur', '');
INSERT INTO Medias (CodeID, FileName, FilePath, DateGed, Private) VALUES
  (700, 'a.jpg', '/photos/one/a.jpg', '1900', 0), (701, 'a.jpg', '/photos/two/a.jpg', '', 0),
  (702, 'noext', '/photos/noext', '', 1);
INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire, MediaPrincipal, Ordre) VALUES
  (800, 700, 1, 1, 0), (801, 701, 3, 0, 0), (802, 700, 4, 0, 0), (803, 702, 200, 0, 0);
INSERT INTO Adresses (CodeID, NomsIndividus, Adresse1, Ville) VALUES (900, 'Ancienne', '1 rue A', 'Quimper');
INSERT INTO Adresses (CodeID, NomsIndividus, Adresse1, Adresse2, CodePostal, Ville, Departement, Pays, Tel,
  Email, Private) VALUES (901, 'Lucien Morvan', '2 rue B', 'Bât. C', '29200', 'Brest', 'Finistère', 'France',
  '02 98 00 00 00', 'lucien@example.org', 0);
INSERT INTO LiensAdresses (IndiPtr, AdressePtr) VALUES (1, 901), (1, 900);
UPDATE ChampsUtilisateur SET Tag = 'RELI', InUse = 1 WHERE NumOrdre = 0;
UPDATE ChampsUtilisateur SET Tag = '', InUse = 1 WHERE NumOrdre = 1;
UPDATE Individus SET Champ1 = 'sans tag' WHERE CodeID = 1;
UPDATE Preferences SET NextID = 2000;
)SQL");
    s.replace(QStringLiteral(":long"), QLatin1Char('\'') + longNoteText() + QLatin1Char('\''));
    return s;
}

} // namespace KLExportGedcomFamily
