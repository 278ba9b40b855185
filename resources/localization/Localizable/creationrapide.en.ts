<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_COHERENCE_GROWL_ERREUR_CREATION</source>
        <translation>The new person does not fit the dates of the family. Click to check the consistency.</translation>
    </message>
</context>
</TS>
