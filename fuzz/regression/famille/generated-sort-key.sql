PRAGMA legacy_alter_table = ON;
CREATE TABLE NomsX (CodeID INTEGER PRIMARY KEY, DateCreation TEXT, DateModification TEXT, Nom TEXT,
  NomTri TEXT GENERATED ALWAYS AS (Nom || hex(zeroblob(400000))) VIRTUAL, Rattachement INTEGER);
INSERT INTO NomsX (CodeID, Nom) VALUES (1, 'LE GALL');
DROP TABLE Noms;
ALTER TABLE NomsX RENAME TO Noms;
INSERT INTO Individus (CodeID, CodeNom, Prenoms, Sexe) VALUES (2, 1, 'Yann', 101);
