-- Template of the application database "internalDb.sqlite".
--
-- The build runs this script into a fresh database that is compiled into the
-- program; the program copies it into the application folder when no
-- database is there yet, and never creates tables of its own in it. Every
-- row that the program only updates (palette layouts, entry options, tree
-- options, the preferences row) must be shipped here.
--
-- The build writes its own version into the preferences row, so that a
-- first start finds that version recorded and runs no version step.

BEGIN TRANSACTION;

-- One row: the version of the program that last ran, the user-defined
-- fields panel and the display mode (0 simple, 1 complete, 2 personal) of
-- the three entry owners.
CREATE TABLE Preferences (
    Version TEXT DEFAULT '',
    ChampsUtilCollapsed INTEGER DEFAULT 0,
    ChampsUtilHauteur REAL DEFAULT 0,
    ModeAffichageSaisieFlash INTEGER DEFAULT 0,
    ModeAffichageSaisieDescendance INTEGER DEFAULT 0,
    ModeAffichageSaisieIndi INTEGER DEFAULT 0
);
INSERT INTO Preferences (Version, ChampsUtilCollapsed, ChampsUtilHauteur, ModeAffichageSaisieFlash,
                         ModeAffichageSaisieDescendance, ModeAffichageSaisieIndi)
VALUES ('@PROJECT_VERSION@', 0, 0, 0, 0, 0);

-- Optional items of the entry owners (0 quick entry, 1 grouped family entry,
-- 2 person entry tab). Rows are written by position: identifier, owner, tag,
-- personal state, simple-mode state.
CREATE TABLE MenusSaisieOptions (
    CodeID INTEGER PRIMARY KEY,
    TypeProprietaire INTEGER DEFAULT 0,
    TagMenu INTEGER DEFAULT 0,
    State INTEGER DEFAULT 1,
    StateSimple INTEGER DEFAULT 0
);
-- Quick-entry window: prefix, suffix, nickname, title, user number,
-- information, then time, age, subdivision, cause, event information,
-- witnesses, sources.
INSERT INTO MenusSaisieOptions VALUES (1, 0, 0, 1, 0);
INSERT INTO MenusSaisieOptions VALUES (2, 0, 1, 1, 0);
INSERT INTO MenusSaisieOptions VALUES (3, 0, 2, 1, 1);
INSERT INTO MenusSaisieOptions VALUES (4, 0, 4, 1, 0);
INSERT INTO MenusSaisieOptions VALUES (5, 0, 5, 1, 0);
INSERT INTO MenusSaisieOptions VALUES (6, 0, 6, 1, 1);
INSERT INTO MenusSaisieOptions VALUES (7, 0, 20, 1, 0);
INSERT INTO MenusSaisieOptions VALUES (8, 0, 21, 1, 0);
INSERT INTO MenusSaisieOptions VALUES (9, 0, 22, 1, 0);
INSERT INTO MenusSaisieOptions VALUES (10, 0, 26, 1, 0);
INSERT INTO MenusSaisieOptions VALUES (11, 0, 23, 1, 0);
INSERT INTO MenusSaisieOptions VALUES (12, 0, 24, 1, 0);
INSERT INTO MenusSaisieOptions VALUES (13, 0, 25, 1, 1);
-- Grouped family entry panel: individual media, prefix, suffix, nickname,
-- title, user number, information, individual note.
INSERT INTO MenusSaisieOptions VALUES (101, 1, 8, 1, 1);
INSERT INTO MenusSaisieOptions VALUES (102, 1, 0, 1, 0);
INSERT INTO MenusSaisieOptions VALUES (103, 1, 1, 1, 0);
INSERT INTO MenusSaisieOptions VALUES (104, 1, 2, 1, 1);
INSERT INTO MenusSaisieOptions VALUES (105, 1, 4, 1, 0);
INSERT INTO MenusSaisieOptions VALUES (106, 1, 5, 1, 0);
INSERT INTO MenusSaisieOptions VALUES (107, 1, 6, 1, 1);
INSERT INTO MenusSaisieOptions VALUES (108, 1, 7, 1, 1);
-- Person entry tab: the identity items as above, union media, union note,
-- main-event buttons, then time, age, subdivision, cause, event information.
INSERT INTO MenusSaisieOptions VALUES (201, 2, 8, 1, 1);
INSERT INTO MenusSaisieOptions VALUES (202, 2, 0, 1, 0);
INSERT INTO MenusSaisieOptions VALUES (203, 2, 1, 1, 0);
INSERT INTO MenusSaisieOptions VALUES (204, 2, 2, 1, 1);
INSERT INTO MenusSaisieOptions VALUES (205, 2, 4, 1, 0);
INSERT INTO MenusSaisieOptions VALUES (206, 2, 5, 1, 0);
INSERT INTO MenusSaisieOptions VALUES (207, 2, 6, 1, 1);
INSERT INTO MenusSaisieOptions VALUES (208, 2, 7, 1, 1);
INSERT INTO MenusSaisieOptions VALUES (209, 2, 41, 1, 0);
INSERT INTO MenusSaisieOptions VALUES (210, 2, 42, 1, 0);
INSERT INTO MenusSaisieOptions VALUES (211, 2, 27, 1, 1);
INSERT INTO MenusSaisieOptions VALUES (212, 2, 20, 1, 0);
INSERT INTO MenusSaisieOptions VALUES (213, 2, 21, 1, 0);
INSERT INTO MenusSaisieOptions VALUES (214, 2, 22, 1, 0);
INSERT INTO MenusSaisieOptions VALUES (215, 2, 26, 1, 0);
INSERT INTO MenusSaisieOptions VALUES (216, 2, 23, 1, 0);

