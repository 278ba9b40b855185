<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_AUTRES_LIENS_CAP</source>
        <translation>Autres liens</translation>
    </message>
    <message>
        <source>KLLOC_BEAUX_PARENTS_CAP</source>
        <translation>Beaux-parents</translation>
    </message>
    <message>
        <source>KLLOC_CONJOINTS_CAP</source>
        <translation>Conjoints</translation>
    </message>
    <message>
        <source>KLLOC_CONJOINTS_PL_CAP</source>
        <translation>Conjoints</translation>
    </message>
    <message>
        <source>KLLOC_COUSINS_CAP</source>
        <translation>Cousins</translation>
    </message>
    <message>
        <source>KLLOC_ENFANTS_CAP</source>
        <translation>Enfants</translation>
    </message>
    <message>
        <source>KLLOC_FRATRIE_CAP</source>
        <translation>Frères et sœurs</translation>
    </message>
    <message>
        <source>KLLOC_FRERES_SŒURS_CAP</source>
        <translation>Frères et sœurs</translation>
    </message>
    <message>
        <source>KLLOC_GRANDS_PARENTS_CAP</source>
        <translation>Grands-parents</translation>
    </message>
    <message>
        <source>KLLOC_INDIVIDU_EST</source>
        <translation>%1 est :</translation>
    </message>
    <message>
        <source>KLLOC_INDIVIDU_MARIAGE_AVEC</source>
        <translation>avec</translation>
    </message>
    <message>
        <source>KLLOC_MERE_CAP</source>
        <translation>Mère</translation>
    </message>
    <message>
        <source>KLLOC_NEVEUX_NIECES_CAP</source>
        <translation>Neveux et nièces</translation>
    </message>
    <message>
        <source>KLLOC_ONCLES_TANTES_CAP</source>
        <translation>Oncles et tantes</translation>
    </message>
    <message>
        <source>KLLOC_PARENTS_CAP</source>
        <translation>Parents</translation>
    </message>
    <message>
        <source>KLLOC_PERE_CAP</source>
        <translation>Père</translation>
    </message>
    <message>
        <source>KLLOC_PETITS_ENFANTS_CAP</source>
        <translation>Petits-enfants</translation>
    </message>
</context>
</TS>
