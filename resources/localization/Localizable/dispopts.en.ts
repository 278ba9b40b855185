<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_MENU_AGE</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>KLLOC_MENU_BOUTONS_MAIN_EVENTS</source>
        <translation>Main event buttons</translation>
    </message>
    <message>
        <source>KLLOC_MENU_CAUSE</source>
        <translation>Cause</translation>
    </message>
    <message>
        <source>KLLOC_MENU_EVENEMENTS</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>KLLOC_MENU_HEURE</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>KLLOC_MENU_IDENTITE</source>
        <translation>Identity</translation>
    </message>
    <message>
        <source>KLLOC_MENU_INFOS</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>KLLOC_MENU_INFOS_EVENEMENT</source>
        <translation>Event information</translation>
    </message>
    <message>
        <source>KLLOC_MENU_MEDIAS_INDI</source>
        <translation>Individual media</translation>
    </message>
    <message>
        <source>KLLOC_MENU_MEDIAS_UNION</source>
        <translation>Union media</translation>
    </message>
    <message>
        <source>KLLOC_MENU_NOTE_INDIVIDUELLE</source>
        <translation>Individual note</translation>
    </message>
    <message>
        <source>KLLOC_MENU_NOTE_UNION</source>
        <translation>Union note</translation>
    </message>
    <message>
        <source>KLLOC_MENU_NUM_UTIL</source>
        <translation>User number</translation>
    </message>
    <message>
        <source>KLLOC_MENU_PREFIXE</source>
        <translation>Prefix</translation>
    </message>
    <message>
        <source>KLLOC_MENU_PROFESSION</source>
        <translation>Occupation</translation>
    </message>
    <message>
        <source>KLLOC_MENU_SOURCES</source>
        <translation>Sources</translation>
    </message>
    <message>
        <source>KLLOC_MENU_SUBDIVISION</source>
        <translation>Place subdivision</translation>
    </message>
    <message>
        <source>KLLOC_MENU_SUFFIXE</source>
        <translation>Suffix</translation>
    </message>
    <message>
        <source>KLLOC_MENU_SURNOM</source>
        <translation>Nickname</translation>
    </message>
    <message>
        <source>KLLOC_MENU_TEMOINS</source>
        <translation>Witnesses</translation>
    </message>
    <message>
        <source>KLLOC_MENU_TITRE</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>KLLOC_MENU_TYPE_UNION</source>
        <translation>Union type</translation>
    </message>
    <message>
        <source>KLLOC_OPTION_AFFICHAGE_FERMER</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>KLLOC_OPTION_AFFICHAGE_TITRE_SAISIE_FLASH</source>
        <translation>Items shown in quick entry</translation>
    </message>
    <message>
        <source>KLLOC_OPTION_AFFICHAGE_TITRE_SAISIE_GROUPE</source>
        <translation>Items shown in grouped entry</translation>
    </message>
    <message>
        <source>KLLOC_OPTION_AFFICHAGE_TITRE_SAISIE_INDI</source>
        <translation>Items shown in person entry</translation>
    </message>
</context>
</TS>
