// The box look controls of the theme designers, per side: fill, border,
// frame model and link lines; their actions and how they show a model.
#include "Arbres/CreationModeles/Fenetres/KLArbreCreationBaseController.h"

#include "Arbres/Arbre/Fenetres/KLArbreScrollView.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreTraitView.h"
#include "Arbres/Fenetres/KLArbreColorWell.h"
#include "Arbres/Fenetres/KLArbreDoubleSlider.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using Action = KLArbreCreationApparence::Action;

namespace
{

// The object name of a side's control: the men's with "Homme" (or the
// three-m spelling of the two width sliders), the women's with "Femme".
QString nom(const char *base, bool hommes, bool troisM = false)
{
    // Gives for example "sliderLargBordureHommme" for the base "sliderLargBordure" with hommes and
    // troisM set. The women's name ignores troisM and is "sliderLargBordureFemme" either way.
    return QString::fromLatin1(base)
        + (hommes ? (troisM ? QStringLiteral("Hommme") : QStringLiteral("Homme")) : QStringLiteral("Femme"));
}

} // namespace

// Builds one side's controls into the form, keeps their pointers in that side's structure, and
// connects them last. With complet the side also gets the background image list, the corner kind,
// the frame model and width, and the link line controls; without it, it gets a read-only field for
// the gradient angle instead. Code that uses these pointers later has to allow for the ones that
// were not created.
void KLArbreCreationBaseController::addControlesApparence(QFormLayout *form, bool hommes, bool complet)
{
    // The form must already be installed on a widget: parentWidget gives null otherwise, and the
    // controls would be created without a parent.
    QWidget *page = form->parentWidget();
    // A reference into the member, not a copy, so the pointers stored here are the ones the
    // montrer methods use later.
    KLArbreCreationControlesApparence &c = hommes ? m_apparenceHomme : m_apparenceFemme;
    const auto popup = [page, hommes](const char *base, std::initializer_list<const char *> cles) {
        auto *p = new QComboBox(page);
        p->setObjectName(nom(base, hommes));
        for (const char *cle : cles)
            p->addItem(loc(cle));
        return p;
    };
    const auto puits = [page, hommes](const char *base) {
        auto *w = new KLArbreColorWell(page);
        w->setObjectName(nom(base, hommes));
        return w;
    };
    const auto curseur = [page, hommes](const char *base, double bas, double haut, bool troisM = false) {
        auto *s = new KLArbreDoubleSlider(page);
        s->setObjectName(nom(base, hommes, troisM));
        s->setDoubleRange(bas, haut);
        return s;
    };

    // Fill: one page per kind, in code order.
    c.popRemplissage = popup("popRemplissage",
        { "KLLOC_PALCASES_FOND_AUCUN", "KLLOC_PALCASES_FOND_UNI", "KLLOC_PALCASES_FOND_DEGRADE",
            "KLLOC_PALCASES_FOND_IMAGE" });
    form->addRow(loc("KLLOC_PALCASES_FOND"), c.popRemplissage);
    // Page numbers must equal the positions in popRemplissage, since montrerApparence sets both
    // from the same value: 0 none, 1 plain colour, 2 gradient, 3 image.
    c.tabRemplissage = new QStackedWidget(page);
    c.tabRemplissage->setObjectName(nom("tabRemplissage", hommes));
    // An empty page for "none". Without it each later page would move down by one, and choosing
    // the plain colour (1) would show the gradient.
    c.tabRemplissage->addWidget(new QWidget(c.tabRemplissage));
    c.colorCaseUnie = puits("colorCaseUnie");
    c.tabRemplissage->addWidget(c.colorCaseUnie);
    auto *degrade = new QWidget(c.tabRemplissage);
    auto *d = new QVBoxLayout(degrade);
    d->setContentsMargins(0, 0, 0, 0);
    auto *couleurs = new QHBoxLayout;
    c.color1Gradient = puits("color1Gradient");
    c.btnSwapGradient = new QToolButton(degrade);
    c.btnSwapGradient->setObjectName(nom("btnSwapGradient", hommes));
    c.btnSwapGradient->setText(QStringLiteral("\u21c4"));
    c.btnSwapGradient->setToolTip(loc("KLLOC_PALCASES_INTERVERTIR"));
    c.color2Gradient = puits("color2Gradient");
    couleurs->addWidget(c.color1Gradient);
    couleurs->addWidget(c.btnSwapGradient);
    couleurs->addWidget(c.color2Gradient);
    couleurs->addStretch(1);
    // The wells were created as children of the page. Adding the row to the layout of degrade
    // moves them into that widget, so they show and hide with the gradient page.
    d->addLayout(couleurs);
    c.sliderAngleGradient = curseur("sliderAngleGradient", 0, 360);
    d->addWidget(c.sliderAngleGradient);
    // The angle field displays what the slider holds and cannot be typed in; montrerApparence
    // writes its text.
    if (!complet) {
        c.tfAngleGradient = new QLineEdit(degrade);
        c.tfAngleGradient->setObjectName(nom("tfAngleGradient", hommes));
        c.tfAngleGradient->setReadOnly(true);
        c.tfAngleGradient->setMaximumWidth(60);
        d->addWidget(c.tfAngleGradient);
    }
    c.tabRemplissage->addWidget(degrade);
    // This page is added even when it stays empty. Without it, choosing fill 3 would name a page
    // that does not exist, and the stack would keep showing the previous one.
    auto *image = new QWidget(c.tabRemplissage);
    if (complet) {
        auto *i = new QVBoxLayout(image);
        i->setContentsMargins(0, 0, 0, 0);
        // Created without entries here. Whoever fills it must keep the order of
        // m_imagesFondCaseDisponibles, because the chosen position is looked up in that list, and
        // must store the model name as user data, because montrerApparenceComplete searches there.
        c.popImageFond = new QComboBox(image);
        c.popImageFond->setObjectName(nom("popImageFond", hommes));
        i->addWidget(c.popImageFond);
    }
    c.tabRemplissage->addWidget(image);
    form->addRow(c.tabRemplissage);

    // Border: kind, then one page per kind.
    c.vueBordure = new QWidget(page);
    c.vueBordure->setObjectName(nom("vueBordure", hommes));
    auto *bordure = new QFormLayout(c.vueBordure);
    bordure->setContentsMargins(0, 0, 0, 0);
    c.popBordure = popup("popBordure",
        { "KLLOC_PALCASES_BORDURE_AUCUNE", "KLLOC_PALCASES_BORDURE_LIGNE", "KLLOC_PALCASES_BORDURE_CADRE" });
    // The helper creates its controls as children of the page; this one belongs inside vueBordure,
    // to be hidden along with it.
    c.popBordure->setParent(c.vueBordure);
    bordure->addRow(loc("KLLOC_PALCASES_BORDURE"), c.popBordure);
    // Same rule as for the fill: page 0 is none, 1 the line and 2 the frame, matching the
    // positions in popBordure.
    c.tabBordure = new QStackedWidget(c.vueBordure);
    c.tabBordure->setObjectName(nom("tabBordure", hommes));
    c.tabBordure->addWidget(new QWidget(c.tabBordure));
    auto *ligne = new QWidget(c.tabBordure);
    auto *l = new QVBoxLayout(ligne);
    l->setContentsMargins(0, 0, 0, 0);
    if (complet) {
        // The position is itself the value sent: 0 for square corners, 1 for rounded ones.
        c.popBordureLigne = popup("popBordureLigne",
            { "KLLOC_CREATION_THEMES_COINS_CARRES", "KLLOC_CREATION_THEMES_COINS_ARRONDIS" });
        c.popBordureLigne->setParent(ligne);
        l->addWidget(c.popBordureLigne);
    }
    c.colorBordure = puits("colorBordure");
    c.colorBordure->setParent(ligne);
    l->addWidget(c.colorBordure);
    c.sliderLargBordure = curseur("sliderLargBordure", 0.25, 10, true);
    c.sliderLargBordure->setParent(ligne);
    l->addWidget(c.sliderLargBordure);
    c.tabBordure->addWidget(ligne);
    // Added empty when complet is not set, so that border kind 2 still has a page to turn to.
    auto *cadre = new QWidget(c.tabBordure);
    if (complet) {
        auto *k = new QVBoxLayout(cadre);
        k->setContentsMargins(0, 0, 0, 0);
        c.sliderLargCadreCase = curseur("sliderLargCadreCase", 1, 40, true);
        c.sliderLargCadreCase->setParent(cadre);
        // Also created without entries. Its entries must follow the order of
        // m_cadresCaseDisponibles, and their visible text must be the model name, which is what
        // montrerApparenceComplete searches for.
        c.popModeleCadreCase = new QComboBox(cadre);
        c.popModeleCadreCase->setObjectName(nom("popModeleCadreCase", hommes));
        k->addWidget(c.popModeleCadreCase);
        k->addWidget(c.sliderLargCadreCase);
    }
    c.tabBordure->addWidget(cadre);
    bordure->addRow(c.tabBordure);
    form->addRow(c.vueBordure);

    if (complet) {
        c.popTypeTrait = popup("popTypeTrait",
            { "KLLOC_PALCASES_TRAIT_DROIT", "KLLOC_PALCASES_TRAIT_COUDE", "KLLOC_PALCASES_TRAIT_COURBE" });
        form->addRow(loc("KLLOC_PALCASES_TRAIT_TYPE"), c.popTypeTrait);
        c.popStyleTrait = popup("popStyleTrait",
            { "KLLOC_CREATION_THEMES_TRAIT_PLEIN", "KLLOC_CREATION_THEMES_TRAIT_POINTILLE",
                "KLLOC_CREATION_THEMES_TRAIT_TIRETS_COURTS", "KLLOC_CREATION_THEMES_TRAIT_TIRETS_RONDS",
                "KLLOC_CREATION_THEMES_TRAIT_TIRETS_LONGS" });
        form->addRow(loc("KLLOC_PALCASES_TRAIT_STYLE"), c.popStyleTrait);
        c.sliderTrait = curseur("sliderTrait", 0.5, 10);
        form->addRow(loc("KLLOC_PALCASES_TRAIT_LARGEUR"), c.sliderTrait);
        c.colorTrait = puits("colorTrait");
        form->addRow(loc("KLLOC_CREATION_THEMES_COULEUR_TRAIT"), c.colorTrait);
    }

    // Every control sends its action with itself as sender.
    const auto index = [this](QComboBox *p, Action action) {
        // The activated signal comes from a choice by the user and not from setCurrentIndex, so
        // showing a model in the pop-up does not send the action back. The pointer is captured by
        // value, as it must outlive this method's local names.
        connect(p, &QComboBox::activated, this, [this, p, action](int i) { changeApparence(p, action, i); });
    };
    const auto couleur = [this](KLArbreColorWell *w, Action action) {
        connect(w, &KLArbreColorWell::colorChosen, this,
            [this, w, action](const QColor &col) { changeApparence(w, action, col); });
    };
    const auto flottant = [this](KLArbreDoubleSlider *s, Action action) {
        connect(s, &KLArbreDoubleSlider::doubleValueChanged, this,
            [this, s, action](double v) { changeApparence(s, action, v); });
    };
    connect(c.popRemplissage, &QComboBox::activated, this,
        [this, p = c.popRemplissage](int i) { changeApparence(p, Action::Remplissage, i); });
    couleur(c.colorCaseUnie, Action::CouleurUnie);
    couleur(c.color1Gradient, Action::Couleur1Gradient);
    couleur(c.color2Gradient, Action::Couleur2Gradient);
    flottant(c.sliderAngleGradient, Action::AngleGradient);
    // A swap carries no value, so the click goes to swapGradientColors, with the button as sender,
    // instead of changeApparence.
    connect(c.btnSwapGradient, &QToolButton::clicked, this,
        [this, b = c.btnSwapGradient] { swapGradientColors(b); });
    index(c.popBordure, Action::Bordure);
    couleur(c.colorBordure, Action::CouleurBordure);
    flottant(c.sliderLargBordure, Action::LargeurBordure);
    // The controls connected below are created only when complet is set.
    if (!complet)
        return;
    // Sends the model name rather than the position. The list is read at the moment of the choice,
    // so it may be filled after this connection is made; a position outside it gives an empty
    // name.
    connect(c.popImageFond, &QComboBox::activated, this, [this, p = c.popImageFond](int i) {
        changeApparence(p, Action::ImageFond, m_imagesFondCaseDisponibles.value(i));
    });
    index(c.popBordureLigne, Action::TypeLigneBordure);
    flottant(c.sliderLargCadreCase, Action::LargeurCadre);
    connect(c.popModeleCadreCase, &QComboBox::activated, this, [this, p = c.popModeleCadreCase](int i) {
        changeApparence(p, Action::ModeleCadre, m_cadresCaseDisponibles.value(i));
    });
    index(c.popTypeTrait, Action::TraitType);
    index(c.popStyleTrait, Action::TraitStyle);
    flottant(c.sliderTrait, Action::TraitLargeur);
    couleur(c.colorTrait, Action::TraitCouleur);
}

