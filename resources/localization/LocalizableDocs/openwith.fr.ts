<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>LocalizableDocs</name>
    <message>
        <source>KLLOC_DOC_DEFAULT_APP</source>
        <translation>par défaut</translation>
    </message>
    <message>
        <source>KLLOC_DOC_EXPORT_TEXTE_BRUT</source>
        <translation>Texte brut</translation>
    </message>
    <message>
        <source>KLLOC_DOC_LOGICIEL_DETECTE</source>
        <translation>Logiciels détectés</translation>
    </message>
</context>
</TS>
