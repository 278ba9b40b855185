<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ARBRE_CONJOINT_NON_CITE_FEMME</source>
        <translation>Épouse non citée</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CONJOINT_NON_CITE_HOMME</source>
        <translation>Époux non cité</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_PUCE_IMPLEXE_GOTO_NEXT</source>
        <translation>Aller à la case suivante de cette personne</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_PUCE_IMPLEXE_GOTO_ORIGINE</source>
        <translation>Revenir à la première case de cette personne</translation>
    </message>
</context>
</TS>
