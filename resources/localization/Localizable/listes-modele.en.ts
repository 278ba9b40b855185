<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_DATES_CREATION_MODIF_ANNEE</source>
        <translation>Year %1</translation>
    </message>
    <message>
        <source>KLLOC_DATES_CREATION_MODIF_INTERVALLE</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNES_SEPARATOR_CHAMP_UTILISATEUR</source>
        <translation>User-defined fields</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNES_SEPARATOR_EVENEMENT_INDIVIDUEL</source>
        <translation>Individual events</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNES_SEPARATOR_INFO_PERSO</source>
        <translation>Personal information</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNES_SEPARATOR_PARENTS</source>
        <translation>Parents</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNES_SEPARATOR_UNIONS</source>
        <translation>Unions</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_AGE_DECES</source>
        <translation>Age at death</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_AGE_DECES_COURT</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_CAUSE_DECES</source>
        <translation>Cause of death</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_CAUSE_DECES_COURT</source>
        <translation>Cause</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_CONJOINT</source>
        <translation>Spouse</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_CONJOINT_COURT</source>
        <translation>Spouse</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_DATE_DECES</source>
        <translation>Date of death</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_DATE_DECES_COURT</source>
        <translation>Death</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_DATE_NAISSANCE</source>
        <translation>Date of birth</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_DATE_NAISSANCE_COURT</source>
        <translation>Birth</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_DATE_UNION</source>
        <translation>Date of union</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_DATE_UNION_COURT</source>
        <translation>Union</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_DESCENDANCE</source>
        <translation>Descendant number</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_DESCENDANCE_COURT</source>
        <translation>Desc. no.</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_ENFANTS</source>
        <translation>Number of children</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_ENFANTS_COURT</source>
        <translation>Children</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_LIEU_DECES</source>
        <translation>Place of death</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_LIEU_DECES_COURT</source>
        <translation>Death place</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_LIEU_NAISSANCE</source>
        <translation>Place of birth</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_LIEU_NAISSANCE_COURT</source>
        <translation>Birth place</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_LIEU_UNION</source>
        <translation>Place of union</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_LIEU_UNION_COURT</source>
        <translation>Union place</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_MEDIAS</source>
        <translation>Number of media</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_MEDIAS_COURT</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_MERE</source>
        <translation>Mother</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_MERE_CONJOINT</source>
        <translation>Spouse's mother</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_MERE_CONJOINT_COURT</source>
        <translation>Sp. mother</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_MERE_COURT</source>
        <translation>Mother</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_NOMPRENOM</source>
        <translation>Name and first names</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_NOMPRENOM_COURT</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_NOTES</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_NOTES_COURT</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_NUMERO</source>
        <translation>User number</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_NUMERO_COURT</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_PERE</source>
        <translation>Father</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_PERE_CONJOINT</source>
        <translation>Spouse's father</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_PERE_CONJOINT_COURT</source>
        <translation>Sp. father</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_PERE_COURT</source>
        <translation>Father</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_PROFESSION</source>
        <translation>Occupation</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_PROFESSION_COURT</source>
        <translation>Occupation</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_SEXE</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_SEXE_COURT</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_SOSA</source>
        <translation>Sosa number</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_SOSA_COURT</source>
        <translation>Sosa</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_TITRE</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_TITRE_COURT</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_UNIONS</source>
        <translation>Number of unions</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_UNIONS_COURT</source>
        <translation>Unions</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_DIVERS_DATES_INCONNUES</source>
        <translation>Unknown dates</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_DIVERS_INDIVIDU_MASQUE</source>
        <translation>Hidden person</translation>
    </message>
</context>
</TS>
