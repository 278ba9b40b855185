<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_LISTES_COLONNES_AUTRES</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNES_SEPARATOR_ECLAIR_INFORMATIONS</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNES_SEPARATOR_ECLAIR_LIEU_NONCONNU</source>
        <translation>Unknown place</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNES_SEPARATOR_ECLAIR_STATISTIQUES</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_CODELIEU</source>
        <translation>Place code</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_CODELIEU_COURT</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_DATEDEBUT</source>
        <translation>First year</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_DATEDEBUT_COURT</source>
        <translation>From</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_DATEFIN</source>
        <translation>Last year</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_DATEFIN_COURT</source>
        <translation>To</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_LIEU</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_LIEU_COURT</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NB_AUTREEVENT</source>
        <translation>Number of other events</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NB_AUTREEVENT_COURT</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NB_AUTREUNION</source>
        <translation>Number of other unions</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NB_AUTREUNION_COURT</source>
        <translation>Oth. un.</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NB_BAPTEME</source>
        <translation>Number of baptisms</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NB_BAPTEME_COURT</source>
        <translation>Bapt.</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NB_CONTRATMARIAGE</source>
        <translation>Number of marriage contracts</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NB_CONTRATMARIAGE_COURT</source>
        <translation>Contr.</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NB_DECES</source>
        <translation>Number of deaths</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NB_DECES_COURT</source>
        <translation>Deaths</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NB_DECES_INHUMATION</source>
        <translation>Number of deaths and burials</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NB_DECES_INHUMATION_COURT</source>
        <translation>D+Bur.</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NB_INDIVIDUS</source>
        <translation>Number of persons</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NB_INDIVIDUS_COURT</source>
        <translation>Persons</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NB_INHUMATION</source>
        <translation>Number of burials</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NB_INHUMATION_COURT</source>
        <translation>Burials</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NB_MARIAGE</source>
        <translation>Number of civil marriages</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NB_MARIAGERELIGIEUX</source>
        <translation>Number of religious marriages</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NB_MARIAGERELIGIEUX_COURT</source>
        <translation>Rel. marr.</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NB_MARIAGE_COURT</source>
        <translation>Marr.</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NB_NAISSANCE</source>
        <translation>Number of births</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NB_NAISSANCE_BAPTEME</source>
        <translation>Number of births and baptisms</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NB_NAISSANCE_BAPTEME_COURT</source>
        <translation>B+Bapt.</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NB_NAISSANCE_COURT</source>
        <translation>Births</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NB_UNIONS</source>
        <translation>Number of unions</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NB_UNIONS_COURT</source>
        <translation>Unions</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NOM</source>
        <translation>Surname</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_ECLAIR_NOM_COURT</source>
        <translation>Surname</translation>
    </message>
</context>
</TS>
