<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_EXPORT_QZ</source>
        <translation>L’export vers l’application de publication est terminé.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_QZ_BOUTON</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_QZ_ECHEC</source>
        <translation>L’export vers l’application de publication a échoué.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_QZ_ERR_WRITE</source>
        <translation>Le fichier « %1 » n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_QZ_OPERATION</source>
        <translation>L’application de publication va maintenant ouvrir le fichier exporté.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_QZ_TITRE</source>
        <translation>Export vers l’application de publication</translation>
    </message>
    <message>
        <source>KLLOC_MENU_PUBLICATION_QZ</source>
        <translation>Publier dans l’application de publication…</translation>
    </message>
    <message>
        <source>KLLOC_RECHERCHE_QZ_BOUTON</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>KLLOC_RECHERCHE_QZ_CONJOINT</source>
        <translation>Par le nom et un nouveau conjoint</translation>
    </message>
    <message>
        <source>KLLOC_RECHERCHE_QZ_DECES</source>
        <translation>Par le nom et le décès</translation>
    </message>
    <message>
        <source>KLLOC_RECHERCHE_QZ_ECHEC</source>
        <translation>La recherche n’a pas pu être envoyée à l’application de publication.</translation>
    </message>
    <message>
        <source>KLLOC_RECHERCHE_QZ_NAISSANCE</source>
        <translation>Par le nom et la naissance</translation>
    </message>
    <message>
        <source>KLLOC_RECHERCHE_QZ_NOM</source>
        <translation>Par le nom</translation>
    </message>
</context>
</TS>
