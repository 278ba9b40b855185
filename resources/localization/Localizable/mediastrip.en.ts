<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_IMAGE_ATTRIBUER_DEJA_PRINCIPALE</source>
        <translation>This media is already the principal image, or is not a picture</translation>
    </message>
    <message>
        <source>KLLOC_IMAGE_ATTRIBUER_PRINCIPALE</source>
        <translation>Make this picture the principal image</translation>
    </message>
    <message>
        <source>KLLOC_MEDIASTRIP_AJOUTER</source>
        <translation>Add media</translation>
    </message>
    <message>
        <source>KLLOC_MEDIASTRIP_DIAPORAMA</source>
        <translation>Play a slideshow</translation>
    </message>
    <message>
        <source>KLLOC_MEDIASTRIP_EDITER</source>
        <translation>Open the media window</translation>
    </message>
    <message>
        <source>KLLOC_MEDIASTRIP_FERMER_DIAPORAMA</source>
        <translation>Close the slideshow</translation>
    </message>
    <message>
        <source>KLLOC_MEDIASTRIP_PRECEDENT</source>
        <translation>Previous media</translation>
    </message>
    <message>
        <source>KLLOC_MEDIASTRIP_RETIRER</source>
        <translation>Detach this media</translation>
    </message>
    <message>
        <source>KLLOC_MEDIASTRIP_SUIVANT</source>
        <translation>Next media</translation>
    </message>
    <message>
        <source>KLLOC_MEDIAS_CHOISIR_SUR_DISQUE</source>
        <translation>Choose files on disk…</translation>
    </message>
    <message>
        <source>KLLOC_MEDIAS_GLISSER_DEPUIS_MEDIAFICHIER</source>
        <translation>Drag from the media dictionary…</translation>
    </message>
</context>
</TS>
