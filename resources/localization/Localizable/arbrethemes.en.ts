<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ARBRE_MENU_IMAGES_FOND</source>
        <translation>Background images</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_MENU_THEMES</source>
        <translation>Themes</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_THEME_ENREGISTRER_ERREUR</source>
        <translation>The tree theme could not be saved.</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_THEME_ENREGISTRER_FILTRE</source>
        <translation>Tree themes (*.plist)</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_THEME_ENREGISTRER_TITRE</source>
        <translation>Save a new tree theme</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_THEME_ILLISIBLE</source>
        <translation>The theme “%1” cannot be read: its file is damaged or is not a theme file.</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_THEME_NOM_PAR_DEFAUT</source>
        <translation>Theme 1</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_THEME_NOM_RESERVE</source>
        <translation>"Nouveau" is a reserved name</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_THEME_NOM_RESERVE_INFO</source>
        <translation>Choose a different name</translation>
    </message>
</context>
</TS>
