<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_SYNCHRONISATION_ATTENTE_DESCRIPTION</source>
        <translation>Waiting for the description of its copy…</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_AUCUNE_SELECTION</source>
        <translation>No device selected</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_BOUTON_CHOISIR</source>
        <translation>Choose a direction</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_BOUTON_ENVOYER</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_BOUTON_RAFRAICHIR</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_BOUTON_RECEVOIR</source>
        <translation>Receive</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_DEMANDE_SYNCHRO</source>
        <translation>Synchronisation request</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_DEMANDE_SYNCHRO_AUTORISER</source>
        <translation>Allow</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_DEMANDE_SYNCHRO_INFO</source>
        <translation>“%1” (%2) asks to synchronise the family file “%3” with this computer.</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_DEMANDE_SYNCHRO_REFUSER</source>
        <translation>Refuse</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_DESC_DATE_MODIF</source>
        <translation>Changed on %1/%2/%3 at %4:%5</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_DESC_DERNIER_INDI_MODIFIES</source>
        <translation>Last changed:</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_DESC_NB_INDIVIDU</source>
        <translation>%1 people</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_ERREUR_SENS_SYNCHRO</source>
        <translation>Both copies changed since the last synchronisation: choose whether to send or receive with the arrows.</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_ESPACE_INSUFFISANT</source>
        <translation>There is not enough free space for the synchronisation.</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_FICHIEROUVERT_DEMANDESAUVEGARDE_MSG</source>
        <translation>It must be saved and closed before it is synchronised. Save it now?</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_FICHIEROUVERT_DEMANDESAUVEGARDE_TITLE</source>
        <translation>This family file has unsaved changes</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_FICHIER_DEJA_SYNCHRO</source>
        <translation>The two copies are already in step.</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_FICHIER_PC_NON_COMPATIBLE</source>
        <translation>The copy of “%1” on this disk was written by the PC program: it can only be replaced.</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_FILE_ON_EXTERNAL_DISK</source>
        <translation>“%1” is on an external disk</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_JAMAIS_SYNCHRO</source>
        <translation>This device holds no copy of the file yet.</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_JAMAIS_SYNCHRO_USB</source>
        <translation>This disk holds no copy of the file yet.</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_LISTE_SERVEURS_TITLE</source>
        <translation>DEVICES</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_LISTE_VOLUMES_TITLE</source>
        <translation>EXTERNAL DISKS</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_MAUVAISE_VERSION</source>
        <translation>The other device runs a version that cannot synchronise with this one.</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_MAUVAISE_VERSION_ANCIEN</source>
        <translation>The other side runs an older version: update it to synchronise.</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_MAUVAISE_VERSION_NOUVEAU</source>
        <translation>The other side runs a newer version: update Kinloom to synchronise.</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_MESSAGE_ANNULE</source>
        <translation>The synchronisation was cancelled.</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_MESSAGE_CONNEXIONPERDUE</source>
        <translation>The connection was lost.</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_MESSAGE_DEJASYNCHRO</source>
        <translation>This family file is already synchronised.</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_MESSAGE_ERREUR</source>
        <translation>An error stopped the synchronisation.</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_MESSAGE_FICHIERMANQUANT</source>
        <translation>The family file could not be found.</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_MESSAGE_FICHIEROUVERT</source>
        <translation>The family file is open: close it before synchronising it.</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_MESSAGE_JAMAISSYNCHRO</source>
        <translation>This family file has never been synchronised with this device.</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_MESSAGE_OK</source>
        <translation>The family file was synchronised.</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_MESSAGE_SYNCHROENCOURS</source>
        <translation>A synchronisation is already running.</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_TITLE_OK</source>
        <translation>Synchronisation done</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_TITLE_PASOK</source>
        <translation>Synchronisation not done</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_NO_SERVEURS_TITLE</source>
        <translation>No device found</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_NO_VOLUMES_TITLE</source>
        <translation>No external disk</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_REMPLACEMENT_FICHIER_INFOS</source>
        <translation>It is replaced by the received copy once that copy has fully arrived and passed its checks.</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_REMPLACEMENT_FICHIER_MESSAGE</source>
        <translation>A family file named “%1” already exists in this folder. Replace it?</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_TITLE_DEMANDE_EMPLACEMENT_FICHIER</source>
        <translation>Choose the folder for the received family file</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_USB_FICHIER_NON_SYNCHRONISE_INFOS</source>
        <translation>You then choose the folder where the copy goes.</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_USB_FICHIER_NON_SYNCHRONISE_MESSAGE</source>
        <translation>The disk “%2” holds the family file “%1”, which has never been synchronised with this computer. Do you want to copy it here?</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_USB_FICHIER_PLUS_ANCIEN_INFOS</source>
        <translation>The copy on the disk is replaced by the file you have just closed.</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_USB_FICHIER_PLUS_ANCIEN_MESSAGE</source>
        <translation>The disk “%2” holds an older copy of “%1”. Do you want to update it?</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_USB_FICHIER_PLUS_RECENT_INFOS</source>
        <translation>The newer copy replaces the file on this computer, which then opens.</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_USB_FICHIER_PLUS_RECENT_MESSAGE</source>
        <translation>The disk “%2” holds a newer copy of “%1”. Do you want to take it?</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_USB_LIEN</source>
        <translation>The folder “KinloomSync” on the disk “%1” holds a link, which a synchronisation never follows: nothing was copied. Remove the link from the disk, then synchronise again.</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_USB_VERSION_FICHIER_INCOMPATIBLE</source>
        <translation>The family file on the disk “%1” was made by a newer version of Kinloom, or cannot be read: it is left as it is.</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_WINDOWAVANCEMENT_MSG_ATTENTEVALIDATION</source>
        <translation>Waiting for %1 to accept…</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_WINDOWAVANCEMENT_MSG_AVANCEMENTFICHIER_DONNEES_EMISSION</source>
        <translation>Sending the family data…</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_WINDOWAVANCEMENT_MSG_AVANCEMENTFICHIER_DONNEES_RECEPTION</source>
        <translation>Receiving the family data…</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_WINDOWAVANCEMENT_MSG_AVANCEMENTFICHIER_MEDIA_EMISSION</source>
        <translation>Sending media %1 of %2…</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_WINDOWAVANCEMENT_MSG_AVANCEMENTFICHIER_MEDIA_RECEPTION</source>
        <translation>Receiving media %1 of %2…</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_WINDOWAVANCEMENT_MSG_PARCOURSFICHIER</source>
        <translation>Going through the family file…</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_WINDOWAVANCEMENT_TITLE</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>KLLOC_SYNCHRONISATION_WINDOW_TITLE</source>
        <translation>Synchronise “%1”</translation>
    </message>
</context>
</TS>