// Gives no link line for either side, so with this version the link branch of changeApparence has
// nothing to apply a value to.
QList<std::shared_ptr<KLArbreTraitView>> KLArbreCreationBaseController::traitsEdites(bool) const
{
    return {};
}

// Path of a user's change: the value is applied to the edited boxes, then, for each side
// concerned, shown in that side's controls and applied to its edited link lines or looks, and
// finally the tree is laid out again or just repainted.
void KLArbreCreationBaseController::changeApparence(QObject *sender, Action action, const QVariant &valeur)
{
    // Must come before the sides are asked for below: it is given the control that was used, and
    // changeHommes and changeFemmes are read after it.
    checkChangeHommesEtFemmes(sender);
    const bool fan = gabarit();
    for (KLArbreCaseIndividuView *box : casesEditees()) {
        // In this mode each box drops its cache before it takes the new value.
        if (fan)
            box->removeCache();
        KLArbreCreationApparence::appliquer(*box, action, valeur);
    }
    // Both sides can be concerned at once. A colour chosen with the men's well then also appears
    // in the women's well and reaches the women's looks.
    for (bool hommes : { true, false }) {
        if (!(hommes ? changeHommes() : changeFemmes()))
            continue;
        // Runs for the side of the control just used as well, because this call is also what turns
        // the stacked pages and updates the angle text.
        montrerApparence(hommes, action, valeur);
        if (action == Action::Remplissage && !fan)
            montrerVueBordure(hommes, valeur.toInt());
        // An action on the links goes to the side's link lines, any other to its looks; the boxes
        // above received the value in both cases. Null entries are skipped.
        if (KLArbreCreationApparence::estTrait(action)) {
            for (const auto &trait : traitsEdites(hommes))
                if (trait)
                    KLArbreCreationApparence::appliquer(*trait, action, valeur);
        } else {
            for (const auto &apparence : apparencesEditees(hommes))
                if (apparence)
                    KLArbreCreationApparence::appliquer(*apparence, action, valeur);
        }
    }
    // A full update is made for every action in the fan mode, and otherwise for the actions that
    // relayoutClassique names. The remaining ones need just a repaint, if there is a view.
    if (fan || KLArbreCreationApparence::relayoutClassique(action))
        updateAfterParamsChanged();
    else if (m_vueArbre)
        m_vueArbre->setNeedsDisplay();
}

