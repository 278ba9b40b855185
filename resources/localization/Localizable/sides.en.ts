<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_LEFT_PALETTE_HIDE</source>
        <translation>Hide Left Palettes</translation>
    </message>
    <message>
        <source>KLLOC_LEFT_PALETTE_SHOW</source>
        <translation>Show Left Palettes</translation>
    </message>
    <message>
        <source>KLLOC_RIGHT_PALETTE_HIDE</source>
        <translation>Hide Right Palettes</translation>
    </message>
    <message>
        <source>KLLOC_RIGHT_PALETTE_SHOW</source>
        <translation>Show Right Palettes</translation>
    </message>
</context>
</TS>
