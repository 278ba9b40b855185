<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_AJOUTER</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>KLLOC_EVENEMENT_PL_CAP</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>KLLOC_INDIVIDU</source>
        <translation>individu</translation>
    </message>
    <message>
        <source>KLLOC_INDIVIDUS_MARQUE</source>
        <translation>Marqué</translation>
    </message>
    <message>
        <source>KLLOC_INDIVIDUS_SANS_ENFANT</source>
        <translation>Sans postérité</translation>
    </message>
    <message>
        <source>KLLOC_INDIVIDUS_SANS_UNION</source>
        <translation>Sans alliance</translation>
    </message>
    <message>
        <source>KLLOC_INDIVIDUS_SECONDAIRE</source>
        <translation>Secondaire</translation>
    </message>
    <message>
        <source>KLLOC_INDIVIDU_PL</source>
        <translation>individus</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_AJOUTER_FLAG</source>
        <translation>Poser l'indicateur</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_AJOUTER_TIP</source>
        <translation>Ajouter un individu</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_ANNEE_DEBUT</source>
        <translation>De l'année</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_ANNEE_FIN</source>
        <translation>À l'année</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CRITERE_CALCULES</source>
        <translation>Valeurs calculées</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CRITERE_EVENEMENTS</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CRITERE_GENEALOGIQUES</source>
        <translation>Généalogie</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CRITERE_IDENTITE</source>
        <translation>Identité</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CRITERE_LIES</source>
        <translation>Personnes liées</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_CRITERE_RAPIDE</source>
        <translation>Recherche rapide</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_DANS_ASCENDANCE</source>
        <translation>Ascendance du personnage central</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_DANS_DESCENDANCE</source>
        <translation>Descendance du personnage central</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_DANS_FICHIER</source>
        <translation>Tout le fichier</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_DANS_LISTE</source>
        <translation>Individus listés</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_DANS_RACINE</source>
        <translation>Liés à la racine</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_EDITER_TIP</source>
        <translation>Modifier l'individu sélectionné</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_EFFACER</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_ENLEVER_FLAG</source>
        <translation>Enlever l'indicateur</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_FLAG_CONFIDENTIELLES</source>
        <translation>confidentiel</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_FLAG_EXISTEDEJA</source>
        <translation>Des individus sont déjà %1.</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_FLAG_EXISTEDEJA_MSG</source>
        <translation>Ajouter les individus listés à ceux déjà %1, ou les remplacer pour que seuls les individus listés soient %1 ?</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_FLAG_MARQUES</source>
        <translation>marqué</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_FLAG_SECONDAIRE</source>
        <translation>secondaire</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_IMPRIMER</source>
        <translation>Imprimer avec une liste</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_LABEL_TRAITEMENTPARLOT</source>
        <translation>Appliquer à %1 :</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_LABEL_TRAITEMENTPARLOT_PL</source>
        <translation>Appliquer aux %1 %2 listés :</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_LIEU</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_LOT_TIP</source>
        <translation>Actions sur les individus listés</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_NOM</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_NOTE_PRIVEE</source>
        <translation>Privée</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_NOTE_PRIVEE_TIP</source>
        <translation>Seulement les notes privées</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_PRENOMS</source>
        <translation>Prénoms</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_RECHERCHER</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_RECHERCHE_LENTE_COHERENCE_MESSAGE</source>
        <translation>Le contrôle de cohérence porte sur tous les individus du fichier. Rechercher quand même ?</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_RECHERCHE_LENTE_COHERENCE_TITLE</source>
        <translation>Cette recherche peut être longue</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_SEXE_F</source>
        <translation>Femmes</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_SEXE_M</source>
        <translation>Hommes</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_SUBDIVISION</source>
        <translation>Subdivision</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_SUPPRIMER_TIP</source>
        <translation>Supprimer l'individu sélectionné</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_TRI_MODIFICATION</source>
        <translation>Par dernière modification</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_TRI_NAISSANCE</source>
        <translation>Par naissance</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_TRI_NOM</source>
        <translation>Par nom</translation>
    </message>
    <message>
        <source>KLLOC_REMPLACER</source>
        <translation>Remplacer</translation>
    </message>
</context>
</TS>
