<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_EXPORT_KINLOOM</source>
        <translation>Export finished</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_KINLOOM_BOUTON</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_KINLOOM_ECHEC</source>
        <translation>The family file could not be exported.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_KINLOOM_OPERATION</source>
        <translation>The new family file has been made.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_KINLOOM_OPTIONS</source>
        <translation>Data exported</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_KINLOOM_OPT_ADRESSES</source>
        <translation>Addresses</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_KINLOOM_OPT_DONNEES_PRIVEES</source>
        <translation>Private data</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_KINLOOM_OPT_EVENEMENTS_MINEURS</source>
        <translation>Minor events</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_KINLOOM_OPT_MEDIAS</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_KINLOOM_OPT_NOTES</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_KINLOOM_OPT_SOURCES</source>
        <translation>Sources</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_KINLOOM_OPT_TEMOINS</source>
        <translation>Witnesses and linked persons</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_KINLOOM_REMPLACE</source>
        <translation>A family file that is open cannot be replaced. Choose another name.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_KINLOOM_TITRE</source>
        <translation>Export to a New Family File</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_KINLOOM</source>
        <translation>Import finished</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_KINLOOM_ECHEC</source>
        <translation>The family file could not be imported.</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_KINLOOM_FICHIER</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_KINLOOM_LANCER</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_KINLOOM_OPERATION</source>
        <translation>The family file has been merged into the open one.</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_KINLOOM_TITRE</source>
        <translation>Import a Family File</translation>
    </message>
    <message>
        <source>KLLOC_MENU_EXPORT_KINLOOM</source>
        <translation>Export to a New Family File…</translation>
    </message>
    <message>
        <source>KLLOC_MENU_IMPORT_KINLOOM</source>
        <translation>Import a Family File…</translation>
    </message>
</context>
</TS>
