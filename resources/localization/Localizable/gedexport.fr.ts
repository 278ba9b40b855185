<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_AUTEUR_INCONNU</source>
        <translation>Auteur inconnu</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_CARACTERE_ABSENT</source>
        <translation>Le caractère « %1 » ne peut pas être écrit en %2.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_COPIE_MEDIAS</source>
        <translation>Copie des médias…</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_ENCODAGE_UTF8</source>
        <translation>Le fichier GEDCOM a été écrit en UTF-8.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_EN_COURS</source>
        <translation>Export du fichier GEDCOM…</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_ERR_WRITE</source>
        <translation>Le fichier GEDCOM « %1 » n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>KLLOC_INDIVIDUS_CONFIDENTIEL</source>
        <translation>Confidentiel</translation>
    </message>
</context>
</TS>
