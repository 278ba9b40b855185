<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ARBRE_ALERT_ECHEC_CHARGEMENT</source>
        <translation>L’arbre n’a pas pu être construit : le fichier familial n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_ALERT_ECHEC_ENREGISTREMENT</source>
        <translation>L’arbre n’a pas pu être enregistré dans « %1 ».</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_ALERT_ECHEC_OUVERTURE</source>
        <translation>Le fichier d’arbre « %1 » n’a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_ALERT_ENREGISTREMENT_INFO</source>
        <translation>L’arbre « %1 » a des modifications non enregistrées. Elles seront perdues si vous ne les enregistrez pas.</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_ALERT_ENREGISTREMENT_MESS</source>
        <translation>Voulez-vous enregistrer les modifications de cet arbre ?</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_ALERT_TYPE_SANS_ARBRE</source>
        <translation>Ce type d’arbre ne peut pas être construit.</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FICHIER_TYPE</source>
        <translation>Arbres Kinloom</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_HUD_CREATION_CASES</source>
        <translation>Création des cases :</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_HUD_PLACEMENT</source>
        <translation>Placement des cases…</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_HUD_RECHERCHE</source>
        <translation>Recherche des personnes…</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_MENU_AFFICHAGE</source>
        <translation>Présentation</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_MENU_IMPRIMER</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_MENU_MISE_EN_PAGE</source>
        <translation>Format d’impression…</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_MENU_OUVRIR</source>
        <translation>Ouvrir un fichier d’arbre…</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_MENU_SELECTION</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_MODE_SORTIE_ECRAN</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_OPEN_TITLE</source>
        <translation>Ouvrir un arbre</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_SAVE_AS_NOM_ASCENDANCE</source>
        <translation>Ascendance</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_SAVE_AS_TITLE</source>
        <translation>Enregistrer l’arbre</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_TOOLTIP_MODE_SORTIE</source>
        <translation>Mode de sortie</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_TOOLTIP_ZOOM</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_TOOLTIP_ZOOM_MOINS</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_TOOLTIP_ZOOM_PLUS</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_ZOOM_AJUSTER</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_ZOOM_TAILLE_REELLE</source>
        <translation>Taille réelle</translation>
    </message>
</context>
</TS>
