<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>Cadre_Bleu</source>
        <translation>Blue frame</translation>
    </message>
    <message>
        <source>Cadre_Marron</source>
        <translation>Brown frame</translation>
    </message>
    <message>
        <source>Cadre_Or</source>
        <translation>Gilded frame</translation>
    </message>
    <message>
        <source>Cadre_Palmettes</source>
        <translation>Palmette frame</translation>
    </message>
    <message>
        <source>Cadre_Venitien</source>
        <translation>Venetian frame</translation>
    </message>
    <message>
        <source>Cadre_Vert</source>
        <translation>Green frame</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CONTENU_COMPLET</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CONTENU_CONDENSE</source>
        <translation>Condensed</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CONTENU_ENREGISTRER_ERREUR</source>
        <translation>The tree content could not be saved.</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CONTENU_ENREGISTRER_FILTRE</source>
        <translation>Tree contents (*.plist)</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CONTENU_ENREGISTRER_TITRE</source>
        <translation>Save a new tree content</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CONTENU_ILLISIBLE</source>
        <translation>The box content model “%1” cannot be read: its file is damaged or is not a model file.</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CONTENU_NOMS</source>
        <translation>Names only</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CONTENU_UNIONS</source>
        <translation>With unions</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_MENU_CADRES_PHOTO</source>
        <translation>Frames</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_MENU_CONTENUS</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Ovale</source>
        <translation>Oval</translation>
    </message>
</context>
</TS>
