<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_LISTES_1_Alphabetique</source>
        <translation>Liste alphabétique</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_1_Alphabetique_MENU</source>
        <translation>Liste alphabétique</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_1_Chronologique</source>
        <translation>Liste chronologique</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_1_Chronologique_MENU</source>
        <translation>Liste chronologique</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_2_Ascendance</source>
        <translation>Liste d'ascendance</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_2_Ascendance_MENU</source>
        <translation>Liste d'ascendance</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_3_Descendance</source>
        <translation>Liste de descendance</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_3_Descendance_MENU</source>
        <translation>Liste de descendance</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_4_Evenements</source>
        <translation>Liste des événements standard</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_4_EvenementsActesARechercher</source>
        <translation>Actes à rechercher</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_4_EvenementsActesARechercher_MENU</source>
        <translation>Actes à rechercher</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_4_EvenementsParCommunes</source>
        <translation>Liste des événements par communes</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_4_EvenementsParCommunes_MENU</source>
        <translation>Liste des événements par communes</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_4_EvenementsParDates</source>
        <translation>Liste des événements par dates</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_4_EvenementsParDates_MENU</source>
        <translation>Liste des événements par dates</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_4_EvenementsParDepartements</source>
        <translation>Liste des événements par départements</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_4_EvenementsParDepartements_MENU</source>
        <translation>Liste des événements par départements</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_4_EvenementsParIndividus</source>
        <translation>Liste des événements par individus</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_4_EvenementsParIndividus_MENU</source>
        <translation>Liste des événements par individus</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_4_EvenementsParTypes</source>
        <translation>Liste des événements par types</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_4_EvenementsParTypes_MENU</source>
        <translation>Liste des événements par types</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_4_Evenements_MENU</source>
        <translation>Liste des événements standard</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_5_Anniversaires</source>
        <translation>Liste des anniversaires</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_5_Anniversaires_MENU</source>
        <translation>Liste des anniversaires</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_6_Unions</source>
        <translation>Liste des unions</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_6_Unions_MENU</source>
        <translation>Liste des unions</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_7_EclairLieux</source>
        <translation>Liste éclair par lieux</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_7_EclairLieux_MENU</source>
        <translation>Liste éclair par lieux</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_7_EclairNoms</source>
        <translation>Liste éclair par noms</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_7_EclairNoms_MENU</source>
        <translation>Liste éclair par noms</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_NO_NAME</source>
        <translation>Liste sans nom</translation>
    </message>
</context>
</TS>
