<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_MENU_TOOLTIP_OPTIONS_AFFICHAGE</source>
        <translation>Options d’affichage de la saisie de l’individu</translation>
    </message>
    <message>
        <source>KLLOC_PROFESSION_AJOUT</source>
        <translation>Ajout au dictionnaire des professions</translation>
    </message>
    <message>
        <source>KLLOC_PROFESSION_AJOUT_MSG</source>
        <translation>Ajouter la profession « %1 » au dictionnaire des professions ?</translation>
    </message>
    <message>
        <source>KLLOC_PROFESSION_EXISTE_DICO</source>
        <translation>Cette profession figure déjà dans le dictionnaire des professions.</translation>
    </message>
    <message>
        <source>KLLOC_PROFESSION_VIDE_CHAMP</source>
        <translation>Sélectionnez d’abord dans le champ profession la profession à ajouter.</translation>
    </message>
</context>
</TS>
