<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_FILTRE_INDIVIDUS_CONFIDENTIELS_SEULS</source>
        <translation>Personnes confidentielles</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_ACTES</source>
        <translation>Seulement les actes à rechercher</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_ANS_1</source>
        <translation>1 an</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_ANS_N</source>
        <translation>%1 ans</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_ASC_MERES</source>
        <translation>Lignée maternelle seulement</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_ASC_PERES</source>
        <translation>Lignée paternelle seulement</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_ASC_TOUS</source>
        <translation>Tous les ascendants</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_AUJOURDHUI</source>
        <translation>Aujourd'hui</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_AUTRES</source>
        <translation>Autres événements</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_DATE_CONNUE</source>
        <translation>Seulement les événements datés</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_DECES</source>
        <translation>Décès</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_DESC_PATRONYME</source>
        <translation>Seulement ceux qui portent le nom de leur parent</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_DESC_TOUS</source>
        <translation>Tous les descendants</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_GROUPER_AUCUN</source>
        <translation>Aucun regroupement</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_GROUPER_DATE</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_GROUPER_LIEU</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_GROUPER_NOM</source>
        <translation>Initiale du patronyme</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_GROUPER_PAR</source>
        <translation>Regrouper par :</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_GROUPER_PERSONNE</source>
        <translation>Personne</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_GROUPER_TYPE</source>
        <translation>Type d'événement</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_GROUPER_TYPE_UNION</source>
        <translation>Type d'union</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_GROUPER_VILLE</source>
        <translation>Initiale de la commune</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_LIEU_CODE</source>
        <translation>Code lieu</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_LIEU_COMMENCE</source>
        <translation>commence par :</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_LIEU_CONNU</source>
        <translation>Seulement les événements localisés</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_LIEU_DEPARTEMENT</source>
        <translation>Département</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_LIEU_LIMITE</source>
        <translation>Seulement les lieux dont</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_LIEU_PAYS</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_LIEU_REGION</source>
        <translation>Région</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_LIEU_VILLE</source>
        <translation>Commune</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_MARIAGES</source>
        <translation>Mariages</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_NAISSANCES</source>
        <translation>Naissances</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_NB_GENERATIONS</source>
        <translation>Nombre de générations :</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_NIVEAU_LIEU</source>
        <translation>Niveau :</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_NUM_PELISSIER</source>
        <translation>Numérotation Pélissier</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_NUM_POINTS</source>
        <translation>Numérotation pointée (1.2.1)</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_PATRONYME_CHOISIR</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_PATRONYME_LIMITE</source>
        <translation>Seulement le patronyme :</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_PERIODE</source>
        <translation>Période :</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_PERIODE_A</source>
        <translation>à</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_PERIODE_LIMITE</source>
        <translation>Seulement les années de</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_PRECISION_JOUR</source>
        <translation>Le jour même</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_PRECISION_MOIS</source>
        <translation>Dans le mois</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_PRECISION_SEMAINE</source>
        <translation>Dans la semaine</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_TITRE</source>
        <translation>Options de la liste</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_VARIANTES_LIEUX</source>
        <translation>Regrouper les variantes de lieux</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_VARIANTES_NOMS</source>
        <translation>Regrouper les variantes de noms</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_VIVANTS</source>
        <translation>Seulement les personnes supposées vivantes</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRE_100</source>
        <translation>Regroupement</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRE_101</source>
        <translation>Dates</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRE_102</source>
        <translation>Types d'événements</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRE_103</source>
        <translation>Lieux</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRE_104</source>
        <translation>Patronyme</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRE_105</source>
        <translation>Date anniversaire</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRE_106</source>
        <translation>Actes</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRE_107</source>
        <translation>Personnes vivantes</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRE_108</source>
        <translation>Variantes de noms</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRE_109</source>
        <translation>Variantes de lieux</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRE_110</source>
        <translation>Regroupement</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRE_200</source>
        <translation>Regroupement</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRE_6</source>
        <translation>Générations</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRE_7</source>
        <translation>Ascendants</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRE_8</source>
        <translation>Numérotation</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRE_9</source>
        <translation>Descendants</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PATRONYME_COMMENCE</source>
        <translation>Un mot commence par</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PATRONYME_CONTIENT</source>
        <translation>Contient</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PATRONYME_RECHERCHE</source>
        <translation>Rechercher un patronyme</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PATRONYME_TITRE</source>
        <translation>Choisir un patronyme</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_COULEURS</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_DATES</source>
        <translation>Dates</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_FEMMES</source>
        <translation>Femmes</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_FORMAT</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_GREGORIEN</source>
        <translation>Convertir en calendrier grégorien</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_HOMMES</source>
        <translation>Hommes</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_IMPLEXE</source>
        <translation>Numéros d'implexe</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_LIEUX</source>
        <translation>Lieux</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_NOMS</source>
        <translation>Noms</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_ORDRE</source>
        <translation>Ordre :</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_ORDRE_0</source>
        <translation>Prénoms NOM</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_ORDRE_1</source>
        <translation>NOM, Prénoms</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_ORDRE_2</source>
        <translation>NOM (Prénoms)</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_ORDRE_3</source>
        <translation>NOM Prénoms</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_PREFIXE</source>
        <translation>Préfixe</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_PRENOMS</source>
        <translation>Prénoms :</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_PRENOMS_0</source>
        <translation>Tous les prénoms</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_PRENOMS_1</source>
        <translation>Premier prénom</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_PRENOMS_2</source>
        <translation>Prénom usuel</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_PRENOMS_3</source>
        <translation>Premier en entier, autres en initiales</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_SOSA</source>
        <translation>Numéros Sosa</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_SUBDIVISION</source>
        <translation>Afficher la subdivision</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_SUFFIXE</source>
        <translation>Suffixe</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_SURNOM</source>
        <translation>Surnom</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_SYMBOLES</source>
        <translation>Symbole généalogique devant les dates</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_SYMBOLE_GENEALOGIQUE</source>
        <translation>Symboles :</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_TITRE</source>
        <translation>Présentation</translation>
    </message>
</context>
</TS>
