<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_DOUBLON_EVENT_INFO</source>
        <translation>Do you want to add another one all the same?</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_EVENT_MESS</source>
        <translation>This person already has an event “%1”.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_EVENT_MESS_UNION</source>
        <translation>This union already has an event “%1”.</translation>
    </message>
    <message>
        <source>KLLOC_LIEU_ALERT_PAS_INTERNET</source>
        <translation>The map cannot be shown: its map data is missing.</translation>
    </message>
    <message>
        <source>KLLOC_LIEU_GEOLOCALISER</source>
        <translation>Locate the place</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_EVENT_INFO</source>
        <translation>Its witnesses, citations, media links and note are removed with it.</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_EVENT_MESS</source>
        <translation>Do you want to remove this event?</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_EVENT_ADD_INDI</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_EVENT_ADD_INDI_TIP</source>
        <translation>Add an event of the person</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_EVENT_ADD_UNION</source>
        <translation>Union</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_EVENT_ADD_UNION_TIP</source>
        <translation>Add an event of the selected union</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_EVENT_AGE_ACTE</source>
        <translation>Age on record</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_EVENT_CAUSE</source>
        <translation>Cause</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_EVENT_COL_AGE</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_EVENT_COL_DATE</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_EVENT_COL_EVENEMENT</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_EVENT_DATE</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_EVENT_HEURE</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_EVENT_LIEU</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_EVENT_LISTE_VIDE</source>
        <translation>No event yet: add one with the buttons below.</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_EVENT_NOTE</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_EVENT_ONGLET_CARTE</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_EVENT_ONGLET_DETAILS</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_EVENT_ONGLET_MEDIAS</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_EVENT_ONGLET_SOURCES</source>
        <translation>Sources</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_EVENT_ONGLET_TEMOINS</source>
        <translation>Witnesses</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_EVENT_OUVRIR_NOTE</source>
        <translation>Open the note of the event</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_EVENT_RECHERCHE_ACTE</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_EVENT_REMOVE_TIP</source>
        <translation>Remove the selected event</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_EVENT_SUBDIVISION</source>
        <translation>Subdivision</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_EVENT_TITRE_LISTE</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>KL_LOC_EVENT_UNION_AVEC</source>
        <translation>Union %1 with %2</translation>
    </message>
</context>
</TS>
