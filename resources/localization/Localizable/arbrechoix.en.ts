<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ARBRE_ALERT_CREATION_CONFIDENTIEL</source>
        <translation>%1 is confidential, and this tree leaves confidential persons out. Tick “Include confidential persons” to build it.</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_ALERT_CREATION_IMPOSSIBLE</source>
        <translation>The tree cannot be created from the centre person.</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_ALERT_CREATION_MARQUE</source>
        <translation>%1 is marked, and this tree leaves marked persons out. Tick “Include marked persons” to build it.</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_ALERT_CREATION_SECONDAIRE</source>
        <translation>%1 is a secondary person, and this tree leaves secondary persons out. Tick “Include secondary persons” to build it.</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CATEGORIE_ASCENDANCE</source>
        <translation>Ascendancy</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CATEGORIE_DESCENDANCE</source>
        <translation>Descendancy</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CATEGORIE_MIXTE</source>
        <translation>Mixed</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHOIX_CONFIDENTIELS</source>
        <translation>Include confidential persons</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHOIX_CREER</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHOIX_EN_DEVELOPPEMENT</source>
        <translation>Under development...</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHOIX_FORMATS</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHOIX_GEN_ASCENDANCE</source>
        <translation>Generations of ancestors:</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHOIX_GEN_DESCENDANCE</source>
        <translation>Generations of descendants:</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHOIX_MARQUES</source>
        <translation>Include marked persons</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHOIX_SECONDAIRES</source>
        <translation>Include secondary persons</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHOIX_TITRE</source>
        <translation>New Tree</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_TYPE_ASCENDANCE_COMPLET</source>
        <translation>Complete ascendancy</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_TYPE_ASCENDANCE_EVENTAIL</source>
        <translation>Fan chart</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_TYPE_ASCENDANCE_GRAPHIQUE</source>
        <translation>Illustrated tree</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_TYPE_ASCENDANCE_TRAVAIL</source>
        <translation>Working tree</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_TYPE_DESCENDANCE_GROUPE</source>
        <translation>Grouped descendancy</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_TYPE_MIXTE_COMPLET</source>
        <translation>Mixed tree</translation>
    </message>
    <message>
        <source>KLLOC_MENU_CREER_ARBRE</source>
        <translation>New Tree…</translation>
    </message>
</context>
</TS>
