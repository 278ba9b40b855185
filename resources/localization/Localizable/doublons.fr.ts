<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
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
