<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_REMOVE_SOURCE</source>
        <translation>Delete this source?</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_SOURCE_MSG</source>
        <translation>The source “%1” and its citations will be deleted. This cannot be undone.</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_NATURE_AUTRE</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_NATURE_COPIE</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_NATURE_FICHIERNUM</source>
        <translation>Digitised file</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_NATURE_INTERNET</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_NATURE_MICROFILM</source>
        <translation>Microfilm</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_NATURE_ORIGINAL</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_TYPE_ACTE</source>
        <translation>Deed</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_TYPE_BIBLEFAM</source>
        <translation>Family Bible</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_TYPE_CD</source>
        <translation>CD-ROM</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_TYPE_CORRESPONDANCE</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_TYPE_DOC_ADMIN</source>
        <translation>Administrative document</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_TYPE_DOC_INTERNET</source>
        <translation>Internet document</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_TYPE_GEDCOM</source>
        <translation>GEDCOM file</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_TYPE_INSCRIPTION</source>
        <translation>Tombstone</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_TYPE_LISTE_NOMI</source>
        <translation>Census</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_TYPE_MEDIA</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_TYPE_OTHER</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_TYPE_PARUTION</source>
        <translation>Publication</translation>
    </message>
</context>
</TS>
