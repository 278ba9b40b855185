<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ATTENTE_CHERCHE_1MEDIA</source>
        <translation>Looking for the media…</translation>
    </message>
    <message>
        <source>KLLOC_ATTENTE_CHERCHE_MEDIA</source>
        <translation>1 media found</translation>
    </message>
    <message>
        <source>KLLOC_ATTENTE_CHERCHE_MEDIAS</source>
        <translation>media found</translation>
    </message>
    <message>
        <source>KLLOC_LOCALISATION_AUTRES_MEDIA</source>
        <translation>Should Kinloom also look for every other media whose file cannot be found?</translation>
    </message>
    <message>
        <source>KLLOC_LOCALISATION_MEDIAS_FOLDER_TITLE</source>
        <translation>Choose the folder that holds the media files</translation>
    </message>
    <message>
        <source>KLLOC_LOCALISATION_MEDIAS_MESSAGE</source>
        <translation>Where is the file “%1” now?</translation>
    </message>
    <message>
        <source>KLLOC_LOCALISATION_RECHERCHE_MEDIA</source>
        <translation>Media search</translation>
    </message>
    <message>
        <source>KLLOC_LOCALISATION_RECHERCHE_MEDIA_NO_REMPLACEMENT</source>
        <translation>No media file was found in this folder.</translation>
    </message>
    <message>
        <source>KLLOC_LOCALISATION_RECHERCHE_MEDIA_REMPLACEMENT</source>
        <translation>One media file was found and relinked.</translation>
    </message>
    <message>
        <source>KLLOC_LOCALISATION_RECHERCHE_MEDIA_REMPLACEMENTS</source>
        <translation>%1 media files were found and relinked.</translation>
    </message>
    <message>
        <source>KLLOC_OPENPANEL_LE_MEDIA</source>
        <translation>This media's file only</translation>
    </message>
    <message>
        <source>KLLOC_OPENPANEL_TOUS_MEDIAS</source>
        <translation>Any file</translation>
    </message>
</context>
</TS>
