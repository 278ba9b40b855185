<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ARBRE_ALERT_ECHEC_CHARGEMENT</source>
        <translation>The tree could not be built: the family file could not be read.</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_ALERT_ECHEC_ENREGISTREMENT</source>
        <translation>The tree could not be saved in “%1”.</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_ALERT_ECHEC_OUVERTURE</source>
        <translation>The tree file “%1” could not be opened.</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_ALERT_ENREGISTREMENT_INFO</source>
        <translation>The tree “%1” has changes that are not saved. They will be lost if you do not save them.</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_ALERT_ENREGISTREMENT_MESS</source>
        <translation>Do you want to save the changes made to this tree?</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_ALERT_TYPE_SANS_ARBRE</source>
        <translation>This kind of tree cannot be built.</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FICHIER_TYPE</source>
        <translation>Kinloom trees</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_HUD_CREATION_CASES</source>
        <translation>Creating the boxes:</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_HUD_PLACEMENT</source>
        <translation>Placing the boxes…</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_HUD_RECHERCHE</source>
        <translation>Searching for the persons…</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_MENU_AFFICHAGE</source>
        <translation>View</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_MENU_IMPRIMER</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_MENU_MISE_EN_PAGE</source>
        <translation>Page Setup…</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_MENU_OUVRIR</source>
        <translation>Open Tree File…</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_MENU_SELECTION</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_MODE_SORTIE_ECRAN</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_OPEN_TITLE</source>
        <translation>Open a tree</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_SAVE_AS_NOM_ASCENDANCE</source>
        <translation>Ancestry</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_SAVE_AS_TITLE</source>
        <translation>Save the tree</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_TOOLTIP_MODE_SORTIE</source>
        <translation>Output mode</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_TOOLTIP_ZOOM</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_TOOLTIP_ZOOM_MOINS</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_TOOLTIP_ZOOM_PLUS</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_ZOOM_AJUSTER</source>
        <translation>Fit in window</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_ZOOM_TAILLE_REELLE</source>
        <translation>Actual size</translation>
    </message>
</context>
</TS>