// Hides the border part while the fill is an image and shows it for any other fill. Neither
// montrerApparence nor montrerApparenceComplete calls this, so code that displays a fill through
// them must call it separately where the border part has to follow.
void KLArbreCreationBaseController::montrerVueBordure(bool hommes, int typeFond)
{
    if (QWidget *vue = controlesApparence(hommes).vueBordure)
        vue->setVisible(typeFond != KLArbreCreationApparence::kRemplissageImage);
}

// Displays one value in one side's controls without changing any model. Controls that the side
// does not have are skipped. The value must have the type the action expects: a position, a
// colour, a number or a model name.
void KLArbreCreationBaseController::montrerApparence(bool hommes, Action action, const QVariant &valeur)
{
    const KLArbreCreationControlesApparence &c = controlesApparence(hommes);
    const auto index = [](QComboBox *p, int i, QStackedWidget *pages = nullptr) {
        if (p) {
            // Blocks the pop-up's signals while its position is set by code; they are released at
            // the end of this block, before the page is turned.
            const QSignalBlocker bloque(p);
            p->setCurrentIndex(i);
        }
        if (pages)
            pages->setCurrentIndex(i);
    };
    const auto couleur = [](KLArbreColorWell *w, const QVariant &v) {
        if (w)
            w->setColor(v.value<QColor>());
    };
    const auto flottant = [](KLArbreDoubleSlider *s, const QVariant &v) {
        if (s)
            s->setDoubleValue(v.toDouble());
    };
    switch (action) {
    case Action::Remplissage:
        index(c.popRemplissage, valeur.toInt(), c.tabRemplissage);
        break;
    case Action::CouleurUnie:
        couleur(c.colorCaseUnie, valeur);
        break;
    case Action::Couleur1Gradient:
        couleur(c.color1Gradient, valeur);
        break;
    case Action::Couleur2Gradient:
        couleur(c.color2Gradient, valeur);
        break;
    case Action::AngleGradient:
        flottant(c.sliderAngleGradient, valeur);
        // The decimals are cut, not rounded: 359.7 is shown as "359".
        if (c.tfAngleGradient)
            c.tfAngleGradient->setText(QString::number(static_cast<int>(std::trunc(valeur.toDouble()))));
        break;
    case Action::ImageFond:
        // The reverse of the lookup made when the user chooses. A name missing from the list gives
        // -1, which leaves the pop-up with no selection.
        index(c.popImageFond, static_cast<int>(m_imagesFondCaseDisponibles.indexOf(valeur.toString())));
        break;
    case Action::Bordure:
        index(c.popBordure, valeur.toInt(), c.tabBordure);
        break;
    case Action::TypeLigneBordure:
        index(c.popBordureLigne, valeur.toInt());
        break;
    case Action::CouleurBordure:
        couleur(c.colorBordure, valeur);
        break;
    case Action::LargeurBordure:
        flottant(c.sliderLargBordure, valeur);
        break;
    case Action::LargeurCadre:
        flottant(c.sliderLargCadreCase, valeur);
        break;
    case Action::ModeleCadre:
        index(c.popModeleCadreCase, static_cast<int>(m_cadresCaseDisponibles.indexOf(valeur.toString())));
        break;
    case Action::TraitType:
        index(c.popTypeTrait, valeur.toInt());
        break;
    case Action::TraitStyle:
        index(c.popStyleTrait, valeur.toInt());
        break;
    case Action::TraitLargeur:
        flottant(c.sliderTrait, valeur);
        break;
    case Action::TraitCouleur:
        couleur(c.colorTrait, valeur);
        break;
    }
}

