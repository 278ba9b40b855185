<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_2PTS</source>
        <translation>:</translation>
    </message>
    <message>
        <source>KLLOC_AGE_2P</source>
        <translation>Age: </translation>
    </message>
    <message>
        <source>KLLOC_AGE_DE_AN_AU_MOINS_F</source>
        <translation>aged at least %1 %an</translation>
    </message>
    <message>
        <source>KLLOC_AGE_DE_AN_AU_MOINS_M</source>
        <translation>aged at least %1 %an</translation>
    </message>
    <message>
        <source>KLLOC_AGE_DE_ENTRE_F</source>
        <translation>aged between %1 %an and %2 %a2</translation>
    </message>
    <message>
        <source>KLLOC_AGE_DE_ENTRE_M</source>
        <translation>aged between %1 %an and %2 %a2</translation>
    </message>
    <message>
        <source>KLLOC_AGE_DE_ENVIRON_F</source>
        <translation>aged about %1 %an</translation>
    </message>
    <message>
        <source>KLLOC_AGE_DE_ENVIRON_M</source>
        <translation>aged about %1 %an</translation>
    </message>
    <message>
        <source>KLLOC_AGE_DE_F</source>
        <translation>aged %1 %an</translation>
    </message>
    <message>
        <source>KLLOC_AGE_DE_M</source>
        <translation>aged %1 %an</translation>
    </message>
    <message>
        <source>KLLOC_AGE_DE_MOINS_DE_F</source>
        <translation>aged less than %1 %an</translation>
    </message>
    <message>
        <source>KLLOC_AGE_DE_MOINS_DE_M</source>
        <translation>aged less than %1 %an</translation>
    </message>
    <message>
        <source>KLLOC_AGE_UNIONS</source>
        <translation>was aged</translation>
    </message>
    <message>
        <source>KLLOC_ALERTE_CHANGEMENT_SEXE_MESSAGE</source>
        <translation>%1 has unions or children: check the spouses and the parents of the children.</translation>
    </message>
    <message>
        <source>KLLOC_ALERTE_CHANGEMENT_SEXE_TITRE</source>
        <translation>Sex changed</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_ADD_ENFANT_SANS_ALLIANCE</source>
        <translation>%1 is marked as never having married.</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_ADD_ENFANT_SANS_DESCENDANCE_1</source>
        <translation>%1 is marked as having no descendants.</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_ADD_ENFANT_SANS_DESCENDANCE_2</source>
        <translation>%1 and %2 are both marked as having no descendants.</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_CONTINUER</source>
        <translation>Do you want to continue?</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_NO_SEXE_ADD_CONJOINT_INFO</source>
        <translation>Enter this person’s sex before adding a spouse.</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_NO_SEXE_ADD_ENFANT_INFO</source>
        <translation>Enter this person’s sex before adding a child.</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_NO_SEXE_MESS</source>
        <translation>The sex of %1 is not known.</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_SUPPRESSION_ENFANT_INFO</source>
        <translation>%2 will no longer be recorded as a child of %1. Neither person is deleted.</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_SUPPRESSION_ENFANT_MESS</source>
        <translation>Remove this child?</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_SUPPRESSION_MERE_INFO</source>
        <translation>%2 will no longer be recorded as the mother of %1. Neither person is deleted.</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_SUPPRESSION_MERE_MESS</source>
        <translation>Remove the mother?</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_SUPPRESSION_PERE_INFO</source>
        <translation>%2 will no longer be recorded as the father of %1. Neither person is deleted.</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_SUPPRESSION_PERE_MESS</source>
        <translation>Remove the father?</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_SUPPRESSION_UNION_AVEC_ENFANT_INFO</source>
        <translation>The union of %1 has children and cannot be deleted. Remove its children first.</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_SUPPRESSION_UNION_INFO</source>
        <translation>The union of %1 and its events will be deleted. Both spouses are kept.</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_SUPPRESSION_UNION_MESS</source>
        <translation>Delete this union?</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_SUPPRIMER_DE_CUJUS_INFO</source>
        <translation>Choose another root person first, then delete this person.</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_SUPPRIMER_DE_CUJUS_MESS</source>
        <translation>The root person cannot be deleted.</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_SUPPRIMER_PC_MESS</source>
        <translation>Delete %1?</translation>
    </message>
    <message>
        <source>KLLOC_A_L_AGE_DE</source>
        <translation>at the age of %1 %an</translation>
    </message>
    <message>
        <source>KLLOC_A_L_AGE_DE_AN_AU_MOINS</source>
        <translation>at the age of at least %1 %an</translation>
    </message>
    <message>
        <source>KLLOC_A_L_AGE_DE_ENTRE</source>
        <translation>at an age between %1 %an and %2 %a2</translation>
    </message>
    <message>
        <source>KLLOC_A_L_AGE_DE_ENVIRON</source>
        <translation>at the age of about %1 %an</translation>
    </message>
    <message>
        <source>KLLOC_A_L_AGE_DE_MOINS_DE</source>
        <translation>before the age of %1 %an</translation>
    </message>
    <message>
        <source>KLLOC_BLOC_INDIVIDU_FORMAT_TITRE</source>
        <translation>Sosa %1 - %2 %3</translation>
    </message>
    <message>
        <source>KLLOC_DECEDE_FEM_2PTS</source>
        <translation>died:</translation>
    </message>
    <message>
        <source>KLLOC_DECEDE_MASC_2PTS</source>
        <translation>died:</translation>
    </message>
    <message>
        <source>KLLOC_DE_ENTRE</source>
        <translation>between %1 %an and %2 %a2</translation>
    </message>
    <message>
        <source>KLLOC_DIT_FEM</source>
        <translation>called</translation>
    </message>
    <message>
        <source>KLLOC_DIT_MASC</source>
        <translation>called</translation>
    </message>
    <message>
        <source>KLLOC_DUREE_AN</source>
        <translation>year</translation>
    </message>
    <message>
        <source>KLLOC_DUREE_ANS</source>
        <translation>years</translation>
    </message>
    <message>
        <source>KLLOC_ENFANT</source>
        <translation>child</translation>
    </message>
    <message>
        <source>KLLOC_ENFANT_PL</source>
        <translation>children</translation>
    </message>
    <message>
        <source>KLLOC_FILIATION_ADOPTE</source>
        <translation>Adopted</translation>
    </message>
    <message>
        <source>KLLOC_FILIATION_ADULTERIN</source>
        <translation>Adulterine</translation>
    </message>
    <message>
        <source>KLLOC_FILIATION_LEGITIME</source>
        <translation>Legitimate</translation>
    </message>
    <message>
        <source>KLLOC_FILIATION_LEGITIME2</source>
        <translation>Legitimised</translation>
    </message>
    <message>
        <source>KLLOC_FILIATION_MORTNE</source>
        <translation>Stillborn</translation>
    </message>
    <message>
        <source>KLLOC_FILIATION_NATUREL</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>KLLOC_FILIATION_NONCONNUE</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>KLLOC_FILIATION_RECONNU</source>
        <translation>Acknowledged</translation>
    </message>
    <message>
        <source>KLLOC_FILIATION_TROUVE</source>
        <translation>Foundling</translation>
    </message>
    <message>
        <source>KLLOC_GENERATION</source>
        <translation>Generation</translation>
    </message>
    <message>
        <source>KLLOC_LIGNEE_SOSA</source>
        <translation>Sosa line</translation>
    </message>
    <message>
        <source>KLLOC_MERE_CAP_2PTS</source>
        <translation>Mother:</translation>
    </message>
    <message>
        <source>KLLOC_MOINS_D_UN</source>
        <translation>less than one</translation>
    </message>
    <message>
        <source>KLLOC_MOINS_X_ANS</source>
        <translation>less than %1 %an</translation>
    </message>
    <message>
        <source>KLLOC_NE_FEM_2PTS</source>
        <translation>born:</translation>
    </message>
    <message>
        <source>KLLOC_NE_MASC_2PTS</source>
        <translation>born:</translation>
    </message>
    <message>
        <source>KLLOC_PERE_CAP_2PTS</source>
        <translation>Father:</translation>
    </message>
    <message>
        <source>KLLOC_PROBA_AGE_DE_F</source>
        <translation>probably aged %1 %an</translation>
    </message>
    <message>
        <source>KLLOC_PROBA_AGE_DE_M</source>
        <translation>probably aged %1 %an</translation>
    </message>
    <message>
        <source>KLLOC_PROBA_AGE_DE_MOINS_DE_F</source>
        <translation>probably aged less than %1 %an</translation>
    </message>
    <message>
        <source>KLLOC_PROBA_AGE_DE_MOINS_DE_M</source>
        <translation>probably aged less than %1 %an</translation>
    </message>
    <message>
        <source>KLLOC_PROBA_A_L_AGE_DE</source>
        <translation>probably at the age of %1 %an</translation>
    </message>
    <message>
        <source>KLLOC_PROBA_A_L_AGE_DE_AN_AU_MOINS</source>
        <translation>probably at the age of at least %1 %an</translation>
    </message>
    <message>
        <source>KLLOC_PROBA_A_L_AGE_DE_ENTRE</source>
        <translation>probably at an age between %1 %an and %2 %a2</translation>
    </message>
    <message>
        <source>KLLOC_PROBA_A_L_AGE_DE_MOINS_DE</source>
        <translation>probably before the age of %1 %an</translation>
    </message>
    <message>
        <source>KLLOC_PROBA_DE_ENTRE</source>
        <translation>probably between %1 %an and %2 %a2</translation>
    </message>
    <message>
        <source>KLLOC_PROBA_MOINS_X_ANS</source>
        <translation>probably less than %1 %an</translation>
    </message>
    <message>
        <source>KLLOC_PROBA_X_AN</source>
        <translation>probably %1 %an</translation>
    </message>
    <message>
        <source>KLLOC_PROBA_X__AN_AU_MOINS</source>
        <translation>probably at least %1 %an</translation>
    </message>
    <message>
        <source>KLLOC_SOSA_INTITULE</source>
        <translation>Sosa</translation>
    </message>
    <message>
        <source>KLLOC_USED_LIEU_INFO</source>
        <translation>Do you want to replace it?</translation>
    </message>
    <message>
        <source>KLLOC_USED_LIEU_MESS</source>
        <translation>%1 of %2 already has a place: %3.</translation>
    </message>
    <message>
        <source>KLLOC_XANS_ENVIRON</source>
        <translation>about %1 %an</translation>
    </message>
    <message>
        <source>KLLOC_X_AN</source>
        <translation>%1 %an</translation>
    </message>
    <message>
        <source>KLLOC_X_AN_AU_MOINS</source>
        <translation>at least %1 %an</translation>
    </message>
    <message>
        <source>KLLOC__PRENOM_USUEL_PROMPT</source>
        <translation>Usual first name:</translation>
    </message>
</context>
</TS>
