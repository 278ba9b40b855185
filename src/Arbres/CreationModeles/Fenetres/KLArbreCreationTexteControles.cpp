// The box text controls of the theme designers, per side: content model,
// font, relative size, colour, alignment, and the fan's line spacing and
// text mode; their actions and how they show a value.
#include "Arbres/CreationModeles/Fenetres/KLArbreCreationBaseController.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Arbres/CreationModeles/KLArbreCreationListes.h"
#include "Arbres/Fenetres/KLArbreColorWell.h"
#include "Arbres/Fenetres/KLArbreDoubleSlider.h"
#include "Outils/Categories/KLUnites.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

using Texte = KLArbreCreationTexte::Action;
using Fenetre = KLArbreCreationTexte::Fenetre;
using Photo = KLArbreCreationTexte::Photo;

namespace
{

// Builds the object name of a side's control: "sliderPolice" gives "sliderPoliceHomme" for the men
// and "sliderPoliceFemme" for the women.
QString nomCote(const char *base, bool hommes)
{
    return QString::fromLatin1(base) + (hommes ? QStringLiteral("Homme") : QStringLiteral("Femme"));
}

// Selects a row without the pop-up signalling it. A null pop-up is accepted because some exist in
// certain windows only, such as popModeTexte in the fan designer. An index of -1 clears the
// selection.
void selectionner(QComboBox *popup, int index)
{
    if (!popup)
        return;
    const QSignalBlocker bloque(popup);
    popup->setCurrentIndex(index);
}

} // namespace

