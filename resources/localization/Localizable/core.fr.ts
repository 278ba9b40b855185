<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_APP_NAME</source>
        <translation>Kinloom</translation>
    </message>
    <message>
        <source>KLLOC_LANG_APP</source>
        <translation>fr</translation>
    </message>
</context>
</TS>
