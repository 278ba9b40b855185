<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_PICKSOURCE_AUTEUR</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>KLLOC_PICKSOURCE_COMMENCE_PAR</source>
        <translation>Commence par</translation>
    </message>
    <message>
        <source>KLLOC_PICKSOURCE_CONTIENT</source>
        <translation>Contient</translation>
    </message>
    <message>
        <source>KLLOC_PICKSOURCE_COTE</source>
        <translation>Cote</translation>
    </message>
    <message>
        <source>KLLOC_PICKSOURCE_DOCUMENT</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>KLLOC_PICKSOURCE_MEDIA</source>
        <translation>Sources ayant des médias</translation>
    </message>
    <message>
        <source>KLLOC_PICKSOURCE_NON_UTILISEES</source>
        <translation>Sources non utilisées seulement</translation>
    </message>
    <message>
        <source>KLLOC_PICKSOURCE_NOTE</source>
        <translation>Sources ayant une note de transcription</translation>
    </message>
    <message>
        <source>KLLOC_PICKSOURCE_NOUVELLE</source>
        <translation>Nouvelle source…</translation>
    </message>
    <message>
        <source>KLLOC_PICKSOURCE_OK</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>KLLOC_PICKSOURCE_RECHERCHE</source>
        <translation>Rechercher dans les sources</translation>
    </message>
    <message>
        <source>KLLOC_PICKSOURCE_TITRE</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_LIENSOURCE_INFO</source>
        <translation>La citation de cette source est retirée de l’événement « %1 » de %2. La source elle-même reste dans le fichier.</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_LIENSOURCE_MESS</source>
        <translation>Retirer cette citation de source ?</translation>
    </message>
    <message>
        <source>KLLOC_SOURCES_AJOUTER</source>
        <translation>Citer une source</translation>
    </message>
    <message>
        <source>KLLOC_SOURCES_CITATION</source>
        <translation>Citation (page, acte…)</translation>
    </message>
    <message>
        <source>KLLOC_SOURCES_COL_CITATION</source>
        <translation>Citation</translation>
    </message>
    <message>
        <source>KLLOC_SOURCES_COL_SOURCE</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>KLLOC_SOURCES_MODIFIER</source>
        <translation>Modifier la source</translation>
    </message>
    <message>
        <source>KLLOC_SOURCES_SUPPRIMER</source>
        <translation>Retirer la citation</translation>
    </message>
    <message>
        <source>KLLOC_TITRE_PICK_SOURCE</source>
        <translation>Source de l’événement « %1 » de %2</translation>
    </message>
    <message>
        <source>KLLOC_USED_LIENSOURCE_INFO</source>
        <translation>L’événement « %1 » de %2 cite déjà cette source : modifiez plutôt sa citation.</translation>
    </message>
    <message>
        <source>KLLOC_USED_LIENSOURCE_MESS</source>
        <translation>Cette source est déjà citée</translation>
    </message>
</context>
</TS>
