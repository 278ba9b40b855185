-- The rows of a small family, with what the upgrade repairs.
INSERT INTO Preferences (DatabaseVersion, UserField, GUID, NextID) VALUES (0, '', 'A1B2C3D4-0000-0000-0000-000000000001', 200);
INSERT INTO Noms (CodeID, Nom, NomTri, NomUCD) VALUES (10, 'Martin', 'MARTIN', 'MARTIN');
-- Pierre and Marie, their daughter Jeanne; Louis, whose only known parent is Marie.
INSERT INTO Individus (CodeID, DateModification, CodeNom, CodeUnionParents, CodePere, CodeMere, Sexe, NomTri,
    Prenoms, PrenomsUCD, Profession, ProfessionUCD, NombreEnfants, NombreUnions, NombreMedias, CodeNote)
    VALUES (1, '2001-01-01 10:00:00 +0100', 10, 0, 0, 0, 109, 'MARTIN', 'Pierre', 'PIERRE', 'laboureur', 'LABOUREUR', 7, 0, 3, 0);
INSERT INTO Individus (CodeID, DateModification, CodeNom, CodeUnionParents, CodePere, CodeMere, Sexe, NomTri,
    Prenoms, PrenomsUCD, NombreEnfants, NombreUnions, NombreMedias, CodeNote)
    VALUES (2, '2001-01-01 10:00:00 +0100', 10, 0, 0, 0, 102, 'MARTIN', 'Marie', 'MARIE', 0, 5, 0, 99);
INSERT INTO Individus (CodeID, DateModification, CodeNom, CodeUnionParents, CodePere, CodeMere, Sexe, NomTri,
    Prenoms, PrenomsUCD, NombreEnfants)
    VALUES (3, '2001-01-01 10:00:00 +0100', 10, 20, 1, 2, 102, 'MARTIN', 'Jeanne', 'JEANNE', 4);
INSERT INTO Individus (CodeID, DateModification, CodeNom, CodeUnionParents, CodePere, CodeMere, Sexe, NomTri,
    Prenoms, PrenomsUCD)
    VALUES (4, '2001-01-01 10:00:00 +0100', 10, 0, 0, 2, 109, 'MARTIN', 'Louis', 'LOUIS');
INSERT INTO Unions (CodeID, DateModification, Epoux, Epouse, AgeUnionEpouxTri, AgeUnionEpouseTri, NombreEnfants, NombreMedias, CodeNote)
    VALUES (20, '2002-02-02 10:00:00 +0100', 1, 2, 100000000000, 100000000000, 0, 6, 0);
-- A birth typed as numbers with a comment, a marriage at midnight, a
-- burial typed in words, a death with a witness and a citation.
INSERT INTO Evenements (CodeID, DateModification, CodeProprietaire, EventType, CodeLieu, DateGed, TimeGed, Titre, NombreSources, NombreTemoins)
    VALUES (30, '2005-05-05 10:00:00 +0100', 1, 4, 40, '12 03 1850 (acte)', '', 'Naissance de l''aîné', 0, 3);
INSERT INTO Evenements (CodeID, DateModification, CodeProprietaire, EventType, DateGed, TimeGed)
    VALUES (31, '2003-03-03 10:00:00 +0100', 20, 61, '4 MAY 1875', '0:00');
INSERT INTO Evenements (CodeID, DateModification, CodeProprietaire, EventType, DateGed, TimeGed, DateTri)
    VALUES (32, '2000-01-01 10:00:00 +0100', 2, 6, '12 MAR 1901', '10:30', 1);
INSERT INTO Evenements (CodeID, DateModification, CodeProprietaire, EventType, DateGed, NombreSources, NombreTemoins, CodeNote)
    VALUES (33, '2000-01-01 10:00:00 +0100', 2, 12, '1900', 5, 0, 0);
INSERT INTO Lieux (CodeID, Ville, Pays) VALUES (40, 'Saint-Malo', 'France');
INSERT INTO LiensIndividus (CodeID, XrefOrigine, XrefDestination, TypeLienIndividu) VALUES (50, 33, 3, 101);
INSERT INTO Sources (CodeID, Titre) VALUES (51, 'Registre paroissial');
INSERT INTO LiensSources (CodeID, XrefSource, XrefProprietaire, Citation) VALUES (52, 51, 33, 'folio 12');
INSERT INTO Notes (CodeID, CodeProprietaire, Note) VALUES (53, 1, 'Note de Pierre');
INSERT INTO Notes (CodeID, CodeProprietaire, Note) VALUES (54, 33, 'Mort en mer');
INSERT INTO Medias (CodeID, FilePath, FileName) VALUES (60, '/nowhere/portrait.jpg', 'portrait.jpg');
INSERT INTO MediasVignette (CodeID, Vignette) VALUES (60, X'0AFF10');
INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire, MediaPrincipal) VALUES (61, 60, 2, 1);
INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire) VALUES (62, 60, 20);
-- First names that are words, and a user-defined field never used.
INSERT INTO Prenoms (CodeID, Prenom, PrenomUCD) VALUES (70, 'Pierre', 'PIERRE');
INSERT INTO Prenoms (CodeID, Prenom, PrenomUCD) VALUES (71, 'avec', 'AVEC');
INSERT INTO LiensPrenoms (CodeID, XrefIndividu, XrefPrenom, Usuel) VALUES (72, 1, 70, 1);
INSERT INTO LiensPrenoms (CodeID, XrefIndividu, XrefPrenom, Usuel) VALUES (73, 2, 71, 0);
INSERT INTO ChampsUtilisateur (NumOrdre, Intitule, Tag, InUse) VALUES (0, '', '', 0);
INSERT INTO ChampsUtilisateur (NumOrdre, Intitule, Tag, InUse) VALUES (1, 'Parrain', '_GODP', 1);
INSERT INTO OrdreEnfants (idOrdreEnfants) VALUES (3);
