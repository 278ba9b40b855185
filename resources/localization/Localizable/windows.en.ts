<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_NOM_RECHERCHE_NUMERO</source>
        <translation>Search by number</translation>
    </message>
</context>
</TS>
