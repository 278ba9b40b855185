<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>LocalizableDocs</name>
    <message>
        <source>KLLOC_DOC_BOX_MARGES_CM</source>
        <translation>Margins (cm)</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BOX_MARGES_INCH</source>
        <translation>Margins (in)</translation>
    </message>
    <message>
        <source>KLLOC_DOC_PAS_TABLEUR</source>
        <translation>No spreadsheet application can open CSV files: the list will be exported as plain text.</translation>
    </message>
</context>
</TS>
