<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_IMPORT_X3_FILENAME</source>
        <translation>Conversion du fichier « %1 » en cours…</translation>
    </message>
    <message>
        <source>KLLOC_XVERS_ANNULEE</source>
        <translation>La conversion a été annulée : aucun fichier familial n’a été écrit.</translation>
    </message>
    <message>
        <source>KLLOC_XVERS_ECHEC</source>
        <translation>Le fichier n’a pas pu être converti : aucun fichier familial n’a été écrit.</translation>
    </message>
    <message>
        <source>KLLOC_XVERS_FIN_NOTES_TEXTE</source>
        <translation>Le fichier a été converti. Notes dont la mise en forme n’a pas pu être lue, gardées en texte simple : %1.</translation>
    </message>
    <message>
        <source>KLLOC_XVERS_TITRE</source>
        <translation>Conversion d’un ancien fichier</translation>
    </message>
</context>
</TS>
