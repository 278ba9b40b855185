<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_EXPORT_QZ</source>
        <translation>The export to the publishing application is finished.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_QZ_BOUTON</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_QZ_ECHEC</source>
        <translation>The export to the publishing application failed.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_QZ_ERR_WRITE</source>
        <translation>The file “%1” could not be written.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_QZ_OPERATION</source>
        <translation>The publishing application will now open the exported file.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_QZ_TITRE</source>
        <translation>Export to the publishing application</translation>
    </message>
    <message>
        <source>KLLOC_MENU_PUBLICATION_QZ</source>
        <translation>Publish in the Publishing Application…</translation>
    </message>
    <message>
        <source>KLLOC_RECHERCHE_QZ_BOUTON</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>KLLOC_RECHERCHE_QZ_CONJOINT</source>
        <translation>By name and a new spouse</translation>
    </message>
    <message>
        <source>KLLOC_RECHERCHE_QZ_DECES</source>
        <translation>By name and death</translation>
    </message>
    <message>
        <source>KLLOC_RECHERCHE_QZ_ECHEC</source>
        <translation>The search could not be sent to the publishing application.</translation>
    </message>
    <message>
        <source>KLLOC_RECHERCHE_QZ_NAISSANCE</source>
        <translation>By name and birth</translation>
    </message>
    <message>
        <source>KLLOC_RECHERCHE_QZ_NOM</source>
        <translation>By name</translation>
    </message>
</context>
</TS>
