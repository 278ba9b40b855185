<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>LocalizableDocs</name>
    <message>
        <source>KLLOC_DOC_NOM_DEFAUT</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>KLLOC_DOC_OPEN_APPLI_DEFAUT</source>
        <translation>l’application par défaut du système</translation>
    </message>
    <message>
        <source>KLLOC_DOC_OPEN_MSG_EMPLACEMENT</source>
        <translation>« %1 » est dans le dossier %2.</translation>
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
    <message>
        <source>KLLOC_DOC_STYLE_FEMME</source>
        <translation>Femme</translation>
    </message>
    <message>
        <source>KLLOC_DOC_STYLE_FOOTER</source>
        <translation>Texte de pied de page</translation>
    </message>
    <message>
        <source>KLLOC_DOC_STYLE_GROUPE</source>
        <translation>Ligne de groupe</translation>
    </message>
    <message>
        <source>KLLOC_DOC_STYLE_HEADER</source>
        <translation>Texte d’en-tête</translation>
    </message>
    <message>
        <source>KLLOC_DOC_STYLE_HOMME</source>
        <translation>Homme</translation>
    </message>
    <message>
        <source>KLLOC_DOC_STYLE_IMPLEXE</source>
        <translation>Implexe</translation>
    </message>
    <message>
        <source>KLLOC_DOC_STYLE_LISTE</source>
        <translation>Tableau de liste</translation>
    </message>
    <message>
        <source>KLLOC_DOC_STYLE_SOSA</source>
        <translation>Numéro Sosa</translation>
    </message>
</context>
</TS>
