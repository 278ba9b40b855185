<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_LISTES_1_Alphabetique</source>
        <translation>Alphabetical list</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_1_Alphabetique_MENU</source>
        <translation>Alphabetical list</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_1_Chronologique</source>
        <translation>Chronological list</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_1_Chronologique_MENU</source>
        <translation>Chronological list</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_2_Ascendance</source>
        <translation>Ancestors list</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_2_Ascendance_MENU</source>
        <translation>Ancestors list</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_3_Descendance</source>
        <translation>Descendants list</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_3_Descendance_MENU</source>
        <translation>Descendants list</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_4_Evenements</source>
        <translation>Standard events list</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_4_EvenementsActesARechercher</source>
        <translation>Records to search for</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_4_EvenementsActesARechercher_MENU</source>
        <translation>Records to search for</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_4_EvenementsParCommunes</source>
        <translation>Events by town</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_4_EvenementsParCommunes_MENU</source>
        <translation>Events by town</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_4_EvenementsParDates</source>
        <translation>Events by date</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_4_EvenementsParDates_MENU</source>
        <translation>Events by date</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_4_EvenementsParDepartements</source>
        <translation>Events by county</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_4_EvenementsParDepartements_MENU</source>
        <translation>Events by county</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_4_EvenementsParIndividus</source>
        <translation>Events by person</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_4_EvenementsParIndividus_MENU</source>
        <translation>Events by person</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_4_EvenementsParTypes</source>
        <translation>Events by type</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_4_EvenementsParTypes_MENU</source>
        <translation>Events by type</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_4_Evenements_MENU</source>
        <translation>Standard events list</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_5_Anniversaires</source>
        <translation>Anniversaries list</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_5_Anniversaires_MENU</source>
        <translation>Anniversaries list</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_6_Unions</source>
        <translation>Unions list</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_6_Unions_MENU</source>
        <translation>Unions list</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_7_EclairLieux</source>
        <translation>Quick list by place</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_7_EclairLieux_MENU</source>
        <translation>Quick list by place</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_7_EclairNoms</source>
        <translation>Quick list by surname</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_7_EclairNoms_MENU</source>
        <translation>Quick list by surname</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_NO_NAME</source>
        <translation>Untitled list</translation>
    </message>
</context>
</TS>
