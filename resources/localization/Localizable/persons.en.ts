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
        <source>KLLOC_ALERTE_CHANGEMENT_SEXE_MESSAGE</source>
        <translation>%1 has unions or children: check the spouses and the parents of the children.</translation>
    </message>
    <message>
        <source>KLLOC_ALERTE_CHANGEMENT_SEXE_TITRE</source>
        <translation>Sex changed</translation>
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
        <source>KLLOC_LIGNEE_SOSA</source>
        <translation>Sosa line</translation>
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
