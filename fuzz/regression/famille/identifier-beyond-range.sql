INSERT INTO Noms (CodeID, Nom, NomTri) VALUES (1, 'LE GALL', 'LE GALL');
INSERT INTO Individus (CodeID, CodeNom, Prenoms, Sexe) VALUES (2, 1, 'Yann', 101), (9223372036854775800, 1, 'Mona', 102);
UPDATE Individus SET CodePere = 2 WHERE CodeID = 9223372036854775800;
INSERT INTO Notes (CodeID, CodeProprietaire, TypeNote, Note) VALUES (4, 9223372036854775800, 1, 'Née à Quimper');