-- Palette layout per owner. The main window reads the rows below 12, the
-- tree window those below 114.
CREATE TABLE Palettes (
    CodeID INTEGER PRIMARY KEY,
    Nom TEXT DEFAULT '',
    Proprietaire TEXT DEFAULT '',
    Utilisee INTEGER DEFAULT 0,
    Bloc INTEGER DEFAULT 0,
    Colonne INTEGER DEFAULT 0,
    Rang INTEGER DEFAULT 0,
    Deplier INTEGER DEFAULT 1,
    Hauteur INTEGER DEFAULT 200
);
INSERT INTO Palettes VALUES (1, 'KLLOC_PALETTE_INDIVIDUS', 'KLMainDocPalettes', 1, 0, 0, 0, 1, 420);
INSERT INTO Palettes VALUES (2, 'KLLOC_PALETTE_FAVORIS', 'KLMainDocPalettes', 1, 0, 0, 1, 0, 160);
INSERT INTO Palettes VALUES (3, 'KLLOC_PALETTE_NAVIGATION', 'KLMainDocPalettes', 1, 1, 0, 0, 1, 220);
INSERT INTO Palettes VALUES (4, 'KLLOC_PALETTE_MEDIAS', 'KLMainDocPalettes', 1, 1, 0, 2, 0, 180);
INSERT INTO Palettes VALUES (5, 'KLLOC_PALETTE_RESUME', 'KLMainDocPalettes', 1, 1, 0, 1, 1, 260);
INSERT INTO Palettes VALUES (6, 'KLLOC_PALETTE_LIEUX', 'KLMainDocPalettes', 0, 0, 0, 2, 1, 200);
INSERT INTO Palettes VALUES (7, 'KLLOC_PALETTE_SOURCES', 'KLMainDocPalettes', 0, 0, 0, 3, 1, 200);
INSERT INTO Palettes VALUES (8, 'KLLOC_PALETTE_LIENS', 'KLMainDocPalettes', 0, 1, 0, 3, 1, 200);
INSERT INTO Palettes VALUES (9, 'KLLOC_PALETTE_DATES', 'KLMainDocPalettes', 0, 1, 0, 4, 1, 200);
INSERT INTO Palettes VALUES (101, 'KLLOC_PALETTE_ARBRE_INDIVIDUS', 'KLArbrePalettes', 1, 0, 0, 0, 1, 420);
INSERT INTO Palettes VALUES (102, 'KLLOC_PALETTE_ARBRE_RESUME', 'KLArbrePalettes', 1, 0, 0, 1, 1, 240);
INSERT INTO Palettes VALUES (103, 'KLLOC_PALETTE_ARBRE_ARBRE', 'KLArbrePalettes', 1, 1, 0, 0, 1, 260);
INSERT INTO Palettes VALUES (104, 'KLLOC_PALETTE_ARBRE_CASES', 'KLArbrePalettes', 1, 1, 0, 1, 1, 220);
INSERT INTO Palettes VALUES (105, 'KLLOC_PALETTE_ARBRE_IMPRESSION', 'KLArbrePalettes', 1, 1, 0, 2, 0, 200);
INSERT INTO Palettes VALUES (106, 'KLLOC_PALETTE_ARBRE_VIGNETTE', 'KLArbrePalettes', 1, 1, 0, 3, 1, 180);

