<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_IMAGE_ATTRIBUER_DEJA_PRINCIPALE</source>
        <translation>Ce média est déjà l’image principale, ou n’est pas une image</translation>
    </message>
    <message>
        <source>KLLOC_IMAGE_ATTRIBUER_PRINCIPALE</source>
        <translation>Faire de cette image l’image principale</translation>
    </message>
    <message>
        <source>KLLOC_MEDIASTRIP_AJOUTER</source>
        <translation>Ajouter des médias</translation>
    </message>
    <message>
        <source>KLLOC_MEDIASTRIP_DIAPORAMA</source>
        <translation>Lancer un diaporama</translation>
    </message>
    <message>
        <source>KLLOC_MEDIASTRIP_EDITER</source>
        <translation>Ouvrir la fenêtre des médias</translation>
    </message>
    <message>
        <source>KLLOC_MEDIASTRIP_FERMER_DIAPORAMA</source>
        <translation>Fermer le diaporama</translation>
    </message>
    <message>
        <source>KLLOC_MEDIASTRIP_PRECEDENT</source>
        <translation>Média précédent</translation>
    </message>
    <message>
        <source>KLLOC_MEDIASTRIP_RETIRER</source>
        <translation>Détacher ce média</translation>
    </message>
    <message>
        <source>KLLOC_MEDIASTRIP_SUIVANT</source>
        <translation>Média suivant</translation>
    </message>
    <message>
        <source>KLLOC_MEDIAS_CHOISIR_SUR_DISQUE</source>
        <translation>Choisir des fichiers sur le disque…</translation>
    </message>
    <message>
        <source>KLLOC_MEDIAS_GLISSER_DEPUIS_MEDIAFICHIER</source>
        <translation>Glisser depuis le dictionnaire des médias…</translation>
    </message>
</context>
</TS>
