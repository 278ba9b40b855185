<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>Bleu</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Ethnique</source>
        <translation>Ethnique</translation>
    </message>
    <message>
        <source>Ficelle</source>
        <translation>Ficelle</translation>
    </message>
    <message>
        <source>Marron</source>
        <translation>Marron</translation>
    </message>
    <message>
        <source>Palmettes_Bleu</source>
        <translation>Palmettes bleues</translation>
    </message>
    <message>
        <source>PhotoDentelle</source>
        <translation>Dentelle photo</translation>
    </message>
    <message>
        <source>Rococo</source>
        <translation>Rococo</translation>
    </message>
    <message>
        <source>Stuc</source>
        <translation>Stuc</translation>
    </message>
    <message>
        <source>Vert</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Vintage</source>
        <translation>Vintage</translation>
    </message>
    <message>
        <source>Gabarit</source>
        <translation>Gabarit</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
</context>
</TS>
