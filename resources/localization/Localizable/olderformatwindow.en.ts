<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_IMPORT_X3_FILENAME</source>
        <translation>Converting the file “%1”…</translation>
    </message>
    <message>
        <source>KLLOC_XVERS_ANNULEE</source>
        <translation>The conversion was cancelled: no family file was written.</translation>
    </message>
    <message>
        <source>KLLOC_XVERS_ECHEC</source>
        <translation>The file could not be converted: no family file was written.</translation>
    </message>
    <message>
        <source>KLLOC_XVERS_FIN_NOTES_TEXTE</source>
        <translation>The file was converted. Notes whose formatting could not be read, kept as plain text: %1.</translation>
    </message>
    <message>
        <source>KLLOC_XVERS_TITRE</source>
        <translation>Conversion of an older file</translation>
    </message>
</context>
</TS>
