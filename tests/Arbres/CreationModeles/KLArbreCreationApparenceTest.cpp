/*
 * Drives the overloads of appliquer with a table of look actions and a table of link actions,
 * reading each written value back through a getter stored in the same row. The look table is run
 * twice per row, on a bare KLArbreCaseApparence and on a box that holds one, so both targets must
 * accept the same action and value. Each row also fixes the answers of relayoutClassique and
 * estTrait, which sort the actions by whether they need a new layout and whether they belong to a
 * link. Objects are built afresh in each pass, so no row depends on an earlier one.
 */
#include "Arbres/CreationModeles/KLArbreCreationApparence.h"

#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreTraitView.h"

#include <gtest/gtest.h>

#include <QColor>

#include <functional>
#include <memory>

using Action = KLArbreCreationApparence::Action;

namespace
{

// One row ties an action to the value sent, the getter that must return it and the expected
// relayoutClassique answer. The getter returns a QVariant so that ints, doubles, colours and
// strings can share one comparison.
struct Champ {
    const char *nom;
    Action action;
    QVariant valeur;
    std::function<QVariant(const KLArbreCaseApparence &)> lu;
    bool relayout;
};

// The list is a function-local static, built on the first call and then handed out by const
// reference, so the loop in the test can hold references to its rows.
const QList<Champ> &champs()
{
    static const QList<Champ> liste {
        { "fill", Action::Remplissage, 2, [](const KLArbreCaseApparence &a) { return a.typeFond(); }, true },
        { "plain colour", Action::CouleurUnie, QColor(Qt::red),
            [](const KLArbreCaseApparence &a) { return a.couleurFond(); }, false },
        { "gradient start", Action::Couleur1Gradient, QColor(Qt::green),
            [](const KLArbreCaseApparence &a) { return a.couleurGradientUn(); }, false },
        { "gradient end", Action::Couleur2Gradient, QColor(Qt::blue),
            [](const KLArbreCaseApparence &a) { return a.couleurGradientDeux(); }, false },
        { "gradient angle", Action::AngleGradient, 45.5,
            [](const KLArbreCaseApparence &a) { return a.angleGradient(); }, false },
        { "background image", Action::ImageFond, QStringLiteral("Ivoire"),
            [](const KLArbreCaseApparence &a) { return a.modeleImageFond(); }, true },
        { "border", Action::Bordure, 2, [](const KLArbreCaseApparence &a) { return a.typeBordure(); },
            false },
        { "corners", Action::TypeLigneBordure, 1,
            [](const KLArbreCaseApparence &a) { return a.typeLigneBordure(); }, true },
        { "border colour", Action::CouleurBordure, QColor(Qt::cyan),
            [](const KLArbreCaseApparence &a) { return a.couleurBordure(); }, false },
        { "border width", Action::LargeurBordure, 3.5,
            [](const KLArbreCaseApparence &a) { return a.largeurBordure(); }, false },
        { "frame width", Action::LargeurCadre, 12.0,
            [](const KLArbreCaseApparence &a) { return a.largeurCadre(); }, false },
        { "frame model", Action::ModeleCadre, QStringLiteral("Baroque"),
            [](const KLArbreCaseApparence &a) { return a.modeleCadreVectoriel(); }, true },
    };
    return liste;
}

} // namespace

TEST(KLArbreCreationApparenceTest, EachLookActionWritesItsFieldOfTheModelAndOfABox)
{
    for (const Champ &c : champs()) {
        KLArbreCaseApparence modele;
        // The value has to differ from the default of a new model, or the comparison after
        // appliquer would pass even if nothing had been written. A new row therefore needs a
        // non-default value.
        ASSERT_NE(c.lu(modele), c.valeur) << c.nom;
        KLArbreCreationApparence::appliquer(modele, c.action, c.valeur);
        EXPECT_EQ(c.lu(modele), c.valeur) << c.nom;

        KLArbreCaseIndividuView box;
        // The box gets an appearance of its own before the call, since the result is read by
        // dereferencing box.apparence().
        box.setApparence(std::make_shared<KLArbreCaseApparence>());
        KLArbreCreationApparence::appliquer(box, c.action, c.valeur);
        EXPECT_EQ(c.lu(*box.apparence()), c.valeur) << c.nom;

        EXPECT_EQ(KLArbreCreationApparence::relayoutClassique(c.action), c.relayout) << c.nom;
        EXPECT_FALSE(KLArbreCreationApparence::estTrait(c.action)) << c.nom;
    }
}

TEST(KLArbreCreationApparenceTest, EachLinkActionWritesItsFieldOfTheLinkModel)
{
    struct Trait {
        Action action;
        QVariant valeur;
        std::function<QVariant(const KLArbreTraitView &)> lu;
        bool relayout;
    };
    // Type, style and width ask for a new layout and the colour alone does not: width 4.5 expects
    // true, magenta expects false.
    for (const Trait &c :
        { Trait { Action::TraitType, 2, [](const KLArbreTraitView &t) { return t.typeTrait(); }, true },
            Trait { Action::TraitStyle, 3, [](const KLArbreTraitView &t) { return t.styleTrait(); }, true },
            Trait {
                Action::TraitLargeur, 4.5, [](const KLArbreTraitView &t) { return t.epaisseur(); }, true },
            Trait { Action::TraitCouleur, QColor(Qt::magenta),
                [](const KLArbreTraitView &t) { return t.couleur(); }, false } }) {
        KLArbreTraitView trait;
        KLArbreCreationApparence::appliquer(trait, c.action, c.valeur);
        EXPECT_EQ(c.lu(trait), c.valeur);
        EXPECT_TRUE(KLArbreCreationApparence::estTrait(c.action));
        EXPECT_EQ(KLArbreCreationApparence::relayoutClassique(c.action), c.relayout);
        // A look action leaves the link model as it was.
        KLArbreTraitView autre;
        // The red passed here would show up in couleur() if the link overload took any colour
        // action for its own; the result is compared with the colour of an untouched link.
        KLArbreCreationApparence::appliquer(autre, Action::CouleurUnie, QColor(Qt::red));
        EXPECT_EQ(autre.couleur(), KLArbreTraitView().couleur());
    }
}
