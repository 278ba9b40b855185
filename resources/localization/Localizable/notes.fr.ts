<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_EVENTS_EDIT_NOTE</source>
        <translation>Note de l'événement « %1 »</translation>
    </message>
    <message>
        <source>KLLOC_NOTES_ANNULER</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>KLLOC_NOTES_COULEUR</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>KLLOC_NOTES_ERREUR_ENREGISTREMENT</source>
        <translation>Les notes n'ont pas pu être enregistrées.</translation>
    </message>
    <message>
        <source>KLLOC_NOTES_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>KLLOC_NOTES_ONGLET_CONJOINT</source>
        <translation>Union avec %1</translation>
    </message>
    <message>
        <source>KLLOC_NOTES_POLICE</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>KLLOC_NOTES_PRIVEE</source>
        <translation>Note privée</translation>
    </message>
    <message>
        <source>KLLOC_NOTES_TITLE</source>
        <translation>Notes de %1</translation>
    </message>
    <message>
        <source>KLLOC_NOTE_INDIVIDUELLE</source>
        <translation>Note individuelle</translation>
    </message>
</context>
</TS>
