<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>LocalizableDocs</name>
    <message>
        <source>KLLOC_DOC_BOX_MARGES_CM</source>
        <translation>Marges (cm)</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BOX_MARGES_INCH</source>
        <translation>Marges (po)</translation>
    </message>
    <message>
        <source>KLLOC_DOC_PAS_TABLEUR</source>
        <translation>Aucun tableur ne peut ouvrir les fichiers CSV : la liste sera exportée en texte brut.</translation>
    </message>
</context>
</TS>
