<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>Ficelle</source>
        <translation>Ficelle</translation>
    </message>
    <message>
        <source>PhotoDentelle</source>
        <translation>Dentelle photo</translation>
    </message>
</context>
</TS>
