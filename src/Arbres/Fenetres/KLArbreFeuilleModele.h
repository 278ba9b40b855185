#pragma once

#include "Arbres/KLArbreFeuillesRules.h"

#include <QDialog>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QTableWidget;

// A picker sheet of the tree window: a table of models beside a large
// preview with the chosen model's name under it, and its two buttons. It
// only shows and reports; the window controller decides what it lists,
// which row it selects, what the preview shows and what a validation does.
// Escape and the window's close button cancel it.
class KLArbreFeuilleModele : public QDialog
{
    Q_OBJECT
public:
    using Feuille = KLArbreFeuillesRules::Feuille;
    KLArbreFeuilleModele(Feuille feuille, QWidget *parent);

    Feuille feuille() const { return m_feuille; }
    QTableWidget *table() const { return m_table; }
    QLabel *imageView() const { return m_image; }
    QLabel *textField() const { return m_texte; }
    QPushButton *btnValider() const { return m_valider; }
    QPushButton *btnAnnuler() const { return m_annuler; }

    // The rows of the list, none selected.
    void reload(const KLArbreModelList &liste);
    // Selects the row (none clears the selection) without telling anyone.
    void selectRow(std::optional<qsizetype> ligne);
    std::optional<qsizetype> selectedRow() const;
    // The preview and its label; the name of what the picture shows (a
    // model, or the bundle image for no model).
    void showApercu(const QImage &image, const QString &libelle, const QString &nomImage);
    QString nomImageApercu() const { return m_nomImage; }
    // The size the previews are drawn at.
    QSize tailleApercu() const;

    // The user chose a row, validated, cancelled.
    void setOnLigneChoisie(std::function<void(qsizetype)> action) { m_onLigneChoisie = std::move(action); }
    void setOnValider(std::function<void()> action) { m_onValider = std::move(action); }
    void setOnAnnuler(std::function<void()> action) { m_onAnnuler = std::move(action); }

    void reject() override;

private:
    Feuille m_feuille;
    QString m_nomImage;
    QTableWidget *m_table = nullptr;
    QLabel *m_image = nullptr;
    QLabel *m_texte = nullptr;
    QPushButton *m_valider = nullptr;
    QPushButton *m_annuler = nullptr;
    std::function<void(qsizetype)> m_onLigneChoisie;
    std::function<void()> m_onValider;
    std::function<void()> m_onAnnuler;
};
