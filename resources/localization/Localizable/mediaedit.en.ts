<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_BANDELETTE_MEDIA_LOCALISER</source>
        <translation>Locate…</translation>
    </message>
    <message>
        <source>KLLOC_BANDELETTE_MEDIA_MESSAGE</source>
        <translation>The file this media was made from cannot be found.</translation>
    </message>
    <message>
        <source>KLLOC_BANDELETTE_MEDIA_REMPLACER</source>
        <translation>Replace…</translation>
    </message>
    <message>
        <source>KLLOC_EFFETS_APERCU</source>
        <translation>With effects</translation>
    </message>
    <message>
        <source>KLLOC_EFFETS_CONTRASTE</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>KLLOC_EFFETS_FERMER</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>KLLOC_EFFETS_LUMINOSITE</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>KLLOC_EFFETS_NETTETE</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>KLLOC_EFFETS_ORIGINAL</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>KLLOC_EFFETS_SEPIA</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>KLLOC_EFFETS_TITRE</source>
        <translation>Image Effects</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_MEDIA_CHEMIN</source>
        <translation>Original:</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_MEDIA_DATE</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_MEDIA_DIMENSIONS</source>
        <translation>Pixels:</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_MEDIA_EFFETS</source>
        <translation>Effects…</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_MEDIA_NOM</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_MEDIA_NOTE</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_MEDIA_OUVRIR</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_MEDIA_PRIVE</source>
        <translation>Private media</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_MEDIA_REMPLACER</source>
        <translation>Replace File…</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_MEDIA_TAILLE</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_MEDIA_TITRE_FENETRE</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_MEDIA_TYPE</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_MEDIA_ZOOM_MAXI</source>
        <translation>Largest zoom</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_MEDIA_ZOOM_MINI</source>
        <translation>Smallest zoom</translation>
    </message>
</context>
</TS>
