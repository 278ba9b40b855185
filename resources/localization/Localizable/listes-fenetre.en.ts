<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ATTENTE_LISTE</source>
        <translation>Searching the list…</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_AUCUN_ELEMENT</source>
        <translation>no element</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_DONNEES_PRIVEES</source>
        <translation>Show private data</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_ELEMENT</source>
        <translation>element</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_ELEMENTS</source>
        <translation>elements</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_ERREUR_ENREGISTREMENT</source>
        <translation>The list preset could not be saved.</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_ERREUR_RECHERCHE</source>
        <translation>The list could not be searched.</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRE_1</source>
        <translation>People</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRE_2</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRE_3</source>
        <translation>Private data</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRE_4</source>
        <translation>Grouping</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRE_5</source>
        <translation>Sosa numbering</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_FILTRE_AUTRE</source>
        <translation>Filter %1</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_GROUPER_AUCUN</source>
        <translation>No grouping</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_GROUPER_NAISSANCE</source>
        <translation>By birth period</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_GROUPER_NOM</source>
        <translation>By surname</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_MENU_COLONNES</source>
        <translation>Columns…</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_MENU_DELETE</source>
        <translation>Delete the preset</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_MENU_EXPORT</source>
        <translation>Export the list…</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_MENU_LISTE</source>
        <translation>List</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_MENU_MISE_EN_FORME</source>
        <translation>Presentation options…</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_MENU_MODELES</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_MENU_OPTIONS</source>
        <translation>Filter options…</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_MENU_PRINT</source>
        <translation>Print the list…</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_MENU_SAVE</source>
        <translation>Save the preset</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_MENU_SAVE_AS</source>
        <translation>Save the preset as…</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_MSG_COLONNE_NON_TRIABLE</source>
        <translation>The list cannot be sorted on this column</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_NO_RESULTAT</source>
        <translation>No element matches the settings of the list.</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_SEXE_FEMMES</source>
        <translation>Women only</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_SEXE_HOMMES</source>
        <translation>Men only</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_SEXE_TOUS</source>
        <translation>Both sexes</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_TB_COLONNES</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_TB_EXPORT</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_TB_MISE_EN_FORME</source>
        <translation>Presentation</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_TB_OPTIONS</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_TB_PRINT</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_UNIQUEMENT_SOSA</source>
        <translation>Sosa carriers only</translation>
    </message>
    <message>
        <source>KLLOC_LISTE_ENREGISTREMENT</source>
        <translation>Do you want to save the changes made to this list?</translation>
    </message>
    <message>
        <source>KLLOC_LISTE_ENREGISTREMENT_AIDE</source>
        <translation>The settings of the list “%1” have changed since it was last saved.</translation>
    </message>
</context>
</TS>
