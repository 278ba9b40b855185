<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_EXPORT</source>
        <translation>-export</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM</source>
        <translation>The GEDCOM export is finished.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_ANSI</source>
        <translation>ANSI (Windows)</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_ARRET</source>
        <translation>Stopping the export…</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_ASCENDANCE</source>
        <translation>The ascendancy of the centre person</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_ASC_DESC</source>
        <translation>Its ascendancy and descendancy</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_ATTENTE_ASC</source>
        <translation>Export waits: the number of generations of ascendants must be at least 1.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_ATTENTE_DESC</source>
        <translation>Export waits: the number of generations of descendants must be at least 1.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_AUTEUR_INCONNU</source>
        <translation>Unknown submitter</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_BOUTON</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_CARACTERES</source>
        <translation>Character set</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_CARACTERE_ABSENT</source>
        <translation>The character “%1” cannot be written in %2.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_CIBLE_DOSSIER</source>
        <translation>“%1” is a folder: choose a file name for the GEDCOM file.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_COPIE_MEDIAS</source>
        <translation>Copying the media…</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_DESCENDANCE</source>
        <translation>The descendancy of the centre person</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_ECHEC</source>
        <translation>The GEDCOM export failed.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_ENCODAGE_UTF8</source>
        <translation>The GEDCOM file has been written in UTF-8.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_EN_COURS</source>
        <translation>Exporting the GEDCOM file…</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_ERR_WRITE</source>
        <translation>The GEDCOM file “%1” could not be written.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_EXPORTER</source>
        <translation>Export:</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_GEN_ASC</source>
        <translation>Generations of ascendants:</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_GEN_COLLATERAUX</source>
        <translation>Generations of collaterals:</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_GEN_DESC</source>
        <translation>Generations of descendants:</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_INDIVIDUS</source>
        <translation>Persons</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_MACINTOSH</source>
        <translation>Macintosh</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_NOTES_MISE_EN_FORME</source>
        <translation>With their line layout</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_NOTES_TEXTE</source>
        <translation>As plain text</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_OPERATION</source>
        <translation>The family file has been written to the GEDCOM file.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_OPTIONS</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_OPT_ADRESSES</source>
        <translation>Addresses</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_OPT_DATES_GREGORIEN</source>
        <translation>Dates in the Gregorian calendar</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_OPT_DONNEES_PRIVEES</source>
        <translation>Private data</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_OPT_EVENEMENTS_MINEURS</source>
        <translation>Minor events</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_OPT_MEDIAS</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_OPT_MEDIAS_DOSSIER</source>
        <translation>Copy the media into a folder beside the file</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_OPT_NOTES</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_OPT_SOURCES</source>
        <translation>Sources</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_OPT_TEMOINS</source>
        <translation>Witnesses and linked persons</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_RESUME_AGE_EXCLUS</source>
        <translation>Persons younger than %1 years are left out.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_RESUME_AGE_INCLUS</source>
        <translation>Persons of every age are exported.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_RESUME_CONFIDENTIELS_EXCLUS</source>
        <translation>Confidential persons are left out.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_RESUME_CONFIDENTIELS_INCLUS</source>
        <translation>Confidential persons are exported in full.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_RESUME_CONFIDENTIELS_MASQUES</source>
        <translation>Confidential persons are exported without name or details.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_RESUME_CONFIDENTIELS_NOM</source>
        <translation>Confidential persons are exported with their surname only, without details.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_RESUME_CONFIDENTIELS_NOMS</source>
        <translation>Confidential persons are exported with their names only, without details.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_RESUME_PRIVEES_EXCLUES</source>
        <translation>Private data are not exported.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_RESUME_PRIVEES_INCLUSES</source>
        <translation>Private data are exported.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_TITRE</source>
        <translation>GEDCOM export</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_TOUT_FICHIER</source>
        <translation>The whole family file</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_UTF8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>KLLOC_FILTRE_ANS</source>
        <translation> years</translation>
    </message>
    <message>
        <source>KLLOC_FILTRE_CONFIDENTIELS_MASQUE</source>
        <translation>Neither surname nor first names</translation>
    </message>
    <message>
        <source>KLLOC_FILTRE_CONFIDENTIELS_NOM</source>
        <translation>Surname only</translation>
    </message>
    <message>
        <source>KLLOC_FILTRE_CONFIDENTIELS_NOMS</source>
        <translation>Surname and first names</translation>
    </message>
    <message>
        <source>KLLOC_FILTRE_CONFIDENTIELS_USUEL</source>
        <translation>As usual</translation>
    </message>
    <message>
        <source>KLLOC_FILTRE_INDIVIDUS_CONFIDENTIELS</source>
        <translation>Confidential persons, shown:</translation>
    </message>
    <message>
        <source>KLLOC_FILTRE_INDIVIDUS_MARQUES</source>
        <translation>Marked persons</translation>
    </message>
    <message>
        <source>KLLOC_FILTRE_INDIVIDUS_MOINS_DE</source>
        <translation>Persons younger than</translation>
    </message>
    <message>
        <source>KLLOC_FILTRE_INDIVIDUS_SECONDAIRES</source>
        <translation>Secondary persons</translation>
    </message>
    <message>
        <source>KLLOC_INDIVIDUS_CONFIDENTIEL</source>
        <translation>Confidential</translation>
    </message>
    <message>
        <source>KLLOC_NOM_FICHIER_GEDCOM</source>
        <translation>Name of the GEDCOM file</translation>
    </message>
    <message>
        <source>KLLOC_TOOLTIP_COLLATERAUX</source>
        <translation>Number of generations of collaterals to export</translation>
    </message>
    <message>
        <source>KLLOC_TOOLTIP_GENERATION_ASC</source>
        <translation>Number of generations of ascendants to export</translation>
    </message>
    <message>
        <source>KLLOC_TOOLTIP_GENERATION_DESC</source>
        <translation>Number of generations of descendants to export</translation>
    </message>
</context>
</TS>