// Shows a whole look, value by value, through montrerApparence. The two model pop-ups are handled
// apart, so that a model they do not offer leaves their selection as it is instead of clearing it.
void KLArbreCreationBaseController::montrerApparenceComplete(bool hommes, const KLArbreCaseApparence &a)
{
    montrerApparence(hommes, Action::Remplissage, a.typeFond());
    montrerApparence(hommes, Action::CouleurUnie, a.couleurFond());
    montrerApparence(hommes, Action::Couleur1Gradient, a.couleurGradientUn());
    montrerApparence(hommes, Action::Couleur2Gradient, a.couleurGradientDeux());
    montrerApparence(hommes, Action::AngleGradient, a.angleGradient());
    montrerApparence(hommes, Action::Bordure, a.typeBordure());
    montrerApparence(hommes, Action::CouleurBordure, a.couleurBordure());
    montrerApparence(hommes, Action::LargeurBordure, a.largeurBordure());
    const KLArbreCreationControlesApparence &c = controlesApparence(hommes);
    if (c.popImageFond) {
        // Searches the user data of the entries, whereas the frame models below are found by their
        // visible text.
        const int i = c.popImageFond->findData(a.modeleImageFond(), Qt::UserRole);
        const QSignalBlocker bloque(c.popImageFond);
        if (i >= 0)
            c.popImageFond->setCurrentIndex(i);
    }
    if (c.sliderLargCadreCase)
        montrerApparence(hommes, Action::LargeurCadre, a.largeurCadre());
    if (c.popModeleCadreCase) {
        const int i = c.popModeleCadreCase->findText(a.modeleCadreVectoriel());
        const QSignalBlocker bloque(c.popModeleCadreCase);
        if (i >= 0)
            c.popModeleCadreCase->setCurrentIndex(i);
    }
}

