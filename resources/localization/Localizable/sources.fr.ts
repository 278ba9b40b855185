<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_PALDATES_ASCENSION</source>
        <translation>Ascension</translation>
    </message>
    <message>
        <source>KLLOC_PALDATES_CENDRES</source>
        <translation>Mercredi des Cendres</translation>
    </message>
    <message>
        <source>KLLOC_PALDATES_CONVERSION</source>
        <translation>Date à convertir</translation>
    </message>
    <message>
        <source>KLLOC_PALDATES_COPIER</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>KLLOC_PALDATES_FETES</source>
        <translation>Fêtes mobiles de l'année</translation>
    </message>
    <message>
        <source>KLLOC_PALDATES_FETE_DIEU</source>
        <translation>Fête-Dieu</translation>
    </message>
    <message>
        <source>KLLOC_PALDATES_GREGORIEN</source>
        <translation>Grégorien</translation>
    </message>
    <message>
        <source>KLLOC_PALDATES_HEBRAIQUE</source>
        <translation>Hébraïque</translation>
    </message>
    <message>
        <source>KLLOC_PALDATES_JULIEN</source>
        <translation>Julien</translation>
    </message>
    <message>
        <source>KLLOC_PALDATES_MARDI_GRAS</source>
        <translation>Mardi gras</translation>
    </message>
    <message>
        <source>KLLOC_PALDATES_PAQUES</source>
        <translation>Pâques</translation>
    </message>
    <message>
        <source>KLLOC_PALDATES_PAQUES_ORTHODOXES</source>
        <translation>Pâques orthodoxes</translation>
    </message>
    <message>
        <source>KLLOC_PALDATES_PAQUE_JUIVE</source>
        <translation>Pâque juive</translation>
    </message>
    <message>
        <source>KLLOC_PALDATES_PENTECOTE</source>
        <translation>Pentecôte</translation>
    </message>
    <message>
        <source>KLLOC_PALDATES_RAMEAUX</source>
        <translation>Rameaux</translation>
    </message>
    <message>
        <source>KLLOC_PALDATES_REPUBLICAIN</source>
        <translation>Républicain</translation>
    </message>
    <message>
        <source>KLLOC_PALDATES_TRINITE</source>
        <translation>Trinité</translation>
    </message>
    <message>
        <source>KLLOC_PALETTE_DATE_NO_CORRESPONDANCE</source>
        <translation>Pas de correspondance</translation>
    </message>
    <message>
        <source>KLLOC_PALSOURCES_AJOUTER</source>
        <translation>Nouvelle source</translation>
    </message>
    <message>
        <source>KLLOC_PALSOURCES_DERNIERES</source>
        <translation>Dernières utilisées</translation>
    </message>
    <message>
        <source>KLLOC_PALSOURCES_DICO</source>
        <translation>Dictionnaire des sources</translation>
    </message>
    <message>
        <source>KLLOC_PALSOURCES_EFFACER</source>
        <translation>Effacer la recherche</translation>
    </message>
    <message>
        <source>KLLOC_PALSOURCES_MODIFIER</source>
        <translation>Modifier la source</translation>
    </message>
    <message>
        <source>KLLOC_PALSOURCES_NON_UTILISEES</source>
        <translation>Non utilisées</translation>
    </message>
    <message>
        <source>KLLOC_PALSOURCES_PERSONNE</source>
        <translation>Sources de la personne centrale</translation>
    </message>
    <message>
        <source>KLLOC_PALSOURCES_PRIVEES</source>
        <translation>Privées</translation>
    </message>
    <message>
        <source>KLLOC_PALSOURCES_RECHERCHE</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>KLLOC_PALSOURCES_SUPPRIMER</source>
        <translation>Supprimer la source</translation>
    </message>
    <message>
        <source>KLLOC_PALSOURCES_TOUTES</source>
        <translation>Toutes les sources</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_SOURCE</source>
        <translation>Supprimer cette source ?</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_SOURCE_MSG</source>
        <translation>La source « %1 » et ses citations seront supprimées. Cette opération est irréversible.</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_CAP</source>
        <translation>Saisie</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_CAP_ERROR</source>
        <translation>Saisie incorrecte</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE</source>
        <translation>source</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_NATURE_AUTRE</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_NATURE_COPIE</source>
        <translation>Copie</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_NATURE_FICHIERNUM</source>
        <translation>Fichier numérisé</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_NATURE_INTERNET</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_NATURE_MICROFILM</source>
        <translation>Microfilm</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_NATURE_ORIGINAL</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_PL</source>
        <translation>sources</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_TYPE_ACTE</source>
        <translation>Acte</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_TYPE_BIBLEFAM</source>
        <translation>Bible familiale</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_TYPE_CD</source>
        <translation>CD-ROM</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_TYPE_CORRESPONDANCE</source>
        <translation>Correspondance</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_TYPE_DOC_ADMIN</source>
        <translation>Document administratif</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_TYPE_DOC_INTERNET</source>
        <translation>Document Internet</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_TYPE_GEDCOM</source>
        <translation>Fichier GEDCOM</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_TYPE_INSCRIPTION</source>
        <translation>Inscription funéraire</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_TYPE_LISTE_NOMI</source>
        <translation>Liste nominative</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_TYPE_MEDIA</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_TYPE_OTHER</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_TYPE_PARUTION</source>
        <translation>Parution</translation>
    </message>
</context>
</TS>
