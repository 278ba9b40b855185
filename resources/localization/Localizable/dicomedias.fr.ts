<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_DICO_MEDIAS</source>
        <translation>Dictionnaire des médias</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_AJOUTER</source>
        <translation>Ajouter…</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_AUTRES</source>
        <translation>Autres fichiers</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_COLONNE_NOM</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_COLONNE_TYPE</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_COLONNE_UTILISATEUR</source>
        <translation>Utilisé par</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_COMMENTAIRE</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_DATE</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_DIMENSIONS</source>
        <translation>Pixels :</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_FICHIERS_MANQUANTS</source>
        <translation>Fichiers introuvables</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_GRILLE</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_IMAGES</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_LISTE</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_NON_UTILISE</source>
        <translation>Utilisés par aucune fiche</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_NOTE_PRIVEE</source>
        <translation>Commentaire privé</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_PRIVES</source>
        <translation>Médias privés</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_SONS</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_TAILLE</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_TOUS</source>
        <translation>Tous les médias</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_TOUS_FICHIERS</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_TRI_DATE</source>
        <translation>Par date</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_TRI_NOM</source>
        <translation>Par nom</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_TYPE</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_UTILISE_EVENEMENT</source>
        <translation>Utilisés par un événement</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_UTILISE_INDIVIDU</source>
        <translation>Utilisés par un individu</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_UTILISE_LIEU</source>
        <translation>Utilisés par un lieu</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_UTILISE_NOM</source>
        <translation>Utilisés par un nom</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_UTILISE_PRENOM</source>
        <translation>Utilisés par un prénom</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_UTILISE_SOURCE</source>
        <translation>Utilisés par une source</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_UTILISE_UNION</source>
        <translation>Utilisés par une union</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_VIDEOS</source>
        <translation>Vidéos</translation>
    </message>
    <message>
        <source>KLLOC_ET</source>
        <translation>et</translation>
    </message>
    <message>
        <source>KLLOC_EVENEMENT_CAP</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_PRENOM</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>KLLOC_MEDIA</source>
        <translation>média</translation>
    </message>
    <message>
        <source>KLLOC_MEDIAS_ECHEC_RECHERCHE</source>
        <translation>La recherche des médias n’a pas abouti</translation>
    </message>
    <message>
        <source>KLLOC_MEDIAS_ECHEC_RECHERCHE_MSG</source>
        <translation>Le fichier familial n’a pas pu être lu ; rien n’a été modifié.</translation>
    </message>
    <message>
        <source>KLLOC_MEDIAS_FICHIERS_REFUSES</source>
        <translation>Le fichier familial a refusé ces fichiers, qui n’ont pas été ajoutés :
%1</translation>
    </message>
    <message>
        <source>KLLOC_MEDIAS_NOMBRE_UTILISATIONS</source>
        <translation>%1 utilisation de « %2 »</translation>
    </message>
    <message>
        <source>KLLOC_MEDIAS_NOMBRE_UTILISATIONS_PLURIEL</source>
        <translation>%1 utilisations de « %2 »</translation>
    </message>
    <message>
        <source>KLLOC_MEDIA_PL</source>
        <translation>médias</translation>
    </message>
</context>
</TS>
