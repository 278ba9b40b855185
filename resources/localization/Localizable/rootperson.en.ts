<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ALERT_CHANGE_DECUJUS_INFO</source>
        <translation>%1 will become the root person of the family file (Sosa number 1), and the Sosa numbers of the ancestors will be computed again.</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_CHANGE_DECUJUS_MESS</source>
        <translation>Change the root person?</translation>
    </message>
</context>
</TS>
