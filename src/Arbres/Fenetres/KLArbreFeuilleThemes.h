#pragma once

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The theme sheet of the tree window. Its construction area holds the theme
// pop-up and the generation counts; the window controller hides that area
// (and shortens the sheet) when it opens the sheet without it, and wires
// the controls to its own operations. Validating or cancelling only ends
// it. Escape and the window's close button cancel it.
class KLArbreFeuilleThemes : public QDialog
{
    Q_OBJECT
public:
    explicit KLArbreFeuilleThemes(QWidget *parent);

    QWidget *vueParametresConstruction() const { return m_construction; }
    QComboBox *popModeles() const { return m_modeles; }
    QLineEdit *textFieldAscendance() const { return m_ascendance; }
    QLineEdit *textFieldDescendance() const { return m_descendance; }
    QPushButton *btnValider() const { return m_valider; }
    QPushButton *btnAnnuler() const { return m_annuler; }

    // Hides the construction area and takes its height off the sheet,
    // keeping its top left corner and its width; once only.
    void masquerParametresConstruction();

    void setOnValider(std::function<void()> action) { m_onValider = std::move(action); }
    void setOnAnnuler(std::function<void()> action) { m_onAnnuler = std::move(action); }
    void reject() override;

private:
    QWidget *m_construction = nullptr;
    QComboBox *m_modeles = nullptr;
    QLineEdit *m_ascendance = nullptr;
    QLineEdit *m_descendance = nullptr;
    QPushButton *m_valider = nullptr;
    QPushButton *m_annuler = nullptr;
    std::function<void()> m_onValider;
    std::function<void()> m_onAnnuler;
};
