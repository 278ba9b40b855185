<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_CHAMPS_UTIL_FERMER</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>KLLOC_CHAMPS_UTIL_INTITULE</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>KLLOC_CHAMPS_UTIL_TAG</source>
        <translation>GEDCOM tag</translation>
    </message>
    <message>
        <source>KLLOC_CHAMPS_UTIL_TAG_AUCUN</source>
        <translation>None</translation>
    </message>
    <message>
        <source>KLLOC_CHAMPS_UTIL_DEFINIR</source>
        <translation>Define the fields…</translation>
    </message>
    <message>
        <source>KLLOC_CHAMPS_UTIL_TITRE</source>
        <translation>User-defined fields</translation>
    </message>
    <message>
        <source>KLLOC_CHAMP_NUMERO</source>
        <translation>Field %1</translation>
    </message>
</context>
</TS>
