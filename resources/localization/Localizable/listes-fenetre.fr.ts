<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ATTENTE_LISTE</source>
        <translation>Recherche de la liste…</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_AUCUN_ELEMENT</source>
        <translation>aucun élément</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_DONNEES_PRIVEES</source>
        <translation>Afficher les données privées</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_ELEMENT</source>
        <translation>élément</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_ELEMENTS</source>
        <translation>éléments</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_ERREUR_ENREGISTREMENT</source>
        <translation>Le modèle de liste n'a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_ERREUR_RECHERCHE</source>
        <translation>La recherche de la liste n'a pas abouti.</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRE_1</source>
        <translation>Individus</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRE_2</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRE_3</source>
        <translation>Données privées</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRE_4</source>
        <translation>Regroupement</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRE_5</source>
        <translation>Numérotation Sosa</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRE_AUTRE</source>
        <translation>Filtre %1</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_GROUPER_AUCUN</source>
        <translation>Aucun regroupement</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_GROUPER_NAISSANCE</source>
        <translation>Par période de naissance</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_GROUPER_NOM</source>
        <translation>Par patronyme</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_MENU_COLONNES</source>
        <translation>Colonnes…</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_MENU_DELETE</source>
        <translation>Supprimer le modèle</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_MENU_EXPORT</source>
        <translation>Exporter la liste…</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_MENU_LISTE</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_MENU_MISE_EN_FORME</source>
        <translation>Options de présentation…</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_MENU_MODELES</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_MENU_OPTIONS</source>
        <translation>Options de filtrage…</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_MENU_PRINT</source>
        <translation>Imprimer la liste…</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_MENU_SAVE</source>
        <translation>Enregistrer le modèle</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_MENU_SAVE_AS</source>
        <translation>Enregistrer le modèle sous…</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_MSG_COLONNE_NON_TRIABLE</source>
        <translation>La liste ne peut pas être triée sur cette colonne</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_NO_RESULTAT</source>
        <translation>Aucun élément ne correspond aux réglages de la liste.</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_SEXE_FEMMES</source>
        <translation>Femmes seulement</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_SEXE_HOMMES</source>
        <translation>Hommes seulement</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_SEXE_TOUS</source>
        <translation>Les deux sexes</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_TB_COLONNES</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_TB_EXPORT</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_TB_MISE_EN_FORME</source>
        <translation>Présentation</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_TB_OPTIONS</source>
        <translation>Filtres</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_TB_PRINT</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_UNIQUEMENT_SOSA</source>
        <translation>Porteurs d'un numéro Sosa seulement</translation>
    </message>
    <message>
        <source>KLLOC_LISTE_ENREGISTREMENT</source>
        <translation>Voulez-vous enregistrer les modifications apportées à cette liste ?</translation>
    </message>
    <message>
        <source>KLLOC_LISTE_ENREGISTREMENT_AIDE</source>
        <translation>Les réglages de la liste « %1 » ont changé depuis son dernier enregistrement.</translation>
    </message>
</context>
</TS>
