<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_LISTES_COLONNES_SEPARATOR_INFO_UNION</source>
        <translation>Union</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNES_SEPARATOR_INFO_UNION_EPOUSE</source>
        <translation>Wife</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNES_SEPARATOR_INFO_UNION_EPOUX</source>
        <translation>Husband</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_UNION_DATE</source>
        <translation>Date of union</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_UNION_DATE_COURT</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_UNION_ENFANTS</source>
        <translation>Number of children</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_UNION_ENFANTS_COURT</source>
        <translation>Ch.</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_UNION_EPOUSE_AGE</source>
        <translation>Wife's age at the union</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_UNION_EPOUSE_AGE_COURT</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_UNION_EPOUSE_NOM</source>
        <translation>Wife's name</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_UNION_EPOUSE_NOM_COURT</source>
        <translation>Wife</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_UNION_EPOUSE_SOSA</source>
        <translation>Wife's Sosa number</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_UNION_EPOUSE_SOSA_COURT</source>
        <translation>Sosa</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_UNION_EPOUX_AGE</source>
        <translation>Husband's age at the union</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_UNION_EPOUX_AGE_COURT</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_UNION_EPOUX_NOM</source>
        <translation>Husband's name</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_UNION_EPOUX_NOM_COURT</source>
        <translation>Husband</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_UNION_EPOUX_SOSA</source>
        <translation>Husband's Sosa number</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_UNION_EPOUX_SOSA_COURT</source>
        <translation>Sosa</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_UNION_LIEU</source>
        <translation>Place of union</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_UNION_LIEU_COURT</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_UNION_MEDIAS</source>
        <translation>Number of media</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_UNION_MEDIAS_COURT</source>
        <translation>Med.</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_UNION_NOTES</source>
        <translation>Note of the union</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_UNION_NOTES_COURT</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_UNION_TYPE</source>
        <translation>Type of union</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_UNION_TYPE_COURT</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_DIVERS_GENERATION</source>
        <translation>Generation</translation>
    </message>
</context>
</TS>
