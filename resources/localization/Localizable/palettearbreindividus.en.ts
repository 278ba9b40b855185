<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_PALARBREINDIS_NOM</source>
        <translation>Surname:</translation>
    </message>
    <message>
        <source>KLLOC_PALARBREINDIS_PRENOM</source>
        <translation>First name:</translation>
    </message>
    <message>
        <source>KLLOC_PALARBREINDIS_SEXE</source>
        <translation>Sex:</translation>
    </message>
    <message>
        <source>KLLOC_PALARBREINDIS_SEXE_TOUS</source>
        <translation>Any</translation>
    </message>
    <message>
        <source>KLLOC_PALARBREINDIS_SEXE_HOMMES</source>
        <translation>Men</translation>
    </message>
    <message>
        <source>KLLOC_PALARBREINDIS_SEXE_FEMMES</source>
        <translation>Women</translation>
    </message>
    <message>
        <source>KLLOC_PALARBREINDIS_SEXE_INDETERMINE</source>
        <translation>Undetermined</translation>
    </message>
    <message>
        <source>KLLOC_PALARBREINDIS_EFFACER</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>KLLOC_PALARBREINDIS_EFFACER_TIP</source>
        <translation>Clear the search and show every person</translation>
    </message>
</context>
</TS>
