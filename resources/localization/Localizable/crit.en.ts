<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ALERT_ANNEE_INVALIDE_INFO</source>
        <translation>“%1” is not a year. Type a year alone, such as 1850.</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_AUCUNE_RUBRIQUE_PERSONELLE</source>
        <translation>No user-defined field</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CALCULES_AGE_DECES</source>
        <translation>Age in years</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CALCULES_AGE_UNION</source>
        <translation>Age in years</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CALCULES_AUJOURDHUI</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CALCULES_DATE_CREATION</source>
        <translation>Creation date</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CALCULES_DATE_INFERIEURE_OU_EGALE</source>
        <translation>On or before</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CALCULES_DATE_MODIFICATION</source>
        <translation>Date of change</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CALCULES_DATE_SUPERIEURE_OU_EGALE</source>
        <translation>On or after</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CALCULES_ECART_AGE_CONJOINT</source>
        <translation>Gap in years</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CALCULES_EGAL</source>
        <translation>Equal to</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CALCULES_INFERIEUR</source>
        <translation>Less than</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CALCULES_MOINSMOIS</source>
        <translation>Within the last month</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CALCULES_MOINSSEMAINE</source>
        <translation>Within the last week</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CALCULES_NOMBRE_ENFANTS</source>
        <translation>Children</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CALCULES_NOMBRE_UNIONS</source>
        <translation>Unions</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CALCULES_SUPERIEUR</source>
        <translation>Greater than</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CHAMP_AGE_DECES</source>
        <translation>Age at death</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CHAMP_AGE_UNION</source>
        <translation>Age at union</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CHAMP_AUCUN</source>
        <translation>No computed field</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CHAMP_DATE_CREATION</source>
        <translation>Date of creation</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CHAMP_DATE_MODIFICATION</source>
        <translation>Date of last change</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CHAMP_ECART_AGE</source>
        <translation>Age gap between spouses</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CHAMP_NOMBRE_ENFANTS</source>
        <translation>Number of children</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CHAMP_NOMBRE_UNIONS</source>
        <translation>Number of unions</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CRITERE_AUCUN</source>
        <translation>Quick search</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CRITERE_IDENTITES</source>
        <translation>Identities</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CRITERE_PERSONNES_LIEES</source>
        <translation>Related persons</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CRITGEN_AUCUN</source>
        <translation>No criterion</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CRITGEN_INCOHERENT</source>
        <translation>Inconsistent record</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CRITGEN_ISOLE</source>
        <translation>Isolated individual</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CRITGEN_NE_TROP_TOT</source>
        <translation>Born too soon after the parents' marriage</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CRITGEN_PARENT_MANQUANT</source>
        <translation>A parent missing</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CRITGEN_UNION_SANS_CONJOINT</source>
        <translation>In a union without spouse</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CRITGEN_UNION_SANS_ENFANT</source>
        <translation>In a union without children</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CRITGEN_VIVANT</source>
        <translation>Possibly still alive</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_DANS_FICHIER_ASCENDANTS</source>
        <translation>Among the centre person's ancestors</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_DANS_FICHIER_DESCENDANTS</source>
        <translation>Among the centre person's descendants</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_DANS_FICHIER_LISTES</source>
        <translation>Among the individuals listed</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_DANS_FICHIER_SOSA</source>
        <translation>Among the root person's numbered ancestors</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_DANS_FICHIER_TOUT</source>
        <translation>In the whole file</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_DIVERS_CONFIDENTIEL</source>
        <translation>Confidential individual</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_DIVERS_FILIATION</source>
        <translation>Filiation</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_DIVERS_MARQUE</source>
        <translation>Marked individual</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_DIVERS_MEDIA</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_DIVERS_SANS_ALLIANCE</source>
        <translation>Without union</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_DIVERS_SANS_POSTERITE</source>
        <translation>Without descendants</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_DIVERS_SECONDAIRE</source>
        <translation>Secondary individual</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_DIVERS_SIGNATURE</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_EVENEMENT_AUCUN</source>
        <translation>No event at all</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_EVENEMENT_AUNESOURCE</source>
        <translation>Has a source</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_EVENEMENT_AUNMEDIA</source>
        <translation>Has media</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_EVENEMENT_DECES_INHUMATION</source>
        <translation>Death or burial</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_EVENEMENT_DIVERS_CAUSE_DECES</source>
        <translation>Cause of death</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_EVENEMENT_DIVERS_MEDIAS</source>
        <translation>Media of the event</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_EVENEMENT_DIVERS_PRIVE</source>
        <translation>Private event</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_EVENEMENT_DIVERS_SOURCES</source>
        <translation>Sources of the event</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_EVENEMENT_DIVERS_TEMOINS</source>
        <translation>Witnesses of the event</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_EVENEMENT_INDIVIDUELS</source>
        <translation>Person events</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_EVENEMENT_MAJEUR_UNIONS</source>
        <translation>Main union events</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_EVENEMENT_MEDIAPRIVE</source>
        <translation>Has private media</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_EVENEMENT_NAISSANCE_BAPTEME</source>
        <translation>Birth or baptism</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_EVENEMENT_PASDEMEDIA</source>
        <translation>Has no media</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_EVENEMENT_PASDESOURCE</source>
        <translation>Has no source</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_EVENEMENT_TOUS</source>
        <translation>Any event</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_EVENEMENT_TYPE_INDIVIDUEL</source>
        <translation>All person events</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_EVENEMENT_TYPE_UNION</source>
        <translation>All union events</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_EVENEMENT_UNIONS</source>
        <translation>Union events</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_FORMAT_DATE_APPROXIMATIVE</source>
        <translation>Approximate date</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_FORMAT_DATE_GREGORIENNE</source>
        <translation>Gregorian date</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_FORMAT_DATE_HEBRAIQUE</source>
        <translation>Hebrew date</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_FORMAT_DATE_JULIENNE</source>
        <translation>Julian date</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_FORMAT_DATE_REPUBLICAINE</source>
        <translation>French Republican date</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_FORMAT_DATE_SANS_DATE</source>
        <translation>No date</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_FORMAT_DATE_TOUTES</source>
        <translation>Any date</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_NON_VIDE</source>
        <translation>Not empty</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_QUALITE_NUMERO</source>
        <translation>Personal number</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_QUALITE_PREFIXE</source>
        <translation>Name prefix</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_QUALITE_PROFESSION</source>
        <translation>Occupation</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_QUALITE_SUFFIXE</source>
        <translation>Name suffix</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_QUALITE_SURNOM</source>
        <translation>Nickname</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_QUALITE_TITRE</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_RELATION_COMMENTAIRE</source>
        <translation>Link comment:</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_RELATION_CONJOINT</source>
        <translation>Spouse</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_RELATION_ENFANT</source>
        <translation>Child</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_RELATION_FRERE_SOEUR</source>
        <translation>Brother or sister</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_RELATION_INDI_LIE</source>
        <translation>Linked person</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_RELATION_MERE</source>
        <translation>Mother</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_RELATION_NOTE</source>
        <translation>Union note:</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_RELATION_PERE</source>
        <translation>Father</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_RELATION_TOUT_TYPE_LIEN</source>
        <translation>Any type of link</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_RELATION_TYPE_INDILIES</source>
        <translation>Link type:</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_RELATION_UNION</source>
        <translation>Union type:</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_SEXE_FEMININ</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_SEXE_INDETERMINE</source>
        <translation>Undetermined</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_SEXE_MASCULIN</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_SEXE_TOUS</source>
        <translation>Any sex</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_TYPE_CONTIENT</source>
        <translation>Contains</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_TYPE_NON_VIDE</source>
        <translation>Is not empty</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_TYPE_VIDE</source>
        <translation>Is empty</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_VIDE</source>
        <translation>Empty</translation>
    </message>
</context>
</TS>
