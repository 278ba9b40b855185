#pragma once

#include "Outils/Plateforme/KLResult.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

class KLArbreTraitView;

// What the link-line designer decides without drawing: the line being
// edited and the changes it takes, whether a model was saved while the
// panel was open, and where its preview puts the sample boxes and lines.
class KLArbreCreationTrait
{
public:
    // The narrowest line the width control gives.
    static constexpr double kLargeurMinimum = 0.5;
    // How far the lines' turn lies below the start on the upper box.
    static constexpr double kDecalageCentre = 15;

    // The preview of a view of that size, in its own coordinates (y
    // downwards): one wide box across the top edge, two boxes across the
    // bottom edge, left and right, and a line from the middle of the upper
    // box's bottom edge to the middle of each lower box's top edge, turning
    // just below the upper box.
    struct Apercu {
        QRectF caseGauche;
        QRectF caseDroite;
        QRectF caseHaut;
        QPointF debut; // on the upper box
        QPointF finGauche;
        QPointF finDroite;
        QPointF centre;
    };
    static Apercu apercu(double largeur, double hauteur);

    // The properties the panel's controls change.
    enum class Propriete {
        Type, // line kind (int)
        Style, // dash style (int)
        Couleur, // colour
        Largeur, // width in points (double), never under kLargeurMinimum
    };

    // The line edited at first: a default link line (width 1, black,
    // straight, solid) of 100 x 100 points at the origin, in no tree.
    KLArbreCreationTrait();

    // The line being edited; none after opening a model the store does not have.
    KLArbreTraitView *trait() const { return m_trait.get(); }
    // The stored model of that name becomes the line edited (none when the
    // store has no such model).
    void ouvrirModele(const QString &nom);
    // The line edited takes the value; nothing without a line.
    void changer(Propriete propriete, const QVariant &valeur);

    // The key of the error of a model file that could not be written.
    static constexpr const char *kCleEchecEcriture = "KLLOC_CREATION_TRAIT_ECHEC_ECRITURE";
    // That error for the file at the path: the file's name as its argument,
    // the cause as its detail.
    static KLError erreurEcriture(const QString &chemin, const QString &detail);

    // Answers the path of the model file written, empty when nothing was
    // written (the user cancelled), or the error of a write that failed.
    using Archiveur = std::function<KLResult<QString>(const KLArbreTraitView *trait, const QImage &apercu)>;
    // Saves the line as a new model through the archiver (the store's by
    // default). Only a path written counts: the title of the entry to select
    // afterwards (the file's name without extension), none when nothing was
    // written, or when there is no line (the archiver is then not asked);
    // the archiver's error when the write failed.
    KLResult<std::optional<QString>> enregistrer(const QImage &apercu, const Archiveur &archiveur = {});
    // Whether a model was saved while the panel was open.
    bool traitChanged() const { return m_traitChanged; }
    // The panel's result: 1 when a model was saved, else 0.
    int codeRetour() const { return m_traitChanged ? 1 : 0; }

private:
    std::shared_ptr<KLArbreTraitView> m_trait;
    bool m_traitChanged = false;
};
