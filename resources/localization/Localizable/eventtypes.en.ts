<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_EVENTS_TITRE_SURCHARGE</source>
        <translation>Type and label of “%1”</translation>
    </message>
    <message>
        <source>KLLOC_GESTION_EVENEMENTS_AFFICHER</source>
        <translation>In menus</translation>
    </message>
    <message>
        <source>KLLOC_GESTION_EVENEMENTS_ANNULER</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>KLLOC_GESTION_EVENEMENTS_INTITULE</source>
        <translation>Type or label</translation>
    </message>
    <message>
        <source>KLLOC_GESTION_EVENEMENTS_MODIFIER</source>
        <translation>Edit…</translation>
    </message>
    <message>
        <source>KLLOC_GESTION_EVENEMENTS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_EVENEMENT_TYPE</source>
        <translation>Whatever the label</translation>
    </message>
    <message>
        <source>KLLOC_SURCHARGE_AFFICHER_DANS_MENUS</source>
        <translation>Show in the event menus</translation>
    </message>
    <message>
        <source>KLLOC_SURCHARGE_ANNULER</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>KLLOC_SURCHARGE_INTITULE</source>
        <translation>Label:</translation>
    </message>
    <message>
        <source>KLLOC_SURCHARGE_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>KLLOC_SURCHARGE_TYPE</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>KLLOC_TYPES_EVENEMENTS_ERREUR_ENREGISTREMENT</source>
        <translation>The event types could not be saved.</translation>
    </message>
    <message>
        <source>KL_LOC_EVENEMENTS_MAJEURS</source>
        <translation>Main events</translation>
    </message>
    <message>
        <source>KL_LOC_EVENEMENTS_MINEURS_UNUSED</source>
        <translation>Other events</translation>
    </message>
    <message>
        <source>KL_LOC_EVENEMENTS_MINEURS_USED</source>
        <translation>Events in use</translation>
    </message>
    <message>
        <source>KL_LOC_EVENEMENTS_PERSONNALISER</source>
        <translation>Customise the list…</translation>
    </message>
    <message>
        <source>KL_LOC_EVENEMENTS_PERSONNALISER_INDI_TITLE</source>
        <translation>Person event types</translation>
    </message>
    <message>
        <source>KL_LOC_EVENEMENTS_PERSONNALISER_UNION_TITLE</source>
        <translation>Union event types</translation>
    </message>
    <message>
        <source>KL_LOC_EVENEMENTS_POSSIBLES</source>
        <translation>Possible events</translation>
    </message>
</context>
</TS>
