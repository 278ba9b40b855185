<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_PALMEDIAS_AJOUTER</source>
        <translation>Ajouter un fichier média</translation>
    </message>
    <message>
        <source>KLLOC_PALMEDIAS_AJOUT_ECHEC</source>
        <translation>Le fichier média n'a pas pu être ajouté.</translation>
    </message>
    <message>
        <source>KLLOC_PALMEDIAS_COMMENCE_PAR</source>
        <translation>Commence par</translation>
    </message>
    <message>
        <source>KLLOC_PALMEDIAS_CRITERE</source>
        <translation>Médias listés</translation>
    </message>
    <message>
        <source>KLLOC_PALMEDIAS_DERNIERS</source>
        <translation>Derniers utilisés</translation>
    </message>
    <message>
        <source>KLLOC_PALMEDIAS_DICO</source>
        <translation>Ouvrir le dictionnaire des médias</translation>
    </message>
    <message>
        <source>KLLOC_PALMEDIAS_EFFACER</source>
        <translation>Effacer la recherche</translation>
    </message>
    <message>
        <source>KLLOC_PALMEDIAS_GRILLE</source>
        <translation>Afficher les vignettes</translation>
    </message>
    <message>
        <source>KLLOC_PALMEDIAS_LISTE</source>
        <translation>Afficher la liste</translation>
    </message>
    <message>
        <source>KLLOC_PALMEDIAS_MANQUANTS</source>
        <translation>Fichiers absents</translation>
    </message>
    <message>
        <source>KLLOC_PALMEDIAS_MODIFIER</source>
        <translation>Modifier le média</translation>
    </message>
    <message>
        <source>KLLOC_PALMEDIAS_NON_UTILISES</source>
        <translation>Non utilisés</translation>
    </message>
    <message>
        <source>KLLOC_PALMEDIAS_PERSONNE</source>
        <translation>De la personne centrale</translation>
    </message>
    <message>
        <source>KLLOC_PALMEDIAS_PRIVES</source>
        <translation>Privés</translation>
    </message>
    <message>
        <source>KLLOC_PALMEDIAS_RECHERCHE</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>KLLOC_PALMEDIAS_SUPPRESSION_ECHEC</source>
        <translation>Le média n'a pas pu être supprimé.</translation>
    </message>
    <message>
        <source>KLLOC_PALMEDIAS_SUPPRIMER</source>
        <translation>Supprimer le média</translation>
    </message>
    <message>
        <source>KLLOC_PALMEDIAS_TOUS</source>
        <translation>Tous les médias</translation>
    </message>
    <message>
        <source>KLLOC_PALMEDIAS_TRI</source>
        <translation>Ordre de tri</translation>
    </message>
    <message>
        <source>KLLOC_PALMEDIAS_TRI_DATE</source>
        <translation>Par date</translation>
    </message>
    <message>
        <source>KLLOC_PALMEDIAS_TRI_NOM</source>
        <translation>Par nom</translation>
    </message>
    <message>
        <source>KLLOC_PALMEDIAS_ZOOM</source>
        <translation>Taille des vignettes</translation>
    </message>
</context>
</TS>
