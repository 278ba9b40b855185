<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_OPTION_AFFICHAGE_COMPLET</source>
        <translation>Complete</translation>
    </message>
    <message>
        <source>KLLOC_OPTION_AFFICHAGE_PERSONNALISER</source>
        <translation>Customise…</translation>
    </message>
    <message>
        <source>KLLOC_OPTION_AFFICHAGE_PERSONNEL</source>
        <translation>Personal</translation>
    </message>
    <message>
        <source>KLLOC_OPTION_AFFICHAGE_PROMPT</source>
        <translation>Display:</translation>
    </message>
    <message>
        <source>KLLOC_OPTION_AFFICHAGE_SIMPLE</source>
        <translation>Simple</translation>
    </message>
</context>
</TS>
