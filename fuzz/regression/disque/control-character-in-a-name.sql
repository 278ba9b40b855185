
INSERT INTO Individus (CodeID, CodeNom, Prenoms) VALUES (1, 0, 'JeanLuc');