// Fills one side's control structure and wires it, so it is called with true for the men and false
// for the women. The side's font pop-up is not created here but is connected at the end, so it
// must exist beforehand.
void KLArbreCreationBaseController::addControlesTexte(QFormLayout *form, bool hommes)
{
    QWidget *page = form->parentWidget();
    KLArbreCreationControlesTexte &t = hommes ? m_texteHomme : m_texteFemme;
    const Fenetre fenetre = fenetreTexte();

    t.popContenu = new QComboBox(page);
    t.popContenu->setObjectName(nomCote("popContenu", hommes));
    // Inserted at row 0 so that the content model stands above the rows the form already has; the
    // other controls are appended below them.
    form->insertRow(0, loc("KLLOC_CREATION_THEMES_CONTENU"), t.popContenu);

    t.sliderPolice = new KLArbreDoubleSlider(page);
    t.sliderPolice->setObjectName(nomCote("sliderPolice", hommes));
    // The range comes before the value, and both before the connections further down, so setting
    // up the slider does not run changeTexte.
    t.sliderPolice->setDoubleRange(0.5, 2);
    t.sliderPolice->setDoubleValue(1);
    form->addRow(loc("KLLOC_CREATION_THEMES_TAILLE_RELATIVE"), t.sliderPolice);
    // The classic window has neither the size label nor the reset button. Their pointers are
    // therefore tested before use, here and in montrerTexte.
    if (fenetre != Fenetre::Classique) {
        t.labelTailleRelative = new QLineEdit(page);
        t.labelTailleRelative->setObjectName(nomCote("labelTailleRelative", hommes));
        t.labelTailleRelative->setReadOnly(true);
        t.labelTailleRelative->setMaximumWidth(60);
        t.labelTailleRelative->setText(KLArbreCreationTexte::libelleTaille(1));
        t.btnResetTaille = new QPushButton(loc("KLLOC_CREATION_THEMES_RESET_TAILLE"), page);
        t.btnResetTaille->setObjectName(nomCote("btnResetTaille", hommes));
        form->addRow(t.labelTailleRelative, t.btnResetTaille);
    }
    t.colorPolice = new KLArbreColorWell(page);
    t.colorPolice->setObjectName(nomCote("colorPolice", hommes));
    form->addRow(loc("KLLOC_CREATION_THEMES_COULEUR_POLICE"), t.colorPolice);
    t.segAlignment = new QComboBox(page);
    t.segAlignment->setObjectName(nomCote("segAlignment", hommes));
    // The row order is the segment number passed to alignementPourSegment: 0 left, 1 centre, 2
    // right. Reordering the keys would change the alignment applied.
    for (const char *cle : { "KLLOC_CREATION_THEMES_ALIGN_GAUCHE", "KLLOC_CREATION_THEMES_ALIGN_CENTRE",
             "KLLOC_CREATION_THEMES_ALIGN_DROITE" })
        t.segAlignment->addItem(loc(cle));
    form->addRow(loc("KLLOC_CREATION_THEMES_ALIGNEMENT"), t.segAlignment);
    if (fenetre == Fenetre::Eventail) {
        t.tfInterligne = new QLineEdit(page);
        t.tfInterligne->setObjectName(nomCote("tfInterligne", hommes));
        // The field holds a whole percentage from 1 to 1000. QLineEdit does not emit
        // editingFinished while the validator rejects the text, so an empty field or 0 does not
        // reach changeTexte.
        t.tfInterligne->setValidator(new QIntValidator(1, 1000, t.tfInterligne));
        t.tfInterligne->setMaximumWidth(60);
        form->addRow(loc("KLLOC_CREATION_THEMES_INTERLIGNE"), t.tfInterligne);
        t.popModeTexte = new QComboBox(page);
        t.popModeTexte->setObjectName(nomCote("popModeTexte", hommes));
        // The row itself is the text mode's code: 0 radial, 1 tangent, 2 arc. It is passed on and
        // shown again without conversion.
        for (const char *cle : { "KLLOC_CREATION_THEMES_TEXTE_RADIAL", "KLLOC_CREATION_THEMES_TEXTE_TANGENT",
                 "KLLOC_CREATION_THEMES_TEXTE_ARC" })
            t.popModeTexte->addItem(loc(cle));
        form->addRow(loc("KLLOC_CREATION_THEMES_MODE_TEXTE"), t.popModeTexte);
    }

    // Every control sends its action with itself as sender.
    QComboBox *polices = hommes ? m_popPolicesHomme : m_popPolicesFemmes;
    // The activated signal answers the user's choice and not setCurrentIndex, so showing a value
    // in a pop-up does not start another change. The font travels by name, not by row.
    connect(polices, &QComboBox::activated, this,
        [this, polices](int i) { changeTexte(polices, Texte::Police, polices->itemText(i)); });
    connect(t.popContenu, &QComboBox::activated, this, [this, p = t.popContenu] { changeContenu(p); });
    connect(t.sliderPolice, &KLArbreDoubleSlider::doubleValueChanged, this,
        [this, s = t.sliderPolice](double v) { changeTexte(s, Texte::TailleRelative, v); });
    connect(t.colorPolice, &KLArbreColorWell::colorChosen, this,
        [this, w = t.colorPolice](const QColor &c) { changeTexte(w, Texte::CouleurPolice, c); });
    // The row is turned into an alignment code before it leaves the control; montrerTexte does the
    // reverse with segmentPourAlignement.
    connect(t.segAlignment, &QComboBox::activated, this, [this, p = t.segAlignment](int segment) {
        changeTexte(p, Texte::Alignement, static_cast<qulonglong>(alignementPourSegment(segment)));
    });
    if (t.btnResetTaille)
        connect(t.btnResetTaille, &QPushButton::clicked, this,
            [this, b = t.btnResetTaille] { resetTailleRelativePolice(b); });
    // The percentage becomes a factor: "120" is sent as 1.2, and montrerTexte multiplies by 100 to
    // show it.
    if (t.tfInterligne)
        connect(t.tfInterligne, &QLineEdit::editingFinished, this,
            [this, f = t.tfInterligne] { changeTexte(f, Texte::Interligne, f->text().toDouble() / 100.0); });
    if (t.popModeTexte)
        connect(t.popModeTexte, &QComboBox::activated, this,
            [this, p = t.popModeTexte](int i) { changeTexte(p, Texte::ModeTexte, i); });
}

