-- Pairs of persons that are not duplicates.
CREATE TABLE DoublonsExclus (XrefIndividu1 integer, XrefIndividu2 integer, PRIMARY KEY(XrefIndividu1, XrefIndividu2));
INSERT INTO DoublonsExclus VALUES (1, 4);
