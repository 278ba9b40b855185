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
        <source>KLLOC_DOC_ANNUL_MAR</source>
        <translation>an annulment</translation>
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
        <source>KLLOC_DOC_AU_BOUT_DE</source>
        <translation> after %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_AVEC_UNION</source>
        <translation> </translation>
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
        <source>KLLOC_DOC_CONJOINT_NON_CITE_REDAC</source>
        <translation>%1 had children by a spouse not named.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_COUSINES_DEGRE_X</source>
        <translation>They were cousins of degree %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_COUSINES_GERMAINES</source>
        <translation>They were first cousins</translation>
    </message>
    <message>
        <source>KLLOC_DOC_COUSINS_DEGRE_X</source>
        <translation>They were cousins of degree %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_COUSINS_GERMAINS</source>
        <translation>They were first cousins</translation>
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
        <source>KLLOC_DOC_DEGRE_DECALE</source>
        <translation>%1 was %2 %3. </translation>
    </message>
    <message>
        <source>KLLOC_DOC_DEMANDE_DIVORCE</source>
        <translation>a divorce petition</translation>
    </message>
    <message>
        <source>KLLOC_DOC_DESC_1_REDAC</source>
        <translation>%1 had one child: %2.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_DESC_NB_REDAC</source>
        <translation>%1 had %2 children: %3.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_DIVORCE</source>
        <translation>a divorce</translation>
    </message>
    <message>
        <source>KLLOC_DOC_DUREE_UNION</source>
        <translation>The union lasted %1. </translation>
    </message>
    <message>
        <source>KLLOC_DOC_ELLE</source>
        <translation>she</translation>
    </message>
    <message>
        <source>KLLOC_DOC_ELLES_SONT</source>
        <translation>They were both aged %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_ENFANTS_DE</source>
        <translation>the children of </translation>
    </message>
    <message>
        <source>KLLOC_DOC_ENFANTS_SONT</source>
        <translation>are:</translation>
    </message>
    <message>
        <source>KLLOC_DOC_ENFANT_DE</source>
        <translation>the child of </translation>
    </message>
    <message>
        <source>KLLOC_DOC_ENFANT_EST</source>
        <translation>is:</translation>
    </message>
    <message>
        <source>KLLOC_DOC_EVENTS_UNION</source>
        <translation>Events of the union:</translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILIATION_DE</source>
        <translation>of</translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILIATION_D_APOS</source>
        <translation>of </translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILLE_ADOPTEE</source>
        <translation>Adopted daughter of </translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILLE_ADULTERINE</source>
        <translation>Adulterine daughter of </translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILLE_DE</source>
        <translation>daughter of </translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILLE_LEGITIME</source>
        <translation>Legitimate daughter of </translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILLE_LEGITIME2</source>
        <translation>Legitimised daughter of </translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILLE_MORTNEE</source>
        <translation>Stillborn daughter of </translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILLE_NATURELLE</source>
        <translation>Natural daughter of </translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILLE_NONCONNUE</source>
        <translation>Daughter of </translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILLE_RECONNUE</source>
        <translation>Acknowledged daughter of </translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILLE_TROUVEE</source>
        <translation>Foundling daughter of </translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILS_ADOPTE</source>
        <translation>Adopted son of </translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILS_ADULTERIN</source>
        <translation>Adulterine son of </translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILS_DE</source>
        <translation>son of </translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILS_LEGITIME</source>
        <translation>Legitimate son of </translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILS_LEGITIME2</source>
        <translation>Legitimised son of </translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILS_MORTNE</source>
        <translation>Stillborn son of </translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILS_NATUREL</source>
        <translation>Natural son of </translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILS_NONCONNUE</source>
        <translation>Son of </translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILS_RECONNU</source>
        <translation>Acknowledged son of </translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILS_TROUVE</source>
        <translation>Foundling son of </translation>
    </message>
    <message>
        <source>KLLOC_DOC_FIN_UNION</source>
        <translation>The union ended%1 with %2. </translation>
    </message>
    <message>
        <source>KLLOC_DOC_FORMAT_EVT_COMPACT</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_FRERES</source>
        <translation>They were brothers. </translation>
    </message>
    <message>
        <source>KLLOC_DOC_FRERE_SOEUR</source>
        <translation>They were brother and sister. </translation>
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
        <source>KLLOC_DOC_ILS_SONT</source>
        <translation>They were both aged %1</translation>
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
        <source>KLLOC_DOC_MARIAGE</source>
        <translation>Marriage of %1 and %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_MARIAGE_F</source>
        <translation>Marriage of %1 and %2</translation>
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
        <source>KLLOC_DOC_PAS_D_ENFANT</source>
        <translation>They had no children. </translation>
    </message>
    <message>
        <source>KLLOC_DOC_PAS_D_ENFANT_CONNU</source>
        <translation>No child of theirs is known. </translation>
    </message>
    <message>
        <source>KLLOC_DOC_PROFESSION</source>
        <translation>Occupation: %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_QUI_PRECEDE</source>
        <translation>, written above.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_QUI_PRECEDE_F</source>
        <translation>, written above.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_QUI_PRECEDENT</source>
        <translation>, written above</translation>
    </message>
    <message>
        <source>KLLOC_DOC_QUI_PRECEDENT_F</source>
        <translation>, written above</translation>
    </message>
    <message>
        <source>KLLOC_DOC_QUI_PRECEDENT_M</source>
        <translation>, written above</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SANG_GM</source>
        <translation>the grandmother of</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SANG_GO</source>
        <translation>the great-uncle of</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SANG_GP</source>
        <translation>the grandfather of</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SANG_GT</source>
        <translation>the great-aunt of</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SANG_INDEFINI</source>
        <translation>a blood relative of</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SANG_MERE</source>
        <translation>the mother of</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SANG_ONCLE</source>
        <translation>the uncle of</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SANG_PERE</source>
        <translation>the father of</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SANG_TANTE</source>
        <translation>the aunt of</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SANS_DESC_CONNUE_REDAC</source>
        <translation>%1 had no known children.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SANS_DESC_REDAC</source>
        <translation>%1 left no posterity.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SEPARATION</source>
        <translation>a separation</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SE_MARIE</source>
        <translation>married</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SE_MARIE_ENSUITE</source>
        <translation>then married</translation>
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
        <source>KLLOC_DOC_SOEURS</source>
        <translation>They were sisters. </translation>
    </message>
    <message>
        <source>KLLOC_DOC_SOSA_NOTE</source>
        <translation>Sosa numbers count the ancestors of %1, who is number 1: the father of the person numbered n is 2n and the mother 2n + 1.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SOSA_FICHIER_REDAC</source>
        <translation>%1 bears the number %2 in the Sosa numbering of the file.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SOSA_REDAC</source>
        <translation>%1 bears the Sosa number %2.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SURLENDEMAIN</source>
        <translation>two days later</translation>
    </message>
    <message>
        <source>KLLOC_DOC_S_UNIT</source>
        <translation>formed a union with</translation>
    </message>
    <message>
        <source>KLLOC_DOC_S_UNIT_ENSUITE</source>
        <translation>then formed a union with</translation>
    </message>
    <message>
        <source>KLLOC_DOC_TITRE</source>
        <translation>Title: %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_UNION</source>
        <translation>Union of %1 and %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_UNION_1_ENFANT</source>
        <translation>%1 married </translation>
    </message>
    <message>
        <source>KLLOC_DOC_UNION_F</source>
        <translation>Union of %1 and %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_UNION_N_ENFANT</source>
        <translation>, then </translation>
    </message>
    <message>
        <source>KLLOC_DOC_VEUF_DEPUIS</source>
        <translation>%1 a widower for %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_VEUVE_DEPUIS</source>
        <translation>%1 a widow for %2</translation>
    </message>
    <message>
        <source>KL_LOC_DOC_VIA_ANCETRE</source>
        <translation>Through their common ancestor %1</translation>
    </message>
</context>
</TS>
