<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ABREVIATION_KILO_OCTET</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>KLLOC_ANNULER</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>KLLOC_DETACHELINK_MEDIA_INFO</source>
        <translation>The media “%1” and its file stay in the family file.</translation>
    </message>
    <message>
        <source>KLLOC_DETACHELINK_MEDIA_MESS</source>
        <translation>Do you want to detach this media from the record?</translation>
    </message>
    <message>
        <source>KLLOC_MEDIA_CHOISIR</source>
        <translation>Choose the media files to add</translation>
    </message>
    <message>
        <source>KLLOC_MEDIA_CHOISIR_FICHIER_POUR_REMPLACER</source>
        <translation>Choose the file that replaces this media</translation>
    </message>
    <message>
        <source>KLLOC_MEDIA_NO_FIND</source>
        <translation>(not found)</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_MEDIA_INFO</source>
        <translation>The media “%1” will be removed from the family file, with its links. Its file stays in the package.</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_MEDIA_MESS</source>
        <translation>Remove this media?</translation>
    </message>
</context>
</TS>
