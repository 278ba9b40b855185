<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_MENU_AJOUT_MERE</source>
        <translation>Ajouter la mère</translation>
    </message>
    <message>
        <source>KLLOC_MENU_AJOUT_PERE</source>
        <translation>Ajouter le père</translation>
    </message>
    <message>
        <source>KLLOC_MENU_SUPPR_CONJOINT</source>
        <translation>Supprimer l'union et le conjoint</translation>
    </message>
    <message>
        <source>KLLOC_MENU_SUPPR_ENFANT</source>
        <translation>Supprimer l'enfant</translation>
    </message>
    <message>
        <source>KLLOC_MENU_SUPPR_LIEN_CONJOINT</source>
        <translation>Supprimer seulement l'union</translation>
    </message>
    <message>
        <source>KLLOC_MENU_SUPPR_LIEN_ENFANT</source>
        <translation>Supprimer le lien avec l'enfant</translation>
    </message>
    <message>
        <source>KLLOC_MENU_SUPPR_LIEN_MERE</source>
        <translation>Supprimer le lien avec la mère</translation>
    </message>
    <message>
        <source>KLLOC_MENU_SUPPR_LIEN_PERE</source>
        <translation>Supprimer le lien avec le père</translation>
    </message>
    <message>
        <source>KLLOC_MENU_SUPPR_MERE</source>
        <translation>Supprimer la mère</translation>
    </message>
    <message>
        <source>KLLOC_MENU_SUPPR_PERE</source>
        <translation>Supprimer le père</translation>
    </message>
</context>
</TS>
