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
        <source>KLLOC_MOINS_D_UN_AN</source>
        <translation>less than a year</translation>
    </message>
</context>
</TS>
