<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_CONTINUER_CAP</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>KLLOC_MENU_CREER_FICHE</source>
        <translation>New Card…</translation>
    </message>
    <message>
        <source>KLLOC_MENU_CREER_LIVRE</source>
        <translation>New Family Book…</translation>
    </message>
    <message>
        <source>KLLOC_NE_PLUS_AFFICHER</source>
        <translation>Do not show this again</translation>
    </message>
</context>
</TS>
