<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_LISTES_COLONNES_SEPARATOR_INFO_UNION</source>
        <translation>Union</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNES_SEPARATOR_INFO_UNION_EPOUSE</source>
        <translation>Épouse</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNES_SEPARATOR_INFO_UNION_EPOUX</source>
        <translation>Époux</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_UNION_DATE</source>
        <translation>Date de l'union</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_UNION_DATE_COURT</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_UNION_ENFANTS</source>
        <translation>Nombre d'enfants</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_UNION_ENFANTS_COURT</source>
        <translation>Enf.</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_UNION_EPOUSE_AGE</source>
        <translation>Âge de l'épouse à l'union</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_UNION_EPOUSE_AGE_COURT</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_UNION_EPOUSE_NOM</source>
        <translation>Nom de l'épouse</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_UNION_EPOUSE_NOM_COURT</source>
        <translation>Épouse</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_UNION_EPOUSE_SOSA</source>
        <translation>Numéro Sosa de l'épouse</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_UNION_EPOUSE_SOSA_COURT</source>
        <translation>Sosa</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_UNION_EPOUX_AGE</source>
        <translation>Âge de l'époux à l'union</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_UNION_EPOUX_AGE_COURT</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_UNION_EPOUX_NOM</source>
        <translation>Nom de l'époux</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_UNION_EPOUX_NOM_COURT</source>
        <translation>Époux</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_UNION_EPOUX_SOSA</source>
        <translation>Numéro Sosa de l'époux</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_UNION_EPOUX_SOSA_COURT</source>
        <translation>Sosa</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_UNION_LIEU</source>
        <translation>Lieu de l'union</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_UNION_LIEU_COURT</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_UNION_MEDIAS</source>
        <translation>Nombre de médias</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_UNION_MEDIAS_COURT</source>
        <translation>Méd.</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_UNION_NOTES</source>
        <translation>Note de l'union</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_UNION_NOTES_COURT</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_UNION_TYPE</source>
        <translation>Type d'union</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_UNION_TYPE_COURT</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_DIVERS_GENERATION</source>
        <translation>Génération</translation>
    </message>
</context>
</TS>
