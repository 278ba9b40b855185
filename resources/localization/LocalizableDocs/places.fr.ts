<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>LocalizableDocs</name>
    <message>
        <source>KLLOC_DOC_LANG</source>
        <translation>fr-FR</translation>
    </message>
</context>
</TS>
