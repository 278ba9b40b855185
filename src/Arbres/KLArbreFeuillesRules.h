#pragma once

#include "Arbres/KLArbreWindowRules.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

// What the tree window's picker sheets decide without drawing: the box code
// and the text for no common model of each list, which name a validation
// applies, what the preview and its label show for the chosen row, and the
// preview image of a model at the size of the sheet's image view.
class KLArbreFeuillesRules
{
public:
    enum class Feuille { ImageCase, CadreCase, Contenu, CadrePhoto, Trait };

    // The bundle image shown while no model is chosen.
    static const QString kImageAucunModele; // "MediaNotFound"
    static QImage imageAucunModele();

    // The box code the sheet changes (none for the link list).
    static std::optional<int> codeCase(Feuille feuille);
    // The key of the label's text while no row is chosen.
    static QString cleAucunModele(Feuille feuille);

    // The model name of the row: none for no row, a row out of the list,
    // the separator or any null entry.
    static std::optional<QString> nomModele(const KLArbreModelList &liste, std::optional<qsizetype> ligne);

    // What the preview shows for the chosen row.
    struct Apercu {
        enum class Etat {
            AucunModele, // "MediaNotFound" and the text for no common model
            Inchange, // the separator row: the preview stays as it was
            Modele, // the model's preview under its label
        };
        Etat etat = Etat::AucunModele;
        // The label's text: the no-model text or the model's shown name.
        QString libelle;
        QString nom;
    };
    static Apercu apercu(Feuille feuille, const KLArbreModelList &liste, std::optional<qsizetype> ligne);

    // The preview of a model at the size of the image view: the nine-part
    // background composed at that size, the decorative frame drawn around a
    // rectangle of that size, the content model's stored preview, the photo
    // frame in its square format, the link line's picture. A null image when
    // the model gives none.
    static QImage imageModele(
        Feuille feuille, const KLArbreModelList &liste, const QString &nom, const QSize &taille);
    // The key of a content preview among the list's previews.
    static QString clePreviewContenu(const QString &nom);
};
