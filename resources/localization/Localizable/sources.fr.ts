<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_REMOVE_SOURCE</source>
        <translation>Supprimer cette source ?</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_SOURCE_MSG</source>
        <translation>La source « %1 » et ses citations seront supprimées. Cette opération est irréversible.</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_NATURE_AUTRE</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_NATURE_COPIE</source>
        <translation>Copie</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_NATURE_FICHIERNUM</source>
        <translation>Fichier numérisé</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_NATURE_INTERNET</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_NATURE_MICROFILM</source>
        <translation>Microfilm</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_NATURE_ORIGINAL</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_TYPE_ACTE</source>
        <translation>Acte</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_TYPE_BIBLEFAM</source>
        <translation>Bible familiale</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_TYPE_CD</source>
        <translation>CD-ROM</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_TYPE_CORRESPONDANCE</source>
        <translation>Correspondance</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_TYPE_DOC_ADMIN</source>
        <translation>Document administratif</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_TYPE_DOC_INTERNET</source>
        <translation>Document Internet</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_TYPE_GEDCOM</source>
        <translation>Fichier GEDCOM</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_TYPE_INSCRIPTION</source>
        <translation>Inscription funéraire</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_TYPE_LISTE_NOMI</source>
        <translation>Liste nominative</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_TYPE_MEDIA</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_TYPE_OTHER</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_TYPE_PARUTION</source>
        <translation>Parution</translation>
    </message>
</context>
</TS>
