<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_CREATION_CONTENU_AJOUTER</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_DISPONIBLES</source>
        <translation>Lignes disponibles</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_ECHEC_ECRITURE</source>
        <translation>Le modèle de contenu n'a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_ECLAIRCIR</source>
        <translation>Éclaircissement :</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_ENREGISTRER</source>
        <translation>Enregistrer comme nouveau contenu…</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_ENREGISTRER_THEME</source>
        <translation>Voulez-vous enregistrer les modifications dans le thème courant ?</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_ENREGISTRER_THEME_INFO</source>
        <translation>Si le thème courant n'utilise pas le(s) contenu(s) que vous venez d'enregistrer, il ne sera pas modifié.</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_FERMER</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_FORMAT_DATES</source>
        <translation>Dates :</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_FORMAT_INTITULES</source>
        <translation>Intitulés :</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_FORMAT_LIEUX</source>
        <translation>Lieux :</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_FORMAT_PRENOMS</source>
        <translation>Prénoms :</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_GRAS</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_ITALIQUE</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_LIGNE_0</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_LIGNE_1</source>
        <translation>Numéro - Nom</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_LIGNE_10</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_LIGNE_11</source>
        <translation>Date-lieu de naissance</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_LIGNE_12</source>
        <translation>Lieu de décès</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_LIGNE_13</source>
        <translation>Date de décès</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_LIGNE_14</source>
        <translation>Date-lieu de décès</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_LIGNE_15</source>
        <translation>Dates naissance-décès</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_LIGNE_16</source>
        <translation>N° - Nom - Prénoms (N-D)</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_LIGNE_2</source>
        <translation>Numéro - Nom - Prénoms</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_LIGNE_3</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_LIGNE_4</source>
        <translation>Prénoms</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_LIGNE_5</source>
        <translation>Nom - Prénoms</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_LIGNE_50</source>
        <translation>Date d'union</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_LIGNE_51</source>
        <translation>Lieu d'union</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_LIGNE_52</source>
        <translation>Date-lieu d'union</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_LIGNE_53</source>
        <translation>Dates BMS</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_LIGNE_54</source>
        <translation>(x) Nom Prénoms</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_LIGNE_55</source>
        <translation>Date-lieu union - (Type)</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_LIGNE_56</source>
        <translation>(x) Nom Prénoms (N-D)</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_LIGNE_6</source>
        <translation>Profession</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_LIGNE_7</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_LIGNE_8</source>
        <translation>Profession - Titre</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_LIGNE_9</source>
        <translation>Lieu de naissance</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_LIGNE_INCONNUE</source>
        <translation>Non trouvé !!!</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_LIGNE_UNION</source>
        <translation>----Union----</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_MODELE</source>
        <translation>Contenu :</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_RETIRER</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_SEPARATEUR</source>
        <translation>Largeur du séparateur :</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_SEPARATEUR_1</source>
        <translation>Séparateur1</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_SEPARATEUR_2</source>
        <translation>Séparateur2</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_SEPARATEUR_3</source>
        <translation>Séparateur3</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_SEPARATEUR_4</source>
        <translation>Séparateur4</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_SEPARATEUR_5</source>
        <translation>Séparateur5</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_SEPARATEUR_6</source>
        <translation>Séparateur6</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_SOULIGNE</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_TAILLE</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_TITRE</source>
        <translation>Contenus des cases</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_VISIBLES</source>
        <translation>Lignes affichées</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_AJUSTEMENT_VERTICAL</source>
        <translation>Ajustement vertical :</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_ALIGNEMENT</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_ALIGNER_SELECTION</source>
        <translation>Aligner sur la case mémorisée</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_ALIGN_CENTRE</source>
        <translation>Centré</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_ALIGN_DROITE</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_ALIGN_GAUCHE</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_ANGLE</source>
        <translation>Angle de l'éventail :</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_APP_SUPPORT</source>
        <translation>App Support</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_ARBRE_VERTICAL</source>
        <translation>Arbre vertical</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_ASCENDANCE</source>
        <translation>Générations d'ascendance :</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_ASCENDANCE_TITRE</source>
        <translation>Ascendance</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_AVEC_CADRE</source>
        <translation>Afficher le cadre</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_AVEC_FOND</source>
        <translation>Afficher le fond</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_AVIS_INTEGRES</source>
        <translation>Les thèmes livrés avec l'application ne sont pas directement modifiables</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_AVIS_INTEGRES_INFO</source>
        <translation>Utiliser un autre nom de thème et passer le fichier au développement (%1).</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_AVIS_NOMMAGE</source>
        <translation>Pour un arbre à enregistrer dans les ressources, indiquez le type d'arbre et le format désiré en les séparant par '$$'</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_AVIS_NOMMAGE_EXEMPLE</source>
        <translation>Ex : KLLOC_ARBRE_FRENE$$KLLOC_ARBRE_4G_A4</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_BORDURE_PHOTO</source>
        <translation>Bordure photo :</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_CADRE_ARBRE</source>
        <translation>Cadre de l'arbre :</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_COINS_ARRONDIS</source>
        <translation>Coins arrondis</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_COINS_CARRES</source>
        <translation>Coins carrés</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_COLLAGE_STYLE_IMPOSSIBLE</source>
        <translation>Impossible de coller le style d'une génération</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_COLLER_STYLE</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_CONTENU</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_COPIER_STYLE</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_COPIE_STYLE_IMPOSSIBLE</source>
        <translation>Impossible de copier le style d'une génération</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_COULEUR_POLICE</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_COULEUR_SELECTION</source>
        <translation>Couleur de sélection :</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_COULEUR_TRAIT</source>
        <translation>Couleur du trait :</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_CREER_CONTENU</source>
        <translation>Contenu des cases…</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_CREER_THEME</source>
        <translation>Enregistrer le thème…</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_CREER_TRAIT</source>
        <translation>Trait de liaison…</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_DECALAGE</source>
        <translation>Décaler la branche</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_DECALAGE_POURCENT</source>
        <translation>Décalage de branche (%) :</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_DECLINAISON</source>
        <translation>Déclinaison :</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_DESCENDANCE</source>
        <translation>Générations de descendance :</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_DESCENDANCE_TITRE</source>
        <translation>Descendance</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_ECHEC_ECRITURE</source>
        <translation>Le thème n'a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_EPAISSEUR_TRAIT</source>
        <translation>Épaisseur du trait :</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_ESPACE_CASES</source>
        <translation>Espace entre cases :</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_ESPACE_GENERATIONS</source>
        <translation>Espace entre générations :</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_EVENTAIL_12</source>
        <translation>Éventail (12)</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_EVENTAIL_18</source>
        <translation>Éventail mixte</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_EVENTAIL_8</source>
        <translation>Éventail</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_HAUTEUR_CASE</source>
        <translation>Hauteur de case (mm) :</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_HOMMES_ET_FEMMES</source>
        <translation>Modifier hommes et femmes ensemble</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_IMAGE_FOND</source>
        <translation>Image de fond :</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_INTERLIGNE</source>
        <translation>Interligne (%)</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_LARGEUR</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_LARGEUR_CASE</source>
        <translation>Largeur de case (mm) :</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_LARGEUR_FIXE</source>
        <translation>Cases de largeur fixe</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_LIGNES_VIDES</source>
        <translation>Imprimer les lignes vides</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_MARGE_POURCENT</source>
        <translation>Marge de la fenêtre (%) :</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_MEMORISER_CASE</source>
        <translation>Mémoriser la case</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_MODE_TEXTE</source>
        <translation>Disposition du texte</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_MOVE_BOTTOM</source>
        <translation>Descendre d'un point</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_MOVE_LEFT</source>
        <translation>Déplacer d'un point à gauche</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_MOVE_RIGHT</source>
        <translation>Déplacer d'un point à droite</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_MOVE_TOP</source>
        <translation>Monter d'un point</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_NON_ACCESSIBLES</source>
        <translation>Thèmes non accessibles dans cet écran</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_OMBRE</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_OMBRE_ANGLE</source>
        <translation>Angle de l'ombre :</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_OMBRE_ASPECT</source>
        <translation>Aspect de l'ombre :</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_OMBRE_OPACITE</source>
        <translation>Opacité de l'ombre (%) :</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_ONGLET_FEMMES</source>
        <translation>Cases des femmes</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_ONGLET_HOMMES</source>
        <translation>Cases des hommes</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_ORIENTATION</source>
        <translation>Orientation :</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_OUTILS</source>
        <translation>Placement des cases</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_PAR_DEFAUT</source>
        <translation>Partir d'un thème par défaut</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_PAS_DE_DOCUMENT</source>
        <translation>Il n'y a pas de document ouvert.</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_PAYSAGE</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_PHOTO</source>
        <translation>Afficher la photo</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_PHOTO_CADRE</source>
        <translation>Cadre de la photo</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_PHOTO_COULEUR_LIGNE</source>
        <translation>Couleur du trait</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_PHOTO_DROITE</source>
        <translation>À droite</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_PHOTO_GAUCHE</source>
        <translation>À gauche</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_PHOTO_HAUT</source>
        <translation>Au-dessus</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_PHOTO_LIGNE</source>
        <translation>Trait</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_PHOTO_MODELE</source>
        <translation>Modèle de cadre</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_PHOTO_POSITION</source>
        <translation>Position de la photo</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_PHOTO_SANS_CADRE</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_PHOTO_TAILLE</source>
        <translation>Taille de la photo</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_POLICE</source>
        <translation>Police :</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_PORTRAIT</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_RECHARGER</source>
        <translation>Reconstruire l'arbre d'exemple</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_REPARTIR_CASES</source>
        <translation>Répartir les générations</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_RESET_TAILLE</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_RESOURCES</source>
        <translation>Resources</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_ROTATION</source>
        <translation>Rotation :</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_SEXE_FEMME</source>
        <translation>Femme</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_SEXE_HOMME</source>
        <translation>Homme</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_SEXE_RACINE</source>
        <translation>Personne racine :</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_SHOW_ID</source>
        <translation>Afficher les numéros des cases</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_STYLE_GENERATION</source>
        <translation>Style de génération :</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_STYLE_PLUSIEURS_GENERATIONS</source>
        <translation>Plusieurs générations sont sélectionnées.</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_STYLE_PRESSE_PAPIERS_VIDE</source>
        <translation>Le presse-papiers ne contient les informations demandées.</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_STYLE_SANS_GENERATION</source>
        <translation>Il n'y a pas de génération sélectionnée.</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_TAILLE_PAPIER</source>
        <translation>Taille du papier :</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_TAILLE_RELATIVE</source>
        <translation>Taille du texte</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_TEXTE_ARC</source>
        <translation>Le long de l'arc</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_TEXTE_RADIAL</source>
        <translation>Radial</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_TEXTE_TANGENT</source>
        <translation>Tangent</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_THEME</source>
        <translation>Thème :</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_THEME_INTROUVABLE</source>
        <translation>Le thème « %1 » est introuvable.</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_TITRE_CLASSIQUE</source>
        <translation>Création de thèmes</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_TITRE_EVENTAIL</source>
        <translation>Création de thèmes en éventail</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_TITRE_GRAPHIQUE</source>
        <translation>Création de modèles illustrés</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_TRAIT_PLEIN</source>
        <translation>Plein</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_TRAIT_POINTILLE</source>
        <translation>Pointillé</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_TRAIT_TIRETS_COURTS</source>
        <translation>Tirets courts</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_TRAIT_TIRETS_LONGS</source>
        <translation>Tirets longs</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_TRAIT_TIRETS_RONDS</source>
        <translation>Tirets ronds</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_TYPE</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_TYPE_ASCENDANCE</source>
        <translation>Ascendance illimitée</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_TYPE_DESCENDANCE</source>
        <translation>Descendance groupée</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_TYPE_ILLUSTRE</source>
        <translation>Arbre illustré</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_TYPE_TRAVAIL</source>
        <translation>Modèle de travail</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_VERROUILLER</source>
        <translation>Verrouiller la disposition</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_ZOOM</source>
        <translation>Zoom :</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_TRAIT_COULEUR</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_TRAIT_ECHEC_ECRITURE</source>
        <translation>Le modèle de trait n'a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_TRAIT_ENREGISTRER</source>
        <translation>Enregistrer comme modèle…</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_TRAIT_LARGEUR</source>
        <translation>Épaisseur :</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_TRAIT_MODELES</source>
        <translation>Modèles :</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_TRAIT_STYLE</source>
        <translation>Style :</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_TRAIT_TERMINER</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_TRAIT_TEST</source>
        <translation>Redessiner</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_TRAIT_TITRE</source>
        <translation>Modèle de trait de liaison</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_TRAIT_TYPE</source>
        <translation>Type :</translation>
    </message>
</context>
</TS>
