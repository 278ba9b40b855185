<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_LISTES_COLONNES_SEPARATOR_INFO_EVENEMENT</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNES_SEPARATOR_INFO_EVENEMENT_INDIVIDU</source>
        <translation>Individu de l'événement</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_EVENEMENT_AGE</source>
        <translation>Âge lors de l'événement</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_EVENEMENT_AGE_COURT</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_EVENEMENT_ANNIVERSAIRE</source>
        <translation>Années au prochain anniversaire</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_EVENEMENT_ANNIVERSAIRE_COURT</source>
        <translation>Anniv.</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_EVENEMENT_ANNIVERSAIRE_PROCHAIN</source>
        <translation>Années atteintes au prochain anniversaire</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_EVENEMENT_ANNIVERSAIRE_PROCHAIN_COURT</source>
        <translation>Années</translation>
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
        <translation>Individu ou couple</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_EVENEMENT_INDIVIDU_COURT</source>
        <translation>Individu</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_EVENEMENT_LIEU</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_EVENEMENT_LIEU_COURT</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_EVENEMENT_MEDIAS</source>
        <translation>Médias</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_EVENEMENT_MEDIAS_COURT</source>
        <translation>Médias</translation>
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
        <translation>Numéros Sosa</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_EVENEMENT_NUMERO_SOSA_COURT</source>
        <translation>Sosa</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_EVENEMENT_SOURCES</source>
        <translation>Citations de sources</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_EVENEMENT_SOURCES_COURT</source>
        <translation>Sources</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_EVENEMENT_SUBDIVISION</source>
        <translation>Subdivision du lieu</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_EVENEMENT_SUBDIVISION_COURT</source>
        <translation>Subdivision</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_EVENEMENT_TEMOINS</source>
        <translation>Personnes liées (témoins et autres rôles)</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_EVENEMENT_TEMOINS_COURT</source>
        <translation>Liés</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_EVENEMENT_TYPE</source>
        <translation>Type d'événement</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_EVENEMENT_TYPE_COURT</source>
        <translation>Événement</translation>
    </message>
</context>
</TS>
