<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_TOOLTIP_AJOUT_MERE</source>
        <translation>Ajouter une mère</translation>
    </message>
    <message>
        <source>KLLOC_TOOLTIP_AJOUT_PERE</source>
        <translation>Ajouter un père</translation>
    </message>
    <message>
        <source>KLLOC_TOOLTIP_SUPPR_MERE</source>
        <translation>Retirer la mère</translation>
    </message>
    <message>
        <source>KLLOC_TOOLTIP_SUPPR_PERE</source>
        <translation>Retirer le père</translation>
    </message>
</context>
</TS>
