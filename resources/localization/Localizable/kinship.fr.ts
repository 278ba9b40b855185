<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ALERT_LIEN_RECURSIF_INFO</source>
        <translation>%2 descend de %1 : personne ne peut être son propre ancêtre.</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_LIEN_RECURSIF_MESS</source>
        <translation>Ce lien ne peut pas être créé.</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_NEWCHILD_WITH_PARENTS_INFO</source>
        <translation>Faire quand même de cette personne un enfant de la personne centrale ? Le parent du même sexe sera remplacé.</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_NEWCHILD_WITH_PARENTS_MESS</source>
        <translation>%1 a déjà des parents.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_GROWL_ERREUR_CONJOINT</source>
        <translation>La nouvelle union ne s'accorde pas avec les dates de la famille. Cliquez pour contrôler la cohérence.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_GROWL_ERREUR_ENFANT</source>
        <translation>Le nouvel enfant ne s'accorde pas avec les dates de la famille. Cliquez pour contrôler la cohérence.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_GROWL_ERREUR_GM_MATERNELLE</source>
        <translation>La nouvelle grand-mère maternelle ne s'accorde pas avec les dates de la famille. Cliquez pour contrôler la cohérence.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_GROWL_ERREUR_GM_PATERNELLE</source>
        <translation>La nouvelle grand-mère paternelle ne s'accorde pas avec les dates de la famille. Cliquez pour contrôler la cohérence.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_GROWL_ERREUR_GP_MATERNEL</source>
        <translation>Le nouveau grand-père maternel ne s'accorde pas avec les dates de la famille. Cliquez pour contrôler la cohérence.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_GROWL_ERREUR_GP_PATERNEL</source>
        <translation>Le nouveau grand-père paternel ne s'accorde pas avec les dates de la famille. Cliquez pour contrôler la cohérence.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_GROWL_ERREUR_MERE</source>
        <translation>La nouvelle mère ne s'accorde pas avec les dates de la famille. Cliquez pour contrôler la cohérence.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_GROWL_ERREUR_PERE</source>
        <translation>Le nouveau père ne s'accorde pas avec les dates de la famille. Cliquez pour contrôler la cohérence.</translation>
    </message>
    <message>
        <source>KLLOC_INFOS_UNION_DE_AVEC</source>
        <translation>Union de %1 avec %2</translation>
    </message>
    <message>
        <source>KL_LOC_ALERT_IS_MERE_OF_CHILD</source>
        <translation>%1 est-elle la mère de %2 ?</translation>
    </message>
    <message>
        <source>KL_LOC_ALERT_IS_PERE_OF_CHILD</source>
        <translation>%1 est-il le père de %2 ?</translation>
    </message>
</context>
</TS>
