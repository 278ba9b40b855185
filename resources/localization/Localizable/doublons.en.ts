<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_COMPARAISONS</source>
        <translation>Comparisons made: %1 in %2 s.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_CONJOINTS</source>
        <translation>Dropped after comparing spouses: %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_CROISEES</source>
        <translation>Dropped after comparing crossed dates (birth and death): %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_DATES_EXACTES</source>
        <translation>Dropped after comparing exact dates: %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_DATE_GLOBALE</source>
        <translation>Dropped after comparing general dates: %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_DEBUT_VIE</source>
        <translation>Dropped after comparing dates of birth: %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_ENFANTS</source>
        <translation>Dropped after comparing children: %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_FILIATION</source>
        <translation>Dropped after direct descent: %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_FIN_VIE</source>
        <translation>Dropped after comparing dates of death: %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_LIEN_RECURSIF</source>
        <translation>Dropped after the descent test: %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_MEME_INDIVIDU</source>
        <translation>Dropped as the same person: %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_NOM</source>
        <translation>Dropped after comparing surnames: %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_PARENTS</source>
        <translation>Dropped after comparing parents: %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_PRENOMS</source>
        <translation>Dropped after comparing first names: %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_SEXE</source>
        <translation>Dropped after comparing sexes: %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_TOTAL</source>
        <translation>--&gt; Likely duplicates: %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_UNION</source>
        <translation>Dropped after comparing union dates: %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_UNION_DEBUT_VIE</source>
        <translation>Dropped after comparing crossed dates (birth and union): %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_UNION_FIN_VIE</source>
        <translation>Dropped after comparing crossed dates (death and union): %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_TROUVE</source>
        <translation>1 duplicate found</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_TROUVE_AUCUN</source>
        <translation>No duplicate found</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_TROUVE_S</source>
        <translation>%1 duplicates found</translation>
    </message>
</context>
</TS>