// Refills the content pop-ups of both sides from the same menu, so a single m_basculeContenu is
// valid for the two of them.
void KLArbreCreationBaseController::loadListeContenus()
{
    KLMenuDescription menu;
    // The classic window joins the lists of types 0 and 17 under two headings. The bascule kept
    // with the menu lets changeContenu tell from a row which type it belongs to, so the menu and
    // the bascule must be replaced together.
    if (fenetreTexte() == Fenetre::Classique) {
        const KLArbreCreationListes::ListeClassique liste = KLArbreCreationListes::listeClassique(
            KLArbreCaseContenu::menuModelesContenusDisponiblesForType(0),
            KLArbreCaseContenu::menuModelesContenusDisponiblesForType(17),
            loc("KLLOC_CREATION_THEMES_ASCENDANCE_TITRE"), loc("KLLOC_CREATION_THEMES_DESCENDANCE_TITRE"));
        menu = liste.menu;
        m_basculeContenu = liste.bascule;
    } else {
        // A single list needs no bascule; m_basculeContenu keeps its value and is not read in
        // these windows.
        menu = KLArbreCaseContenu::menuModelesContenusDisponiblesForType(2);
    }
    remplirPopUp(m_texteFemme.popContenu, menu);
    remplirPopUp(m_texteHomme.popContenu, menu);
}

// Carries one text setting to three places in turn: the edited boxes, the controls of the edited
// sides, and the content models of the theme. The tree is refreshed once at the end.
void KLArbreCreationBaseController::changeTexte(QObject *sender, Texte action, const QVariant &valeur)
{
    // The sender goes first because changeHommes() and changeFemmes(), read several times below,
    // must already answer for this control.
    checkChangeHommesEtFemmes(sender);
    const Fenetre fenetre = fenetreTexte();
    const bool classique = fenetre == Fenetre::Classique;
    for (KLArbreCaseIndividuView *box : casesEditees())
        KLArbreCreationTexte::appliquer(*box, action, valeur, fenetre);
    // When both sides are edited, the control of the other side is updated too, so the two tabs
    // show the same value.
    for (bool hommes : { true, false })
        if (hommes ? changeHommes() : changeFemmes())
            montrerTexte(hommes, action, valeur);
    // The illustrated designer also hands the alignment to the theme's men's
    // model, whichever side is edited.
    if (fenetre == Fenetre::Graphique && action == Texte::Alignement && m_currentTheme
        && m_currentTheme->contenuHomme())
        m_currentTheme->contenuHomme()->changeAlignement(valeur.toULongLong());
    for (bool hommes : { true, false }) {
        if (!(hommes ? changeHommes() : changeFemmes()))
            continue;
        // The list may contain null entries, hence the test before each model is written.
        for (const auto &contenu : contenusEdites(hommes))
            if (contenu) {
                if (classique)
                    KLArbreCreationTexte::appliquerModeleTheme(*contenu, action, valeur);
                else
                    KLArbreCreationTexte::appliquerModeleGeneration(*contenu, action, valeur);
            }
    }
    updateAfterParamsChanged();
}

// Shows a value on one side's controls without applying it to any box or theme; changeTexte does
// that part.
void KLArbreCreationBaseController::montrerTexte(bool hommes, Texte action, const QVariant &valeur)
{
    const KLArbreCreationControlesTexte &t = controlesTexte(hommes);
    switch (action) {
    case Texte::Police:
        if (QComboBox *polices = hommes ? m_popPolicesHomme : m_popPolicesFemmes) {
            // A font missing from the list gives -1, and the pop-up then keeps the row it shows.
            const int i = polices->findText(valeur.toString());
            if (i >= 0)
                selectionner(polices, i);
        }
        break;
    case Texte::TailleRelative:
        t.sliderPolice->setDoubleValue(valeur.toDouble());
        if (t.labelTailleRelative)
            t.labelTailleRelative->setText(KLArbreCreationTexte::libelleTaille(valeur.toDouble()));
        break;
    case Texte::CouleurPolice:
        t.colorPolice->setColor(valeur.value<QColor>());
        break;
    case Texte::Alignement:
        selectionner(t.segAlignment, segmentPourAlignement(valeur.toInt()));
        break;
    case Texte::Interligne:
        if (t.tfInterligne) {
            const QSignalBlocker bloque(t.tfInterligne);
            // Rounded, not truncated: 1.15 times 100 falls just under 115 in floating point, and
            // truncation would show 114.
            t.tfInterligne->setText(QString::number(qRound(valeur.toDouble() * 100)));
        }
        break;
    case Texte::ModeTexte:
        selectionner(t.popModeTexte, valeur.toInt());
        break;
    }
}

