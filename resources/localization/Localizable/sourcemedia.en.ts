<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_USED_LIENMEDIA_MESS</source>
        <translation>This media is already linked to this source.</translation>
    </message>
    <message>
        <source>KLLOC_USED_LIENMEDIA_SOURCE_INFO</source>
        <translation>The file “%1” is already among the media of the source “%2”.</translation>
    </message>
</context>
</TS>
