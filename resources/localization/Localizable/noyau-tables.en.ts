<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_NOYAU_TABLES_CONJOINT</source>
        <translation>Spouse</translation>
    </message>
    <message>
        <source>KLLOC_NOYAU_TABLES_DATE</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>KLLOC_NOYAU_TABLES_IDENTITE</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>KLLOC_NOYAU_TABLES_LIEN</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>KLLOC_NOYAU_TABLES_NOTE</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>KLLOC_NOYAU_TABLES_NUMERO</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>KLLOC_NOYAU_TABLES_TYPE</source>
        <translation>Type</translation>
    </message>
</context>
</TS>
