<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ARBRE_CONJOINT_NON_CITE_FEMME</source>
        <translation>Wife not named</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CONJOINT_NON_CITE_HOMME</source>
        <translation>Husband not named</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_PUCE_IMPLEXE_GOTO_NEXT</source>
        <translation>Go to the next box of this person</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_PUCE_IMPLEXE_GOTO_ORIGINE</source>
        <translation>Go back to the first box of this person</translation>
    </message>
</context>
</TS>
