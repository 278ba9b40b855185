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
        <source>KLLOC_COHERENCE_AUCUNE_INCOHERENCE</source>
        <translation>Aucune incohérence n’a été relevée pour cette personne.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_ECART_AGE_CONJOINT_FEMININ</source>
        <translation>Écart d'âge de %2 avec l'épouse, %1.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_ECART_AGE_CONJOINT_MASCULIN</source>
        <translation>Écart d'âge de %2 avec l'époux, %1.</translation>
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
        <source>KLLOC_COHERENCE_ENFANT_AGE_NON_COHERENT</source>
        <translation>Deux de ses enfants sont nés trop près l'un de l'autre.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_ENFANT_BAD_AGE</source>
        <translation>%1 avait %2 à la naissance de l'enfant %3.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_ENFANT_ELLE_APRES_DECES</source>
        <translation>Son enfant %1 est décédé avant qu'elle ne soit née.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_ENFANT_ELLE_DECEDE</source>
        <translation>Elle était décédée %1 avant la naissance de son enfant %2.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_ENFANT_ELLE_NON_NE</source>
        <translation>Elle n'était pas encore née à la naissance de son enfant %1.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_ENFANT_IL_APRES_DECES</source>
        <translation>Son enfant %1 est décédé avant qu'il ne soit né.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_ENFANT_IL_DECEDE</source>
        <translation>Il était décédé %1 avant la naissance de son enfant %2.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_ENFANT_IL_NON_NE</source>
        <translation>Il n'était pas encore né à la naissance de son enfant %1.</translation>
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
        <source>KLLOC_COHERENCE_FENETRE_APPROUVEE</source>
        <translation>Fiche vérifiée et acceptée comme cohérente</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_FENETRE_FERMER</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_FENETRE_PROBLEMES</source>
        <translation>Incohérences relevées par le contrôle :</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_FENETRE_TITRE</source>
        <translation>Contrôle de cohérence</translation>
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
        <source>KLLOC_COHERENCE_LIEN_DECEDE</source>
        <translation>Tient un rôle dans un événement daté d'après le décès : %1 de %2.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_LIEN_NON_NE</source>
        <translation>Tient un rôle dans un événement daté d'avant la naissance : %1 de %2.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_LIEN_TEMOIN_DECEDE</source>
        <translation>%1 n'était plus en vie lors d'un événement de %3 où il ou elle tient un rôle : %2.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_LIEN_TEMOIN_NON_NE</source>
        <translation>%1 n'était pas encore né(e) lors d'un événement de %3 où il ou elle tient un rôle : %2.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_MAINUNION_BAD_AGE</source>
        <translation>%1 avait %2 lors de l'union avec %3.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_MAINUNION_BAD_AGE_CONJOINT</source>
        <translation>%1 avait %2 lors de l'union avec %3.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_MAINUNION_ELLE_DECEDE</source>
        <translation>Elle était déjà décédée lors de l'union avec %1.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_MAINUNION_ELLE_DECEDE_CONJOINT</source>
        <translation>L'épouse, %1, était déjà décédée lors de l'union avec %2.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_MAINUNION_ELLE_NON_NE</source>
        <translation>Elle est née %1 après l'union avec %2.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_MAINUNION_ELLE_NON_NE_CONJOINT</source>
        <translation>L'épouse, %1, est née %2 après l'union avec %3.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_MAINUNION_IL_DECEDE</source>
        <translation>Il était déjà décédé lors de l'union avec %1.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_MAINUNION_IL_DECEDE_CONJOINT</source>
        <translation>L'époux, %1, était déjà décédé lors de l'union avec %2.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_MAINUNION_IL_NON_NE</source>
        <translation>Il est né %1 après l'union avec %2.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_MAINUNION_IL_NON_NE_CONJOINT</source>
        <translation>L'époux, %1, est né %2 après l'union avec %3.</translation>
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
        <source>KLLOC_COHERENCE_OTHERUNION_DECEDE</source>
        <translation>%1 n'était plus en vie lors d'un événement de l'union avec %3 : %2.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_OTHERUNION_DECEDE_CONJOINT</source>
        <translation>%1 n'était plus en vie lors d'un événement de l'union avec %3 : %2.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_OTHERUNION_NON_NE</source>
        <translation>%1 n'était pas encore en vie lors d'un événement de l'union avec %3 : %2.</translation>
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
        <source>KLLOC_COHERENCE_UNIONINCESTUEUSE_ENFANTS_FILLE</source>
        <translation>%1 a une union avec sa fille, %2.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_UNIONINCESTUEUSE_ENFANTS_FILS</source>
        <translation>%1 a une union avec son fils, %2.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_UNIONINCESTUEUSE_FRERE</source>
        <translation>%1 a une union avec son frère, %2.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_UNIONINCESTUEUSE_GMM</source>
        <translation>%1 a une union avec sa grand-mère maternelle.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_UNIONINCESTUEUSE_GMP</source>
        <translation>%1 a une union avec sa grand-mère paternelle.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_UNIONINCESTUEUSE_GPM</source>
        <translation>%1 a une union avec son grand-père maternel.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_UNIONINCESTUEUSE_GPP</source>
        <translation>%1 a une union avec son grand-père paternel.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_UNIONINCESTUEUSE_MERE</source>
        <translation>%1 a une union avec sa mère.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_UNIONINCESTUEUSE_NEVEU</source>
        <translation>%1 a une union avec son neveu, %2.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_UNIONINCESTUEUSE_NIECE</source>
        <translation>%1 a une union avec sa nièce, %2.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_UNIONINCESTUEUSE_ONCLE</source>
        <translation>%1 a une union avec son oncle, %2.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_UNIONINCESTUEUSE_PERE</source>
        <translation>%1 a une union avec son père.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_UNIONINCESTUEUSE_PETITSENFANTS_FILLE</source>
        <translation>%1 a une union avec sa petite-fille, %2.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_UNIONINCESTUEUSE_PETITSENFANTS_FILS</source>
        <translation>%1 a une union avec son petit-fils, %2.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_UNIONINCESTUEUSE_SOEUR</source>
        <translation>%1 a une union avec sa sœur, %2.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_UNIONINCESTUEUSE_TANTE</source>
        <translation>%1 a une union avec sa tante, %2.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_UNION_ECART_NON_COHERENT</source>
        <translation>Deux unions sont datées à moins de trois jours d'écart.</translation>
    </message>
    <message>
        <source>KLLOC_MOINS_D_UN_AN</source>
        <translation>moins d'un an</translation>
    </message>
</context>
</TS>
