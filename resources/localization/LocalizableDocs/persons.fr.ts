<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>LocalizableDocs</name>
    <message>
        <source>KLLOC_DOC_1ER_DATE</source>
        <translation>1er </translation>
    </message>
    <message>
        <source>KLLOC_DOC_1ER_ENFANT</source>
        <translation>Premier enfant</translation>
    </message>
    <message>
        <source>KLLOC_DOC_ABOUT</source>
        <translation>vers </translation>
    </message>
    <message>
        <source>KLLOC_DOC_AFTER</source>
        <translation>après </translation>
    </message>
    <message>
        <source>KLLOC_DOC_AND_DATE</source>
        <translation> et </translation>
    </message>
    <message>
        <source>KLLOC_DOC_AVEC</source>
        <translation>avec</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BEFORE</source>
        <translation>avant </translation>
    </message>
    <message>
        <source>KLLOC_DOC_CALCULATED</source>
        <translation>calculée </translation>
    </message>
    <message>
        <source>KLLOC_DOC_CONJOINT</source>
        <translation>mari</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CONJOINTE</source>
        <translation>femme</translation>
    </message>
    <message>
        <source>KLLOC_DOC_DE</source>
        <translation>de</translation>
    </message>
    <message>
        <source>KLLOC_DOC_ENFANT</source>
        <translation>enfant</translation>
    </message>
    <message>
        <source>KLLOC_DOC_ENTRE_DATE</source>
        <translation>entre </translation>
    </message>
    <message>
        <source>KLLOC_DOC_EN_ANNEE</source>
        <translation>en </translation>
    </message>
    <message>
        <source>KLLOC_DOC_ESTIMATED</source>
        <translation>estimée </translation>
    </message>
    <message>
        <source>KLLOC_DOC_ET</source>
        <translation>et</translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILLE</source>
        <translation>fille</translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILS</source>
        <translation>fils</translation>
    </message>
    <message>
        <source>KLLOC_DOC_FRERE</source>
        <translation>frère</translation>
    </message>
    <message>
        <source>KLLOC_DOC_LEUR</source>
        <translation>leur</translation>
    </message>
    <message>
        <source>KLLOC_DOC_LE_JOUR</source>
        <translation>le </translation>
    </message>
    <message>
        <source>KLLOC_DOC_LE_JOUR_QUALIFIE</source>
        <translation>%1le </translation>
    </message>
    <message>
        <source>KLLOC_DOC_MERE</source>
        <translation>mère</translation>
    </message>
    <message>
        <source>KLLOC_DOC_NIEME_ENFANT</source>
        <translation>%1e enfant</translation>
    </message>
    <message>
        <source>KLLOC_DOC_PERE</source>
        <translation>père</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SA_HER</source>
        <translation>sa</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SA_HIS</source>
        <translation>sa</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SIGNE_NON</source>
        <translation>N'a pas signé</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SIGNE_OUI</source>
        <translation>A signé</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SIGNE_PEUTETRE</source>
        <translation>Signature inconnue</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SOEUR</source>
        <translation>sœur</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SON_HER</source>
        <translation>son</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SON_HIS</source>
        <translation>son</translation>
    </message>
</context>
</TS>
