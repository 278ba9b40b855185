<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>Bleu</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Ethnique</source>
        <translation>Ethnic</translation>
    </message>
    <message>
        <source>Ficelle</source>
        <translation>Twine</translation>
    </message>
    <message>
        <source>Marron</source>
        <translation>Brown</translation>
    </message>
    <message>
        <source>Palmettes_Bleu</source>
        <translation>Blue palmettes</translation>
    </message>
    <message>
        <source>PhotoDentelle</source>
        <translation>Photo lace</translation>
    </message>
    <message>
        <source>Rococo</source>
        <translation>Rococo</translation>
    </message>
    <message>
        <source>Stuc</source>
        <translation>Stucco</translation>
    </message>
    <message>
        <source>Vert</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Vintage</source>
        <translation>Vintage</translation>
    </message>
    <message>
        <source>Gabarit</source>
        <translation>Template</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
</context>
</TS>
