<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_LISTES_COLONNES_SEPARATOR_INFO_EVENEMENT</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNES_SEPARATOR_INFO_EVENEMENT_INDIVIDU</source>
        <translation>Person of the event</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_EVENEMENT_AGE</source>
        <translation>Age at the event</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_EVENEMENT_AGE_COURT</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_EVENEMENT_ANNIVERSAIRE</source>
        <translation>Years at the next anniversary</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_EVENEMENT_ANNIVERSAIRE_COURT</source>
        <translation>Anniv.</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_EVENEMENT_ANNIVERSAIRE_PROCHAIN</source>
        <translation>Years reached at the next anniversary</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_EVENEMENT_ANNIVERSAIRE_PROCHAIN_COURT</source>
        <translation>Years</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_EVENEMENT_DATE</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_EVENEMENT_DATE_COURT</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_EVENEMENT_INDIVIDU</source>
        <translation>Person or couple</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_EVENEMENT_INDIVIDU_COURT</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_EVENEMENT_LIEU</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_EVENEMENT_LIEU_COURT</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_EVENEMENT_MEDIAS</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_EVENEMENT_MEDIAS_COURT</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_EVENEMENT_NOTES</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_EVENEMENT_NOTES_COURT</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_EVENEMENT_NUMERO_SOSA</source>
        <translation>Sosa numbers</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_EVENEMENT_NUMERO_SOSA_COURT</source>
        <translation>Sosa</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_EVENEMENT_SOURCES</source>
        <translation>Source citations</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_EVENEMENT_SOURCES_COURT</source>
        <translation>Sources</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_EVENEMENT_SUBDIVISION</source>
        <translation>Subdivision of the place</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_EVENEMENT_SUBDIVISION_COURT</source>
        <translation>Subdivision</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_EVENEMENT_TEMOINS</source>
        <translation>Linked persons (witnesses and other roles)</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_EVENEMENT_TEMOINS_COURT</source>
        <translation>Linked</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_EVENEMENT_TYPE</source>
        <translation>Type of event</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_EVENEMENT_TYPE_COURT</source>
        <translation>Event</translation>
    </message>
</context>
</TS>
