<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_AJOUTER</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>KLLOC_EVENEMENT_PL_CAP</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>KLLOC_INDIVIDU</source>
        <translation>individual</translation>
    </message>
    <message>
        <source>KLLOC_INDIVIDUS_MARQUE</source>
        <translation>Marked</translation>
    </message>
    <message>
        <source>KLLOC_INDIVIDUS_SANS_ENFANT</source>
        <translation>No descendants</translation>
    </message>
    <message>
        <source>KLLOC_INDIVIDUS_SANS_UNION</source>
        <translation>No union</translation>
    </message>
    <message>
        <source>KLLOC_INDIVIDUS_SECONDAIRE</source>
        <translation>Secondary</translation>
    </message>
    <message>
        <source>KLLOC_INDIVIDU_PL</source>
        <translation>individuals</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_AJOUTER_FLAG</source>
        <translation>Set the flag</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_AJOUTER_TIP</source>
        <translation>Add an individual</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_ANNEE_DEBUT</source>
        <translation>From year</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_ANNEE_FIN</source>
        <translation>To year</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CRITERE_CALCULES</source>
        <translation>Computed values</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CRITERE_EVENEMENTS</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CRITERE_GENEALOGIQUES</source>
        <translation>Genealogy</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CRITERE_IDENTITE</source>
        <translation>Identity</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CRITERE_LIES</source>
        <translation>Linked persons</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CRITERE_RAPIDE</source>
        <translation>Quick search</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_DANS_ASCENDANCE</source>
        <translation>Ancestors of the centre person</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_DANS_DESCENDANCE</source>
        <translation>Descendants of the centre person</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_DANS_FICHIER</source>
        <translation>Whole file</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_DANS_LISTE</source>
        <translation>Listed individuals</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_DANS_RACINE</source>
        <translation>Related to the root person</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_EDITER_TIP</source>
        <translation>Edit the selected individual</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_EFFACER</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_ENLEVER_FLAG</source>
        <translation>Clear the flag</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_FLAG_CONFIDENTIELLES</source>
        <translation>confidential</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_FLAG_EXISTEDEJA</source>
        <translation>Some individuals are already %1.</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_FLAG_EXISTEDEJA_MSG</source>
        <translation>Add the listed individuals to those already %1, or replace them so that only the listed individuals are %1?</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_FLAG_MARQUES</source>
        <translation>marked</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_FLAG_SECONDAIRE</source>
        <translation>secondary</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_IMPRIMER</source>
        <translation>Print with a list</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_LABEL_TRAITEMENTPARLOT</source>
        <translation>Apply to %1:</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_LABEL_TRAITEMENTPARLOT_PL</source>
        <translation>Apply to the %1 listed %2:</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_LIEU</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_LOT_TIP</source>
        <translation>Actions on the listed individuals</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_NOM</source>
        <translation>Surname</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_NOTE_PRIVEE</source>
        <translation>Private</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_NOTE_PRIVEE_TIP</source>
        <translation>Only private notes</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_PRENOMS</source>
        <translation>First names</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_RECHERCHER</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_RECHERCHE_LENTE_COHERENCE_MESSAGE</source>
        <translation>The consistency check runs over every individual of the file. Search anyway?</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_RECHERCHE_LENTE_COHERENCE_TITLE</source>
        <translation>This search may take a long time</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_SEXE_F</source>
        <translation>Women</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_SEXE_M</source>
        <translation>Men</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_SUBDIVISION</source>
        <translation>Subdivision</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_SUPPRIMER_TIP</source>
        <translation>Delete the selected individual</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_TRI_MODIFICATION</source>
        <translation>By last change</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_TRI_NAISSANCE</source>
        <translation>By birth</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_TRI_NOM</source>
        <translation>By name</translation>
    </message>
    <message>
        <source>KLLOC_REMPLACER</source>
        <translation>Replace</translation>
    </message>
</context>
</TS>
