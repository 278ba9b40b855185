-- The full-text twin of every person.
CREATE VIRTUAL TABLE IndividusFullText USING fts4(XrefIndividu, PrenomsUCD, ProfessionUCD, notindexed=XrefIndividu);
INSERT INTO IndividusFullText (docid, XrefIndividu, PrenomsUCD, ProfessionUCD) VALUES (1, 1, 'PIERRE', 'LABOUREUR');
INSERT INTO IndividusFullText (docid, XrefIndividu, PrenomsUCD, ProfessionUCD) VALUES (2, 2, 'MARIE', '');
INSERT INTO IndividusFullText (docid, XrefIndividu, PrenomsUCD, ProfessionUCD) VALUES (3, 3, 'JEANNE', '');
INSERT INTO IndividusFullText (docid, XrefIndividu, PrenomsUCD, ProfessionUCD) VALUES (4, 4, 'LOUIS', '');
