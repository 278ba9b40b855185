<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ENFANT_CAP</source>
        <translation>Child</translation>
    </message>
    <message>
        <source>KLLOC_ENFANT_PL_CAP</source>
        <translation>Children</translation>
    </message>
    <message>
        <source>KLLOC_PARENTS_PL_CAP</source>
        <translation>Parents</translation>
    </message>
    <message>
        <source>KLLOC_UNION_PL_CAP</source>
        <translation>Unions</translation>
    </message>
</context>
</TS>
