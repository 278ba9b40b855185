<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_BEAUX_PARENTS_MIN</source>
        <translation>Beaux-parents</translation>
    </message>
    <message>
        <source>KLLOC_CONJOINTS_MIN</source>
        <translation>Conjoints</translation>
    </message>
    <message>
        <source>KLLOC_COUSINS_MIN</source>
        <translation>Cousins</translation>
    </message>
    <message>
        <source>KLLOC_ENFANTS_MIN</source>
        <translation>Enfants</translation>
    </message>
    <message>
        <source>KLLOC_FRERES_SŒURS_MIN</source>
        <translation>Frères et sœurs</translation>
    </message>
    <message>
        <source>KLLOC_GRANDS_PARENTS_MIN</source>
        <translation>Grands-parents</translation>
    </message>
    <message>
        <source>KLLOC_KINLOOM_ORDRE_ENFANTS</source>
        <translation>Laisser Kinloom ordonner les enfants</translation>
    </message>
    <message>
        <source>KLLOC_KINLOOM_ORDRE_UNIONS</source>
        <translation>Laisser Kinloom ordonner les unions</translation>
    </message>
    <message>
        <source>KLLOC_NEVEUX_NIECES_MIN</source>
        <translation>Neveux et nièces</translation>
    </message>
    <message>
        <source>KLLOC_ONCLES_TANTES_MIN</source>
        <translation>Oncles et tantes</translation>
    </message>
    <message>
        <source>KLLOC_PARENTS_MIN</source>
        <translation>Parents</translation>
    </message>
    <message>
        <source>KLLOC_PETITS_ENFANTS_MIN</source>
        <translation>Petits-enfants</translation>
    </message>
</context>
</TS>
