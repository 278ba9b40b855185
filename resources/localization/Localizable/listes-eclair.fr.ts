<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_LISTES_COLONNES_AUTRES</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNES_SEPARATOR_ECLAIR_INFORMATIONS</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNES_SEPARATOR_ECLAIR_LIEU_NONCONNU</source>
        <translation>Lieu inconnu</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNES_SEPARATOR_ECLAIR_STATISTIQUES</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_CODELIEU</source>
        <translation>Code du lieu</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_CODELIEU_COURT</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_DATEDEBUT</source>
        <translation>Première année</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_DATEDEBUT_COURT</source>
        <translation>De</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_DATEFIN</source>
        <translation>Dernière année</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_DATEFIN_COURT</source>
        <translation>À</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_LIEU</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_LIEU_COURT</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NB_AUTREEVENT</source>
        <translation>Nombre d'autres événements</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NB_AUTREEVENT_COURT</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NB_AUTREUNION</source>
        <translation>Nombre d'autres unions</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NB_AUTREUNION_COURT</source>
        <translation>Aut. un.</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NB_BAPTEME</source>
        <translation>Nombre de baptêmes</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NB_BAPTEME_COURT</source>
        <translation>Bapt.</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NB_CONTRATMARIAGE</source>
        <translation>Nombre de contrats de mariage</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NB_CONTRATMARIAGE_COURT</source>
        <translation>Contr.</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NB_DECES</source>
        <translation>Nombre de décès</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NB_DECES_COURT</source>
        <translation>Décès</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NB_DECES_INHUMATION</source>
        <translation>Nombre de décès et inhumations</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NB_DECES_INHUMATION_COURT</source>
        <translation>D+Inh.</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NB_INDIVIDUS</source>
        <translation>Nombre d'individus</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NB_INDIVIDUS_COURT</source>
        <translation>Indiv.</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NB_INHUMATION</source>
        <translation>Nombre d'inhumations</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NB_INHUMATION_COURT</source>
        <translation>Inhum.</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NB_MARIAGE</source>
        <translation>Nombre de mariages civils</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NB_MARIAGERELIGIEUX</source>
        <translation>Nombre de mariages religieux</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NB_MARIAGERELIGIEUX_COURT</source>
        <translation>Mar. rel.</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NB_MARIAGE_COURT</source>
        <translation>Mar.</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NB_NAISSANCE</source>
        <translation>Nombre de naissances</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NB_NAISSANCE_BAPTEME</source>
        <translation>Nombre de naissances et baptêmes</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NB_NAISSANCE_BAPTEME_COURT</source>
        <translation>N+Bapt.</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NB_NAISSANCE_COURT</source>
        <translation>Naiss.</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NB_UNIONS</source>
        <translation>Nombre d'unions</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NB_UNIONS_COURT</source>
        <translation>Unions</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NOM</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NOM_COURT</source>
        <translation>Nom</translation>
    </message>
</context>
</TS>
