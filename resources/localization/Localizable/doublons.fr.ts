<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_DOUBLON_BOUTON_FUSIONNER</source>
        <translation>Fusionner…</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_BOUTON_PARAMETRES</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_BOUTON_RECHERCHE</source>
        <translation>Rechercher…</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_COLONNE_INDIVIDU1</source>
        <translation>Individu</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_COLONNE_INDIVIDU2</source>
        <translation>Doublon possible</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_COLONNE_NON_DOUBLON</source>
        <translation>Non-doublons</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_COLONNE_PERTINENCE</source>
        <translation>Pertinence</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_FILTRE_COMMENCE</source>
        <translation>Commence par</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_FILTRE_CONTIENT</source>
        <translation>Contient</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_FILTRE_TYPE</source>
        <translation>Filtrer les noms</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_NON_DOUBLON_CACHES</source>
        <translation>Sans les non-doublons</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_NON_DOUBLON_SEULS</source>
        <translation>Non-doublons seuls</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_NON_DOUBLON_TOUS</source>
        <translation>Toutes les paires</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PARAMETRES_DEFAUT</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PARAMETRES_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PARAMETRES_TITRE</source>
        <translation>Pénalité de chaque critère (0 à 100)</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PENALITE_AUCUNE_INFORMATION</source>
        <translation>Rien à comparer</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PENALITE_CONJOINT</source>
        <translation>Aucun conjoint semblable</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PENALITE_DATES_EXACTES</source>
        <translation>Dates exactes différentes</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PENALITE_DATE_GENERALE</source>
        <translation>Dates générales différentes</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PENALITE_DEBUT_CROISE_FIN</source>
        <translation>Naissance après l’autre décès</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PENALITE_DEBUT_CROISE_FIN_ECART</source>
        <translation>Vie commune trop longue</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PENALITE_DEBUT_CROISE_UNION</source>
        <translation>Naissance et unions</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PENALITE_DEBUT_VIE</source>
        <translation>Naissances différentes</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PENALITE_ENFANT</source>
        <translation>Aucun enfant semblable</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PENALITE_FILIATION_DIRECTE</source>
        <translation>L’un descend de l’autre</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PENALITE_FIN_CROISE_UNION</source>
        <translation>Décès et unions</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PENALITE_FIN_VIE</source>
        <translation>Décès différents</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PENALITE_PARENTS1_DIFFERENT</source>
        <translation>Un parent dissemblable</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PENALITE_PARENTS1_IDENTIQUE</source>
        <translation>Un parent en commun</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PENALITE_PARENTS2_DIFFERENT</source>
        <translation>Deux parents dissemblables</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PENALITE_PARENTS2_IDENTIQUE</source>
        <translation>Deux parents en commun</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PENALITE_PATRONYME</source>
        <translation>Noms différents</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PENALITE_PRENOMS</source>
        <translation>Prénoms différents</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PENALITE_SEXE</source>
        <translation>Sexes différents</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PENALITE_UNION</source>
        <translation>Dates d’union différentes</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PERTINENCE_AU_MOINS</source>
        <translation>Au moins %1 étoiles</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PERTINENCE_EXACTEMENT</source>
        <translation>Exactement %1 étoiles</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PERTINENCE_TOUTES</source>
        <translation>Toute pertinence</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PERTINENCE_UNE</source>
        <translation>Exactement 1 étoile</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_COMPARAISONS</source>
        <translation>Nombre de comparaisons traitées : %1 en %2 s.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_CONJOINTS</source>
        <translation>Sortie après comparaison conjoints : %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_CROISEES</source>
        <translation>Sortie après comparaison dates croisées (début et fin de vie) : %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_DATES_EXACTES</source>
        <translation>Sortie après comparaison dates exactes : %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_DATE_GLOBALE</source>
        <translation>Sortie après comparaison date 'globale' : %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_DEBUT_VIE</source>
        <translation>Sortie après comparaison dates de début de vie : %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_ENFANTS</source>
        <translation>Sortie après comparaison enfants : %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_FILIATION</source>
        <translation>Sortie après filiation directe : %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_FIN_VIE</source>
        <translation>Sortie après comparaison dates de fin de vie : %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_LIEN_RECURSIF</source>
        <translation>Sortie après comparaison lien récursif : %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_MEME_INDIVIDU</source>
        <translation>Sortie car même individu : %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_NOM</source>
        <translation>Sortie après comparaison nom : %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_PARENTS</source>
        <translation>Sortie après comparaison parent : %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_PRENOMS</source>
        <translation>Sortie après comparaison prénoms : %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_SEXE</source>
        <translation>Sortie après comparaison sexe : %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_TOTAL</source>
        <translation>--&gt; Nombre de doublons potentiels : %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_UNION</source>
        <translation>Sortie après comparaison date union : %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_UNION_DEBUT_VIE</source>
        <translation>Sortie après comparaison date croisées (date debut vie et date union) : %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_UNION_FIN_VIE</source>
        <translation>Sortie après comparaison date croisées (date fin de vie et date union) : %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RECHERCHE_ARRETER</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RECHERCHE_EXPLICATION</source>
        <translation>Compare chaque individu du fichier aux autres, ou seulement les individus d’un nom.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RECHERCHE_FERMER</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RECHERCHE_LANCER</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RECHERCHE_LIMITE_NOM</source>
        <translation>Seulement le nom :</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RECHERCHE_TITRE</source>
        <translation>Recherche des doublons</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_TITLE_WINDOW</source>
        <translation>Doublons</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_TROUVE</source>
        <translation>1 doublon trouvé</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_TROUVE_AUCUN</source>
        <translation>Aucun doublon trouvé</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_TROUVE_S</source>
        <translation>%1 doublons trouvés</translation>
    </message>
</context>
</TS>
