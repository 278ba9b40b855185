<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>LocalizableDocs</name>
    <message>
        <source>KLLOC_DOC_1ER_DATE</source>
        <translation>1st </translation>
    </message>
    <message>
        <source>KLLOC_DOC_1ER_ENFANT</source>
        <translation>First child</translation>
    </message>
    <message>
        <source>KLLOC_DOC_ABOUT</source>
        <translation>about </translation>
    </message>
    <message>
        <source>KLLOC_DOC_AFTER</source>
        <translation>after </translation>
    </message>
    <message>
        <source>KLLOC_DOC_AND_DATE</source>
        <translation> and </translation>
    </message>
    <message>
        <source>KLLOC_DOC_AVEC</source>
        <translation>with</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BEFORE</source>
        <translation>before </translation>
    </message>
    <message>
        <source>KLLOC_DOC_CALCULATED</source>
        <translation>calculated </translation>
    </message>
    <message>
        <source>KLLOC_DOC_CONJOINT</source>
        <translation>husband</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CONJOINTE</source>
        <translation>wife</translation>
    </message>
    <message>
        <source>KLLOC_DOC_DE</source>
        <translation>of</translation>
    </message>
    <message>
        <source>KLLOC_DOC_ENFANT</source>
        <translation>child</translation>
    </message>
    <message>
        <source>KLLOC_DOC_ENTRE_DATE</source>
        <translation>between </translation>
    </message>
    <message>
        <source>KLLOC_DOC_EN_ANNEE</source>
        <translation>in </translation>
    </message>
    <message>
        <source>KLLOC_DOC_ESTIMATED</source>
        <translation>estimated </translation>
    </message>
    <message>
        <source>KLLOC_DOC_ET</source>
        <translation>and</translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILLE</source>
        <translation>daughter</translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILS</source>
        <translation>son</translation>
    </message>
    <message>
        <source>KLLOC_DOC_FRERE</source>
        <translation>brother</translation>
    </message>
    <message>
        <source>KLLOC_DOC_LEUR</source>
        <translation>their</translation>
    </message>
    <message>
        <source>KLLOC_DOC_LE_JOUR</source>
        <translation>on </translation>
    </message>
    <message>
        <source>KLLOC_DOC_LE_JOUR_QUALIFIE</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_MERE</source>
        <translation>mother</translation>
    </message>
    <message>
        <source>KLLOC_DOC_NIEME_ENFANT</source>
        <translation>Child no. %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_PERE</source>
        <translation>father</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SA_HER</source>
        <translation>her</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SA_HIS</source>
        <translation>his</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SIGNE_NON</source>
        <translation>Did not sign</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SIGNE_OUI</source>
        <translation>Signed</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SIGNE_PEUTETRE</source>
        <translation>Signature unknown</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SOEUR</source>
        <translation>sister</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SON_HER</source>
        <translation>her</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SON_HIS</source>
        <translation>his</translation>
    </message>
</context>
</TS>
