<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>LocalizableDocs</name>
    <message>
        <source>KLLOC_DOC_LANG</source>
        <translation>en-GB</translation>
    </message>
</context>
</TS>
