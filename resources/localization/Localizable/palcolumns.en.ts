<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_PALETTES_ADD_LISTE</source>
        <translation>Add a column</translation>
    </message>
    <message>
        <source>KLLOC_PALETTES_ADD_LISTE_IMPOSSIBLE_INFO</source>
        <translation>The window leaves no room for another column of palettes. Widen the window, then try again.</translation>
    </message>
    <message>
        <source>KLLOC_PALETTES_ADD_LISTE_IMPOSSIBLE_MESS</source>
        <translation>No column can be added.</translation>
    </message>
    <message>
        <source>KLLOC_PALETTES_ADD_TITRE</source>
        <translation>Add a palette</translation>
    </message>
    <message>
        <source>KLLOC_PALETTES_MODE_SOLO</source>
        <translation>Solo mode</translation>
    </message>
    <message>
        <source>KLLOC_PALETTES_SUPPR_LISTE</source>
        <translation>Remove a column</translation>
    </message>
</context>
</TS>