// Returns one side's relative size to 1. The side is found from where the sender sits: inside the
// women's tab view it is the women, and anywhere else, a null sender included, it is the men.
void KLArbreCreationBaseController::resetTailleRelativePolice(QObject *sender)
{
    auto *widget = qobject_cast<QWidget *>(sender);
    const bool femmes = widget && m_tabViewCasesFemme
        && (widget == m_tabViewCasesFemme || m_tabViewCasesFemme->isAncestorOf(widget));
    KLArbreDoubleSlider *slider = controlesTexte(!femmes).sliderPolice;
    slider->setDoubleValue(1.0);
    // The slider stands in as sender in place of the button, as if it had been moved. The explicit
    // call applies 1.0 without relying on the slider to signal a value set by code.
    changeTexte(slider, Texte::TailleRelative, 1.0);
}

// Reads the content model chosen in the pop-up by name and copies its frames into the boxes and
// the theme. The classic window writes to the theme's one model per side, the others to one model
// per edited generation.
void KLArbreCreationBaseController::changeContenu(QComboBox *sender)
{
    checkChangeHommesEtFemmes(sender);
    const int index = sender->currentIndex();
    const QString nom = sender->itemData(index, Qt::UserRole).toString();
    const Fenetre fenetre = fenetreTexte();
    // In the classic window the same pop-up mixes two types, so the row decides; elsewhere the
    // sample tree's type applies.
    const int type = fenetre == Fenetre::Classique
        ? KLArbreCreationListes::typePourIndexClassique(index, m_basculeContenu)
        : m_infosArbre.typeArbre();
    const std::shared_ptr<KLArbreCaseContenu> modele = KLArbreCaseContenu::caseContenuWithName(nom, type);
    // A name that yields no model ends with a beep, before any box, pop-up or theme is touched.
    // The m_beeper callback, when set, replaces the system sound.
    if (!modele) {
        if (m_beeper)
            m_beeper();
        else
            QApplication::beep();
        return;
    }
    // Finds the entry by its stored name, not by the sender's row, so it also serves the pop-up of
    // the other side. An unknown name leaves the selection alone.
    const auto montrer = [this, &nom](bool hommes) {
        QComboBox *popup = controlesTexte(hommes).popContenu;
        const int i = popup->findData(nom, Qt::UserRole);
        if (i >= 0)
            selectionner(popup, i);
    };
    if (fenetre == Fenetre::Classique) {
        for (bool hommes : { true, false }) {
            if (!(hommes ? changeHommes() : changeFemmes()))
                continue;
            montrer(hommes);
            if (m_currentTheme) {
                if (hommes)
                    m_currentTheme->setNomContenuHomme(nom);
                else
                    m_currentTheme->setNomContenuFemme(nom);
                // The theme may have no model for that side; its name is then recorded and the
                // frame copy is skipped.
                if (const auto contenu
                    = hommes ? m_currentTheme->contenuHomme() : m_currentTheme->contenuFemme())
                    contenu->changeContenusFrameFromContenuCase(modele.get());
            }
            for (KLArbreCaseIndividuView *box : casesDuCote(hommes)) {
                // The spouse frames are completed before the model's frames are copied in, and the
                // cache is dropped last so that it does not outlive the old content.
                KLArbreCreationTexte::completerCadresConjoints(*box);
                box->changeContenusFrameFromContenuCase(modele.get());
                box->removeCache();
            }
        }
    } else {
        // These boxes are resized once they have their new frames, since autosize works on the
        // content already in place.
        for (KLArbreCaseIndividuView *box : casesEditees()) {
            box->changeContenusFrameFromContenuCase(modele.get());
            box->autosize();
        }
        for (bool hommes : { true, false })
            if (hommes ? changeHommes() : changeFemmes())
                montrer(hommes);
        for (bool hommes : { true, false })
            if (hommes ? changeHommes() : changeFemmes())
                for (const auto &contenu : contenusEdites(hommes))
                    if (contenu) {
                        // Here the name is stored on the generation's own model, so different
                        // generations of one theme can use different content models.
                        contenu->setNomCaseContenu(nom);
                        contenu->changeContenusFrameFromContenuCase(modele.get());
                    }
    }
    // The read model was only handed on: its person list goes.
    modele->invalidate();
    updateAfterParamsChanged();
}

