<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_AJOUT_MEDIAS_FOLDER_MSG</source>
        <translation>Le dossier contient %1 fichiers.
Voulez-vous les ajouter aux médias ?</translation>
    </message>
    <message>
        <source>KLLOC_AJOUT_MEDIAS_FOLDER_ONE_MSG</source>
        <translation>Ajouter le fichier « %1 » aux médias ?</translation>
    </message>
    <message>
        <source>KLLOC_AJOUT_MEDIAS_FOLDER_TITLE</source>
        <translation>Ajout des médias d'un dossier</translation>
    </message>
    <message>
        <source>KLLOC_AJOUT_NO_MEDIAS_FOLDER_MSG</source>
        <translation>Le dossier ne contient aucun fichier à ajouter.</translation>
    </message>
    <message>
        <source>KLLOC_ATTENTE_IMPORTER_MEDIAS</source>
        <translation>médias importés</translation>
    </message>
    <message>
        <source>KLLOC_EXTRACTION_NON_COPIES</source>
        <translation>Ces fichiers sont absents ou déjà dans le dossier, et n'ont pas été copiés :
%1</translation>
    </message>
    <message>
        <source>KLLOC_EXTRACTION_NON_COPIES_TITLE</source>
        <translation>Des fichiers n'ont pas été copiés</translation>
    </message>
    <message>
        <source>KLLOC_MEDIAS_EXTRAIRE_MEDIAS</source>
        <translation>Copier les fichiers des médias listés dans un dossier…</translation>
    </message>
    <message>
        <source>KLLOC_MEDIAS_IMPORTER_DOSSIER</source>
        <translation>Ajouter les médias d'un dossier…</translation>
    </message>
    <message>
        <source>KLLOC_MEDIAS_SUPRESSION_UNFINDED</source>
        <translation>Supprimer les médias introuvables…</translation>
    </message>
    <message>
        <source>KLLOC_MEDIAS_SUPRESSION_UNUSED</source>
        <translation>Supprimer les médias non utilisés…</translation>
    </message>
    <message>
        <source>KLLOC_MEDIA_CHOISIR_DOSSIER</source>
        <translation>Choisissez un dossier de médias</translation>
    </message>
    <message>
        <source>KLLOC_MEDIA_CHOISIR_DOSSIER_EXPORT</source>
        <translation>Choisissez le dossier où copier les fichiers des médias</translation>
    </message>
    <message>
        <source>KLLOC_MEDIA_LOCALISER</source>
        <translation>Localiser les fichiers introuvables…</translation>
    </message>
    <message>
        <source>KLLOC_MEDIA_REMPLACEMENT_PAR_MEDIA</source>
        <translation>Remplacer le média « %1 » par :</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_MEDIAS</source>
        <translation>Suppression de médias</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_NO_UNFINDED_MEDIAS_MSG</source>
        <translation>Il n'y a aucun média dont le fichier est introuvable.</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_NO_UNUSED_MEDIAS_MSG</source>
        <translation>Il n'y a aucun média non utilisé à supprimer.</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_UNFINDED_MEDIAS_MSG</source>
        <translation>Il y a %1 médias dont le fichier est introuvable.
Voulez-vous les supprimer ?</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_UNFINDED_MEDIAS_ONE_MSG</source>
        <translation>Voulez-vous réellement supprimer le média « %1 » dont le fichier est introuvable ?</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_UNUSED_MEDIAS_MSG</source>
        <translation>Il y a %1 médias non utilisés.
Voulez-vous les supprimer ?</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_UNUSED_MEDIAS_ONE_MSG</source>
        <translation>Voulez-vous réellement supprimer le média « %1 » qui n'est pas utilisé ?</translation>
    </message>
</context>
</TS>
