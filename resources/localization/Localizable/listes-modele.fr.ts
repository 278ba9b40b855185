<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_DATES_CREATION_MODIF_ANNEE</source>
        <translation>Année %1</translation>
    </message>
    <message>
        <source>KLLOC_DATES_CREATION_MODIF_INTERVALLE</source>
        <translation>De %1 à %2</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_DIVERS_DATES_INCONNUES</source>
        <translation>Dates inconnues</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_DIVERS_INDIVIDU_MASQUE</source>
        <translation>Personne masquée</translation>
    </message>
</context>
</TS>