// Gives the theme's content models that an edit of one side must reach, one entry per generation
// to change: two selected generations give two entries. Entries can be null, and callers test
// them.
QList<std::shared_ptr<KLArbreCaseContenu>> KLArbreCreationGabaritController::contenusEdites(bool hommes) const
{
    QList<std::shared_ptr<KLArbreCaseContenu>> contenus;
    // Without a theme the list is empty, so the callers' loops do nothing and only the boxes and
    // controls change.
    if (!m_currentTheme)
        return contenus;
    const qint64 sexe
        = hommes ? KLArbreCreationThemesRules::kSexeHomme : KLArbreCreationThemesRules::kSexeFemme;
    for (qint64 g : m_indexesGenerationsToChange)
        contenus.append(m_currentTheme->contenuForGeneration(g, sexe));
    return contenus;
}

// Builds and wires one side's photo controls. Several rows and page numbers double as the codes
// sent to changePhoto, so their order must not change.
void KLArbreCreationBaseController::addControlesPhoto(QFormLayout *form, bool hommes)
{
    QWidget *page = form->parentWidget();
    KLArbreCreationControlesPhoto &p = hommes ? m_photoHomme : m_photoFemme;
    const auto popup = [page, hommes](const char *base, std::initializer_list<const char *> cles) {
        auto *pop = new QComboBox(page);
        pop->setObjectName(nomCote(base, hommes));
        for (const char *cle : cles)
            pop->addItem(loc(cle));
        return pop;
    };
    p.cbHasPhoto = new QCheckBox(loc("KLLOC_CREATION_THEMES_PHOTO"), page);
    p.cbHasPhoto->setObjectName(nomCote("cbHasPhoto", hommes));
    form->addRow(p.cbHasPhoto);
    // The row is the position code: 0 left, 1 top, 2 right.
    p.segPositionPhoto = popup("segPositionPhoto",
        { "KLLOC_CREATION_THEMES_PHOTO_GAUCHE", "KLLOC_CREATION_THEMES_PHOTO_HAUT",
            "KLLOC_CREATION_THEMES_PHOTO_DROITE" });
    form->addRow(loc("KLLOC_CREATION_THEMES_PHOTO_POSITION"), p.segPositionPhoto);
    p.sliderPhoto = new KLArbreDoubleSlider(page);
    p.sliderPhoto->setObjectName(nomCote("sliderPhoto", hommes));
    p.sliderPhoto->setDoubleRange(20, 200);
    form->addRow(loc("KLLOC_CREATION_THEMES_PHOTO_TAILLE"), p.sliderPhoto);
    // The row is the frame type: 0 none, 1 line, 2 drawn model. The same number selects the page
    // of the stack built below.
    p.popCadrePhoto = popup("popCadrePhoto",
        { "KLLOC_CREATION_THEMES_PHOTO_SANS_CADRE", "KLLOC_CREATION_THEMES_PHOTO_LIGNE",
            "KLLOC_CREATION_THEMES_PHOTO_MODELE" });
    form->addRow(loc("KLLOC_CREATION_THEMES_PHOTO_CADRE"), p.popCadrePhoto);

    // One page per frame type, in code order.
    p.tabViewCadrePhoto = new QStackedWidget(page);
    p.tabViewCadrePhoto->setObjectName(nomCote("tabViewCadrePhoto", hommes));
    // The blank page stands for type 0; without it the line settings would move to index 0 and no
    // longer match their type.
    p.tabViewCadrePhoto->addWidget(new QWidget(p.tabViewCadrePhoto));
    auto *ligne = new QWidget(p.tabViewCadrePhoto);
    auto *l = new QFormLayout(ligne);
    l->setContentsMargins(0, 0, 0, 0);
    p.colorPhotoBordure = new KLArbreColorWell(ligne);
    p.colorPhotoBordure->setObjectName(nomCote("colorPhotoBordure", hommes));
    l->addRow(loc("KLLOC_CREATION_THEMES_PHOTO_COULEUR_LIGNE"), p.colorPhotoBordure);
    p.sliderPhotoBordure = new KLArbreDoubleSlider(ligne);
    p.sliderPhotoBordure->setObjectName(nomCote("sliderPhotoBordure", hommes));
    l->addRow(loc("KLLOC_CREATION_THEMES_BORDURE_PHOTO"), p.sliderPhotoBordure);
    p.tabViewCadrePhoto->addWidget(ligne);
    auto *modele = new QWidget(p.tabViewCadrePhoto);
    // The fan window gets no pop-up of drawn models, but its page is still added below, so the
    // stack has three pages in every window. The pointer is tested wherever it is used.
    if (fenetreTexte() != Fenetre::Eventail) {
        auto *m = new QVBoxLayout(modele);
        m->setContentsMargins(0, 0, 0, 0);
        p.popModeleCadrePhoto = new QComboBox(modele);
        p.popModeleCadrePhoto->setObjectName(nomCote("popModeleCadrePhoto", hommes));
        m->addWidget(p.popModeleCadrePhoto);
    }
    p.tabViewCadrePhoto->addWidget(modele);
    form->addRow(p.tabViewCadrePhoto);

    // The clicked signal comes from the user and not from setChecked, so montrerPhoto can tick the
    // box without starting another change.
    connect(p.cbHasPhoto, &QCheckBox::clicked, this,
        [this, c = p.cbHasPhoto] { changePhoto(c, Photo::HasPhoto, c->checkState() == Qt::Checked); });
    connect(p.segPositionPhoto, &QComboBox::activated, this,
        [this, s = p.segPositionPhoto](int i) { changePhoto(s, Photo::Position, i); });
    connect(p.sliderPhoto, &KLArbreDoubleSlider::doubleValueChanged, this,
        [this, s = p.sliderPhoto](double v) { changePhoto(s, Photo::Taille, v); });
    // The frame type takes a detour through selectTypeCadrePhoto because choosing type 2 must also
    // apply a drawn model.
    connect(p.popCadrePhoto, &QComboBox::activated, this,
        [this, c = p.popCadrePhoto] { selectTypeCadrePhoto(c); });
    connect(p.colorPhotoBordure, &KLArbreColorWell::colorChosen, this,
        [this, w = p.colorPhotoBordure](const QColor &c) { changePhoto(w, Photo::CouleurBordure, c); });
    connect(p.sliderPhotoBordure, &KLArbreDoubleSlider::doubleValueChanged, this,
        [this, s = p.sliderPhotoBordure](double v) { changePhoto(s, Photo::LargeurBordure, v); });
    if (p.popModeleCadrePhoto)
        connect(p.popModeleCadrePhoto, &QComboBox::activated, this, [this, c = p.popModeleCadrePhoto](int i) {
            // The pop-up's row is used as an index into m_cadresPhotoDisponibles, so both must
            // list the frames in the same order. A row outside the list gives an empty value.
            changePhoto(c, Photo::ModeleCadre, m_cadresPhotoDisponibles.value(i));
        });
}

