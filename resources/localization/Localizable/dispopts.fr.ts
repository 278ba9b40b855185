<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_MENU_AGE</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>KLLOC_MENU_BOUTONS_MAIN_EVENTS</source>
        <translation>Boutons des événements principaux</translation>
    </message>
    <message>
        <source>KLLOC_MENU_CAUSE</source>
        <translation>Cause</translation>
    </message>
    <message>
        <source>KLLOC_MENU_EVENEMENTS</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>KLLOC_MENU_HEURE</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>KLLOC_MENU_IDENTITE</source>
        <translation>Identité</translation>
    </message>
    <message>
        <source>KLLOC_MENU_INFOS</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>KLLOC_MENU_INFOS_EVENEMENT</source>
        <translation>Informations de l'événement</translation>
    </message>
    <message>
        <source>KLLOC_MENU_MEDIAS_INDI</source>
        <translation>Médias individuels</translation>
    </message>
    <message>
        <source>KLLOC_MENU_MEDIAS_UNION</source>
        <translation>Médias de l'union</translation>
    </message>
    <message>
        <source>KLLOC_MENU_NOTE_INDIVIDUELLE</source>
        <translation>Note individuelle</translation>
    </message>
    <message>
        <source>KLLOC_MENU_NOTE_UNION</source>
        <translation>Note de l'union</translation>
    </message>
    <message>
        <source>KLLOC_MENU_NUM_UTIL</source>
        <translation>Numéro utilisateur</translation>
    </message>
    <message>
        <source>KLLOC_MENU_PREFIXE</source>
        <translation>Préfixe</translation>
    </message>
    <message>
        <source>KLLOC_MENU_PROFESSION</source>
        <translation>Profession</translation>
    </message>
    <message>
        <source>KLLOC_MENU_SOURCES</source>
        <translation>Sources</translation>
    </message>
    <message>
        <source>KLLOC_MENU_SUBDIVISION</source>
        <translation>Subdivision du lieu</translation>
    </message>
    <message>
        <source>KLLOC_MENU_SUFFIXE</source>
        <translation>Suffixe</translation>
    </message>
    <message>
        <source>KLLOC_MENU_SURNOM</source>
        <translation>Surnom</translation>
    </message>
    <message>
        <source>KLLOC_MENU_TEMOINS</source>
        <translation>Témoins</translation>
    </message>
    <message>
        <source>KLLOC_MENU_TITRE</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>KLLOC_MENU_TYPE_UNION</source>
        <translation>Type d'union</translation>
    </message>
    <message>
        <source>KLLOC_OPTION_AFFICHAGE_FERMER</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>KLLOC_OPTION_AFFICHAGE_TITRE_SAISIE_FLASH</source>
        <translation>Rubriques affichées en saisie rapide</translation>
    </message>
    <message>
        <source>KLLOC_OPTION_AFFICHAGE_TITRE_SAISIE_GROUPE</source>
        <translation>Rubriques affichées en saisie groupée</translation>
    </message>
    <message>
        <source>KLLOC_OPTION_AFFICHAGE_TITRE_SAISIE_INDI</source>
        <translation>Rubriques affichées en saisie individuelle</translation>
    </message>
</context>
</TS>
