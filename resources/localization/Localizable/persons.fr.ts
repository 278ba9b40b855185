<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_2PTS</source>
        <translation> :</translation>
    </message>
    <message>
        <source>KLLOC_AGE_2P</source>
        <translation>Âge : </translation>
    </message>
    <message>
        <source>KLLOC_AGE_DE_AN_AU_MOINS_F</source>
        <translation>âgée d'au moins %1 %an</translation>
    </message>
    <message>
        <source>KLLOC_AGE_DE_AN_AU_MOINS_M</source>
        <translation>âgé d'au moins %1 %an</translation>
    </message>
    <message>
        <source>KLLOC_AGE_DE_ENTRE_F</source>
        <translation>âgée de %1 %an à %2 %a2</translation>
    </message>
    <message>
        <source>KLLOC_AGE_DE_ENTRE_M</source>
        <translation>âgé de %1 %an à %2 %a2</translation>
    </message>
    <message>
        <source>KLLOC_AGE_DE_ENVIRON_F</source>
        <translation>âgée d'environ %1 %an</translation>
    </message>
    <message>
        <source>KLLOC_AGE_DE_ENVIRON_M</source>
        <translation>âgé d'environ %1 %an</translation>
    </message>
    <message>
        <source>KLLOC_AGE_DE_F</source>
        <translation>âgée de %1 %an</translation>
    </message>
    <message>
        <source>KLLOC_AGE_DE_M</source>
        <translation>âgé de %1 %an</translation>
    </message>
    <message>
        <source>KLLOC_AGE_DE_MOINS_DE_F</source>
        <translation>âgée de moins de %1 %an</translation>
    </message>
    <message>
        <source>KLLOC_AGE_DE_MOINS_DE_M</source>
        <translation>âgé de moins de %1 %an</translation>
    </message>
    <message>
        <source>KLLOC_AGE_UNIONS</source>
        <translation>avait</translation>
    </message>
    <message>
        <source>KLLOC_ALERTE_CHANGEMENT_SEXE_MESSAGE</source>
        <translation>%1 a des unions ou des enfants : vérifiez les conjoints et les parents des enfants.</translation>
    </message>
    <message>
        <source>KLLOC_ALERTE_CHANGEMENT_SEXE_TITRE</source>
        <translation>Changement de sexe</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_ADD_ENFANT_SANS_ALLIANCE</source>
        <translation>%1 est indiqué(e) comme sans alliance.</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_ADD_ENFANT_SANS_DESCENDANCE_1</source>
        <translation>%1 est indiqué(e) comme sans postérité.</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_ADD_ENFANT_SANS_DESCENDANCE_2</source>
        <translation>%1 et %2 sont tous deux indiqués comme sans postérité.</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_CONTINUER</source>
        <translation>Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_NO_SEXE_ADD_CONJOINT_INFO</source>
        <translation>Indiquez le sexe de cette personne avant de lui ajouter un conjoint.</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_NO_SEXE_ADD_ENFANT_INFO</source>
        <translation>Indiquez le sexe de cette personne avant de lui ajouter un enfant.</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_NO_SEXE_MESS</source>
        <translation>Le sexe de %1 n’est pas connu.</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_SUPPRESSION_ENFANT_INFO</source>
        <translation>%2 ne sera plus enregistré(e) comme enfant de %1. Aucune des deux personnes n’est supprimée.</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_SUPPRESSION_ENFANT_MESS</source>
        <translation>Retirer cet enfant ?</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_SUPPRESSION_MERE_INFO</source>
        <translation>%2 ne sera plus enregistrée comme la mère de %1. Aucune des deux personnes n’est supprimée.</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_SUPPRESSION_MERE_MESS</source>
        <translation>Retirer la mère ?</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_SUPPRESSION_PERE_INFO</source>
        <translation>%2 ne sera plus enregistré comme le père de %1. Aucune des deux personnes n’est supprimée.</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_SUPPRESSION_PERE_MESS</source>
        <translation>Retirer le père ?</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_SUPPRESSION_UNION_AVEC_ENFANT_INFO</source>
        <translation>L’union de %1 a des enfants et ne peut pas être supprimée. Retirez d’abord ses enfants.</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_SUPPRESSION_UNION_INFO</source>
        <translation>L’union de %1 et ses événements seront supprimés. Les deux conjoints sont conservés.</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_SUPPRESSION_UNION_MESS</source>
        <translation>Supprimer cette union ?</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_SUPPRIMER_DE_CUJUS_INFO</source>
        <translation>Choisissez d’abord une autre personne racine, puis supprimez cette personne.</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_SUPPRIMER_DE_CUJUS_MESS</source>
        <translation>La personne racine ne peut pas être supprimée.</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_SUPPRIMER_PC_MESS</source>
        <translation>Supprimer %1 ?</translation>
    </message>
    <message>
        <source>KLLOC_A_L_AGE_DE</source>
        <translation>à l'âge de %1 %an</translation>
    </message>
    <message>
        <source>KLLOC_A_L_AGE_DE_AN_AU_MOINS</source>
        <translation>à l'âge d'au moins %1 %an</translation>
    </message>
    <message>
        <source>KLLOC_A_L_AGE_DE_ENTRE</source>
        <translation>à un âge compris entre %1 %an et %2 %a2</translation>
    </message>
    <message>
        <source>KLLOC_A_L_AGE_DE_ENVIRON</source>
        <translation>à l'âge d'environ %1 %an</translation>
    </message>
    <message>
        <source>KLLOC_A_L_AGE_DE_MOINS_DE</source>
        <translation>avant l'âge de %1 %an</translation>
    </message>
    <message>
        <source>KLLOC_BLOC_INDIVIDU_FORMAT_TITRE</source>
        <translation>Sosa %1 - %2 %3</translation>
    </message>
    <message>
        <source>KLLOC_DECEDE_FEM_2PTS</source>
        <translation>décédée :</translation>
    </message>
    <message>
        <source>KLLOC_DECEDE_MASC_2PTS</source>
        <translation>décédé :</translation>
    </message>
    <message>
        <source>KLLOC_DE_ENTRE</source>
        <translation>entre %1 %an et %2 %a2</translation>
    </message>
    <message>
        <source>KLLOC_DIT_FEM</source>
        <translation>dite</translation>
    </message>
    <message>
        <source>KLLOC_DIT_MASC</source>
        <translation>dit</translation>
    </message>
    <message>
        <source>KLLOC_DUREE_AN</source>
        <translation>an</translation>
    </message>
    <message>
        <source>KLLOC_DUREE_ANS</source>
        <translation>ans</translation>
    </message>
    <message>
        <source>KLLOC_ENFANT</source>
        <translation>enfant</translation>
    </message>
    <message>
        <source>KLLOC_ENFANT_PL</source>
        <translation>enfants</translation>
    </message>
    <message>
        <source>KLLOC_FILIATION_ADOPTE</source>
        <translation>Adopté</translation>
    </message>
    <message>
        <source>KLLOC_FILIATION_ADULTERIN</source>
        <translation>Adultérin</translation>
    </message>
    <message>
        <source>KLLOC_FILIATION_LEGITIME</source>
        <translation>Légitime</translation>
    </message>
    <message>
        <source>KLLOC_FILIATION_LEGITIME2</source>
        <translation>Légitimé</translation>
    </message>
    <message>
        <source>KLLOC_FILIATION_MORTNE</source>
        <translation>Mort-né</translation>
    </message>
    <message>
        <source>KLLOC_FILIATION_NATUREL</source>
        <translation>Naturel</translation>
    </message>
    <message>
        <source>KLLOC_FILIATION_NONCONNUE</source>
        <translation>Inconnue</translation>
    </message>
    <message>
        <source>KLLOC_FILIATION_RECONNU</source>
        <translation>Reconnu</translation>
    </message>
    <message>
        <source>KLLOC_FILIATION_TROUVE</source>
        <translation>Trouvé</translation>
    </message>
    <message>
        <source>KLLOC_GENERATION</source>
        <translation>Génération</translation>
    </message>
    <message>
        <source>KLLOC_LIGNEE_SOSA</source>
        <translation>Lignée Sosa</translation>
    </message>
    <message>
        <source>KLLOC_MERE_CAP_2PTS</source>
        <translation>Mère :</translation>
    </message>
    <message>
        <source>KLLOC_MOINS_D_UN</source>
        <translation>moins d'un</translation>
    </message>
    <message>
        <source>KLLOC_MOINS_X_ANS</source>
        <translation>moins de %1 %an</translation>
    </message>
    <message>
        <source>KLLOC_NE_FEM_2PTS</source>
        <translation>née :</translation>
    </message>
    <message>
        <source>KLLOC_NE_MASC_2PTS</source>
        <translation>né :</translation>
    </message>
    <message>
        <source>KLLOC_PERE_CAP_2PTS</source>
        <translation>Père :</translation>
    </message>
    <message>
        <source>KLLOC_PROBA_AGE_DE_F</source>
        <translation>probablement âgée de %1 %an</translation>
    </message>
    <message>
        <source>KLLOC_PROBA_AGE_DE_M</source>
        <translation>probablement âgé de %1 %an</translation>
    </message>
    <message>
        <source>KLLOC_PROBA_AGE_DE_MOINS_DE_F</source>
        <translation>probablement âgée de moins de %1 %an</translation>
    </message>
    <message>
        <source>KLLOC_PROBA_AGE_DE_MOINS_DE_M</source>
        <translation>probablement âgé de moins de %1 %an</translation>
    </message>
    <message>
        <source>KLLOC_PROBA_A_L_AGE_DE</source>
        <translation>probablement à l'âge de %1 %an</translation>
    </message>
    <message>
        <source>KLLOC_PROBA_A_L_AGE_DE_AN_AU_MOINS</source>
        <translation>probablement à l'âge d'au moins %1 %an</translation>
    </message>
    <message>
        <source>KLLOC_PROBA_A_L_AGE_DE_ENTRE</source>
        <translation>probablement à un âge compris entre %1 %an et %2 %a2</translation>
    </message>
    <message>
        <source>KLLOC_PROBA_A_L_AGE_DE_MOINS_DE</source>
        <translation>probablement avant l'âge de %1 %an</translation>
    </message>
    <message>
        <source>KLLOC_PROBA_DE_ENTRE</source>
        <translation>probablement entre %1 %an et %2 %a2</translation>
    </message>
    <message>
        <source>KLLOC_PROBA_MOINS_X_ANS</source>
        <translation>probablement moins de %1 %an</translation>
    </message>
    <message>
        <source>KLLOC_PROBA_X_AN</source>
        <translation>probablement %1 %an</translation>
    </message>
    <message>
        <source>KLLOC_PROBA_X__AN_AU_MOINS</source>
        <translation>probablement au moins %1 %an</translation>
    </message>
    <message>
        <source>KLLOC_SOSA_INTITULE</source>
        <translation>Sosa</translation>
    </message>
    <message>
        <source>KLLOC_USED_LIEU_INFO</source>
        <translation>Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>KLLOC_USED_LIEU_MESS</source>
        <translation>L’événement « %1 » de %2 a déjà un lieu : %3.</translation>
    </message>
    <message>
        <source>KLLOC_XANS_ENVIRON</source>
        <translation>environ %1 %an</translation>
    </message>
    <message>
        <source>KLLOC_X_AN</source>
        <translation>%1 %an</translation>
    </message>
    <message>
        <source>KLLOC_X_AN_AU_MOINS</source>
        <translation>au moins %1 %an</translation>
    </message>
    <message>
        <source>KLLOC__PRENOM_USUEL_PROMPT</source>
        <translation>Prénom usuel :</translation>
    </message>
</context>
</TS>
