<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_TOOLBAR_AJOUTER</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>KLLOC_TOOLBAR_COHERENCE</source>
        <translation>Contrôler la cohérence de la personne centrale</translation>
    </message>
    <message>
        <source>KLLOC_TOOLBAR_DICO_LIEUX</source>
        <translation>Lieux</translation>
    </message>
    <message>
        <source>KLLOC_TOOLBAR_DICO_MEDIAS</source>
        <translation>Médias</translation>
    </message>
    <message>
        <source>KLLOC_TOOLBAR_DICO_NOMS</source>
        <translation>Noms</translation>
    </message>
    <message>
        <source>KLLOC_TOOLBAR_DICO_PRENOMS</source>
        <translation>Prénoms</translation>
    </message>
    <message>
        <source>KLLOC_TOOLBAR_DICO_PROFESSIONS</source>
        <translation>Professions</translation>
    </message>
    <message>
        <source>KLLOC_TOOLBAR_DICO_SOURCES</source>
        <translation>Sources</translation>
    </message>
    <message>
        <source>KLLOC_TOOLBAR_DICTIONNAIRES</source>
        <translation>Dictionnaires</translation>
    </message>
    <message>
        <source>KLLOC_TOOLBAR_DOUBLONS</source>
        <translation>Doublons…</translation>
    </message>
    <message>
        <source>KLLOC_TOOLBAR_NEW_ENFANT</source>
        <translation>Nouvel enfant…</translation>
    </message>
    <message>
        <source>KLLOC_TOOLBAR_NEW_MERE</source>
        <translation>Nouvelle mère…</translation>
    </message>
    <message>
        <source>KLLOC_TOOLBAR_NEW_PERE</source>
        <translation>Nouveau père…</translation>
    </message>
    <message>
        <source>KLLOC_TOOLBAR_NEW_UNION</source>
        <translation>Nouveau conjoint…</translation>
    </message>
    <message>
        <source>KLLOC_TOOLBAR_NOTES</source>
        <translation>Notes de la personne centrale et de ses unions</translation>
    </message>
    <message>
        <source>KLLOC_TOOLBAR_RECHERCHER</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>KLLOC_TOOLBAR_RECH_INDIVIDU</source>
        <translation>Rechercher une personne</translation>
    </message>
    <message>
        <source>KLLOC_TOOLBAR_RECH_NUMERO</source>
        <translation>Rechercher par numéro…</translation>
    </message>
    <message>
        <source>KLLOC_TOOLBAR_RECH_QZ</source>
        <translation>Rechercher dans l’application de publication…</translation>
    </message>
    <message>
        <source>KLLOC_TOOLBAR_SUPPRIMER</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>KLLOC_TOOLBAR_SUPPR_ENFANT</source>
        <translation>Retirer l'enfant sélectionné</translation>
    </message>
    <message>
        <source>KLLOC_TOOLBAR_SUPPR_MERE</source>
        <translation>Retirer la mère</translation>
    </message>
    <message>
        <source>KLLOC_TOOLBAR_SUPPR_PC</source>
        <translation>Supprimer la personne centrale…</translation>
    </message>
    <message>
        <source>KLLOC_TOOLBAR_SUPPR_PERE</source>
        <translation>Retirer le père</translation>
    </message>
    <message>
        <source>KLLOC_TOOLBAR_SUPPR_UNION</source>
        <translation>Retirer l'union sélectionnée</translation>
    </message>
    <message>
        <source>KLLOC_UNDO_NEW_CONJOINT</source>
        <translation>Nouveau conjoint</translation>
    </message>
    <message>
        <source>KLLOC_UNDO_NEW_ENFANT</source>
        <translation>Nouvel enfant</translation>
    </message>
    <message>
        <source>KLLOC_UNDO_NEW_INDI</source>
        <translation>Nouvelle personne</translation>
    </message>
    <message>
        <source>KLLOC_UNDO_NEW_MERE</source>
        <translation>Nouvelle mère</translation>
    </message>
    <message>
        <source>KLLOC_UNDO_NEW_PERE</source>
        <translation>Nouveau père</translation>
    </message>
    <message>
        <source>KLLOC_UNDO_SUPPR_MERE</source>
        <translation>Retrait de la mère</translation>
    </message>
    <message>
        <source>KLLOC_UNDO_SUPPR_PC</source>
        <translation>Suppression de la personne</translation>
    </message>
    <message>
        <source>KLLOC_UNDO_SUPPR_PERE</source>
        <translation>Retrait du père</translation>
    </message>
</context>
</TS>