void KLArbreCreationBaseController::montrerTrait(bool hommes, const KLArbreTraitView &trait)
{
    montrerApparence(hommes, Action::TraitType, trait.typeTrait());
    montrerApparence(hommes, Action::TraitStyle, trait.styleTrait());
    montrerApparence(hommes, Action::TraitLargeur, trait.epaisseur());
    // A line without a valid colour leaves the well on the colour it already shows.
    if (trait.couleur().isValid())
        montrerApparence(hommes, Action::TraitCouleur, trait.couleur());
}

// Shows a box's text and photo settings in one side's controls: font and photo border width
// directly, the rest through montrerTexte and montrerPhoto.
void KLArbreCreationBaseController::montrerContenu(bool hommes, const KLArbreCaseContenu &contenu)
{
    QComboBox *polices = hommes ? m_popPolicesHomme : m_popPolicesFemmes;
    if (polices) {
        const QSignalBlocker bloque(polices);
        // A font missing from the list is written as text if the pop-up can be edited; otherwise
        // the previous selection stays.
        const int i = polices->findText(contenu.nomPolice());
        if (i >= 0)
            polices->setCurrentIndex(i);
        else if (polices->isEditable())
            polices->setEditText(contenu.nomPolice());
    }
    if (KLArbreDoubleSlider *bordure = hommes ? m_sliderPhotoBordureHomme : m_sliderPhotoBordureFemme)
        bordure->setDoubleValue(contenu.largeurBordureLignePhoto());

    using Texte = KLArbreCreationTexte::Action;
    using Photo = KLArbreCreationTexte::Photo;
    montrerTexte(hommes, Texte::TailleRelative, contenu.tailleRelativePolice());
    montrerTexte(hommes, Texte::CouleurPolice, contenu.couleurPolice());
    montrerTexte(hommes, Texte::Alignement, static_cast<qulonglong>(contenu.alignement()));
    // Line spacing and text mode are shown for the fan window alone.
    if (fenetreTexte() == KLArbreCreationTexte::Fenetre::Eventail) {
        montrerTexte(hommes, Texte::Interligne, contenu.facteurInterligne());
        montrerTexte(hommes, Texte::ModeTexte, contenu.modeTexteEventail());
    }
    montrerPhoto(hommes, Photo::HasPhoto, contenu.hasPhoto());
    montrerPhoto(hommes, Photo::Taille, contenu.taillePhoto());
    montrerPhoto(hommes, Photo::Position, contenu.positionPhoto());
    montrerPhoto(hommes, Photo::TypeCadre, contenu.typeCadrePhoto());
    if (contenu.couleurBordureLignePhoto().isValid())
        montrerPhoto(hommes, Photo::CouleurBordure, contenu.couleurBordureLignePhoto());
    // A frame model that the pop-up does not offer leaves it as it is.
    if (m_cadresPhotoDisponibles.contains(contenu.modeleCadrePhoto()))
        montrerPhoto(hommes, Photo::ModeleCadre, contenu.modeleCadrePhoto());
}

// Selects the entry with this title. Without the pop-up, or with a title it does not contain,
// nothing changes.
void KLArbreCreationBaseController::montrerNomContenu(bool hommes, const QString &titre)
{
    QComboBox *popup = controlesTexte(hommes).popContenu;
    if (!popup)
        return;
    const int i = popup->findText(titre);
    if (i < 0)
        return;
    const QSignalBlocker bloque(popup);
    popup->setCurrentIndex(i);
}
