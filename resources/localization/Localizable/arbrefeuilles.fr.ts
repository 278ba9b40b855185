<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ARBRE_NO_TRAIT_COMMUN</source>
        <translation>Pas de trait commun</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FEUILLE_IMAGE_CASE</source>
        <translation>Image de fond des cases</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FEUILLE_CADRE_CASE</source>
        <translation>Cadre décoratif des cases</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FEUILLE_CONTENU</source>
        <translation>Contenu des cases</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FEUILLE_CADRE_PHOTO</source>
        <translation>Cadre des photos</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FEUILLE_MODELES</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FEUILLE_THEMES</source>
        <translation>Thème de l’arbre</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FEUILLE_THEMES_INFO</source>
        <translation>Le thème donne l’aspect de tout l’arbre et de ses cases.</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FEUILLE_THEME</source>
        <translation>Thème :</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FEUILLE_ASCENDANCE</source>
        <translation>Générations d’ascendants :</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FEUILLE_DESCENDANCE</source>
        <translation>Générations de descendants :</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FEUILLE_FORMATS</source>
        <translation>Formats des textes des cases</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FORMATS_NOMS</source>
        <translation>Noms</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FORMATS_ORDRE</source>
        <translation>Ordre :</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FORMATS_NOM</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FORMATS_PRENOMS</source>
        <translation>Prénoms :</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FORMATS_PREFIXE</source>
        <translation>Préfixe</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FORMATS_SUFFIXE</source>
        <translation>Suffixe</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FORMATS_SURNOM</source>
        <translation>Surnom</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FORMATS_NUMERO</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FORMATS_EVENEMENTS</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FORMATS_INTITULES</source>
        <translation>Intitulés :</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FORMATS_LIEUX</source>
        <translation>Lieux :</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FORMATS_SUBDIVISION</source>
        <translation>Subdivision des lieux</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FORMATS_DATES</source>
        <translation>Dates :</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FORMATS_GREGORIEN</source>
        <translation>Dates dans le calendrier grégorien</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FORMATS_ORDRE_0</source>
        <translation>Prénoms NOM</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FORMATS_ORDRE_1</source>
        <translation>NOM, Prénoms</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FORMATS_ORDRE_2</source>
        <translation>NOM (Prénoms)</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FORMATS_ORDRE_3</source>
        <translation>NOM Prénoms</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FORMATS_NOM_0</source>
        <translation>NOM</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FORMATS_NOM_1</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FORMATS_NOM_2</source>
        <translation>Initiale</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FORMATS_PRENOMS_0</source>
        <translation>Tous les prénoms</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FORMATS_PRENOMS_1</source>
        <translation>Premier prénom</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FORMATS_PRENOMS_2</source>
        <translation>Prénom usuel</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FORMATS_PRENOMS_3</source>
        <translation>Initiales</translation>
    </message>
</context>
</TS>
