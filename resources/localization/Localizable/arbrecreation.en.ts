<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_CREATION_CONTENU_AJOUTER</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_DISPONIBLES</source>
        <translation>Available lines</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_ECHEC_ECRITURE</source>
        <translation>The content model could not be saved.</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_ECLAIRCIR</source>
        <translation>Lightening:</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_ENREGISTRER</source>
        <translation>Save as a new content…</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_ENREGISTRER_THEME</source>
        <translation>Do you want to save the changes in the current theme?</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_ENREGISTRER_THEME_INFO</source>
        <translation>If the current theme does not use the content(s) you have just saved, it will not be changed.</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_FERMER</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_FORMAT_DATES</source>
        <translation>Dates:</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_FORMAT_INTITULES</source>
        <translation>Event labels:</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_FORMAT_LIEUX</source>
        <translation>Places:</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_FORMAT_PRENOMS</source>
        <translation>First names:</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_GRAS</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_ITALIQUE</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_LIGNE_0</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_LIGNE_1</source>
        <translation>Number - Surname</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_LIGNE_10</source>
        <translation>Date of birth</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_LIGNE_11</source>
        <translation>Date-place of birth</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_LIGNE_12</source>
        <translation>Place of death</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_LIGNE_13</source>
        <translation>Date of death</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_LIGNE_14</source>
        <translation>Date-place of death</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_LIGNE_15</source>
        <translation>Birth-death dates</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_LIGNE_16</source>
        <translation>No. - Surname - First names (B-D)</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_LIGNE_2</source>
        <translation>Number - Surname - First names</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_LIGNE_3</source>
        <translation>Surname</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_LIGNE_4</source>
        <translation>First names</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_LIGNE_5</source>
        <translation>Surname - First names</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_LIGNE_50</source>
        <translation>Date of union</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_LIGNE_51</source>
        <translation>Place of union</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_LIGNE_52</source>
        <translation>Date-place of union</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_LIGNE_53</source>
        <translation>BMD dates</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_LIGNE_54</source>
        <translation>(x) Surname First names</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_LIGNE_55</source>
        <translation>Date-place of union - (Type)</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_LIGNE_56</source>
        <translation>(x) Surname First names (B-D)</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_LIGNE_6</source>
        <translation>Occupation</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_LIGNE_7</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_LIGNE_8</source>
        <translation>Occupation - Title</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_LIGNE_9</source>
        <translation>Place of birth</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_LIGNE_INCONNUE</source>
        <translation>Not found!!!</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_LIGNE_UNION</source>
        <translation>----Union----</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_MODELE</source>
        <translation>Content:</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_RETIRER</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_SEPARATEUR</source>
        <translation>Separator width:</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_SEPARATEUR_1</source>
        <translation>Separator1</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_SEPARATEUR_2</source>
        <translation>Separator2</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_SEPARATEUR_3</source>
        <translation>Separator3</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_SEPARATEUR_4</source>
        <translation>Separator4</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_SEPARATEUR_5</source>
        <translation>Separator5</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_SEPARATEUR_6</source>
        <translation>Separator6</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_SOULIGNE</source>
        <translation>Underlined</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_TAILLE</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_TITRE</source>
        <translation>Box contents</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_CONTENU_VISIBLES</source>
        <translation>Lines shown</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_AJUSTEMENT_VERTICAL</source>
        <translation>Vertical adjustment:</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_ALIGNEMENT</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_ALIGNER_SELECTION</source>
        <translation>Align on the remembered box</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_ALIGN_CENTRE</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_ALIGN_DROITE</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_ALIGN_GAUCHE</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_ANGLE</source>
        <translation>Fan angle:</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_APP_SUPPORT</source>
        <translation>App Support</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_ARBRE_VERTICAL</source>
        <translation>Vertical tree</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_ASCENDANCE</source>
        <translation>Ancestor generations:</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_ASCENDANCE_TITRE</source>
        <translation>Ancestry</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_AVEC_CADRE</source>
        <translation>Show the frame</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_AVEC_FOND</source>
        <translation>Show the background</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_AVIS_INTEGRES</source>
        <translation>The themes shipped with the application cannot be changed in place</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_AVIS_INTEGRES_INFO</source>
        <translation>Use another theme name and hand the file over to development (%1).</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_AVIS_NOMMAGE</source>
        <translation>For a tree to be saved in the resources, give the tree type and the wanted format separated by '$$'</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_AVIS_NOMMAGE_EXEMPLE</source>
        <translation>E.g.: KLLOC_ARBRE_FRENE$$KLLOC_ARBRE_4G_A4</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_BORDURE_PHOTO</source>
        <translation>Photo border:</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_CADRE_ARBRE</source>
        <translation>Tree frame:</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_COINS_ARRONDIS</source>
        <translation>Rounded corners</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_COINS_CARRES</source>
        <translation>Square corners</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_COLLAGE_STYLE_IMPOSSIBLE</source>
        <translation>The style of a generation cannot be pasted</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_COLLER_STYLE</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_CONTENU</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_COPIER_STYLE</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_COPIE_STYLE_IMPOSSIBLE</source>
        <translation>The style of a generation cannot be copied</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_COULEUR_POLICE</source>
        <translation>Text colour</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_COULEUR_SELECTION</source>
        <translation>Selection colour:</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_COULEUR_TRAIT</source>
        <translation>Link colour:</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_CREER_CONTENU</source>
        <translation>Box content…</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_CREER_THEME</source>
        <translation>Save the theme…</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_CREER_TRAIT</source>
        <translation>Link line…</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_DECALAGE</source>
        <translation>Shift the branch</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_DECALAGE_POURCENT</source>
        <translation>Branch offset (%):</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_DECLINAISON</source>
        <translation>Declination:</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_DESCENDANCE</source>
        <translation>Descendant generations:</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_DESCENDANCE_TITRE</source>
        <translation>Descendants</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_ECHEC_ECRITURE</source>
        <translation>The theme could not be saved.</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_EPAISSEUR_TRAIT</source>
        <translation>Link width:</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_ESPACE_CASES</source>
        <translation>Space between boxes:</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_ESPACE_GENERATIONS</source>
        <translation>Space between generations:</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_EVENTAIL_12</source>
        <translation>Fan chart (12)</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_EVENTAIL_18</source>
        <translation>Mixed fan chart</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_EVENTAIL_8</source>
        <translation>Fan chart</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_HAUTEUR_CASE</source>
        <translation>Box height (mm):</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_HOMMES_ET_FEMMES</source>
        <translation>Change men and women together</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_IMAGE_FOND</source>
        <translation>Background:</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_INTERLIGNE</source>
        <translation>Line spacing (%)</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_LARGEUR</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_LARGEUR_CASE</source>
        <translation>Box width (mm):</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_LARGEUR_FIXE</source>
        <translation>Boxes of fixed width</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_LIGNES_VIDES</source>
        <translation>Print empty lines</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_MARGE_POURCENT</source>
        <translation>Window margin (%):</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_MEMORISER_CASE</source>
        <translation>Remember the box</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_MODE_TEXTE</source>
        <translation>Text layout</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_MOVE_BOTTOM</source>
        <translation>Move down one point</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_MOVE_LEFT</source>
        <translation>Move left one point</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_MOVE_RIGHT</source>
        <translation>Move right one point</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_MOVE_TOP</source>
        <translation>Move up one point</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_NON_ACCESSIBLES</source>
        <translation>Themes not offered in this window</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_OMBRE</source>
        <translation>Shadow</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_OMBRE_ANGLE</source>
        <translation>Shadow angle:</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_OMBRE_ASPECT</source>
        <translation>Shadow aspect:</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_OMBRE_OPACITE</source>
        <translation>Shadow opacity (%):</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_ONGLET_FEMMES</source>
        <translation>Women's boxes</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_ONGLET_HOMMES</source>
        <translation>Men's boxes</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_ORIENTATION</source>
        <translation>Orientation:</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_OUTILS</source>
        <translation>Box placement</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_PAR_DEFAUT</source>
        <translation>Start from a default theme</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_PAS_DE_DOCUMENT</source>
        <translation>There is no open document.</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_PAYSAGE</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_PHOTO</source>
        <translation>Show the photo</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_PHOTO_CADRE</source>
        <translation>Photo frame</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_PHOTO_COULEUR_LIGNE</source>
        <translation>Line colour</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_PHOTO_DROITE</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_PHOTO_GAUCHE</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_PHOTO_HAUT</source>
        <translation>Above</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_PHOTO_LIGNE</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_PHOTO_MODELE</source>
        <translation>Frame model</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_PHOTO_POSITION</source>
        <translation>Photo position</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_PHOTO_SANS_CADRE</source>
        <translation>None</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_PHOTO_TAILLE</source>
        <translation>Photo size</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_POLICE</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_PORTRAIT</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_RECHARGER</source>
        <translation>Rebuild the sample tree</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_REPARTIR_CASES</source>
        <translation>Spread the generations evenly</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_RESET_TAILLE</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_RESOURCES</source>
        <translation>Resources</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_ROTATION</source>
        <translation>Rotation:</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_SEXE_FEMME</source>
        <translation>Woman</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_SEXE_HOMME</source>
        <translation>Man</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_SEXE_RACINE</source>
        <translation>Root person:</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_SHOW_ID</source>
        <translation>Show box numbers</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_STYLE_GENERATION</source>
        <translation>Generation style:</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_STYLE_PLUSIEURS_GENERATIONS</source>
        <translation>Several generations are selected.</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_STYLE_PRESSE_PAPIERS_VIDE</source>
        <translation>The clipboard does not hold the style of a generation.</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_STYLE_SANS_GENERATION</source>
        <translation>No generation is selected.</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_TAILLE_PAPIER</source>
        <translation>Paper size:</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_TAILLE_RELATIVE</source>
        <translation>Text size</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_TEXTE_ARC</source>
        <translation>Along the arc</translation>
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
        <translation>Theme:</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_THEME_INTROUVABLE</source>
        <translation>The theme “%1” cannot be found.</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_TITRE_CLASSIQUE</source>
        <translation>Theme designer</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_TITRE_EVENTAIL</source>
        <translation>Fan chart designer</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_TITRE_GRAPHIQUE</source>
        <translation>Illustrated template designer</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_TRAIT_PLEIN</source>
        <translation>Solid</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_TRAIT_POINTILLE</source>
        <translation>Dotted</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_TRAIT_TIRETS_COURTS</source>
        <translation>Short dashes</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_TRAIT_TIRETS_LONGS</source>
        <translation>Long dashes</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_TRAIT_TIRETS_RONDS</source>
        <translation>Round dashes</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_TYPE</source>
        <translation>Kind:</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_TYPE_ASCENDANCE</source>
        <translation>Unlimited ancestry</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_TYPE_DESCENDANCE</source>
        <translation>Grouped descendants</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_TYPE_ILLUSTRE</source>
        <translation>Illustrated tree</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_TYPE_TRAVAIL</source>
        <translation>Working template</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_VERROUILLER</source>
        <translation>Lock the layout</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_THEMES_ZOOM</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_TRAIT_COULEUR</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_TRAIT_ECHEC_ECRITURE</source>
        <translation>The link line model could not be saved.</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_TRAIT_ENREGISTRER</source>
        <translation>Save as New Model…</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_TRAIT_LARGEUR</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_TRAIT_MODELES</source>
        <translation>Models:</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_TRAIT_STYLE</source>
        <translation>Style:</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_TRAIT_TERMINER</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_TRAIT_TEST</source>
        <translation>Redraw</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_TRAIT_TITRE</source>
        <translation>Link Line Model</translation>
    </message>
    <message>
        <source>KLLOC_CREATION_TRAIT_TYPE</source>
        <translation>Kind:</translation>
    </message>
</context>
</TS>
