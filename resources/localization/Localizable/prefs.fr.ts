<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_PREFS_AFFICHAGE</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_AJOUTER</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_ALERTE_SONORE</source>
        <translation>Les notifications émettent un son</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_AUTOSAVE_ACTIVE</source>
        <translation>Enregistrer automatiquement les fichiers ouverts</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_AUTOSAVE_CONFIRME</source>
        <translation>Demander avant chaque enregistrement automatique</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_AUTOSAVE_GROUPE</source>
        <translation>Enregistrement automatique</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_AUTOSAVE_MINUTES</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_AUTOSAVE_TOUTES</source>
        <translation>Toutes les</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_CASSE_CODELIEU</source>
        <translation>Codes des lieux :</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_CASSE_DEPARTEMENT</source>
        <translation>Départements :</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_CASSE_GROUPE</source>
        <translation>Casse des noms et des lieux</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_CASSE_INCHANGEE</source>
        <translation>Telle que saisie</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_CASSE_MAJUSCULES</source>
        <translation>TOUT EN MAJUSCULES</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_CASSE_MOTS</source>
        <translation>Initiales En Majuscules</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_CASSE_NOM</source>
        <translation>Noms :</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_CASSE_PAYS</source>
        <translation>Pays :</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_CASSE_PRENOM</source>
        <translation>Prénoms :</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_CASSE_REGION</source>
        <translation>Régions :</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_CASSE_VILLE</source>
        <translation>Villes :</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_CITATION_DEPOT</source>
        <translation>Ouvrir la citation quand une source est déposée sur une fiche</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_COHERENCE</source>
        <translation>Cohérence</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_COHERENCE_AGE_MAXI_DECES</source>
        <translation>Âge maximum au décès (ans)</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_COHERENCE_AGE_MAXI_MARIAGE</source>
        <translation>Âge maximum au mariage (ans)</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_COHERENCE_AGE_MAXI_NAISSANCE</source>
        <translation>Âge maximum d'un parent à une naissance (ans)</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_COHERENCE_AGE_MINI_MARIAGE</source>
        <translation>Âge minimum au mariage (ans)</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_COHERENCE_AGE_MINI_NAISSANCE</source>
        <translation>Âge minimum d'un parent à une naissance (ans)</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_COHERENCE_ECART_EPOUX</source>
        <translation>Écart d'âge maximum entre époux (ans)</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_COHERENCE_EXPLICATION</source>
        <translation>Le contrôle de cohérence signale les dates qui dépassent ces limites.</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_COHERENCE_FEMME</source>
        <translation>Femmes</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_COHERENCE_HOMME</source>
        <translation>Hommes</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_COHERENCE_JOURS_JUMEAUX</source>
        <translation>Nombre maximum de jours entre des jumeaux</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_COHERENCE_JOURS_NAISSANCES</source>
        <translation>Nombre minimum de jours entre deux naissances</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_COHERENCE_RAZ</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_DATES_GROUPE</source>
        <translation>Ordre des dates</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_DATES_JOUR_MOIS</source>
        <translation>Jour avant mois (31/12/1900)</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_DATES_MOIS_JOUR</source>
        <translation>Mois avant jour (12/31/1900)</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_DICO_CHOIX_SOURCES</source>
        <translation>Choix d'une source</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_DICO_LIEUX</source>
        <translation>Lieux</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_DICO_MEDIAS</source>
        <translation>Médias</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_DICO_NOMS</source>
        <translation>Noms</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_DICO_PRENOMS</source>
        <translation>Prénoms</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_DICO_PROFESSIONS</source>
        <translation>Professions</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_DICO_SOURCES</source>
        <translation>Sources</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_DOSSIER_CHOISIR</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_DOSSIER_GROUPE</source>
        <translation>Dossier des documents imprimés</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_EVENT_DECES</source>
        <translation>Événement principal de décès :</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_EVENT_DECES_DECES</source>
        <translation>Décès</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_EVENT_DECES_INHUMATION</source>
        <translation>Inhumation</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_EVENT_NAISSANCE</source>
        <translation>Événement principal de naissance :</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_EVENT_NAISSANCE_BAPTEME</source>
        <translation>Baptême</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_EVENT_NAISSANCE_NAISSANCE</source>
        <translation>Naissance</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_EVENT_UNION</source>
        <translation>Événement principal d'union :</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_EVENT_UNION_AUTRE</source>
        <translation>Autre type d'union</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_EVENT_UNION_CIVIL</source>
        <translation>Mariage civil</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_EVENT_UNION_CONTRAT</source>
        <translation>Contrat de mariage</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_EVENT_UNION_RELIGIEUX</source>
        <translation>Mariage religieux</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_EXCEPTIONS</source>
        <translation>Exceptions</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_EXCEPTIONS_EXPLICATION</source>
        <translation>Ces mots gardent l'écriture donnée ici quelle que soit la casse choisie pour les noms et les lieux.</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_EXCEPTIONS_LIEUX</source>
        <translation>Lieux</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_EXCEPTIONS_NOMS</source>
        <translation>Noms</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_EXCEPTIONS_PRENOMS</source>
        <translation>Prénoms</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_GENERAL</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_MODIFIER</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_NAVIGATION_GROUPE</source>
        <translation>Ouvrir au démarrage dans la palette de navigation</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_NOEUD_AUTRESLIENS</source>
        <translation>Autres liens</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_NOEUD_BEAUXPARENTS</source>
        <translation>Beaux-parents</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_NOEUD_CONJOINTS</source>
        <translation>Conjoints</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_NOEUD_COUSINS</source>
        <translation>Cousins</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_NOEUD_ENFANTS</source>
        <translation>Enfants</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_NOEUD_FRERESSOEURS</source>
        <translation>Frères et sœurs</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_NOEUD_GRANDSPARENTS</source>
        <translation>Grands-parents</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_NOEUD_NEVEUXNIECES</source>
        <translation>Neveux et nièces</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_NOEUD_ONCLESTANTES</source>
        <translation>Oncles et tantes</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_NOEUD_PARENTS</source>
        <translation>Parents</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_NOEUD_PETITSENFANTS</source>
        <translation>Petits-enfants</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_NOMS_GROUPE</source>
        <translation>Noms des personnes</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_NUMEROTATION_GROUPE</source>
        <translation>Numérotation des personnes</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_NUMERO_SOSA</source>
        <translation>Numéros Sosa</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_NUMERO_SOSA_UTILISATEUR</source>
        <translation>Numéros Sosa et numéros personnels</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_NUMERO_UTILISATEUR</source>
        <translation>Numéros personnels</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_ORDRE_NOM</source>
        <translation>Ordre :</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_ORDRE_NOM_PRENOMS</source>
        <translation>Nom, puis prénoms</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_ORDRE_PRENOMS_NOM</source>
        <translation>Prénoms, puis nom</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_PAYS_COLONNE</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_PAYS_GROUPE</source>
        <translation>Pays proposés par la complétion des lieux</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_PELISSIER</source>
        <translation>Numéroter les descendants selon Pélissier</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_POLICE_GRANDE</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_POLICE_GROUPE</source>
        <translation>Police de l'interface</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_POLICE_NOM</source>
        <translation>Police :</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_POLICE_PETITE</source>
        <translation>Petite</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_POLICE_TAILLE</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_RECHERCHE_ACTE</source>
        <translation>Recherche d'acte :</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_RECHERCHE_GROUPE</source>
        <translation>Les recherches dans les dictionnaires portent sur le début du texte</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_REGION</source>
        <translation>Région</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_SAISIE</source>
        <translation>Saisie</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_SAISIE_GROUPE</source>
        <translation>Nouvelles personnes et nouveaux événements</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_SIGNATURE</source>
        <translation>Signature :</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_SIGNATURE_INCONNUE</source>
        <translation>Signature inconnue</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_SIGNATURE_NON</source>
        <translation>N'a pas signé</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_SIGNATURE_OUI</source>
        <translation>A signé</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_SUPPRIMER</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>KLLOC_PREFS_TITRE</source>
        <translation>Préférences</translation>
    </message>
</context>
</TS>
