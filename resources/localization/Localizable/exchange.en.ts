<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ATTENTION</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>KLLOC_CHOISIR_KINLOOM</source>
        <translation>Choose the family file to import</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_KINLOOM_IMPOSSIBLE</source>
        <translation>This family file cannot be imported.</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_KINLOOM_IMPOSSIBLE_MEME_FICHIER</source>
        <translation>You chose the family file that is open in this window: a family file cannot be imported into itself.</translation>
    </message>
    <message>
        <source>KLLOC_INFO_IMPORT_GEDCOM</source>
        <translation>The persons of the imported file are added to this family file. Save a copy of it first if you may want to go back.</translation>
    </message>
    <message>
        <source>KLLOC_NOM_RECHERCHE_QZ</source>
        <translation>Search in the publishing application</translation>
    </message>
    <message>
        <source>KLLOC_QZ_NOT_INSTALLED_INFO</source>
        <translation>Install it on this computer to publish your family file or to search it for a person.</translation>
    </message>
    <message>
        <source>KLLOC_QZ_NOT_INSTALLED_MESS</source>
        <translation>The publishing application is not installed.</translation>
    </message>
</context>
</TS>
