<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_CHOISIR_ARBRE</source>
        <translation>Choose a Kinloom tree file (.kax)</translation>
    </message>
    <message>
        <source>KLLOC_CHOISIR_GEDCOM</source>
        <translation>Choose a GEDCOM file (.ged)</translation>
    </message>
    <message>
        <source>KLLOC_DEBUG_COLONNE_DOCUMENT</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>KLLOC_DEBUG_COLONNE_FENETRE</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>KLLOC_DEBUG_COLONNE_ORDRE</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>KLLOC_DEBUG_NB_DOCUMENTS</source>
        <translation>Open documents: %1</translation>
    </message>
    <message>
        <source>KLLOC_DEBUG_NB_FENETRES</source>
        <translation>Open windows: %1</translation>
    </message>
    <message>
        <source>KLLOC_DEBUG_TITRE</source>
        <translation>Open windows and documents</translation>
    </message>
    <message>
        <source>KLLOC_HOMEPAGE_AUCUN_FICHIER_RECENT</source>
        <translation>No recent family file</translation>
    </message>
    <message>
        <source>KLLOC_HOMEPAGE_AUTRES_FICHIERS</source>
        <translation>Open another file…</translation>
    </message>
    <message>
        <source>KLLOC_HOMEPAGE_BIENVENUE</source>
        <translation>Welcome to Kinloom</translation>
    </message>
    <message>
        <source>KLLOC_HOMEPAGE_DEBUG</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>KLLOC_HOMEPAGE_FICHIERS_EXEMPLES</source>
        <translation>Download sample files</translation>
    </message>
    <message>
        <source>KLLOC_HOMEPAGE_FICHIERS_RECENTS</source>
        <translation>Recent family files:</translation>
    </message>
    <message>
        <source>KLLOC_HOMEPAGE_IMPORTER_GEDCOM</source>
        <translation>Import a GEDCOM file…</translation>
    </message>
    <message>
        <source>KLLOC_HOMEPAGE_OUVRIR</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>KLLOC_HOMEPAGE_OUVRIR_ARBRE</source>
        <translation>Open a tree-chart file…</translation>
    </message>
    <message>
        <source>KLLOC_HOMEPAGE_OUVRIR_FICHIER_FAMILIAL</source>
        <translation>Open a family file…</translation>
    </message>
    <message>
        <source>KLLOC_HOMEPAGE_VERSION</source>
        <translation>Version %1 (revision %2)</translation>
    </message>
</context>
</TS>
