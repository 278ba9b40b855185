<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_NOYAU_LIEN_CONJOINT</source>
        <translation>Add a spouse</translation>
    </message>
    <message>
        <source>KLLOC_NOYAU_LIEN_ENFANT</source>
        <translation>Add a child</translation>
    </message>
    <message>
        <source>KLLOC_NOYAU_LIEN_GM</source>
        <translation>Add a grandmother</translation>
    </message>
    <message>
        <source>KLLOC_NOYAU_LIEN_GP</source>
        <translation>Add a grandfather</translation>
    </message>
    <message>
        <source>KLLOC_NOYAU_LIEN_MERE</source>
        <translation>Add the mother</translation>
    </message>
    <message>
        <source>KLLOC_NOYAU_LIEN_PERE</source>
        <translation>Add the father</translation>
    </message>
    <message>
        <source>KLLOC_NOYAU_NOTE_UNION</source>
        <translation>Note of the selected union</translation>
    </message>
    <message>
        <source>KLLOC_NOYAU_ONGLET_LIENS</source>
        <translation>Person links</translation>
    </message>
    <message>
        <source>KLLOC_NOYAU_TIP_AJOUT_LIEN</source>
        <translation>Add a person link</translation>
    </message>
    <message>
        <source>KLLOC_NOYAU_TIP_EDIT_LIEN</source>
        <translation>Edit the selected link</translation>
    </message>
    <message>
        <source>KLLOC_NOYAU_TIP_NAVIGUE_LIEN</source>
        <translation>Go to the linked person</translation>
    </message>
    <message>
        <source>KLLOC_NOYAU_TIP_SUPPR_LIEN</source>
        <translation>Remove the selected link</translation>
    </message>
</context>
</TS>
