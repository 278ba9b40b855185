<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_AN</source>
        <translation>an</translation>
    </message>
    <message>
        <source>KLLOC_ANS</source>
        <translation>ans</translation>
    </message>
    <message>
        <source>KLLOC_AN_INITIALE</source>
        <translation>a</translation>
    </message>
    <message>
        <source>KLLOC_APP_NAME</source>
        <translation>Kinloom</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_GROWL_ERREUR_SEXE</source>
        <translation>Depuis ce changement de sexe, la fiche n'est plus cohérente. Cliquez ici pour voir le contrôle de cohérence.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_GROWL_TITLE</source>
        <translation>Contrôle de cohérence</translation>
    </message>
    <message>
        <source>KLLOC_JOUR</source>
        <translation>jour</translation>
    </message>
    <message>
        <source>KLLOC_JOURS</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>KLLOC_JOUR_INITIALE</source>
        <translation>j</translation>
    </message>
    <message>
        <source>KLLOC_LANG_APP</source>
        <translation>fr</translation>
    </message>
    <message>
        <source>KLLOC_MOIS</source>
        <translation>mois</translation>
    </message>
    <message>
        <source>KLLOC_MOISS</source>
        <translation>mois</translation>
    </message>
    <message>
        <source>KLLOC_MOIS_INITIALE</source>
        <translation>m</translation>
    </message>
    <message>
        <source>KLLOC_MONTRER_INTROUVABLE</source>
        <translation>« %1 » ne peut pas être montré dans son dossier.</translation>
    </message>
    <message>
        <source>KLLOC_MONTRER_INTROUVABLE_INFO</source>
        <translation>Il n’est plus là, ou son dossier manque : %1</translation>
    </message>
    <message>
        <source>KLLOC_OUVERTURE_IMPOSSIBLE</source>
        <translation>Rien n’a pu ouvrir « %1 ».</translation>
    </message>
    <message>
        <source>KLLOC_OUVERTURE_IMPOSSIBLE_INFO</source>
        <translation>Aucune application de cet ordinateur ne l’ouvre. Vous le trouverez ici : %1</translation>
    </message>
    <message>
        <source>KL_LOC_ABREVIATION_SEXE_FEMININ</source>
        <translation>F</translation>
    </message>
    <message>
        <source>KL_LOC_ABREVIATION_SEXE_INDETERMINE</source>
        <translation>?</translation>
    </message>
    <message>
        <source>KL_LOC_ABREVIATION_SEXE_MASCULIN</source>
        <translation>M</translation>
    </message>
</context>
</TS>
