<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_DATES_CREATION_MODIF_ANNEE</source>
        <translation>Année %1</translation>
    </message>
    <message>
        <source>KLLOC_DATES_CREATION_MODIF_INTERVALLE</source>
        <translation>De %1 à %2</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNES_SEPARATOR_CHAMP_UTILISATEUR</source>
        <translation>Champs utilisateur</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNES_SEPARATOR_EVENEMENT_INDIVIDUEL</source>
        <translation>Événements individuels</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNES_SEPARATOR_INFO_PERSO</source>
        <translation>Informations personnelles</translation>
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
        <translation>Âge au décès</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_AGE_DECES_COURT</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_CAUSE_DECES</source>
        <translation>Cause du décès</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_CAUSE_DECES_COURT</source>
        <translation>Cause</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_CONJOINT</source>
        <translation>Conjoint</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_CONJOINT_COURT</source>
        <translation>Conjoint</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_DATE_DECES</source>
        <translation>Date de décès</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_DATE_DECES_COURT</source>
        <translation>Décès</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_DATE_NAISSANCE</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_DATE_NAISSANCE_COURT</source>
        <translation>Naissance</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_DATE_UNION</source>
        <translation>Date d'union</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_DATE_UNION_COURT</source>
        <translation>Union</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_DESCENDANCE</source>
        <translation>Numéro de descendance</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_DESCENDANCE_COURT</source>
        <translation>N° desc.</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_ENFANTS</source>
        <translation>Nombre d'enfants</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_ENFANTS_COURT</source>
        <translation>Enfants</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_LIEU_DECES</source>
        <translation>Lieu de décès</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_LIEU_DECES_COURT</source>
        <translation>Lieu décès</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_LIEU_NAISSANCE</source>
        <translation>Lieu de naissance</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_LIEU_NAISSANCE_COURT</source>
        <translation>Lieu naiss.</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_LIEU_UNION</source>
        <translation>Lieu d'union</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_LIEU_UNION_COURT</source>
        <translation>Lieu union</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_MEDIAS</source>
        <translation>Nombre de médias</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_MEDIAS_COURT</source>
        <translation>Médias</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_MERE</source>
        <translation>Mère</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_MERE_CONJOINT</source>
        <translation>Mère du conjoint</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_MERE_CONJOINT_COURT</source>
        <translation>Mère conj.</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_MERE_COURT</source>
        <translation>Mère</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_NOMPRENOM</source>
        <translation>Nom et prénoms</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_NOMPRENOM_COURT</source>
        <translation>Nom</translation>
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
        <translation>Numéro utilisateur</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_NUMERO_COURT</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_PERE</source>
        <translation>Père</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_PERE_CONJOINT</source>
        <translation>Père du conjoint</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_PERE_CONJOINT_COURT</source>
        <translation>Père conj.</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_PERE_COURT</source>
        <translation>Père</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_PROFESSION</source>
        <translation>Profession</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_PROFESSION_COURT</source>
        <translation>Profession</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_SEXE</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_SEXE_COURT</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_SOSA</source>
        <translation>Numéro Sosa</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_SOSA_COURT</source>
        <translation>Sosa</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_TITRE</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_TITRE_COURT</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_UNIONS</source>
        <translation>Nombre d'unions</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_UNIONS_COURT</source>
        <translation>Unions</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_DIVERS_DATES_INCONNUES</source>
        <translation>Dates inconnues</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_DIVERS_INDIVIDU_MASQUE</source>
        <translation>Personne masquée</translation>
    </message>
</context>
</TS>
