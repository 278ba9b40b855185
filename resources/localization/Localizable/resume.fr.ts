<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_DATES_CREATION_MODIF_FICHE</source>
        <translation>Fiche créée le %1, modifiée le %2</translation>
    </message>
    <message>
        <source>KLLOC_EVENTS_AUTRES_PL_CAP</source>
        <translation>Autres événements</translation>
    </message>
    <message>
        <source>KLLOC_PARENTS_NOCONJOINT_CAP</source>
        <translation>Aucun conjoint connu</translation>
    </message>
    <message>
        <source>KLLOC_TEMOIN_DE_SEPARATOR_TYPEINDI</source>
        <translation>de</translation>
    </message>
    <message>
        <source>KLLOC_TITRE_A_POUR_TEMOIN</source>
        <translation>A pour témoins</translation>
    </message>
    <message>
        <source>KLLOC_TITRE_INDIS_LIES</source>
        <translation>Personnes liées</translation>
    </message>
    <message>
        <source>KLLOC_TITRE_TEMOIN_DE</source>
        <translation>Témoin de</translation>
    </message>
    <message>
        <source>KL_LOC_ABREVIATION_MERE</source>
        <translation>M</translation>
    </message>
    <message>
        <source>KL_LOC_ABREVIATION_PERE</source>
        <translation>P</translation>
    </message>
</context>
</TS>
