<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ALERT_LIEN_RECURSIF_INFO</source>
        <translation>%2 descends from %1: nobody can be his own ancestor.</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_LIEN_RECURSIF_MESS</source>
        <translation>This link cannot be made.</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_NEWCHILD_WITH_PARENTS_INFO</source>
        <translation>Make this person a child of the centre person all the same? The parent of the same sex will be replaced.</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_NEWCHILD_WITH_PARENTS_MESS</source>
        <translation>%1 already has parents.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_GROWL_ERREUR_CONJOINT</source>
        <translation>The new union does not fit the dates of the family. Click to check the consistency.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_GROWL_ERREUR_ENFANT</source>
        <translation>The new child does not fit the dates of the family. Click to check the consistency.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_GROWL_ERREUR_GM_MATERNELLE</source>
        <translation>The new maternal grandmother does not fit the dates of the family. Click to check the consistency.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_GROWL_ERREUR_GM_PATERNELLE</source>
        <translation>The new paternal grandmother does not fit the dates of the family. Click to check the consistency.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_GROWL_ERREUR_GP_MATERNEL</source>
        <translation>The new maternal grandfather does not fit the dates of the family. Click to check the consistency.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_GROWL_ERREUR_GP_PATERNEL</source>
        <translation>The new paternal grandfather does not fit the dates of the family. Click to check the consistency.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_GROWL_ERREUR_MERE</source>
        <translation>The new mother does not fit the dates of the family. Click to check the consistency.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_GROWL_ERREUR_PERE</source>
        <translation>The new father does not fit the dates of the family. Click to check the consistency.</translation>
    </message>
    <message>
        <source>KLLOC_INFOS_UNION_DE_AVEC</source>
        <translation>Union of %1 with %2</translation>
    </message>
    <message>
        <source>KL_LOC_ALERT_IS_MERE_OF_CHILD</source>
        <translation>Is %1 the mother of %2?</translation>
    </message>
    <message>
        <source>KL_LOC_ALERT_IS_PERE_OF_CHILD</source>
        <translation>Is %1 the father of %2?</translation>
    </message>
</context>
</TS>
