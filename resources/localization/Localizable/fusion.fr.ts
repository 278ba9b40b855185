<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_FUSION_ANNULER</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_CHERCHE_NOM</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_CHERCHE_PRENOMS</source>
        <translation>Prénoms</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_COLONNE_INDIVIDU</source>
        <translation>Personne</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_COLONNE_RESULTAT</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_COMPARER</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_CONFIDENTIEL</source>
        <translation>Confidentiel</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_DOUBLONS_NON_TROUVES</source>
        <translation>Aucun doublon potentiel n'a été trouvé : choisissez parmi toutes les personnes.</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_DOUBLONS_POTENTIELS</source>
        <translation>Doublons potentiels</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_ECHEC</source>
        <translation>La fusion n'a pas pu aboutir ; le fichier familial est inchangé.</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_EVENT_AGE_ACTE</source>
        <translation>Âge sur l'acte</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_EVENT_AGE_ACTE_ELLE</source>
        <translation>Âge de l'épouse</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_EVENT_AGE_ACTE_LUI</source>
        <translation>Âge de l'époux</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_EVENT_CAUSE</source>
        <translation>Cause</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_EVENT_DATE</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_EVENT_LIEU</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_EVENT_NOTE</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_EVENT_PRIVE</source>
        <translation>Privé</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_EVENT_SOURCE</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_EVENT_SOURCE_CHERCHE</source>
        <translation>Recherche d'acte</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_EVENT_SUBDIVISION</source>
        <translation>Subdivision</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_EVENT_TIME</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_EVTS_INDI</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_EXPLICATION</source>
        <translation>Cliquez, sur chaque ligne, la valeur que garde la personne fusionnée ; les lignes marquées « …?… » doivent être tranchées.</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_FILIATION</source>
        <translation>Filiation</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_FUSIONNER</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_IDENTITE</source>
        <translation>Identité</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_IMPOSSIBLE</source>
        <translation>Ces deux personnes ne peuvent pas être fusionnées.</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_IMPOSSIBLE_CONJOINT</source>
        <translation>Une personne ne peut pas être fusionnée avec son conjoint.</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_IMPOSSIBLE_RECURSIF</source>
        <translation>Une personne ne peut être fusionnée ni avec elle-même, ni avec un ancêtre ou un descendant.</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_INDI_NOTE</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_LISTE</source>
        <translation>Candidats</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_MARQUE</source>
        <translation>Marqué</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_MERE</source>
        <translation>Mère</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_MESSAGE_COMMENT</source>
        <translation>Sur chaque ligne marquée « …?… », cliquez sur la valeur que garde la personne fusionnée.</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_MESSAGE_TITRE</source>
        <translation>Certaines lignes restent à trancher.</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_NOM</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_NOM_MEDIA</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_NUMERO</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_PARENTS</source>
        <translation>Parents</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_PERE</source>
        <translation>Père</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_PRENOMS</source>
        <translation>Prénoms</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_PROFESSION</source>
        <translation>Profession</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_QUALITE</source>
        <translation>Particule</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_RECHERCHER</source>
        <translation>Choisissez la personne à fusionner avec %1 :</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_RELATIONS</source>
        <translation>Relations</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_RETOUR</source>
        <translation>Retour à la recherche</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_SANS_ALLIANCE</source>
        <translation>Sans alliance</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_SANS_CONJOINT</source>
        <translation>Sans conjoint</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_SANS_DESC</source>
        <translation>Sans postérité</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_SECONDAIRE</source>
        <translation>Secondaire</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_SELECT_EVENT</source>
        <translation>Garder cet événement</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_SELECT_UNION</source>
        <translation>Garder cette union</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_SEXE</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_SIGNATURE</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_SUFFIXE</source>
        <translation>Suffixe</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_SURNOM</source>
        <translation>Surnom</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_TITRE</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_TITRE_FENETRE</source>
        <translation>Fusionner deux personnes</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_TOUS_LES_INDIVIDUS</source>
        <translation>Toutes les personnes</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_UNION</source>
        <translation>Union</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_UNION_AVEC</source>
        <translation>Avec</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_UNION_ENFANTS</source>
        <translation>Enfants</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_UNION_NOTE</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_UNION_TYPE</source>
        <translation>Type d'union</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_UNSELECT_EVENT</source>
        <translation>Écarter cet événement</translation>
    </message>
    <message>
        <source>KLLOC_FUSION_UNSELECT_UNION</source>
        <translation>Écarter cette union</translation>
    </message>
    <message>
        <source>KLLOC_MENU_FUSION_PC</source>
        <translation>Fusionner avec une autre personne…</translation>
    </message>
</context>
</TS>
