<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_LIEN_MENU_ROLE_HUISSIER</source>
        <translation>Huissier</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_LIENTEMOIN_INFO</source>
        <translation>La personne ne sera plus liée à l’événement « %1 » de %2.</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_LIENTEMOIN_MESS</source>
        <translation>Retirer cette personne de l’événement ?</translation>
    </message>
    <message>
        <source>KLLOC_TEMOINS_AJOUTER</source>
        <translation>Ajouter une personne à l’événement</translation>
    </message>
    <message>
        <source>KLLOC_TEMOINS_ALLER</source>
        <translation>Aller à la personne choisie</translation>
    </message>
    <message>
        <source>KLLOC_TEMOINS_BOUTON_ALLER</source>
        <translation>Aller à</translation>
    </message>
    <message>
        <source>KLLOC_TEMOINS_BOUTON_MODIFIER</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>KLLOC_TEMOINS_COLONNE_AGE</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>KLLOC_TEMOINS_COLONNE_NOM</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>KLLOC_TEMOINS_COLONNE_ROLE</source>
        <translation>Rôle</translation>
    </message>
    <message>
        <source>KLLOC_TEMOINS_MODIFIER</source>
        <translation>Modifier le rôle de la personne choisie</translation>
    </message>
    <message>
        <source>KLLOC_TEMOINS_SUPPRIMER</source>
        <translation>Retirer de l’événement la personne choisie</translation>
    </message>
    <message>
        <source>KLLOC_TITRE_SAISIE_TEMOIN</source>
        <translation>Témoins</translation>
    </message>
    <message>
        <source>KLLOC_USED_TEMOIN_INFO</source>
        <translation>%1 a déjà un rôle dans l’événement « %2 ».</translation>
    </message>
    <message>
        <source>KLLOC_USED_TEMOIN_MESS</source>
        <translation>Cette personne est déjà liée à l’événement</translation>
    </message>
</context>
</TS>
