<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ANS_FORCE</source>
        <translation>years</translation>
    </message>
    <message>
        <source>KLLOC_AN_FORCE</source>
        <translation>year</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_AUCUNE_INCOHERENCE</source>
        <translation>No inconsistency was found for this person.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_ECART_AGE_CONJOINT_FEMININ</source>
        <translation>Age gap of %2 with the wife, %1.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_ECART_AGE_CONJOINT_MASCULIN</source>
        <translation>Age gap of %2 with the husband, %1.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_ELLE</source>
        <translation>She</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_ELLE_DECEDE</source>
        <translation>She died at the age of %1.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_ELLE_DECEDE_AVANTNAISSANCE</source>
        <translation>She died %1 before her birth.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_ENFANT_AGE_NON_COHERENT</source>
        <translation>Two of her children were born too close together.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_ENFANT_BAD_AGE</source>
        <translation>%1 was %2 old at the birth of the child %3.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_ENFANT_ELLE_APRES_DECES</source>
        <translation>Her child %1 died before she was born.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_ENFANT_ELLE_DECEDE</source>
        <translation>She had died %1 before the birth of her child %2.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_ENFANT_ELLE_NON_NE</source>
        <translation>She was not yet born at the birth of her child %1.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_ENFANT_IL_APRES_DECES</source>
        <translation>His child %1 died before he was born.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_ENFANT_IL_DECEDE</source>
        <translation>He had died %1 before the birth of his child %2.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_ENFANT_IL_NON_NE</source>
        <translation>He was not yet born at the birth of his child %1.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_EVENT_APRES_DECES</source>
        <translation>%1 has an event dated after the death: %2.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_EVENT_AVANT_DECES</source>
        <translation>%1 has an event dated before the death: %2.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_EVENT_AVANT_NAISSANCE</source>
        <translation>%1 has an event dated before the birth: %2.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_FENETRE_APPROUVEE</source>
        <translation>Record reviewed and accepted as consistent</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_FENETRE_FERMER</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_FENETRE_PROBLEMES</source>
        <translation>Problems found by the check:</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_FENETRE_TITRE</source>
        <translation>Consistency check</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_FRERESOEUR_TROP_RAPPROCHES</source>
        <translation>%1 and %3, %4, were born only %2 days apart.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_IL</source>
        <translation>He</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_IL_DECEDE</source>
        <translation>He died at the age of %1.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_IL_DECEDE_AVANTNAISSANCE</source>
        <translation>He died %1 before his birth.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_INHUMATION_AVANT_DECES</source>
        <translation>%1 has a burial dated before the death.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_LIEN_DECEDE</source>
        <translation>Holds a role in an event dated after the death: %1 of %2.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_LIEN_NON_NE</source>
        <translation>Holds a role in an event dated before the birth: %1 of %2.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_LIEN_TEMOIN_DECEDE</source>
        <translation>%1 was no longer alive at an event of %3 in which they hold a role: %2.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_LIEN_TEMOIN_NON_NE</source>
        <translation>%1 was not yet born at an event of %3 in which they hold a role: %2.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_MAINUNION_BAD_AGE</source>
        <translation>%1 was %2 old at the union with %3.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_MAINUNION_BAD_AGE_CONJOINT</source>
        <translation>%1 was %2 old at the union with %3.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_MAINUNION_ELLE_DECEDE</source>
        <translation>She had died before the union with %1.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_MAINUNION_ELLE_DECEDE_CONJOINT</source>
        <translation>The wife, %1, had died before the union with %2.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_MAINUNION_ELLE_NON_NE</source>
        <translation>She was born %1 after the union with %2.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_MAINUNION_ELLE_NON_NE_CONJOINT</source>
        <translation>The wife, %1, was born %2 after the union with %3.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_MAINUNION_IL_DECEDE</source>
        <translation>He had died before the union with %1.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_MAINUNION_IL_DECEDE_CONJOINT</source>
        <translation>The husband, %1, had died before the union with %2.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_MAINUNION_IL_NON_NE</source>
        <translation>He was born %1 after the union with %2.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_MAINUNION_IL_NON_NE_CONJOINT</source>
        <translation>The husband, %1, was born %2 after the union with %3.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_MERE_BAD_AGE</source>
        <translation>The mother was %1 old at the birth.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_MERE_DECEDE</source>
        <translation>The mother died %1 before the birth.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_MERE_NON_NE</source>
        <translation>The mother was not yet born at the birth.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_OTHERUNION_DECEDE</source>
        <translation>%1 was no longer alive at an event of the union with %3: %2.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_OTHERUNION_DECEDE_CONJOINT</source>
        <translation>%1 was no longer alive at an event of the union with %3: %2.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_OTHERUNION_NON_NE</source>
        <translation>%1 was not yet born at an event of the union with %3: %2.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_PERE_BAD_AGE</source>
        <translation>The father was %1 old at the birth.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_PERE_DECEDE</source>
        <translation>The father died %1 before the birth.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_PERE_NON_NE</source>
        <translation>The father was not yet born at the birth.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_SA_SOEUR</source>
        <translation>a sister</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_SON_FRERE</source>
        <translation>a brother</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_UNIONINCESTUEUSE_ENFANTS_FILLE</source>
        <translation>%1 has a union with a daughter, %2.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_UNIONINCESTUEUSE_ENFANTS_FILS</source>
        <translation>%1 has a union with a son, %2.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_UNIONINCESTUEUSE_FRERE</source>
        <translation>%1 has a union with a brother, %2.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_UNIONINCESTUEUSE_GMM</source>
        <translation>%1 has a union with the maternal grandmother.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_UNIONINCESTUEUSE_GMP</source>
        <translation>%1 has a union with the paternal grandmother.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_UNIONINCESTUEUSE_GPM</source>
        <translation>%1 has a union with the maternal grandfather.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_UNIONINCESTUEUSE_GPP</source>
        <translation>%1 has a union with the paternal grandfather.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_UNIONINCESTUEUSE_MERE</source>
        <translation>%1 has a union with the mother.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_UNIONINCESTUEUSE_NEVEU</source>
        <translation>%1 has a union with a nephew, %2.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_UNIONINCESTUEUSE_NIECE</source>
        <translation>%1 has a union with a niece, %2.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_UNIONINCESTUEUSE_ONCLE</source>
        <translation>%1 has a union with an uncle, %2.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_UNIONINCESTUEUSE_PERE</source>
        <translation>%1 has a union with the father.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_UNIONINCESTUEUSE_PETITSENFANTS_FILLE</source>
        <translation>%1 has a union with a granddaughter, %2.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_UNIONINCESTUEUSE_PETITSENFANTS_FILS</source>
        <translation>%1 has a union with a grandson, %2.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_UNIONINCESTUEUSE_SOEUR</source>
        <translation>%1 has a union with a sister, %2.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_UNIONINCESTUEUSE_TANTE</source>
        <translation>%1 has a union with an aunt, %2.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_UNION_ECART_NON_COHERENT</source>
        <translation>Two unions are dated less than three days apart.</translation>
    </message>
    <message>
        <source>KLLOC_MOINS_D_UN_AN</source>
        <translation>less than a year</translation>
    </message>
</context>
</TS>
