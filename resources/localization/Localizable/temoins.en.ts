<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_LIEN_MENU_ROLE_HUISSIER</source>
        <translation>Bailiff</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_LIENTEMOIN_INFO</source>
        <translation>The person will no longer be linked to the event “%1” of %2.</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_LIENTEMOIN_MESS</source>
        <translation>Remove this person from the event?</translation>
    </message>
    <message>
        <source>KLLOC_TEMOINS_AJOUTER</source>
        <translation>Add a person to the event</translation>
    </message>
    <message>
        <source>KLLOC_TEMOINS_ALLER</source>
        <translation>Go to the selected person</translation>
    </message>
    <message>
        <source>KLLOC_TEMOINS_BOUTON_ALLER</source>
        <translation>Go to</translation>
    </message>
    <message>
        <source>KLLOC_TEMOINS_BOUTON_MODIFIER</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>KLLOC_TEMOINS_COLONNE_AGE</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>KLLOC_TEMOINS_COLONNE_NOM</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>KLLOC_TEMOINS_COLONNE_ROLE</source>
        <translation>Role</translation>
    </message>
    <message>
        <source>KLLOC_TEMOINS_MODIFIER</source>
        <translation>Edit the role of the selected person</translation>
    </message>
    <message>
        <source>KLLOC_TEMOINS_SUPPRIMER</source>
        <translation>Remove the selected person from the event</translation>
    </message>
    <message>
        <source>KLLOC_TITRE_SAISIE_TEMOIN</source>
        <translation>Witnesses</translation>
    </message>
    <message>
        <source>KLLOC_USED_TEMOIN_INFO</source>
        <translation>%1 already has a role in the event “%2”.</translation>
    </message>
    <message>
        <source>KLLOC_USED_TEMOIN_MESS</source>
        <translation>This person is already linked to the event</translation>
    </message>
</context>
</TS>
