<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>Ficelle</source>
        <translation>Twine</translation>
    </message>
    <message>
        <source>PhotoDentelle</source>
        <translation>Photo lace</translation>
    </message>
</context>
</TS>
