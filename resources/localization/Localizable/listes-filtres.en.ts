<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_FILTRE_INDIVIDUS_CONFIDENTIELS_SEULS</source>
        <translation>Confidential persons</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_ACTES</source>
        <translation>Only records still to search for</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_ANS_1</source>
        <translation>1 year</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_ANS_N</source>
        <translation>%1 years</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_ASC_MERES</source>
        <translation>Mothers' line only</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_ASC_PERES</source>
        <translation>Fathers' line only</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_ASC_TOUS</source>
        <translation>All ancestors</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_AUJOURDHUI</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_AUTRES</source>
        <translation>Other events</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_DATE_CONNUE</source>
        <translation>Only events with a known date</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_DECES</source>
        <translation>Deaths</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_DESC_PATRONYME</source>
        <translation>Only those bearing their parent's surname</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_DESC_TOUS</source>
        <translation>All descendants</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_GROUPER_AUCUN</source>
        <translation>No grouping</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_GROUPER_DATE</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_GROUPER_LIEU</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_GROUPER_NOM</source>
        <translation>Initial of the surname</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_GROUPER_PAR</source>
        <translation>Group by:</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_GROUPER_PERSONNE</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_GROUPER_TYPE</source>
        <translation>Event type</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_GROUPER_TYPE_UNION</source>
        <translation>Union type</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_GROUPER_VILLE</source>
        <translation>Initial of the town</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_LIEU_CODE</source>
        <translation>Place code</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_LIEU_COMMENCE</source>
        <translation>begins with:</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_LIEU_CONNU</source>
        <translation>Only events with a known place</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_LIEU_DEPARTEMENT</source>
        <translation>Department</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_LIEU_LIMITE</source>
        <translation>Only places whose</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_LIEU_PAYS</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_LIEU_REGION</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_LIEU_VILLE</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_MARIAGES</source>
        <translation>Marriages</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_NAISSANCES</source>
        <translation>Births</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_NB_GENERATIONS</source>
        <translation>Number of generations:</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_NIVEAU_LIEU</source>
        <translation>Level:</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_NUM_PELISSIER</source>
        <translation>Pélissier numbering</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_NUM_POINTS</source>
        <translation>Dotted numbering (1.2.1)</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_PATRONYME_CHOISIR</source>
        <translation>Choose…</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_PATRONYME_LIMITE</source>
        <translation>Only the surname:</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_PERIODE</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_PERIODE_A</source>
        <translation>to</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_PERIODE_LIMITE</source>
        <translation>Only the years from</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_PRECISION_JOUR</source>
        <translation>On the day</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_PRECISION_MOIS</source>
        <translation>Within the month</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_PRECISION_SEMAINE</source>
        <translation>Within a week</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_TITRE</source>
        <translation>List options</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_VARIANTES_LIEUX</source>
        <translation>Group the variants of places</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_VARIANTES_NOMS</source>
        <translation>Group the variants of surnames</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRES_VIVANTS</source>
        <translation>Only persons presumed living</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRE_100</source>
        <translation>Grouping</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRE_101</source>
        <translation>Dates</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRE_102</source>
        <translation>Event types</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRE_103</source>
        <translation>Places</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRE_104</source>
        <translation>Surname</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRE_105</source>
        <translation>Anniversary date</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRE_106</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRE_107</source>
        <translation>Living persons</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRE_108</source>
        <translation>Surname variants</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRE_109</source>
        <translation>Place variants</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRE_110</source>
        <translation>Grouping</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRE_200</source>
        <translation>Grouping</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRE_6</source>
        <translation>Generations</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRE_7</source>
        <translation>Ancestors</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRE_8</source>
        <translation>Numbering</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRE_9</source>
        <translation>Descendants</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PATRONYME_COMMENCE</source>
        <translation>A word begins with</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PATRONYME_CONTIENT</source>
        <translation>Contains</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PATRONYME_RECHERCHE</source>
        <translation>Search surnames</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PATRONYME_TITRE</source>
        <translation>Choose a surname</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_COULEURS</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_DATES</source>
        <translation>Dates</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_FEMMES</source>
        <translation>Women</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_FORMAT</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_GREGORIEN</source>
        <translation>Convert to the Gregorian calendar</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_HOMMES</source>
        <translation>Men</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_IMPLEXE</source>
        <translation>Implex numbers</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_LIEUX</source>
        <translation>Places</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_NOMS</source>
        <translation>Names</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_ORDRE</source>
        <translation>Order:</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_ORDRE_0</source>
        <translation>First names SURNAME</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_ORDRE_1</source>
        <translation>SURNAME, First names</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_ORDRE_2</source>
        <translation>SURNAME (First names)</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_ORDRE_3</source>
        <translation>SURNAME First names</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_PREFIXE</source>
        <translation>Prefix</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_PRENOMS</source>
        <translation>First names:</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_PRENOMS_0</source>
        <translation>All first names</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_PRENOMS_1</source>
        <translation>First first name</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_PRENOMS_2</source>
        <translation>Usual first name</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_PRENOMS_3</source>
        <translation>First in full, others as initials</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_SOSA</source>
        <translation>Sosa numbers</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_SUBDIVISION</source>
        <translation>Show the subdivision</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_SUFFIXE</source>
        <translation>Suffix</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_SURNOM</source>
        <translation>Nickname</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_SYMBOLES</source>
        <translation>Genealogical symbol before dates</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_SYMBOLE_GENEALOGIQUE</source>
        <translation>Symbols:</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_PRESENTATION_TITRE</source>
        <translation>Presentation</translation>
    </message>
</context>
</TS>
