<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_CARTE_CREDIT</source>
        <translation>Map data: Digital Chart of the World (DCW-GMT, GMT team), GNU LGPL 3 or later.</translation>
    </message>
</context>
</TS>
