<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>LocalizableDocs</name>
    <message>
        <source>KLLOC_DOC_AGE_SANS_INFO</source>
        <translation>age unknown</translation>
    </message>
    <message>
        <source>KLLOC_DOC_AUTRES_EVENTS</source>
        <translation>Other events of %1:</translation>
    </message>
    <message>
        <source>KLLOC_DOC_AUTRES_INFOS</source>
        <translation>Other information on %1:</translation>
    </message>
    <message>
        <source>KLLOC_DOC_AUTRE_CONJOINT_F</source>
        <translation>Her husband no. %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_AUTRE_CONJOINT_M</source>
        <translation>His wife no. %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_AUTRE_LIEN</source>
        <translation>is the %1 of</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BAPTISEE_LE_A</source>
        <translation>baptised %1 %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BAPTISEE_LE_A_COURT</source>
        <translation>bapt. %1 %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BAPTISE_LE_A</source>
        <translation>baptised %1 %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BAPTISE_LE_A_COURT</source>
        <translation>bapt. %1 %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CAUSE</source>
        <translation>Cause: %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CONJOINT_F</source>
        <translation>Her husband</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CONJOINT_M</source>
        <translation>His wife</translation>
    </message>
    <message>
        <source>KLLOC_DOC_DATE_INCONNUE</source>
        <translation>date unknown</translation>
    </message>
    <message>
        <source>KLLOC_DOC_DATE_INCONNUE_REDAC</source>
        <translation> on a date not known </translation>
    </message>
    <message>
        <source>KLLOC_DOC_DATE_LIEU</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_DATE_SANS_INFO</source>
        <translation>on an unknown date</translation>
    </message>
    <message>
        <source>KLLOC_DOC_DECEDEE_LE_A</source>
        <translation>died %1 %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_DECEDEE_LE_A_COURT</source>
        <translation>d. %1 %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_DECEDE_LE_A</source>
        <translation>died %1 %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_DECEDE_LE_A_COURT</source>
        <translation>d. %1 %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_ELLE</source>
        <translation>she</translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILIATION_DE</source>
        <translation>of</translation>
    </message>
    <message>
        <source>KLLOC_DOC_FORMAT_EVT_COMPACT</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_IBIDEM</source>
        <translation>Ibid.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_IL</source>
        <translation>he</translation>
    </message>
    <message>
        <source>KLLOC_DOC_INDIVIDU_CONFIDENTIEL</source>
        <translation>This person is confidential.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_INDIVIDU_SANS_ENFANT</source>
        <translation>%1 had no children.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_INDIVIDU_SANS_UNION</source>
        <translation>%1 never married.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_INDIVIDU_SECONDAIRE</source>
        <translation>%1 is a secondary person of the file.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_INHUMEE_LE_A</source>
        <translation>buried %1 %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_INHUMEE_LE_A_COURT</source>
        <translation>bur. %1 %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_INHUME_LE_A</source>
        <translation>buried %1 %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_INHUME_LE_A_COURT</source>
        <translation>bur. %1 %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_LENDEMAIN</source>
        <translation>the next day</translation>
    </message>
    <message>
        <source>KLLOC_DOC_LIEN</source>
        <translation>Link of %1:</translation>
    </message>
    <message>
        <source>KLLOC_DOC_LIENS</source>
        <translation>Links of %1:</translation>
    </message>
    <message>
        <source>KLLOC_DOC_LIEU_SANS_INFO</source>
        <translation>in an unknown place</translation>
    </message>
    <message>
        <source>KLLOC_DOC_MEME_JOUR</source>
        <translation>the same day</translation>
    </message>
    <message>
        <source>KLLOC_DOC_MEME_LIEU</source>
        <translation>in the same place</translation>
    </message>
    <message>
        <source>KLLOC_DOC_NEE_LE_A</source>
        <translation>born %1 %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_NEE_LE_A_COURT</source>
        <translation>b. %1 %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_NE_LE_A</source>
        <translation>born %1 %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_NE_LE_A_COURT</source>
        <translation>b. %1 %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_NOTE</source>
        <translation>Note: %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_PROFESSION</source>
        <translation>Occupation: %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SIGNE_NON_REDAC</source>
        <translation>%1 did not sign.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SIGNE_OUI_REDAC</source>
        <translation>%1 signed.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SIGNE_PEUTETRE_REDAC</source>
        <translation>%1 may have signed.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SOSA_NOTE</source>
        <translation>Sosa numbers count the ancestors of %1, who is number 1: the father of the person numbered n is 2n and the mother 2n + 1.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SOSA_REDAC</source>
        <translation>%1 bears the Sosa number %2.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SURLENDEMAIN</source>
        <translation>the day after</translation>
    </message>
    <message>
        <source>KLLOC_DOC_TITRE</source>
        <translation>Title: %1</translation>
    </message>
</context>
</TS>
