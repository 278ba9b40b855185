<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>LocalizableDocs</name>
    <message>
        <source>KLLOC_DOC_TAILLE_PAPIER_CM</source>
        <translation>%1 × %2 cm</translation>
    </message>
    <message>
        <source>KLLOC_DOC_TAILLE_PAPIER_INCH</source>
        <translation>%1 × %2 in</translation>
    </message>
    <message>
        <source>KLLOC_DOC_PAPER_PORTRAIT</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>KLLOC_DOC_PAPER_PAYSAGE</source>
        <translation>Landscape</translation>
    </message>
</context>
</TS>
