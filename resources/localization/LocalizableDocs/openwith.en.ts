<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>LocalizableDocs</name>
    <message>
        <source>KLLOC_DOC_DEFAULT_APP</source>
        <translation>default</translation>
    </message>
    <message>
        <source>KLLOC_DOC_EXPORT_TEXTE_BRUT</source>
        <translation>Plain text</translation>
    </message>
    <message>
        <source>KLLOC_DOC_LOGICIEL_DETECTE</source>
        <translation>Applications found</translation>
    </message>
</context>
</TS>
