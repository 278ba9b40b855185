<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_CHOISIR_ARBRE</source>
        <translation>Choisir un fichier d’arbre Kinloom (.kax)</translation>
    </message>
    <message>
        <source>KLLOC_CHOISIR_GEDCOM</source>
        <translation>Choisir un fichier GEDCOM (.ged)</translation>
    </message>
    <message>
        <source>KLLOC_DEBUG_COLONNE_DOCUMENT</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>KLLOC_DEBUG_COLONNE_FENETRE</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>KLLOC_DEBUG_COLONNE_ORDRE</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>KLLOC_DEBUG_NB_DOCUMENTS</source>
        <translation>Nombre de documents ouverts : %1</translation>
    </message>
    <message>
        <source>KLLOC_DEBUG_NB_FENETRES</source>
        <translation>Nombre de fenêtres ouvertes : %1</translation>
    </message>
    <message>
        <source>KLLOC_DEBUG_TITRE</source>
        <translation>Fenêtres et documents ouverts</translation>
    </message>
    <message>
        <source>KLLOC_HOMEPAGE_AUCUN_FICHIER_RECENT</source>
        <translation>Aucun fichier familial récent</translation>
    </message>
    <message>
        <source>KLLOC_HOMEPAGE_AUTRES_FICHIERS</source>
        <translation>Ouvrir un autre fichier…</translation>
    </message>
    <message>
        <source>KLLOC_HOMEPAGE_BIENVENUE</source>
        <translation>Bienvenue dans Kinloom</translation>
    </message>
    <message>
        <source>KLLOC_HOMEPAGE_DEBUG</source>
        <translation>Débogage</translation>
    </message>
    <message>
        <source>KLLOC_HOMEPAGE_FICHIERS_EXEMPLES</source>
        <translation>Télécharger des fichiers d’exemple</translation>
    </message>
    <message>
        <source>KLLOC_HOMEPAGE_FICHIERS_RECENTS</source>
        <translation>Fichiers familiaux récents :</translation>
    </message>
    <message>
        <source>KLLOC_HOMEPAGE_IMPORTER_GEDCOM</source>
        <translation>Importer un fichier GEDCOM…</translation>
    </message>
    <message>
        <source>KLLOC_HOMEPAGE_OUVRIR</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>KLLOC_HOMEPAGE_OUVRIR_ARBRE</source>
        <translation>Ouvrir un fichier d’arbre…</translation>
    </message>
    <message>
        <source>KLLOC_HOMEPAGE_OUVRIR_FICHIER_FAMILIAL</source>
        <translation>Ouvrir un fichier familial…</translation>
    </message>
    <message>
        <source>KLLOC_HOMEPAGE_VERSION</source>
        <translation>Version %1 (révision %2)</translation>
    </message>
</context>
</TS>
