<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_REMOVE_LIEN_INDI_INFO</source>
        <translation>The link between %1 and %2 will be removed.</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_LIEN_INDI_MESS</source>
        <translation>Remove this person link?</translation>
    </message>
</context>
</TS>
