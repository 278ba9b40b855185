<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_BEAUX_PARENTS_MIN</source>
        <translation>Parents-in-law</translation>
    </message>
    <message>
        <source>KLLOC_CONJOINTS_MIN</source>
        <translation>Spouses</translation>
    </message>
    <message>
        <source>KLLOC_COUSINS_MIN</source>
        <translation>Cousins</translation>
    </message>
    <message>
        <source>KLLOC_ENFANTS_MIN</source>
        <translation>Children</translation>
    </message>
    <message>
        <source>KLLOC_FRERES_SŒURS_MIN</source>
        <translation>Brothers and sisters</translation>
    </message>
    <message>
        <source>KLLOC_GRANDS_PARENTS_MIN</source>
        <translation>Grandparents</translation>
    </message>
    <message>
        <source>KLLOC_KINLOOM_ORDRE_ENFANTS</source>
        <translation>Let Kinloom order the children</translation>
    </message>
    <message>
        <source>KLLOC_KINLOOM_ORDRE_UNIONS</source>
        <translation>Let Kinloom order the unions</translation>
    </message>
    <message>
        <source>KLLOC_NEVEUX_NIECES_MIN</source>
        <translation>Nephews and nieces</translation>
    </message>
    <message>
        <source>KLLOC_ONCLES_TANTES_MIN</source>
        <translation>Uncles and aunts</translation>
    </message>
    <message>
        <source>KLLOC_PARENTS_MIN</source>
        <translation>Parents</translation>
    </message>
    <message>
        <source>KLLOC_PETITS_ENFANTS_MIN</source>
        <translation>Grandchildren</translation>
    </message>
</context>
</TS>
