<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_AJOUT_MEDIAS_FOLDER_MSG</source>
        <translation>The folder holds %1 files.
Add them to the media?</translation>
    </message>
    <message>
        <source>KLLOC_AJOUT_MEDIAS_FOLDER_ONE_MSG</source>
        <translation>Add the file “%1” to the media?</translation>
    </message>
    <message>
        <source>KLLOC_AJOUT_MEDIAS_FOLDER_TITLE</source>
        <translation>Add the media of a folder</translation>
    </message>
    <message>
        <source>KLLOC_AJOUT_NO_MEDIAS_FOLDER_MSG</source>
        <translation>The folder holds no file to add.</translation>
    </message>
    <message>
        <source>KLLOC_ATTENTE_IMPORTER_MEDIAS</source>
        <translation>media imported</translation>
    </message>
    <message>
        <source>KLLOC_EXTRACTION_NON_COPIES</source>
        <translation>These files are missing or already in the folder, and were not copied:
%1</translation>
    </message>
    <message>
        <source>KLLOC_EXTRACTION_NON_COPIES_TITLE</source>
        <translation>Some files were not copied</translation>
    </message>
    <message>
        <source>KLLOC_MEDIAS_EXTRAIRE_MEDIAS</source>
        <translation>Copy the listed media files to a folder…</translation>
    </message>
    <message>
        <source>KLLOC_MEDIAS_IMPORTER_DOSSIER</source>
        <translation>Add the media of a folder…</translation>
    </message>
    <message>
        <source>KLLOC_MEDIAS_SUPRESSION_UNFINDED</source>
        <translation>Remove the media whose file is missing…</translation>
    </message>
    <message>
        <source>KLLOC_MEDIAS_SUPRESSION_UNUSED</source>
        <translation>Remove the unused media…</translation>
    </message>
    <message>
        <source>KLLOC_MEDIA_CHOISIR_DOSSIER</source>
        <translation>Choose a folder of media</translation>
    </message>
    <message>
        <source>KLLOC_MEDIA_CHOISIR_DOSSIER_EXPORT</source>
        <translation>Choose the folder to copy the media files into</translation>
    </message>
    <message>
        <source>KLLOC_MEDIA_LOCALISER</source>
        <translation>Locate the missing files…</translation>
    </message>
    <message>
        <source>KLLOC_MEDIA_REMPLACEMENT_PAR_MEDIA</source>
        <translation>Replace the media “%1” by:</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_MEDIAS</source>
        <translation>Remove media</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_NO_UNFINDED_MEDIAS_MSG</source>
        <translation>There is no media whose file is missing.</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_NO_UNUSED_MEDIAS_MSG</source>
        <translation>There is no unused media to remove.</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_UNFINDED_MEDIAS_MSG</source>
        <translation>There are %1 media whose file is missing.
Do you want to remove them?</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_UNFINDED_MEDIAS_ONE_MSG</source>
        <translation>Do you really want to remove the media “%1”, whose file is missing?</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_UNUSED_MEDIAS_MSG</source>
        <translation>There are %1 unused media.
Do you want to remove them?</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_UNUSED_MEDIAS_ONE_MSG</source>
        <translation>Do you really want to remove the media “%1”, which is not used?</translation>
    </message>
</context>
</TS>
