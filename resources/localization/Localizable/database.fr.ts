<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_DATABASE_FICHIER_ILLISIBLE</source>
        <translation>Ce fichier n’est pas un fichier familial Kinloom, ou il est endommagé. Le fichier n’a pas été modifié.</translation>
    </message>
    <message>
        <source>KLLOC_DATABASE_FICHIER_PAS_FAMILLE</source>
        <translation>Cette base de données n’est pas un fichier familial Kinloom : elle n’a pas les réglages d’un fichier familial. Le fichier n’a pas été modifié.</translation>
    </message>
    <message>
        <source>KLLOC_DATABASE_FICHIER_VIDE</source>
        <translation>La base de données de ce fichier familial est vide : il n’y a rien à ouvrir. Le fichier n’a pas été modifié.</translation>
    </message>
    <message>
        <source>KLLOC_KINLOOM_ERREUR</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>KLLOC_KINLOOM_ERREUR_QUITTE</source>
        <translation>Le fichier familial n’a pas été enregistré</translation>
    </message>
    <message>
        <source>KLLOC_KINLOOM_ERREUR_QUITTE_MESS</source>
        <translation>La copie de travail du fichier familial est vide : elle n’a pas été copiée sur votre fichier familial. Votre dernière version enregistrée est conservée.</translation>
    </message>
    <message>
        <source>KLLOC_KINLOOM_FICHIER_ANCIEN_TITRE</source>
        <translation>« %1 » a été créé par une version plus récente de Kinloom. Mettez Kinloom à jour pour l’ouvrir.</translation>
    </message>
    <message>
        <source>KLLOC_KINLOOM_FICHIER_DEJA_OUVERT</source>
        <translation>« %1 » est déjà ouvert dans une autre fenêtre de Kinloom</translation>
    </message>
    <message>
        <source>KLLOC_KINLOOM_FICHIER_DEJA_OUVERT_MESS</source>
        <translation>Ce fichier familial est ouvert dans un autre programme Kinloom. Fermez-le là-bas avant de l’ouvrir ici. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>KLLOC_KINLOOM_FICHIER_ENDOMMAGE</source>
        <translation>« %1 » est endommagé</translation>
    </message>
    <message>
        <source>KLLOC_KINLOOM_FICHIER_ENDOMMAGE_MESS</source>
        <translation>Kinloom a trouvé des dommages dans ce fichier familial. Pour préserver ce qu’il contient encore, il ne sera pas enregistré par-dessus : utilisez Enregistrer sous pour enregistrer ce qui peut être lu sous un autre nom.</translation>
    </message>
    <message>
        <source>KLLOC_KINLOOM_FICHIER_MAJ</source>
        <translation>Mise à jour du fichier familial…</translation>
    </message>
    <message>
        <source>KLLOC_KINLOOM_FICHIER_MAJ_DATE_EVENT</source>
        <translation>Correction des dates des événements : %1</translation>
    </message>
    <message>
        <source>KLLOC_KINLOOM_FICHIER_MAJ_DATE_MODIF</source>
        <translation>Correction des dates de modification : %1</translation>
    </message>
    <message>
        <source>KLLOC_KINLOOM_FICHIER_MAJ_ECHEC</source>
        <translation>Le fichier familial « %1 » a été créé par une version plus ancienne de Kinloom (version de fichier %2) et n’a pas pu être mis à jour. Le fichier n’a pas été modifié ; une copie en est gardée à côté de lui.</translation>
    </message>
    <message>
        <source>KLLOC_KINLOOM_FICHIER_MAJ_EVENEMENTS</source>
        <translation>Mise à jour des événements : %1 sur %2</translation>
    </message>
    <message>
        <source>KLLOC_KINLOOM_FICHIER_MAJ_INDIVIDUS</source>
        <translation>Mise à jour des individus : %1 sur %2</translation>
    </message>
    <message>
        <source>KLLOC_KINLOOM_FICHIER_MAJ_LOCALISATION_LIEU</source>
        <translation>Localisation des lieux : %1</translation>
    </message>
    <message>
        <source>KLLOC_KINLOOM_FICHIER_MAJ_MEDIAS_BUNDLE</source>
        <translation>Création des vignettes des médias : %1</translation>
    </message>
    <message>
        <source>KLLOC_KINLOOM_FICHIER_MAJ_NOMS_MEDIAS_BUNDLE</source>
        <translation>Mise à jour des noms des médias : %1</translation>
    </message>
    <message>
        <source>KLLOC_KINLOOM_FICHIER_MAJ_PROFESSIONS_US</source>
        <translation>Mise à jour des professions : %1</translation>
    </message>
    <message>
        <source>KLLOC_KINLOOM_FICHIER_MAJ_UNIONS</source>
        <translation>Mise à jour des unions : %1 sur %2</translation>
    </message>
    <message>
        <source>KLLOC_KINLOOM_REMPLACE_BASE_ERREUR</source>
        <translation>Vous ne pouvez pas enregistrer sur un fichier familial ouvert dans Kinloom. Fermez-le d’abord ou choisissez un autre nom.</translation>
    </message>
    <message>
        <source>KLLOC_KINLOOM_REMPLACE_BASE_MESS</source>
        <translation>Ce fichier familial est ouvert</translation>
    </message>
    <message>
        <source>KLLOC_NOM_PAR_DEFAUT</source>
        <translation>INCONNU</translation>
    </message>
    <message>
        <source>KLLOC_RECORD_DELETED_INFO</source>
        <translation>Cette fiche a été supprimée entre-temps : la modification n’a pas été enregistrée. Rouvrez la fiche pour voir le fichier tel qu’il est.</translation>
    </message>
    <message>
        <source>KLLOC_RECORD_SAVE_FAILED</source>
        <translation>La modification n’a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>KLLOC_RECORD_SAVE_FAILED_INFO</source>
        <translation>Le fichier familial a refusé la modification ; l’ancienne valeur est rétablie.</translation>
    </message>
    <message>
        <source>KLLOC_REQUESTER_SANS_CONNEXION</source>
        <translation>La recherche ne peut pas se faire : le requêteur n’a pas de connexion ouverte au fichier familial.</translation>
    </message>
    <message>
        <source>KLLOC_SANS_NOM</source>
        <translation>[sans nom]</translation>
    </message>
    <message>
        <source>KLOC_KINLOOM_FICHIER_ERREUR</source>
        <translation>Le fichier n’a pas pu être écrit. La version précédente du fichier est conservée.</translation>
    </message>
    <message>
        <source>KLOC_KINLOOM_FICHIER_OPEN_FAIL</source>
        <translation>Kinloom n’a pas pu lire ce fichier familial. Le fichier n’a pas été modifié.</translation>
    </message>
    <message>
        <source>KLOC_KINLOOM_FICHIER_OPEN_FAIL_HEADER</source>
        <translation>Impossible d’ouvrir le fichier familial</translation>
    </message>
</context>
</TS>
