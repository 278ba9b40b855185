<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ALERT_ANNEE_INVALIDE_INFO</source>
        <translation>« %1 » n'est pas une année. Tapez une année seule, par exemple 1850.</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_AUCUNE_RUBRIQUE_PERSONELLE</source>
        <translation>Aucune rubrique personnelle</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CALCULES_AGE_DECES</source>
        <translation>Âge en années</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CALCULES_AGE_UNION</source>
        <translation>Âge en années</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CALCULES_AUJOURDHUI</source>
        <translation>Aujourd'hui</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CALCULES_DATE_CREATION</source>
        <translation>Date de création</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CALCULES_DATE_INFERIEURE_OU_EGALE</source>
        <translation>Le ou avant le</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CALCULES_DATE_MODIFICATION</source>
        <translation>Date de modification</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CALCULES_DATE_SUPERIEURE_OU_EGALE</source>
        <translation>Le ou après le</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CALCULES_ECART_AGE_CONJOINT</source>
        <translation>Écart en années</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CALCULES_EGAL</source>
        <translation>Égal à</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CALCULES_INFERIEUR</source>
        <translation>Inférieur à</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CALCULES_MOINSMOIS</source>
        <translation>Depuis un mois</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CALCULES_MOINSSEMAINE</source>
        <translation>Depuis une semaine</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CALCULES_NOMBRE_ENFANTS</source>
        <translation>Enfants</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CALCULES_NOMBRE_UNIONS</source>
        <translation>Unions</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CALCULES_SUPERIEUR</source>
        <translation>Supérieur à</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CHAMP_AGE_DECES</source>
        <translation>Âge au décès</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CHAMP_AGE_UNION</source>
        <translation>Âge à l'union</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CHAMP_AUCUN</source>
        <translation>Aucun champ calculé</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CHAMP_DATE_CREATION</source>
        <translation>Date de création</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CHAMP_DATE_MODIFICATION</source>
        <translation>Date de modification</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CHAMP_ECART_AGE</source>
        <translation>Écart d'âge entre conjoints</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CHAMP_NOMBRE_ENFANTS</source>
        <translation>Nombre d'enfants</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CHAMP_NOMBRE_UNIONS</source>
        <translation>Nombre d'unions</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CRITERE_AUCUN</source>
        <translation>Recherche rapide</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CRITERE_IDENTITES</source>
        <translation>Identités</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CRITERE_PERSONNES_LIEES</source>
        <translation>Personnes liées</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CRITGEN_AUCUN</source>
        <translation>Aucun critère</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CRITGEN_INCOHERENT</source>
        <translation>Fiche incohérente</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CRITGEN_ISOLE</source>
        <translation>Individu isolé</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CRITGEN_NE_TROP_TOT</source>
        <translation>Né trop tôt après le mariage des parents</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CRITGEN_PARENT_MANQUANT</source>
        <translation>Un parent manquant</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CRITGEN_UNION_SANS_CONJOINT</source>
        <translation>Dans une union sans conjoint</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CRITGEN_UNION_SANS_ENFANT</source>
        <translation>Dans une union sans enfant</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CRITGEN_VIVANT</source>
        <translation>Peut-être encore en vie</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_DANS_FICHIER_ASCENDANTS</source>
        <translation>Parmi les ascendants du personnage central</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_DANS_FICHIER_DESCENDANTS</source>
        <translation>Parmi les descendants du personnage central</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_DANS_FICHIER_LISTES</source>
        <translation>Parmi les individus listés</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_DANS_FICHIER_SOSA</source>
        <translation>Parmi les ascendants numérotés du de cujus</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_DANS_FICHIER_TOUT</source>
        <translation>Dans tout le fichier</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_DIVERS_CONFIDENTIEL</source>
        <translation>Individu confidentiel</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_DIVERS_FILIATION</source>
        <translation>Filiation</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_DIVERS_MARQUE</source>
        <translation>Individu marqué</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_DIVERS_MEDIA</source>
        <translation>Médias</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_DIVERS_SANS_ALLIANCE</source>
        <translation>Sans alliance</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_DIVERS_SANS_POSTERITE</source>
        <translation>Sans postérité</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_DIVERS_SECONDAIRE</source>
        <translation>Individu secondaire</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_DIVERS_SIGNATURE</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_EVENEMENT_AUCUN</source>
        <translation>Aucun événement</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_EVENEMENT_AUNESOURCE</source>
        <translation>A une source</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_EVENEMENT_AUNMEDIA</source>
        <translation>A un média</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_EVENEMENT_DECES_INHUMATION</source>
        <translation>Décès ou inhumation</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_EVENEMENT_DIVERS_CAUSE_DECES</source>
        <translation>Cause du décès</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_EVENEMENT_DIVERS_MEDIAS</source>
        <translation>Médias de l'événement</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_EVENEMENT_DIVERS_PRIVE</source>
        <translation>Événement privé</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_EVENEMENT_DIVERS_SOURCES</source>
        <translation>Sources de l'événement</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_EVENEMENT_DIVERS_TEMOINS</source>
        <translation>Témoins de l'événement</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_EVENEMENT_INDIVIDUELS</source>
        <translation>Événements individuels</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_EVENEMENT_MAJEUR_UNIONS</source>
        <translation>Événements principaux d'union</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_EVENEMENT_MEDIAPRIVE</source>
        <translation>A un média privé</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_EVENEMENT_NAISSANCE_BAPTEME</source>
        <translation>Naissance ou baptême</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_EVENEMENT_PASDEMEDIA</source>
        <translation>N'a pas de média</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_EVENEMENT_PASDESOURCE</source>
        <translation>N'a pas de source</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_EVENEMENT_TOUS</source>
        <translation>Tout événement</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_EVENEMENT_TYPE_INDIVIDUEL</source>
        <translation>Tous les événements individuels</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_EVENEMENT_TYPE_UNION</source>
        <translation>Tous les événements d'union</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_EVENEMENT_UNIONS</source>
        <translation>Événements d'union</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_FORMAT_DATE_APPROXIMATIVE</source>
        <translation>Date approximative</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_FORMAT_DATE_GREGORIENNE</source>
        <translation>Date grégorienne</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_FORMAT_DATE_HEBRAIQUE</source>
        <translation>Date hébraïque</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_FORMAT_DATE_JULIENNE</source>
        <translation>Date julienne</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_FORMAT_DATE_REPUBLICAINE</source>
        <translation>Date républicaine</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_FORMAT_DATE_SANS_DATE</source>
        <translation>Sans date</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_FORMAT_DATE_TOUTES</source>
        <translation>Toute date</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_NON_VIDE</source>
        <translation>Non vide</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_QUALITE_NUMERO</source>
        <translation>Numéro personnel</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_QUALITE_PREFIXE</source>
        <translation>Préfixe du nom</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_QUALITE_PROFESSION</source>
        <translation>Profession</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_QUALITE_SUFFIXE</source>
        <translation>Suffixe du nom</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_QUALITE_SURNOM</source>
        <translation>Surnom</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_QUALITE_TITRE</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_RELATION_COMMENTAIRE</source>
        <translation>Commentaire du lien :</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_RELATION_CONJOINT</source>
        <translation>Conjoint</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_RELATION_ENFANT</source>
        <translation>Enfant</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_RELATION_FRERE_SOEUR</source>
        <translation>Frère ou sœur</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_RELATION_INDI_LIE</source>
        <translation>Personne liée</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_RELATION_MERE</source>
        <translation>Mère</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_RELATION_NOTE</source>
        <translation>Note de l'union :</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_RELATION_PERE</source>
        <translation>Père</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_RELATION_TOUT_TYPE_LIEN</source>
        <translation>Tout type de lien</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_RELATION_TYPE_INDILIES</source>
        <translation>Type de lien :</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_RELATION_UNION</source>
        <translation>Type d'union :</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_SEXE_FEMININ</source>
        <translation>Féminin</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_SEXE_INDETERMINE</source>
        <translation>Indéterminé</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_SEXE_MASCULIN</source>
        <translation>Masculin</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_SEXE_TOUS</source>
        <translation>Tous sexes</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_TYPE_CONTIENT</source>
        <translation>Contient</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_TYPE_NON_VIDE</source>
        <translation>N'est pas vide</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_TYPE_VIDE</source>
        <translation>Est vide</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_VIDE</source>
        <translation>Vide</translation>
    </message>
</context>
</TS>
