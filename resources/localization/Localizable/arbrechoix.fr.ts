<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ARBRE_ALERT_CREATION_CONFIDENTIEL</source>
        <translation>%1 est confidentiel, et cet arbre écarte les personnes confidentielles. Cochez « Inclure les personnes confidentielles » pour le construire.</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_ALERT_CREATION_IMPOSSIBLE</source>
        <translation>L'arbre ne peut pas être créé à partir de la personne centrale.</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_ALERT_CREATION_MARQUE</source>
        <translation>%1 est marqué, et cet arbre écarte les personnes marquées. Cochez « Inclure les personnes marquées » pour le construire.</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_ALERT_CREATION_SECONDAIRE</source>
        <translation>%1 est une personne secondaire, et cet arbre écarte les personnes secondaires. Cochez « Inclure les personnes secondaires » pour le construire.</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CATEGORIE_ASCENDANCE</source>
        <translation>Ascendance</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CATEGORIE_DESCENDANCE</source>
        <translation>Descendance</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CATEGORIE_MIXTE</source>
        <translation>Mixte</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHOIX_CONFIDENTIELS</source>
        <translation>Inclure les personnes confidentielles</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHOIX_CREER</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHOIX_EN_DEVELOPPEMENT</source>
        <translation>Développement en cours...</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHOIX_FORMATS</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHOIX_GEN_ASCENDANCE</source>
        <translation>Générations d'ascendants :</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHOIX_GEN_DESCENDANCE</source>
        <translation>Générations de descendants :</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHOIX_MARQUES</source>
        <translation>Inclure les personnes marquées</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHOIX_SECONDAIRES</source>
        <translation>Inclure les personnes secondaires</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHOIX_TITRE</source>
        <translation>Nouvel arbre</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_TYPE_ASCENDANCE_COMPLET</source>
        <translation>Ascendance complète</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_TYPE_ASCENDANCE_EVENTAIL</source>
        <translation>Éventail</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_TYPE_ASCENDANCE_GRAPHIQUE</source>
        <translation>Arbre illustré</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_TYPE_ASCENDANCE_TRAVAIL</source>
        <translation>Arbre de travail</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_TYPE_DESCENDANCE_GROUPE</source>
        <translation>Descendance groupée</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_TYPE_MIXTE_COMPLET</source>
        <translation>Arbre mixte</translation>
    </message>
    <message>
        <source>KLLOC_MENU_CREER_ARBRE</source>
        <translation>Nouvel arbre…</translation>
    </message>
</context>
</TS>
