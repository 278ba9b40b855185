<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_BANDELETTE_MEDIA_LOCALISER</source>
        <translation>Localiser…</translation>
    </message>
    <message>
        <source>KLLOC_BANDELETTE_MEDIA_MESSAGE</source>
        <translation>Le fichier d’origine de ce média est introuvable.</translation>
    </message>
    <message>
        <source>KLLOC_BANDELETTE_MEDIA_REMPLACER</source>
        <translation>Remplacer…</translation>
    </message>
    <message>
        <source>KLLOC_EFFETS_APERCU</source>
        <translation>Avec les effets</translation>
    </message>
    <message>
        <source>KLLOC_EFFETS_CONTRASTE</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>KLLOC_EFFETS_FERMER</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>KLLOC_EFFETS_LUMINOSITE</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>KLLOC_EFFETS_NETTETE</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>KLLOC_EFFETS_ORIGINAL</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>KLLOC_EFFETS_SEPIA</source>
        <translation>Sépia</translation>
    </message>
    <message>
        <source>KLLOC_EFFETS_TITRE</source>
        <translation>Effets d’image</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_MEDIA_CHEMIN</source>
        <translation>Origine :</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_MEDIA_DATE</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_MEDIA_DIMENSIONS</source>
        <translation>Pixels :</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_MEDIA_EFFETS</source>
        <translation>Effets…</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_MEDIA_NOM</source>
        <translation>Fichier :</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_MEDIA_NOTE</source>
        <translation>Note :</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_MEDIA_OUVRIR</source>
        <translation>Ouvrir le fichier</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_MEDIA_PRIVE</source>
        <translation>Média privé</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_MEDIA_REMPLACER</source>
        <translation>Remplacer le fichier…</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_MEDIA_TAILLE</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_MEDIA_TITRE_FENETRE</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_MEDIA_TYPE</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_MEDIA_ZOOM_MAXI</source>
        <translation>Zoom maximal</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_MEDIA_ZOOM_MINI</source>
        <translation>Zoom minimal</translation>
    </message>
</context>
</TS>
