<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>LocalizableDocs</name>
    <message>
        <source>KLLOC_DOC_LANG</source>
        <translation>fr-FR</translation>
    </message>
    <message>
        <source>KLLOC_DOC_NOM_DEFAUT</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>KLLOC_DOC_OPEN_APPLI_DEFAUT</source>
        <translation>l’application par défaut du système</translation>
    </message>
    <message>
        <source>KLLOC_DOC_OPEN_MSG_FINDER</source>
        <translation>Le document est prêt : il va être affiché dans le gestionnaire de fichiers.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_OPEN_MSG_LOGICIEL</source>
        <translation>Le document est prêt : il va s’ouvrir dans %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_OPEN_MSG_TXT</source>
        <translation>Le fichier texte est prêt : il va s’ouvrir dans l’application par défaut du système.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_OPEN_TITLE_EDITION</source>
        <translation>Document créé</translation>
    </message>
    <message>
        <source>KLLOC_DOC_OPEN_TITLE_EXPORT</source>
        <translation>Exportation terminée</translation>
    </message>
</context>
</TS>