// Follows the same path as changeTexte for the photo settings: boxes, then controls, then the
// theme's models, then one refresh.
void KLArbreCreationBaseController::changePhoto(QObject *sender, Photo action, const QVariant &valeur)
{
    const Fenetre fenetre = fenetreTexte();
    // Tested before anything else, so an action that does not apply to this window changes nothing
    // and causes no refresh.
    if (!KLArbreCreationTexte::photoActive(action, fenetre))
        return;
    checkChangeHommesEtFemmes(sender);
    const bool classique = fenetre == Fenetre::Classique;
    for (KLArbreCaseIndividuView *box : casesEditees()) {
        // A box may have no content, in which case the setting is skipped, but apresPhoto still
        // runs for it.
        if (const auto contenu = box->contenu())
            KLArbreCreationTexte::appliquerPhoto(*contenu, action, valeur, true);
        KLArbreCreationTexte::apresPhoto(*box, action, fenetre);
    }
    for (bool hommes : { true, false })
        if (hommes ? changeHommes() : changeFemmes())
            montrerPhoto(hommes, action, valeur);
    for (bool hommes : { true, false })
        if (hommes ? changeHommes() : changeFemmes())
            for (const auto &contenu : contenusEdites(hommes))
                if (contenu)
                    KLArbreCreationTexte::appliquerPhoto(*contenu, action, valeur, classique);
    updateAfterParamsChanged();
}

