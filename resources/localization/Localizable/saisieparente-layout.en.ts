<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_SAISIEPARENTE_RUBRIQUES_MASQUEES</source>
        <translation>Show the hidden items that hold data</translation>
    </message>
</context>
</TS>
