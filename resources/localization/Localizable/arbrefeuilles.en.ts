<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ARBRE_NO_TRAIT_COMMUN</source>
        <translation>No common link line</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FEUILLE_IMAGE_CASE</source>
        <translation>Background image of the boxes</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FEUILLE_CADRE_CASE</source>
        <translation>Decorative frame of the boxes</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FEUILLE_CONTENU</source>
        <translation>Content of the boxes</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FEUILLE_CADRE_PHOTO</source>
        <translation>Photo frame</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FEUILLE_MODELES</source>
        <translation>Models</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FEUILLE_THEMES</source>
        <translation>Theme of the tree</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FEUILLE_THEMES_INFO</source>
        <translation>The theme gives the look of the whole chart and of its boxes.</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FEUILLE_THEME</source>
        <translation>Theme:</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FEUILLE_ASCENDANCE</source>
        <translation>Ancestor generations:</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FEUILLE_DESCENDANCE</source>
        <translation>Descendant generations:</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FEUILLE_FORMATS</source>
        <translation>Formats of the box texts</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FORMATS_NOMS</source>
        <translation>Names</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FORMATS_ORDRE</source>
        <translation>Order:</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FORMATS_NOM</source>
        <translation>Surname:</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FORMATS_PRENOMS</source>
        <translation>First names:</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FORMATS_PREFIXE</source>
        <translation>Prefix</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FORMATS_SUFFIXE</source>
        <translation>Suffix</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FORMATS_SURNOM</source>
        <translation>Nickname</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FORMATS_NUMERO</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FORMATS_EVENEMENTS</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FORMATS_INTITULES</source>
        <translation>Titles:</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FORMATS_LIEUX</source>
        <translation>Places:</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FORMATS_SUBDIVISION</source>
        <translation>Subdivision of places</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FORMATS_DATES</source>
        <translation>Dates:</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FORMATS_GREGORIEN</source>
        <translation>Dates in the Gregorian calendar</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FORMATS_ORDRE_0</source>
        <translation>First names SURNAME</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FORMATS_ORDRE_1</source>
        <translation>SURNAME, First names</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FORMATS_ORDRE_2</source>
        <translation>SURNAME (First names)</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FORMATS_ORDRE_3</source>
        <translation>SURNAME First names</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FORMATS_NOM_0</source>
        <translation>SURNAME</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FORMATS_NOM_1</source>
        <translation>Surname</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FORMATS_NOM_2</source>
        <translation>Initial</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FORMATS_PRENOMS_0</source>
        <translation>All first names</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FORMATS_PRENOMS_1</source>
        <translation>First first name</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FORMATS_PRENOMS_2</source>
        <translation>Usual first name</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FORMATS_PRENOMS_3</source>
        <translation>Initials</translation>
    </message>
</context>
</TS>