// Applies the frame type and, for type 2, the drawn model as a second change. Choosing type 2
// therefore refreshes the tree twice when the model pop-up exists. The fan window leaves at once
// and its stack stays on its page.
void KLArbreCreationBaseController::selectTypeCadrePhoto(QComboBox *sender)
{
    if (fenetreTexte() == Fenetre::Eventail)
        return;
    const int type = sender->currentIndex();
    changePhoto(sender, Photo::TypeCadre, type);
    if (type != 2)
        return;
    // The drawn frame model selected in the same side's pop-up applies too.
    QComboBox *modeles
        = (sender == m_photoFemme.popCadrePhoto ? m_photoFemme : m_photoHomme).popModeleCadrePhoto;
    // With nothing selected the index is -1, and value() then gives an empty name instead of
    // reading outside the list.
    if (modeles)
        changePhoto(modeles, Photo::ModeleCadre, m_cadresPhotoDisponibles.value(modeles->currentIndex()));
}

// Counterpart of montrerTexte for the photo controls: it displays a value on one side and applies
// nothing.
void KLArbreCreationBaseController::montrerPhoto(bool hommes, Photo action, const QVariant &valeur)
{
    const KLArbreCreationControlesPhoto &p = controlesPhoto(hommes);
    switch (action) {
    case Photo::HasPhoto:
        p.cbHasPhoto->setChecked(valeur.toBool());
        break;
    case Photo::Position:
        selectionner(p.segPositionPhoto, valeur.toInt());
        break;
    case Photo::Taille:
        p.sliderPhoto->setDoubleValue(valeur.toDouble());
        break;
    case Photo::TypeCadre:
        selectionner(p.popCadrePhoto, valeur.toInt());
        // The pop-up was moved with its signals blocked and is not tied to the stack, so the page
        // is changed by hand. Type 1, for instance, brings up the line's colour and width.
        p.tabViewCadrePhoto->setCurrentIndex(valeur.toInt());
        break;
    case Photo::CouleurBordure:
        p.colorPhotoBordure->setColor(valeur.value<QColor>());
        break;
    case Photo::LargeurBordure:
        p.sliderPhotoBordure->setDoubleValue(valeur.toDouble());
        break;
    case Photo::ModeleCadre:
        // A frame name missing from the list gives -1, which clears the selection. In the fan
        // window the pop-up is null and selectionner ignores the call.
        selectionner(
            p.popModeleCadrePhoto, static_cast<int>(m_cadresPhotoDisponibles.indexOf(valeur.toString())));
        break;
    }
}
