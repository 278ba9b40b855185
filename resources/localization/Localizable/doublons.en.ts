<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_DOUBLON_BOUTON_FUSIONNER</source>
        <translation>Merge…</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_BOUTON_PARAMETRES</source>
        <translation>Parameters…</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_BOUTON_RECHERCHE</source>
        <translation>Search…</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_COLONNE_INDIVIDU1</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_COLONNE_INDIVIDU2</source>
        <translation>Possible duplicate</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_COLONNE_NON_DOUBLON</source>
        <translation>Not duplicates</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_COLONNE_PERTINENCE</source>
        <translation>Likelihood</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_FILTRE_COMMENCE</source>
        <translation>Begins with</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_FILTRE_CONTIENT</source>
        <translation>Contains</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_FILTRE_TYPE</source>
        <translation>Filter the names</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_NON_DOUBLON_CACHES</source>
        <translation>Without not duplicates</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_NON_DOUBLON_SEULS</source>
        <translation>Not duplicates only</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_NON_DOUBLON_TOUS</source>
        <translation>All pairs</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PARAMETRES_DEFAUT</source>
        <translation>Restore defaults</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PARAMETRES_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PARAMETRES_TITRE</source>
        <translation>Penalty of each criterion (0 to 100)</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PENALITE_AUCUNE_INFORMATION</source>
        <translation>Nothing to compare</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PENALITE_CONJOINT</source>
        <translation>No spouse alike</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PENALITE_DATES_EXACTES</source>
        <translation>Different exact dates</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PENALITE_DATE_GENERALE</source>
        <translation>Different general dates</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PENALITE_DEBUT_CROISE_FIN</source>
        <translation>Birth after the other's death</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PENALITE_DEBUT_CROISE_FIN_ECART</source>
        <translation>Joint life too long</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PENALITE_DEBUT_CROISE_UNION</source>
        <translation>Birth against unions</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PENALITE_DEBUT_VIE</source>
        <translation>Different births</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PENALITE_ENFANT</source>
        <translation>No child alike</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PENALITE_FILIATION_DIRECTE</source>
        <translation>One descends from the other</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PENALITE_FIN_CROISE_UNION</source>
        <translation>Death against unions</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PENALITE_FIN_VIE</source>
        <translation>Different deaths</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PENALITE_PARENTS1_DIFFERENT</source>
        <translation>One parent unlike</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PENALITE_PARENTS1_IDENTIQUE</source>
        <translation>One parent in common</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PENALITE_PARENTS2_DIFFERENT</source>
        <translation>Both parents unlike</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PENALITE_PARENTS2_IDENTIQUE</source>
        <translation>Both parents in common</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PENALITE_PATRONYME</source>
        <translation>Different surnames</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PENALITE_PRENOMS</source>
        <translation>Different first names</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PENALITE_SEXE</source>
        <translation>Different sexes</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PENALITE_UNION</source>
        <translation>Different union dates</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PERTINENCE_AU_MOINS</source>
        <translation>At least %1 stars</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PERTINENCE_EXACTEMENT</source>
        <translation>Exactly %1 stars</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PERTINENCE_TOUTES</source>
        <translation>Any likelihood</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_PERTINENCE_UNE</source>
        <translation>Exactly 1 star</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_COMPARAISONS</source>
        <translation>Comparisons made: %1 in %2 s.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_CONJOINTS</source>
        <translation>Dropped after comparing spouses: %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_CROISEES</source>
        <translation>Dropped after comparing crossed dates (birth and death): %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_DATES_EXACTES</source>
        <translation>Dropped after comparing exact dates: %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_DATE_GLOBALE</source>
        <translation>Dropped after comparing general dates: %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_DEBUT_VIE</source>
        <translation>Dropped after comparing dates of birth: %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_ENFANTS</source>
        <translation>Dropped after comparing children: %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_FILIATION</source>
        <translation>Dropped after direct descent: %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_FIN_VIE</source>
        <translation>Dropped after comparing dates of death: %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_LIEN_RECURSIF</source>
        <translation>Dropped after the descent test: %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_MEME_INDIVIDU</source>
        <translation>Dropped as the same person: %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_NOM</source>
        <translation>Dropped after comparing surnames: %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_PARENTS</source>
        <translation>Dropped after comparing parents: %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_PRENOMS</source>
        <translation>Dropped after comparing first names: %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_SEXE</source>
        <translation>Dropped after comparing sexes: %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_TOTAL</source>
        <translation>--&gt; Likely duplicates: %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_UNION</source>
        <translation>Dropped after comparing union dates: %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_UNION_DEBUT_VIE</source>
        <translation>Dropped after comparing crossed dates (birth and union): %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RAPPORT_UNION_FIN_VIE</source>
        <translation>Dropped after comparing crossed dates (death and union): %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RECHERCHE_ARRETER</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RECHERCHE_EXPLICATION</source>
        <translation>Compares every person of the file with the others, or only the persons of one surname.</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RECHERCHE_FERMER</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RECHERCHE_LANCER</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RECHERCHE_LIMITE_NOM</source>
        <translation>Only the surname:</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_RECHERCHE_TITRE</source>
        <translation>Search for duplicates</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_TITLE_WINDOW</source>
        <translation>Duplicates</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_TROUVE</source>
        <translation>1 duplicate found</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_TROUVE_AUCUN</source>
        <translation>No duplicate found</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_TROUVE_S</source>
        <translation>%1 duplicates found</translation>
    </message>
</context>
</TS>
