<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_AJOUT_MEDIA_QUICKLOOK</source>
        <translation>Add Media…</translation>
    </message>
    <message>
        <source>KLLOC_DETACHE_LE_MEDIA</source>
        <translation>Detach the Media</translation>
    </message>
    <message>
        <source>KLLOC_DETACHE_LE_MEDIA_DE</source>
        <translation>Detach the Media from “%1”</translation>
    </message>
    <message>
        <source>KLLOC_EXTRAIRE_LE_MEDIA</source>
        <translation>Extract a Copy of the Media…</translation>
    </message>
    <message>
        <source>KLLOC_LOCALISATION_MEDIA</source>
        <translation>Locate “%1”…</translation>
    </message>
    <message>
        <source>KLLOC_NOM_FICHIER_EXTRAIT</source>
        <translation>Name of the Extracted Copy</translation>
    </message>
    <message>
        <source>KLLOC_QUICKLOOK_CAP</source>
        <translation>Quick Look</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_LE_MEDIA</source>
        <translation>Remove “%1”</translation>
    </message>
    <message>
        <source>KLLOC_REMPLACER_FICHIER_LIE_AU_MEDIA</source>
        <translation>Replace the Media’s File…</translation>
    </message>
    <message>
        <source>KLLOC_REVELER_FINDER_CAP</source>
        <translation>Show in File Manager</translation>
    </message>
    <message>
        <source>KLLOC_REVELER_ORIGINAL_FINDER_CAP</source>
        <translation>Show Original in File Manager</translation>
    </message>
    <message>
        <source>KLLOC_URL_NON_VALIDE</source>
        <translation>This web address is not valid.</translation>
    </message>
</context>
</TS>
