<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_DUPLICATE_LIEU_MSG</source>
        <translation>Another place of the file has the same town, place code, county, region and country; nothing was saved.</translation>
    </message>
    <message>
        <source>KLLOC_LIEU_EXISTE</source>
        <translation>This place already exists.</translation>
    </message>
    <message>
        <source>KLLOC_LIEU_VIDE</source>
        <translation>The place is empty.</translation>
    </message>
    <message>
        <source>KLLOC_LIEU_VIDE_MSG</source>
        <translation>Enter at least a town, a place code, a county, a region or a country.</translation>
    </message>
    <message>
        <source>KLLOC_SAISIELIEU_CASSE_UTILISATEUR</source>
        <translation>Letter case set by the user</translation>
    </message>
    <message>
        <source>KLLOC_SAISIELIEU_CODE</source>
        <translation>Place code:</translation>
    </message>
    <message>
        <source>KLLOC_SAISIELIEU_COMPLETER</source>
        <translation>Complete</translation>
    </message>
    <message>
        <source>KLLOC_SAISIELIEU_DEPARTEMENT</source>
        <translation>County:</translation>
    </message>
    <message>
        <source>KLLOC_SAISIELIEU_LATITUDE</source>
        <translation>Latitude:</translation>
    </message>
    <message>
        <source>KLLOC_SAISIELIEU_LONGITUDE</source>
        <translation>Longitude:</translation>
    </message>
    <message>
        <source>KLLOC_SAISIELIEU_PAYS</source>
        <translation>Country:</translation>
    </message>
    <message>
        <source>KLLOC_SAISIELIEU_RECHERCHE</source>
        <translation>Search for a place:</translation>
    </message>
    <message>
        <source>KLLOC_SAISIELIEU_RECHERCHER</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>KLLOC_SAISIELIEU_REGION</source>
        <translation>Region:</translation>
    </message>
    <message>
        <source>KLLOC_SAISIELIEU_REMPLACER</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>KLLOC_SAISIELIEU_RESULTATS</source>
        <translation>Places found</translation>
    </message>
    <message>
        <source>KLLOC_SAISIELIEU_TITRE</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>KLLOC_SAISIELIEU_VILLE</source>
        <translation>Town:</translation>
    </message>
</context>
</TS>
