<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>Cadre_Bleu</source>
        <translation>Cadre bleu</translation>
    </message>
    <message>
        <source>Cadre_Marron</source>
        <translation>Cadre marron</translation>
    </message>
    <message>
        <source>Cadre_Or</source>
        <translation>Cadre doré</translation>
    </message>
    <message>
        <source>Cadre_Palmettes</source>
        <translation>Cadre à palmettes</translation>
    </message>
    <message>
        <source>Cadre_Venitien</source>
        <translation>Cadre vénitien</translation>
    </message>
    <message>
        <source>Cadre_Vert</source>
        <translation>Cadre vert</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CONTENU_COMPLET</source>
        <translation>Complet</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CONTENU_CONDENSE</source>
        <translation>Condensé</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CONTENU_ENREGISTRER_ERREUR</source>
        <translation>Le contenu d'arbre n'a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CONTENU_ENREGISTRER_FILTRE</source>
        <translation>Contenus d'arbre (*.plist)</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CONTENU_ENREGISTRER_TITRE</source>
        <translation>Enregistrer un nouveau contenu d'arbre</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CONTENU_ILLISIBLE</source>
        <translation>Le modèle de contenu de case « %1 » ne peut pas être lu : son fichier est endommagé ou n’est pas un fichier de modèle.</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CONTENU_NOMS</source>
        <translation>Noms seuls</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CONTENU_UNIONS</source>
        <translation>Avec unions</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_MENU_CADRES_PHOTO</source>
        <translation>Cadres</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_MENU_CONTENUS</source>
        <translation>Contenus</translation>
    </message>
    <message>
        <source>Ovale</source>
        <translation>Ovale</translation>
    </message>
</context>
</TS>
