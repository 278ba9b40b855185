<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_CONJOINT_CAP</source>
        <translation>Conjoint</translation>
    </message>
    <message>
        <source>KLLOC_INFOS_UNION</source>
        <translation>Union avec %1</translation>
    </message>
    <message>
        <source>KLLOC_INFOS_UNION_NO_CONJOINT</source>
        <translation>Union (saisissez le nom du conjoint)</translation>
    </message>
    <message>
        <source>KLLOC_NEWINDI_ANNULER</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>KLLOC_NEWINDI_CHOISIR</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>KLLOC_NEWINDI_CREER</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>KLLOC_NEWINDI_EXISTANTS</source>
        <translation>Personnes du fichier</translation>
    </message>
    <message>
        <source>KLLOC_NEWINDI_NOUVEAU</source>
        <translation>Nouvelle personne</translation>
    </message>
    <message>
        <source>KLLOC_NEWINDI_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>KLLOC_TITRE_AJOUTER_LIEN_INDI</source>
        <translation>Personne à lier à %1</translation>
    </message>
    <message>
        <source>KLLOC_TITRE_CONJOINT</source>
        <translation>Conjoint de %1</translation>
    </message>
    <message>
        <source>KLLOC_TITRE_ENFANT_DEUX_PARENTS</source>
        <translation>Enfant de %1 et %2</translation>
    </message>
    <message>
        <source>KLLOC_TITRE_ENFANT_UN_PARENT</source>
        <translation>Enfant de %1</translation>
    </message>
    <message>
        <source>KLLOC_TITRE_MERE</source>
        <translation>Mère de %1</translation>
    </message>
    <message>
        <source>KLLOC_TITRE_NEW_INDI</source>
        <translation>Nouvelle personne</translation>
    </message>
    <message>
        <source>KLLOC_TITRE_PERE</source>
        <translation>Père de %1</translation>
    </message>
</context>
</TS>
