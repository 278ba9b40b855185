<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_FUSION_ANNULER</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_CHERCHE_NOM</source>
        <translation>Surname</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_CHERCHE_PRENOMS</source>
        <translation>First names</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_COLONNE_INDIVIDU</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_COLONNE_RESULTAT</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_COMPARER</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_CONFIDENTIEL</source>
        <translation>Confidential</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_DOUBLONS_NON_TROUVES</source>
        <translation>No potential duplicate was found: choose among all the persons.</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_DOUBLONS_POTENTIELS</source>
        <translation>Potential duplicates</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_ECHEC</source>
        <translation>The merge could not be completed; the family file is unchanged.</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_EVENT_AGE_ACTE</source>
        <translation>Age on the record</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_EVENT_AGE_ACTE_ELLE</source>
        <translation>Her age</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_EVENT_AGE_ACTE_LUI</source>
        <translation>His age</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_EVENT_CAUSE</source>
        <translation>Cause</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_EVENT_DATE</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_EVENT_LIEU</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_EVENT_NOTE</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_EVENT_PRIVE</source>
        <translation>Private</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_EVENT_SOURCE</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_EVENT_SOURCE_CHERCHE</source>
        <translation>Record search</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_EVENT_SUBDIVISION</source>
        <translation>Subdivision</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_EVENT_TIME</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_EVTS_INDI</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_EXPLICATION</source>
        <translation>Click, on each row, the value that the merged person keeps; rows marked “…?…” must be settled.</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_FILIATION</source>
        <translation>Filiation</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_FUSIONNER</source>
        <translation>Merge</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_IDENTITE</source>
        <translation>Identity</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_IMPOSSIBLE</source>
        <translation>These two persons cannot be merged.</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_IMPOSSIBLE_CONJOINT</source>
        <translation>A person cannot be merged with his or her spouse.</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_IMPOSSIBLE_RECURSIF</source>
        <translation>A person cannot be merged with himself or herself, nor with an ancestor or a descendant.</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_INDI_NOTE</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_LISTE</source>
        <translation>Candidates</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_MARQUE</source>
        <translation>Marked</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_MERE</source>
        <translation>Mother</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_MESSAGE_COMMENT</source>
        <translation>On each row marked “…?…”, click the value that the merged person keeps.</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_MESSAGE_TITRE</source>
        <translation>Some rows are still to be settled.</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_NOM</source>
        <translation>Surname</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_NOM_MEDIA</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_NUMERO</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_PARENTS</source>
        <translation>Parents</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_PERE</source>
        <translation>Father</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_PRENOMS</source>
        <translation>First names</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_PROFESSION</source>
        <translation>Occupation</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_QUALITE</source>
        <translation>Name prefix</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_RECHERCHER</source>
        <translation>Choose the person to merge into %1:</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_RELATIONS</source>
        <translation>Relations</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_RETOUR</source>
        <translation>Back to Search</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_SANS_ALLIANCE</source>
        <translation>No union</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_SANS_CONJOINT</source>
        <translation>Without spouse</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_SANS_DESC</source>
        <translation>No descendants</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_SECONDAIRE</source>
        <translation>Secondary</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_SELECT_EVENT</source>
        <translation>Keep this event</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_SELECT_UNION</source>
        <translation>Keep this union</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_SEXE</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_SIGNATURE</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_SUFFIXE</source>
        <translation>Suffix</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_SURNOM</source>
        <translation>Nickname</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_TITRE</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_TITRE_FENETRE</source>
        <translation>Merge Two Persons</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_TOUS_LES_INDIVIDUS</source>
        <translation>All persons</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_UNION</source>
        <translation>Union</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_UNION_AVEC</source>
        <translation>With</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_UNION_ENFANTS</source>
        <translation>Children</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_UNION_NOTE</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_UNION_TYPE</source>
        <translation>Union type</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_UNSELECT_EVENT</source>
        <translation>Drop this event</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_UNSELECT_UNION</source>
        <translation>Drop this union</translation>
    </message>
    <message>
        <source>KLLOC_MENU_FUSION_PC</source>
        <translation>Merge with Another Person…</translation>
    </message>
</context>
</TS>
