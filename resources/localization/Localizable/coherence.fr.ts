<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ANS_FORCE</source>
        <translation>ans</translation>
    </message>
    <message>
        <source>KLLOC_AN_FORCE</source>
        <translation>an</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_ELLE</source>
        <translation>Elle</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_ELLE_DECEDE</source>
        <translation>Elle est décédée à l'âge de %1.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_ELLE_DECEDE_AVANTNAISSANCE</source>
        <translation>Elle est décédée %1 avant sa naissance.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_EVENT_APRES_DECES</source>
        <translation>%1 a un événement daté d'après le décès : %2.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_EVENT_AVANT_DECES</source>
        <translation>%1 a un événement daté d'avant le décès : %2.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_EVENT_AVANT_NAISSANCE</source>
        <translation>%1 a un événement daté d'avant la naissance : %2.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_FRERESOEUR_TROP_RAPPROCHES</source>
        <translation>%1 et %3, %4, ont vu le jour à %2 jours d'écart seulement.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_IL</source>
        <translation>Il</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_IL_DECEDE</source>
        <translation>Il est décédé à l'âge de %1.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_IL_DECEDE_AVANTNAISSANCE</source>
        <translation>Il est décédé %1 avant sa naissance.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_INHUMATION_AVANT_DECES</source>
        <translation>%1 a une inhumation datée d'avant le décès.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_MERE_BAD_AGE</source>
        <translation>La mère avait %1 à la naissance.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_MERE_DECEDE</source>
        <translation>La mère est décédée %1 avant la naissance.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_MERE_NON_NE</source>
        <translation>La mère n'était pas encore née à la naissance.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_PERE_BAD_AGE</source>
        <translation>Le père avait %1 à la naissance.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_PERE_DECEDE</source>
        <translation>Le père est décédé %1 avant la naissance.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_PERE_NON_NE</source>
        <translation>Le père n'était pas encore né à la naissance.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_SA_SOEUR</source>
        <translation>sa sœur</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_SON_FRERE</source>
        <translation>son frère</translation>
    </message>
    <message>
        <source>KLLOC_MOINS_D_UN_AN</source>
        <translation>moins d'un an</translation>
    </message>
</context>
</TS>
