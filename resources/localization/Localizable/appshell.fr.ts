<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_FILTRE_FICHIERS_OUVRABLES</source>
        <translation>Fichiers Kinloom, GEDCOM et arbres</translation>
    </message>
    <message>
        <source>KLLOC_FILTRE_FICHIER_KINLOOM</source>
        <translation>Fichiers familiaux Kinloom</translation>
    </message>
    <message>
        <source>KLLOC_FILTRE_TOUS_FICHIERS</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>KLLOC_KINLOOM_MAJ_OLD_FILE</source>
        <translation>Ce fichier doit être converti en un nouveau fichier familial Kinloom. Choisissez le nom et l’emplacement du nouveau fichier familial.</translation>
    </message>
    <message>
        <source>KLLOC_LIGNE_COMMANDE_RESET_PREFERENCES</source>
        <translation>Propose de supprimer les préférences et la base de l’application avant de démarrer.</translation>
    </message>
    <message>
        <source>KLLOC_LOCALISATION_MEDIAS_TITLE</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>KLLOC_NOM_FICHER_KINLOOM_ALREADY_OPEN</source>
        <translation>Le fichier familial « %1 » est ouvert : il ne peut pas être remplacé.</translation>
    </message>
    <message>
        <source>KLLOC_NOM_FICHIER_CONVERTI</source>
        <translation>Nom du fichier familial converti</translation>
    </message>
    <message>
        <source>KLLOC_NOM_FICHIER_KINLOOM</source>
        <translation>Donnez un nom à un nouveau fichier Kinloom</translation>
    </message>
    <message>
        <source>KLLOC_REMPLACEMENT_FICHIER_IMPOSSIBLE</source>
        <translation>« %1 » ne peut pas être remplacé.</translation>
    </message>
    <message>
        <source>KLLOC_REMPLACER_FICHIER_KINLOOM</source>
        <translation>« %1 » existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>KLLOC_REMPLACER_FICHIER_KINLOOM_ANNULER</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>KLLOC_REMPLACER_FICHIER_KINLOOM_CONVERSION_INFO</source>
        <translation>Le fichier familial qui s’y trouve est remplacé avec son dossier de médias par le fichier converti une fois la conversion achevée ; jusque-là, il reste tel quel.</translation>
    </message>
    <message>
        <source>KLLOC_REMPLACER_FICHIER_KINLOOM_INFO</source>
        <translation>Le fichier familial qui s’y trouve est supprimé avec son dossier de médias, et un nouveau fichier familial vide prend sa place.</translation>
    </message>
    <message>
        <source>KLLOC_REMPLACER_FICHIER_KINLOOM_REMPLACER</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>KLLOC_SUPPRESSION_PREFERENCES_GARDER</source>
        <translation>Conserver</translation>
    </message>
    <message>
        <source>KLLOC_SUPPRESSION_PREFERENCES_INFO</source>
        <translation>Tous les réglages reprennent leur valeur par défaut, et la base de l’application (dispositions des palettes, options de saisie, options des arbres, listes de capitalisation) est remplacée par une base neuve. Vos fichiers familiaux ne sont pas modifiés.</translation>
    </message>
    <message>
        <source>KLLOC_SUPPRESSION_PREFERENCES_QUESTION</source>
        <translation>Supprimer les préférences de Kinloom ?</translation>
    </message>
    <message>
        <source>KLLOC_SUPPRESSION_PREFERENCES_SUPPRIMER</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>KL_LOC_ALERT_FICHIER_KINLOOM_PC</source>
        <translation>Le fichier « %1 » a été créé par l’édition PC de Kinloom et ne peut pas être ouvert ici.</translation>
    </message>
    <message>
        <source>KL_LOC_DEV_EN_COURS</source>
        <translation>Cette commande est encore en cours de développement et viendra dans une prochaine version de Kinloom.</translation>
    </message>
</context>
</TS>
