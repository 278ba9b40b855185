<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_COMMUNICATION_LOGICIEL_FERMER</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>KLLOC_COMMUNICATION_LOGICIEL_NE_PLUS_AFFICHER</source>
        <translation>Do not show this message again</translation>
    </message>
    <message>
        <source>KLLOC_COMMUNICATION_LOGICIEL_SAVOIR_PLUS</source>
        <translation>Learn More</translation>
    </message>
</context>
</TS>