-- State of each block of palette columns per owner (0 left, 1 right).
CREATE TABLE MultiPalettes (
    Proprietaire TEXT DEFAULT '',
    Position INTEGER DEFAULT 0,
    LargeursListes TEXT DEFAULT '1.0',
    Visible INTEGER DEFAULT 1,
    ModeSolo INTEGER DEFAULT 0
);
INSERT INTO MultiPalettes VALUES ('KLMainDocPalettes', 0, '1.0', 1, 0);
INSERT INTO MultiPalettes VALUES ('KLMainDocPalettes', 1, '1.0', 1, 0);
INSERT INTO MultiPalettes VALUES ('KLArbrePalettes', 0, '1.0', 1, 0);
INSERT INTO MultiPalettes VALUES ('KLArbrePalettes', 1, '1.0', 1, 0);

-- Last-used options of each tree kind offered by the new-tree chooser:
-- 0 complete ascendancy, 2 working ascendancy, 6 mixed tree, 8 fan,
-- 15 illustrated ascendancy, 17 grouped descendancy.
CREATE TABLE ArbreOptions (
    TypeArbre INTEGER PRIMARY KEY,
    Ascendance INTEGER DEFAULT 4,
    Descendance INTEGER DEFAULT 0,
    Marque INTEGER DEFAULT 1,
    Secondaire INTEGER DEFAULT 1,
    Confidentiel INTEGER DEFAULT 1,
    TraitementConfidentiel INTEGER DEFAULT 0,
    Implexe INTEGER DEFAULT 1,
    Private INTEGER DEFAULT 1,
    Modele INTEGER DEFAULT 0,
    ModeZoom INTEGER DEFAULT 1,
    Orientation INTEGER DEFAULT 0,
    Compression INTEGER DEFAULT 0
);
INSERT INTO ArbreOptions VALUES (0, 4, 0, 1, 1, 1, 0, 1, 1, 0, 1, 0, 0);
INSERT INTO ArbreOptions VALUES (2, 4, 0, 1, 1, 1, 0, 1, 1, 0, 1, 0, 0);
INSERT INTO ArbreOptions VALUES (6, 3, 3, 1, 1, 1, 0, 1, 1, 0, 1, 0, 0);
INSERT INTO ArbreOptions VALUES (8, 5, 0, 1, 1, 1, 0, 1, 1, 0, 1, 0, 0);
INSERT INTO ArbreOptions VALUES (15, 4, 0, 1, 1, 1, 0, 1, 1, 0, 1, 0, 0);
INSERT INTO ArbreOptions VALUES (17, 0, 3, 1, 1, 1, 0, 1, 1, 0, 1, 0, 0);

-- Saved window frame of each list preset file; starts empty.
CREATE TABLE ListesPositions (
    cheminListe TEXT DEFAULT '',
    position TEXT DEFAULT ''
);

-- Capitalisation exception lists: the word as it must be written, its upper
-- case form, its upper case form without diacritics. Written by position, so
-- exactly these three columns in this order. They ship empty: the program
-- fills each from its built-in list the first time it is read.
CREATE TABLE ExceptionsNoms (
    Exception TEXT DEFAULT '',
    ExceptionUC TEXT DEFAULT '',
    ExceptionUCD TEXT DEFAULT ''
);
CREATE TABLE ExceptionsPrenoms (
    Exception TEXT DEFAULT '',
    ExceptionUC TEXT DEFAULT '',
    ExceptionUCD TEXT DEFAULT ''
);
CREATE TABLE ExceptionsLieux (
    Exception TEXT DEFAULT '',
    ExceptionUC TEXT DEFAULT '',
    ExceptionUCD TEXT DEFAULT ''
);

COMMIT;
