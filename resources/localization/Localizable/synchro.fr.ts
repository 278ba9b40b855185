<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_SYNCHRONISATION_ATTENTE_DESCRIPTION</source>
        <translation>Attente de la description de sa copie…</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_AUCUNE_SELECTION</source>
        <translation>Aucun appareil choisi</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_BOUTON_CHOISIR</source>
        <translation>Choisir un sens</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_BOUTON_ENVOYER</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_BOUTON_RAFRAICHIR</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_BOUTON_RECEVOIR</source>
        <translation>Recevoir</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_DEMANDE_SYNCHRO</source>
        <translation>Demande de synchronisation</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_DEMANDE_SYNCHRO_AUTORISER</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_DEMANDE_SYNCHRO_INFO</source>
        <translation>« %1 » (%2) demande à synchroniser le fichier familial « %3 » avec cet ordinateur.</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_DEMANDE_SYNCHRO_REFUSER</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_DESC_DATE_MODIF</source>
        <translation>Modifié le %1/%2/%3 à %4:%5</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_DESC_DERNIER_INDI_MODIFIES</source>
        <translation>Dernières modifiées :</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_DESC_NB_INDIVIDU</source>
        <translation>%1 personnes</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_ERREUR_SENS_SYNCHRO</source>
        <translation>Les deux copies ont changé depuis la dernière synchronisation : choisissez avec les flèches s’il faut envoyer ou recevoir.</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_ESPACE_INSUFFISANT</source>
        <translation>L’espace libre est insuffisant pour la synchronisation.</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_FICHIEROUVERT_DEMANDESAUVEGARDE_MSG</source>
        <translation>Il doit être enregistré et fermé avant d’être synchronisé. L’enregistrer maintenant ?</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_FICHIEROUVERT_DEMANDESAUVEGARDE_TITLE</source>
        <translation>Ce fichier familial a des modifications non enregistrées</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_FICHIER_DEJA_SYNCHRO</source>
        <translation>Les deux copies sont déjà synchronisées.</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_FICHIER_PC_NON_COMPATIBLE</source>
        <translation>La copie de « %1 » sur ce disque a été écrite par le programme PC : elle peut seulement être remplacée.</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_FILE_ON_EXTERNAL_DISK</source>
        <translation>« %1 » est sur un disque externe</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_JAMAIS_SYNCHRO</source>
        <translation>Cet appareil ne contient pas encore de copie du fichier.</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_JAMAIS_SYNCHRO_USB</source>
        <translation>Ce disque ne contient pas encore de copie du fichier.</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_LISTE_SERVEURS_TITLE</source>
        <translation>APPAREILS</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_LISTE_VOLUMES_TITLE</source>
        <translation>DISQUES EXTERNES</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_MAUVAISE_VERSION</source>
        <translation>L’autre appareil utilise une version qui ne peut pas se synchroniser avec celle-ci.</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_MAUVAISE_VERSION_ANCIEN</source>
        <translation>L’autre côté a une version plus ancienne : mettez-le à jour pour synchroniser.</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_MAUVAISE_VERSION_NOUVEAU</source>
        <translation>L’autre côté a une version plus récente : mettez Kinloom à jour pour synchroniser.</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_MESSAGE_ANNULE</source>
        <translation>La synchronisation a été annulée.</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_MESSAGE_CONNEXIONPERDUE</source>
        <translation>La connexion a été perdue.</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_MESSAGE_DEJASYNCHRO</source>
        <translation>Ce fichier familial est déjà synchronisé.</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_MESSAGE_ERREUR</source>
        <translation>Une erreur a interrompu la synchronisation.</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_MESSAGE_FICHIERMANQUANT</source>
        <translation>Le fichier familial est introuvable.</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_MESSAGE_FICHIEROUVERT</source>
        <translation>Le fichier familial est ouvert : fermez-le avant de le synchroniser.</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_MESSAGE_JAMAISSYNCHRO</source>
        <translation>Ce fichier familial n’a jamais été synchronisé avec cet appareil.</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_MESSAGE_OK</source>
        <translation>Le fichier familial a été synchronisé.</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_MESSAGE_SYNCHROENCOURS</source>
        <translation>Une synchronisation est déjà en cours.</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_TITLE_OK</source>
        <translation>Synchronisation terminée</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_TITLE_PASOK</source>
        <translation>Synchronisation non effectuée</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_NO_SERVEURS_TITLE</source>
        <translation>Aucun appareil trouvé</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_NO_VOLUMES_TITLE</source>
        <translation>Aucun disque externe</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_REMPLACEMENT_FICHIER_INFOS</source>
        <translation>Il est remplacé par la copie reçue une fois celle-ci entièrement arrivée et vérifiée.</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_REMPLACEMENT_FICHIER_MESSAGE</source>
        <translation>Un fichier familial nommé « %1 » existe déjà dans ce dossier. Le remplacer ?</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_TITLE_DEMANDE_EMPLACEMENT_FICHIER</source>
        <translation>Choisissez le dossier du fichier familial reçu</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_USB_FICHIER_NON_SYNCHRONISE_INFOS</source>
        <translation>Vous choisirez ensuite le dossier où placer la copie.</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_USB_FICHIER_NON_SYNCHRONISE_MESSAGE</source>
        <translation>Le disque « %2 » contient le fichier familial « %1 », jamais synchronisé avec cet ordinateur. Voulez-vous le copier ici ?</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_USB_FICHIER_PLUS_ANCIEN_INFOS</source>
        <translation>La copie du disque est remplacée par le fichier que vous venez de fermer.</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_USB_FICHIER_PLUS_ANCIEN_MESSAGE</source>
        <translation>Le disque « %2 » contient une copie plus ancienne de « %1 ». Voulez-vous la mettre à jour ?</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_USB_FICHIER_PLUS_RECENT_INFOS</source>
        <translation>La copie plus récente remplace le fichier de cet ordinateur, qui s’ouvre ensuite.</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_USB_FICHIER_PLUS_RECENT_MESSAGE</source>
        <translation>Le disque « %2 » contient une copie plus récente de « %1 ». Voulez-vous la récupérer ?</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_USB_LIEN</source>
        <translation>Le dossier « KinloomSync » du disque « %1 » contient un lien, qu’une synchronisation ne suit jamais : rien n’a été copié. Supprimez ce lien du disque, puis synchronisez à nouveau.</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_USB_VERSION_FICHIER_INCOMPATIBLE</source>
        <translation>Le fichier familial du disque « %1 » a été créé par une version plus récente de Kinloom, ou ne peut être lu : il reste tel quel.</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_WINDOWAVANCEMENT_MSG_ATTENTEVALIDATION</source>
        <translation>En attente de l’acceptation par %1…</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_WINDOWAVANCEMENT_MSG_AVANCEMENTFICHIER_DONNEES_EMISSION</source>
        <translation>Envoi des données familiales…</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_WINDOWAVANCEMENT_MSG_AVANCEMENTFICHIER_DONNEES_RECEPTION</source>
        <translation>Réception des données familiales…</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_WINDOWAVANCEMENT_MSG_AVANCEMENTFICHIER_MEDIA_EMISSION</source>
        <translation>Envoi du média %1 sur %2…</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_WINDOWAVANCEMENT_MSG_AVANCEMENTFICHIER_MEDIA_RECEPTION</source>
        <translation>Réception du média %1 sur %2…</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_WINDOWAVANCEMENT_MSG_PARCOURSFICHIER</source>
        <translation>Parcours du fichier familial…</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_WINDOWAVANCEMENT_TITLE</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_WINDOW_TITLE</source>
        <translation>Synchroniser « %1 »</translation>
    </message>
</context>
</TS>
