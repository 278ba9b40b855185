<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_DICOSOURCES_COL_AUTEUR</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>KLLOC_DICOSOURCES_COL_COTE</source>
        <translation>Cote</translation>
    </message>
    <message>
        <source>KLLOC_DICOSOURCES_COL_DOCUMENT</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>KLLOC_DICOSOURCES_COL_PRIVEE</source>
        <translation>Privée</translation>
    </message>
    <message>
        <source>KLLOC_DICOSOURCES_COL_TITRE</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>KLLOC_DICOSOURCES_USES_DATE</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>KLLOC_DICOSOURCES_USES_EVENT</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>KLLOC_DICOSOURCES_USES_OWNER</source>
        <translation>De</translation>
    </message>
    <message>
        <source>KLLOC_DICO_SOURCES</source>
        <translation>Dictionnaire des sources</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_NO_UNUSED_SOURCE_MSG</source>
        <translation>Toutes les sources sont citées : il n’y a rien à supprimer.</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_UNUSED_SOURCE_MSG</source>
        <translation>Les %1 sources que rien ne cite seront supprimées. Cette opération est irréversible.</translation>
    </message>
    <message>
        <source>KLLOC_SOURCES_REMPLACEMENT_PAR_SOURCE</source>
        <translation>Remplacer la source %1 par :</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_NOMBRE_UTILISATIONS</source>
        <translation>« %1 » est citée par %2 événement</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_NOMBRE_UTILISATIONS_PLURIEL</source>
        <translation>« %1 » est citée par %2 événements</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_OPTION_SUPPRIMER_INUTILISE</source>
        <translation>Supprimer les sources inutilisées…</translation>
    </message>
</context>
</TS>
