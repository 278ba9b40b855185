<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_AN</source>
        <translation>year</translation>
    </message>
    <message>
        <source>KLLOC_ANS</source>
        <translation>years</translation>
    </message>
    <message>
        <source>KLLOC_AN_INITIALE</source>
        <translation>y</translation>
    </message>
    <message>
        <source>KLLOC_APP_NAME</source>
        <translation>Kinloom</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_GROWL_ERREUR_SEXE</source>
        <translation>Since this change of sex the person is no longer consistent. Click here to see the consistency check.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_GROWL_TITLE</source>
        <translation>Consistency check</translation>
    </message>
    <message>
        <source>KLLOC_JOUR</source>
        <translation>day</translation>
    </message>
    <message>
        <source>KLLOC_JOURS</source>
        <translation>days</translation>
    </message>
    <message>
        <source>KLLOC_JOUR_INITIALE</source>
        <translation>d</translation>
    </message>
    <message>
        <source>KLLOC_LANG_APP</source>
        <translation>en</translation>
    </message>
    <message>
        <source>KLLOC_MOIS</source>
        <translation>month</translation>
    </message>
    <message>
        <source>KLLOC_MOISS</source>
        <translation>months</translation>
    </message>
    <message>
        <source>KLLOC_MOIS_INITIALE</source>
        <translation>m</translation>
    </message>
    <message>
        <source>KLLOC_MONTRER_INTROUVABLE</source>
        <translation>“%1” cannot be shown in its folder.</translation>
    </message>
    <message>
        <source>KLLOC_MONTRER_INTROUVABLE_INFO</source>
        <translation>It is no longer there, or its folder is missing: %1</translation>
    </message>
    <message>
        <source>KLLOC_OUVERTURE_IMPOSSIBLE</source>
        <translation>Nothing could open “%1”.</translation>
    </message>
    <message>
        <source>KLLOC_OUVERTURE_IMPOSSIBLE_INFO</source>
        <translation>No application of this computer opens it. You will find it here: %1</translation>
    </message>
    <message>
        <source>KL_LOC_ABREVIATION_SEXE_FEMININ</source>
        <translation>F</translation>
    </message>
    <message>
        <source>KL_LOC_ABREVIATION_SEXE_INDETERMINE</source>
        <translation>?</translation>
    </message>
    <message>
        <source>KL_LOC_ABREVIATION_SEXE_MASCULIN</source>
        <translation>M</translation>
    </message>
</context>
</TS>
