<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ARBRE_MENU_IMAGES_FOND</source>
        <translation>Images de fond</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_MENU_THEMES</source>
        <translation>Thèmes</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_THEME_ENREGISTRER_ERREUR</source>
        <translation>Le thème d'arbre n'a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_THEME_ENREGISTRER_FILTRE</source>
        <translation>Thèmes d'arbre (*.plist)</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_THEME_ENREGISTRER_TITRE</source>
        <translation>Enregistrer un nouveau thème d'arbre</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_THEME_ILLISIBLE</source>
        <translation>Le thème « %1 » ne peut pas être lu : son fichier est endommagé ou n’est pas un fichier de thème.</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_THEME_NOM_PAR_DEFAUT</source>
        <translation>Thème 1</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_THEME_NOM_RESERVE</source>
        <translation>"Nouveau" est un nom réservé</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_THEME_NOM_RESERVE_INFO</source>
        <translation>Choisissez un nom différent</translation>
    </message>
</context>
</TS>
