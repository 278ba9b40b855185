<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_TOOLTIP_AJOUT_MERE</source>
        <translation>Add a mother</translation>
    </message>
    <message>
        <source>KLLOC_TOOLTIP_AJOUT_PERE</source>
        <translation>Add a father</translation>
    </message>
    <message>
        <source>KLLOC_TOOLTIP_SUPPR_MERE</source>
        <translation>Remove the mother</translation>
    </message>
    <message>
        <source>KLLOC_TOOLTIP_SUPPR_PERE</source>
        <translation>Remove the father</translation>
    </message>
</context>
</TS>
