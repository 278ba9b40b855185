<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ATTENTE_CHERCHE_1MEDIA</source>
        <translation>Recherche des médias…</translation>
    </message>
    <message>
        <source>KLLOC_ATTENTE_CHERCHE_MEDIA</source>
        <translation>1 média retrouvé</translation>
    </message>
    <message>
        <source>KLLOC_ATTENTE_CHERCHE_MEDIAS</source>
        <translation>médias retrouvés</translation>
    </message>
    <message>
        <source>KLLOC_LOCALISATION_AUTRES_MEDIA</source>
        <translation>Voulez-vous que Kinloom recherche aussi tous les autres médias dont le fichier est introuvable ?</translation>
    </message>
    <message>
        <source>KLLOC_LOCALISATION_MEDIAS_FOLDER_TITLE</source>
        <translation>Choisissez le dossier qui contient les fichiers des médias</translation>
    </message>
    <message>
        <source>KLLOC_LOCALISATION_MEDIAS_MESSAGE</source>
        <translation>Où se trouve maintenant le fichier « %1 » ?</translation>
    </message>
    <message>
        <source>KLLOC_LOCALISATION_RECHERCHE_MEDIA</source>
        <translation>Recherche de média</translation>
    </message>
    <message>
        <source>KLLOC_LOCALISATION_RECHERCHE_MEDIA_NO_REMPLACEMENT</source>
        <translation>Aucun fichier de média n’a été trouvé dans ce dossier.</translation>
    </message>
    <message>
        <source>KLLOC_LOCALISATION_RECHERCHE_MEDIA_REMPLACEMENT</source>
        <translation>Un fichier de média a été retrouvé et relié.</translation>
    </message>
    <message>
        <source>KLLOC_LOCALISATION_RECHERCHE_MEDIA_REMPLACEMENTS</source>
        <translation>%1 fichiers de médias ont été retrouvés et reliés.</translation>
    </message>
    <message>
        <source>KLLOC_OPENPANEL_LE_MEDIA</source>
        <translation>Le fichier de ce média seulement</translation>
    </message>
    <message>
        <source>KLLOC_OPENPANEL_TOUS_MEDIAS</source>
        <translation>N’importe quel fichier</translation>
    </message>
</context>
</TS>
