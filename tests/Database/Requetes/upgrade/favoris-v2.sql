-- A favourite with its own identifier.
CREATE TABLE Favoris (CodeID INTEGER PRIMARY KEY, XrefIndividu INTEGER DEFAULT 0, Titre TEXT DEFAULT '');
INSERT INTO Favoris (CodeID, XrefIndividu, Titre) VALUES (90, 3, 'Jeanne');
INSERT INTO Favoris (CodeID, XrefIndividu, Titre) VALUES (91, 1, 'Pierre');
