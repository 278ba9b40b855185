<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_DATES_CREATION_MODIF_FICHE</source>
        <translation>Record created on %1, modified on %2</translation>
    </message>
    <message>
        <source>KLLOC_EVENTS_AUTRES_PL_CAP</source>
        <translation>Other events</translation>
    </message>
    <message>
        <source>KLLOC_PARENTS_NOCONJOINT_CAP</source>
        <translation>No known spouse</translation>
    </message>
    <message>
        <source>KLLOC_TEMOIN_DE_SEPARATOR_TYPEINDI</source>
        <translation>of</translation>
    </message>
    <message>
        <source>KLLOC_TITRE_A_POUR_TEMOIN</source>
        <translation>Has as witnesses</translation>
    </message>
    <message>
        <source>KLLOC_TITRE_INDIS_LIES</source>
        <translation>Linked persons</translation>
    </message>
    <message>
        <source>KLLOC_TITRE_TEMOIN_DE</source>
        <translation>Witness of</translation>
    </message>
    <message>
        <source>KL_LOC_ABREVIATION_MERE</source>
        <translation>M</translation>
    </message>
    <message>
        <source>KL_LOC_ABREVIATION_PERE</source>
        <translation>F</translation>
    </message>
</context>
</TS>
