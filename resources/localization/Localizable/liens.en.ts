<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_AUTRES_LIENS_CAP</source>
        <translation>Other links</translation>
    </message>
    <message>
        <source>KLLOC_BEAUX_PARENTS_CAP</source>
        <translation>Parents-in-law</translation>
    </message>
    <message>
        <source>KLLOC_CONJOINTS_CAP</source>
        <translation>Spouses</translation>
    </message>
    <message>
        <source>KLLOC_CONJOINTS_PL_CAP</source>
        <translation>Spouses</translation>
    </message>
    <message>
        <source>KLLOC_COUSINS_CAP</source>
        <translation>Cousins</translation>
    </message>
    <message>
        <source>KLLOC_ENFANTS_CAP</source>
        <translation>Children</translation>
    </message>
    <message>
        <source>KLLOC_FRATRIE_CAP</source>
        <translation>Brothers and sisters</translation>
    </message>
    <message>
        <source>KLLOC_FRERES_SŒURS_CAP</source>
        <translation>Brothers and sisters</translation>
    </message>
    <message>
        <source>KLLOC_GRANDS_PARENTS_CAP</source>
        <translation>Grandparents</translation>
    </message>
    <message>
        <source>KLLOC_INDIVIDU_EST</source>
        <translation>%1 is:</translation>
    </message>
    <message>
        <source>KLLOC_INDIVIDU_MARIAGE_AVEC</source>
        <translation>with</translation>
    </message>
    <message>
        <source>KLLOC_MERE_CAP</source>
        <translation>Mother</translation>
    </message>
    <message>
        <source>KLLOC_NEVEUX_NIECES_CAP</source>
        <translation>Nephews and nieces</translation>
    </message>
    <message>
        <source>KLLOC_ONCLES_TANTES_CAP</source>
        <translation>Uncles and aunts</translation>
    </message>
    <message>
        <source>KLLOC_PARENTS_CAP</source>
        <translation>Parents</translation>
    </message>
    <message>
        <source>KLLOC_PERE_CAP</source>
        <translation>Father</translation>
    </message>
    <message>
        <source>KLLOC_PETITS_ENFANTS_CAP</source>
        <translation>Grandchildren</translation>
    </message>
</context>
</TS>
