<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_NOYAU_TABLES_CONJOINT</source>
        <translation>Conjoint</translation>
    </message>
    <message>
        <source>KLLOC_NOYAU_TABLES_DATE</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>KLLOC_NOYAU_TABLES_IDENTITE</source>
        <translation>Personne</translation>
    </message>
    <message>
        <source>KLLOC_NOYAU_TABLES_LIEN</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>KLLOC_NOYAU_TABLES_NOTE</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>KLLOC_NOYAU_TABLES_NUMERO</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>KLLOC_NOYAU_TABLES_TYPE</source>
        <translation>Type</translation>
    </message>
</context>
</TS>
