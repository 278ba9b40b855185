<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ONGLET_ARBRE_DYN</source>
        <translation>Tree</translation>
    </message>
    <message>
        <source>KLLOC_ONGLET_NOYAU</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>KLLOC_ONGLET_SAISIE_GROUPE</source>
        <translation>Family entry</translation>
    </message>
    <message>
        <source>KLLOC_ONGLET_SAISIE_INDI</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>KLLOC_PALETTES_REPLIEES</source>
        <translation>Collapsed palettes</translation>
    </message>
    <message>
        <source>KLLOC_PROFESSION_AJOUT_SELECTION</source>
        <translation>Add the selected words to the occupations</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_INDI_CHAMPS_UTILISATEUR</source>
        <translation>User-defined fields</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_INDI_FILIATION</source>
        <translation>Filiation</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_INDI_IDENTITE</source>
        <translation>Identity</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_INDI_NOM</source>
        <translation>Surname</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_INDI_NOTE</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_INDI_NUMERO</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_INDI_PREFIXE</source>
        <translation>Prefix</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_INDI_PRENOMS</source>
        <translation>First names</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_INDI_PROFESSION</source>
        <translation>Occupation</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_INDI_SEXE</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_INDI_SIGNATURE</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_INDI_STATUT_UNION</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_INDI_SUFFIXE</source>
        <translation>Suffix</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_INDI_SURNOM</source>
        <translation>Nickname</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_INDI_TITRE</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_INDI_TYPE_UNION</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_INDI_UNIONS</source>
        <translation>Unions</translation>
    </message>
    <message>
        <source>KLLOC_TOOLTIP_PANNEAU_DROIT</source>
        <translation>Show or hide the right palettes</translation>
    </message>
    <message>
        <source>KLLOC_TOOLTIP_PANNEAU_GAUCHE</source>
        <translation>Show or hide the left palettes</translation>
    </message>
</context>
</TS>
