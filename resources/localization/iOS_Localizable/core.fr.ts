<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>iOS_Localizable</name>
    <message>
        <source>KLLOC_IOS_SYNC_TITLE</source>
        <translation>Synchronisation</translation>
    </message>
</context>
</TS>
