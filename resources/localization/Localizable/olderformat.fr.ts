<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_XVERS_ERR_BLOCK</source>
        <translation>La fiche %1 (%2) du fichier est endommagée : elle est plus courte que ses champs.</translation>
    </message>
    <message>
        <source>KLLOC_XVERS_ERR_DATA</source>
        <translation>« %1 » est endommagé : ses fiches dépassent la fin du fichier.</translation>
    </message>
    <message>
        <source>KLLOC_XVERS_ERR_DESTINATION_OPEN</source>
        <translation>« %1 » est ouvert : le fichier converti ne peut pas le remplacer. Fermez-le d’abord.</translation>
    </message>
    <message>
        <source>KLLOC_XVERS_ERR_DUPLICATE</source>
        <translation>La fiche %1 (%2) du fichier est endommagée : son numéro %3 est déjà celui d’une autre fiche.</translation>
    </message>
    <message>
        <source>KLLOC_XVERS_ERR_EMPTY</source>
        <translation>La fiche %1 du fichier est endommagée : elle est trop courte pour contenir sa nature.</translation>
    </message>
    <message>
        <source>KLLOC_XVERS_ERR_ENTRY</source>
        <translation>« %1 » est endommagé : l’entrée %2 de son index des fiches pointe au-delà de ses fiches.</translation>
    </message>
    <message>
        <source>KLLOC_XVERS_ERR_HEADER</source>
        <translation>« %1 » est endommagé : son en-tête est incomplet.</translation>
    </message>
    <message>
        <source>KLLOC_XVERS_ERR_INDEX</source>
        <translation>« %1 » est endommagé : son index des fiches sort du fichier.</translation>
    </message>
    <message>
        <source>KLLOC_XVERS_ERR_NO_ID</source>
        <translation>La fiche %1 (%2) du fichier est endommagée : elle n’a pas de numéro.</translation>
    </message>
    <message>
        <source>KLLOC_XVERS_ERR_ORDER</source>
        <translation>« %1 » est endommagé : l’entrée %2 de son index des fiches précède la précédente.</translation>
    </message>
    <message>
        <source>KLLOC_XVERS_ERR_TEXT</source>
        <translation>La fiche %1 (%2) du fichier est endommagée : l’un de ses textes dépasse sa fin.</translation>
    </message>
    <message>
        <source>KLLOC_XVERS_ERR_UNREADABLE</source>
        <translation>« %1 » ne peut pas être lu : ce n’est pas un fichier, ou il ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>KLLOC_XVERS_ERR_WRITE</source>
        <translation>Le fichier familial converti « %1 » n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>KLLOC_XVERS_LOG_NOTES_TEXTE</source>
        <translation>Notes mises en forme gardées en texte simple : %1.</translation>
    </message>
    <message>
        <source>KLLOC_XVERS_LOG_NOTE_TEXTE</source>
        <translation>Note %1 (fiche %2 du fichier) : sa mise en forme n’a pas pu être lue ; son texte a été gardé en texte simple.</translation>
    </message>
</context>
</TS>
