#1/photo.jpg:40|#2/Łódź.png:30|#3/a.jpg
INSERT OR REPLACE INTO Noms (CodeID, Nom, NomTri) VALUES (1, 'MORVAN', 'MORVAN');
INSERT OR REPLACE INTO Noms (CodeID, Nom, NomTri) VALUES (2, 'LE GALL', 'GALL LE');
INSERT OR REPLACE INTO Noms (CodeID, Nom, NomTri) VALUES (3, 'KERBRAT', 'KERBRAT');
INSERT OR REPLACE INTO Noms (CodeID, Nom, NomTri) VALUES (4, 'TANGUY', 'TANGUY');
INSERT OR REPLACE INTO Individus (CodeID, CodeNom, Prenoms, Sexe, DateModification) VALUES (1, 1, 'Pierre Lucien', 109, '');
INSERT OR REPLACE INTO Individus (CodeID, CodeNom, Prenoms, Sexe, DateModification) VALUES (2, 2, 'Marie', 102, '');
INSERT OR REPLACE INTO Individus (CodeID, CodeNom, Prenoms, Sexe, DateModification) VALUES (3, 1, 'Jean', 109, '');
INSERT OR REPLACE INTO Individus (CodeID, CodeNom, Prenoms, Sexe, DateModification) VALUES (4, 1, 'Anne', 102, '');
INSERT OR REPLACE INTO Individus (CodeID, CodeNom, Prenoms, Sexe, DateModification) VALUES (5, 3, 'Yves', 109, '');
INSERT OR REPLACE INTO Individus (CodeID, CodeNom, Prenoms, Sexe, DateModification) VALUES (6, 3, 'Paul', 109, '');
INSERT OR REPLACE INTO Individus (CodeID, CodeNom, Prenoms, Sexe, DateModification) VALUES (7, 4, 'Pierre', 109, '');
INSERT OR REPLACE INTO Individus (CodeID, CodeNom, Prenoms, Sexe, DateModification) VALUES (8, 1, 'Louise', 102, '');
