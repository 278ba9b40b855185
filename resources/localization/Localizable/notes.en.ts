<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_EVENTS_EDIT_NOTE</source>
        <translation>Note of the event “%1”</translation>
    </message>
    <message>
        <source>KLLOC_NOTES_ANNULER</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>KLLOC_NOTES_COULEUR</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>KLLOC_NOTES_ERREUR_ENREGISTREMENT</source>
        <translation>The notes could not be saved.</translation>
    </message>
    <message>
        <source>KLLOC_NOTES_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>KLLOC_NOTES_ONGLET_CONJOINT</source>
        <translation>Union with %1</translation>
    </message>
    <message>
        <source>KLLOC_NOTES_POLICE</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>KLLOC_NOTES_PRIVEE</source>
        <translation>Private note</translation>
    </message>
    <message>
        <source>KLLOC_NOTES_TITLE</source>
        <translation>Notes of %1</translation>
    </message>
    <message>
        <source>KLLOC_NOTE_INDIVIDUELLE</source>
        <translation>Individual note</translation>
    </message>
</context>
</TS>
