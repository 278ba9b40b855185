<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ENREGISTRER_KINLOOM_IMPOSSIBLE</source>
        <translation>Le fichier ne peut pas être enregistré.</translation>
    </message>
    <message>
        <source>KLLOC_ENREGISTRER_KINLOOM_IMPOSSIBLE_FREESIZE</source>
        <translation>Il n’y a pas assez d’espace libre sur le disque choisi pour une copie du fichier.</translation>
    </message>
    <message>
        <source>KLLOC_ENREGISTRER_MEDIAS_IMPOSSIBLE</source>
        <translation>Les médias du fichier n’ont pas pu être copiés dans le nouveau fichier ; rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>KLLOC_ENREGISTRER_SOUS_BOUTON</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>KLLOC_ENREGISTRER_SOUS_TITRE</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>KLLOC_KINLOOM_ENREGISTREMENT</source>
        <translation>Voulez-vous enregistrer les modifications apportées au fichier « %1 » ?</translation>
    </message>
    <message>
        <source>KLLOC_KINLOOM_ENREGISTREMENT_AIDE</source>
        <translation>Si vous n’enregistrez pas, les modifications faites depuis le dernier enregistrement seront perdues.</translation>
    </message>
    <message>
        <source>KLLOC_MSG_SYSTEME_RETOUR_OLD_VERSION</source>
        <translation>Toutes les modifications faites depuis le dernier enregistrement seront perdues.</translation>
    </message>
    <message>
        <source>KLLOC_NON_CAP</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>KLLOC_OUI_CAP</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>KLLOC_OUVERTURE_FICHIER</source>
        <translation>Ouverture du fichier…</translation>
    </message>
    <message>
        <source>KLLOC_REMPLACER_FICHIER_KINLOOM_ENREGISTRER_INFO</source>
        <translation>Le fichier familial qui s'y trouve est remplacé par celui-ci, base de données et dossiers de médias compris.</translation>
    </message>
    <message>
        <source>KLLOC_REVENIR</source>
        <translation>Revenir</translation>
    </message>
    <message>
        <source>KLLOC_REVERT_IMPOSSIBLE</source>
        <translation>La version enregistrée du fichier n’a pas pu être ouverte ; votre travail reste tel qu’il était.</translation>
    </message>
    <message>
        <source>KLLOC_SAUVEGARDE_AUTO_MESSAGE</source>
        <translation>L’enregistrement automatique va écrire vos modifications dans %1.</translation>
    </message>
    <message>
        <source>KLLOC_SAUVEGARDE_AUTO_TITLE</source>
        <translation>Enregistrer le fichier « %1 » maintenant ?</translation>
    </message>
    <message>
        <source>KLLOC_SAUVEGARDE_FICHIER</source>
        <translation>Enregistrement du fichier…</translation>
    </message>
    <message>
        <source>KLLOC_TITLE_SYSTEME_RETOUR_OLD_VERSION</source>
        <translation>Revenir à la dernière version enregistrée de « %1 » ?</translation>
    </message>
</context>
</TS>
