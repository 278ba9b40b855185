<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_PREFS_AFFICHAGE</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_AJOUTER</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_ALERTE_SONORE</source>
        <translation>Notifications play a sound</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_AUTOSAVE_ACTIVE</source>
        <translation>Save open family files automatically</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_AUTOSAVE_CONFIRME</source>
        <translation>Ask before each automatic save</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_AUTOSAVE_GROUPE</source>
        <translation>Automatic saving</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_AUTOSAVE_MINUTES</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_AUTOSAVE_TOUTES</source>
        <translation>Every</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_CASSE_CODELIEU</source>
        <translation>Place codes:</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_CASSE_DEPARTEMENT</source>
        <translation>Departments:</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_CASSE_GROUPE</source>
        <translation>Case of names and places</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_CASSE_INCHANGEE</source>
        <translation>As typed</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_CASSE_MAJUSCULES</source>
        <translation>ALL CAPITALS</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_CASSE_MOTS</source>
        <translation>Capitalised Words</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_CASSE_NOM</source>
        <translation>Surnames:</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_CASSE_PAYS</source>
        <translation>Countries:</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_CASSE_PRENOM</source>
        <translation>First names:</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_CASSE_REGION</source>
        <translation>Regions:</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_CASSE_VILLE</source>
        <translation>Towns:</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_CITATION_DEPOT</source>
        <translation>Open the citation when a source is dropped on a record</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_COHERENCE</source>
        <translation>Consistency</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_COHERENCE_AGE_MAXI_DECES</source>
        <translation>Oldest age at death (years)</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_COHERENCE_AGE_MAXI_MARIAGE</source>
        <translation>Oldest age at marriage (years)</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_COHERENCE_AGE_MAXI_NAISSANCE</source>
        <translation>Oldest age of a parent at a birth (years)</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_COHERENCE_AGE_MINI_MARIAGE</source>
        <translation>Youngest age at marriage (years)</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_COHERENCE_AGE_MINI_NAISSANCE</source>
        <translation>Youngest age of a parent at a birth (years)</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_COHERENCE_ECART_EPOUX</source>
        <translation>Largest age gap between spouses (years)</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_COHERENCE_EXPLICATION</source>
        <translation>The consistency check reports the dates that go beyond these limits.</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_COHERENCE_FEMME</source>
        <translation>Women</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_COHERENCE_HOMME</source>
        <translation>Men</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_COHERENCE_JOURS_JUMEAUX</source>
        <translation>Most days between the births of twins</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_COHERENCE_JOURS_NAISSANCES</source>
        <translation>Fewest days between two births</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_COHERENCE_RAZ</source>
        <translation>Restore the default values</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_DATES_GROUPE</source>
        <translation>Order of dates</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_DATES_JOUR_MOIS</source>
        <translation>Day before month (31/12/1900)</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_DATES_MOIS_JOUR</source>
        <translation>Month before day (12/31/1900)</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_DICO_CHOIX_SOURCES</source>
        <translation>Choice of a source</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_DICO_LIEUX</source>
        <translation>Places</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_DICO_MEDIAS</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_DICO_NOMS</source>
        <translation>Surnames</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_DICO_PRENOMS</source>
        <translation>First names</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_DICO_PROFESSIONS</source>
        <translation>Occupations</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_DICO_SOURCES</source>
        <translation>Sources</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_DOSSIER_CHOISIR</source>
        <translation>Choose…</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_DOSSIER_GROUPE</source>
        <translation>Folder of printed documents</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_EVENT_DECES</source>
        <translation>Main death event:</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_EVENT_DECES_DECES</source>
        <translation>Death</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_EVENT_DECES_INHUMATION</source>
        <translation>Burial</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_EVENT_NAISSANCE</source>
        <translation>Main birth event:</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_EVENT_NAISSANCE_BAPTEME</source>
        <translation>Baptism</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_EVENT_NAISSANCE_NAISSANCE</source>
        <translation>Birth</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_EVENT_UNION</source>
        <translation>Main union event:</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_EVENT_UNION_AUTRE</source>
        <translation>Other kind of union</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_EVENT_UNION_CIVIL</source>
        <translation>Civil marriage</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_EVENT_UNION_CONTRAT</source>
        <translation>Marriage contract</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_EVENT_UNION_RELIGIEUX</source>
        <translation>Religious marriage</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_EXCEPTIONS</source>
        <translation>Exceptions</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_EXCEPTIONS_EXPLICATION</source>
        <translation>These words keep the spelling given here whatever the case chosen for names and places.</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_EXCEPTIONS_LIEUX</source>
        <translation>Places</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_EXCEPTIONS_NOMS</source>
        <translation>Surnames</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_EXCEPTIONS_PRENOMS</source>
        <translation>First names</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_GENERAL</source>
        <translation>General</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_MODIFIER</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_NAVIGATION_GROUPE</source>
        <translation>Open at start in the navigation palette</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_NOEUD_AUTRESLIENS</source>
        <translation>Other links</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_NOEUD_BEAUXPARENTS</source>
        <translation>Parents-in-law</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_NOEUD_CONJOINTS</source>
        <translation>Spouses</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_NOEUD_COUSINS</source>
        <translation>Cousins</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_NOEUD_ENFANTS</source>
        <translation>Children</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_NOEUD_FRERESSOEURS</source>
        <translation>Brothers and sisters</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_NOEUD_GRANDSPARENTS</source>
        <translation>Grandparents</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_NOEUD_NEVEUXNIECES</source>
        <translation>Nephews and nieces</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_NOEUD_ONCLESTANTES</source>
        <translation>Uncles and aunts</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_NOEUD_PARENTS</source>
        <translation>Parents</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_NOEUD_PETITSENFANTS</source>
        <translation>Grandchildren</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_NOMS_GROUPE</source>
        <translation>Names of persons</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_NUMEROTATION_GROUPE</source>
        <translation>Numbering of persons</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_NUMERO_SOSA</source>
        <translation>Sosa numbers</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_NUMERO_SOSA_UTILISATEUR</source>
        <translation>Sosa numbers and user numbers</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_NUMERO_UTILISATEUR</source>
        <translation>User numbers</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_ORDRE_NOM</source>
        <translation>Order:</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_ORDRE_NOM_PRENOMS</source>
        <translation>Surname, then first names</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_ORDRE_PRENOMS_NOM</source>
        <translation>First names, then surname</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_PAYS_COLONNE</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_PAYS_GROUPE</source>
        <translation>Countries offered by place completion</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_PELISSIER</source>
        <translation>Number descendants in the Pélissier style</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_POLICE_GRANDE</source>
        <translation>Large</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_POLICE_GROUPE</source>
        <translation>Interface font</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_POLICE_NOM</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_POLICE_PETITE</source>
        <translation>Small</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_POLICE_TAILLE</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_RECHERCHE_ACTE</source>
        <translation>Record search:</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_RECHERCHE_GROUPE</source>
        <translation>Searches in dictionaries match the beginning of the text</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_REGION</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_SAISIE</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_SAISIE_GROUPE</source>
        <translation>New persons and events</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_SIGNATURE</source>
        <translation>Signature:</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_SIGNATURE_INCONNUE</source>
        <translation>Signature unknown</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_SIGNATURE_NON</source>
        <translation>Did not sign</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_SIGNATURE_OUI</source>
        <translation>Signed</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_SUPPRIMER</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_TITRE</source>
        <translation>Preferences</translation>
    </message>
</context>
</TS>
