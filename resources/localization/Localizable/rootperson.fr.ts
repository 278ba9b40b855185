<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ALERT_CHANGE_DECUJUS_INFO</source>
        <translation>%1 deviendra le de cujus du fichier (numéro Sosa 1), et les numéros Sosa des ancêtres seront recalculés.</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_CHANGE_DECUJUS_MESS</source>
        <translation>Changer le de cujus ?</translation>
    </message>
</context>
</TS>
