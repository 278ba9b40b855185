<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_COMPLETION_LIEUX_BASE</source>
        <translation>Towns of the gazetteer</translation>
    </message>
    <message>
        <source>KLLOC_COMPLETION_LIEUX_FICHIER</source>
        <translation>Places in this file</translation>
    </message>
    <message>
        <source>KLLOC_COMPLETION_PRENOMS_BASE</source>
        <translation>Other first names</translation>
    </message>
    <message>
        <source>KLLOC_COMPLETION_PRENOMS_FICHIER</source>
        <translation>First names in this file</translation>
    </message>
    <message>
        <source>KLLOC_COMPLETION_PROFESSIONS_BASE</source>
        <translation>Other professions</translation>
    </message>
    <message>
        <source>KLLOC_COMPLETION_PROFESSIONS_FICHIER</source>
        <translation>Occupations in this file</translation>
    </message>
    <message>
        <source>KLLOC_NOUVEAU_LIEU_3PTS</source>
        <translation>New place…</translation>
    </message>
</context>
</TS>
