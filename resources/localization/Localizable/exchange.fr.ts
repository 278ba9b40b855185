<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ATTENTION</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>KLLOC_CHOISIR_KINLOOM</source>
        <translation>Choisissez le fichier familial à importer</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_KINLOOM_IMPOSSIBLE</source>
        <translation>Impossible d’importer ce fichier familial.</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_KINLOOM_IMPOSSIBLE_MEME_FICHIER</source>
        <translation>Vous avez choisi le fichier familial ouvert dans cette fenêtre : un fichier familial ne peut pas être importé dans lui-même.</translation>
    </message>
    <message>
        <source>KLLOC_INFO_IMPORT_GEDCOM</source>
        <translation>Les personnes du fichier importé sont ajoutées à ce fichier familial. Enregistrez-en d’abord une copie si vous souhaitez pouvoir revenir en arrière.</translation>
    </message>
    <message>
        <source>KLLOC_NOM_RECHERCHE_QZ</source>
        <translation>Recherche dans l’application de publication</translation>
    </message>
    <message>
        <source>KLLOC_QZ_NOT_INSTALLED_INFO</source>
        <translation>Installez-la sur cet ordinateur pour publier votre fichier familial ou y rechercher une personne.</translation>
    </message>
    <message>
        <source>KLLOC_QZ_NOT_INSTALLED_MESS</source>
        <translation>L’application de publication n’est pas installée.</translation>
    </message>
</context>
</TS>
