<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_PALDATES_ASCENSION</source>
        <translation>Ascension Day</translation>
    </message>
    <message>
        <source>KLLOC_PALDATES_CENDRES</source>
        <translation>Ash Wednesday</translation>
    </message>
    <message>
        <source>KLLOC_PALDATES_CONVERSION</source>
        <translation>Date to convert</translation>
    </message>
    <message>
        <source>KLLOC_PALDATES_COPIER</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>KLLOC_PALDATES_FETES</source>
        <translation>Movable feasts of the year</translation>
    </message>
    <message>
        <source>KLLOC_PALDATES_FETE_DIEU</source>
        <translation>Corpus Christi</translation>
    </message>
    <message>
        <source>KLLOC_PALDATES_GREGORIEN</source>
        <translation>Gregorian</translation>
    </message>
    <message>
        <source>KLLOC_PALDATES_HEBRAIQUE</source>
        <translation>Hebrew</translation>
    </message>
    <message>
        <source>KLLOC_PALDATES_JULIEN</source>
        <translation>Julian</translation>
    </message>
    <message>
        <source>KLLOC_PALDATES_MARDI_GRAS</source>
        <translation>Shrove Tuesday</translation>
    </message>
    <message>
        <source>KLLOC_PALDATES_PAQUES</source>
        <translation>Easter</translation>
    </message>
    <message>
        <source>KLLOC_PALDATES_PAQUES_ORTHODOXES</source>
        <translation>Orthodox Easter</translation>
    </message>
    <message>
        <source>KLLOC_PALDATES_PAQUE_JUIVE</source>
        <translation>Passover</translation>
    </message>
    <message>
        <source>KLLOC_PALDATES_PENTECOTE</source>
        <translation>Pentecost</translation>
    </message>
    <message>
        <source>KLLOC_PALDATES_RAMEAUX</source>
        <translation>Palm Sunday</translation>
    </message>
    <message>
        <source>KLLOC_PALDATES_REPUBLICAIN</source>
        <translation>Republican</translation>
    </message>
    <message>
        <source>KLLOC_PALDATES_TRINITE</source>
        <translation>Trinity Sunday</translation>
    </message>
    <message>
        <source>KLLOC_PALETTE_DATE_NO_CORRESPONDANCE</source>
        <translation>No correspondence</translation>
    </message>
    <message>
        <source>KLLOC_PALSOURCES_AJOUTER</source>
        <translation>New source</translation>
    </message>
    <message>
        <source>KLLOC_PALSOURCES_DERNIERES</source>
        <translation>Last used</translation>
    </message>
    <message>
        <source>KLLOC_PALSOURCES_DICO</source>
        <translation>Sources dictionary</translation>
    </message>
    <message>
        <source>KLLOC_PALSOURCES_EFFACER</source>
        <translation>Clear the search</translation>
    </message>
    <message>
        <source>KLLOC_PALSOURCES_MODIFIER</source>
        <translation>Edit the source</translation>
    </message>
    <message>
        <source>KLLOC_PALSOURCES_NON_UTILISEES</source>
        <translation>Unused</translation>
    </message>
    <message>
        <source>KLLOC_PALSOURCES_PERSONNE</source>
        <translation>Sources of the centre person</translation>
    </message>
    <message>
        <source>KLLOC_PALSOURCES_PRIVEES</source>
        <translation>Private</translation>
    </message>
    <message>
        <source>KLLOC_PALSOURCES_RECHERCHE</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>KLLOC_PALSOURCES_SUPPRIMER</source>
        <translation>Delete the source</translation>
    </message>
    <message>
        <source>KLLOC_PALSOURCES_TOUTES</source>
        <translation>All sources</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_SOURCE</source>
        <translation>Delete this source?</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_SOURCE_MSG</source>
        <translation>The source “%1” and its citations will be deleted. This cannot be undone.</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_CAP</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_CAP_ERROR</source>
        <translation>Invalid entry</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE</source>
        <translation>source</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_NATURE_AUTRE</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_NATURE_COPIE</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_NATURE_FICHIERNUM</source>
        <translation>Digitised file</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_NATURE_INTERNET</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_NATURE_MICROFILM</source>
        <translation>Microfilm</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_NATURE_ORIGINAL</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_PL</source>
        <translation>sources</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_TYPE_ACTE</source>
        <translation>Deed</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_TYPE_BIBLEFAM</source>
        <translation>Family Bible</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_TYPE_CD</source>
        <translation>CD-ROM</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_TYPE_CORRESPONDANCE</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_TYPE_DOC_ADMIN</source>
        <translation>Administrative document</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_TYPE_DOC_INTERNET</source>
        <translation>Internet document</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_TYPE_GEDCOM</source>
        <translation>GEDCOM file</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_TYPE_INSCRIPTION</source>
        <translation>Tombstone</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_TYPE_LISTE_NOMI</source>
        <translation>Census</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_TYPE_MEDIA</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_TYPE_OTHER</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_TYPE_PARUTION</source>
        <translation>Publication</translation>
    </message>
</context>
</TS>
