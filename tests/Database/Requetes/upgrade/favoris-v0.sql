-- A favourite numbered after its person.
CREATE TABLE Favoris (CodeID INTEGER PRIMARY KEY, Titre TEXT DEFAULT '');
INSERT INTO Favoris (CodeID, Titre) VALUES (3, 'Jeanne');
INSERT INTO Favoris (CodeID, Titre) VALUES (1, 'Pierre');
