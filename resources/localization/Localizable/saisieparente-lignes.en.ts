<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_MENU_AJOUT_MERE</source>
        <translation>Add the mother</translation>
    </message>
    <message>
        <source>KLLOC_MENU_AJOUT_PERE</source>
        <translation>Add the father</translation>
    </message>
    <message>
        <source>KLLOC_MENU_SUPPR_CONJOINT</source>
        <translation>Remove the union and delete the spouse</translation>
    </message>
    <message>
        <source>KLLOC_MENU_SUPPR_ENFANT</source>
        <translation>Delete the child</translation>
    </message>
    <message>
        <source>KLLOC_MENU_SUPPR_LIEN_CONJOINT</source>
        <translation>Remove the union only</translation>
    </message>
    <message>
        <source>KLLOC_MENU_SUPPR_LIEN_ENFANT</source>
        <translation>Remove the link with the child</translation>
    </message>
    <message>
        <source>KLLOC_MENU_SUPPR_LIEN_MERE</source>
        <translation>Remove the link with the mother</translation>
    </message>
    <message>
        <source>KLLOC_MENU_SUPPR_LIEN_PERE</source>
        <translation>Remove the link with the father</translation>
    </message>
    <message>
        <source>KLLOC_MENU_SUPPR_MERE</source>
        <translation>Delete the mother</translation>
    </message>
    <message>
        <source>KLLOC_MENU_SUPPR_PERE</source>
        <translation>Delete the father</translation>
    </message>
</context>
</TS>
