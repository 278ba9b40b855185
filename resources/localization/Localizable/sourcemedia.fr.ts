<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_USED_LIENMEDIA_MESS</source>
        <translation>Ce média est déjà lié à cette source.</translation>
    </message>
    <message>
        <source>KLLOC_USED_LIENMEDIA_SOURCE_INFO</source>
        <translation>Le fichier « %1 » figure déjà parmi les médias de la source « %2 ».</translation>
    </message>
</context>
</TS>
