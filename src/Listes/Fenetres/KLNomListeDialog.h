#pragma once

#include <QDialog>

class QDialogButtonBox;
class QLineEdit;
class QPushButton;

// The name window of "Save as…": a name field and OK, enabled only while the
// name follows the rules of KLListesPresetsEtat::nomAcceptable. Opened
// window-modal over the list window with demander(); the window hears
// accepted() and rejected().
class KLNomListeDialog : public QDialog
{
    Q_OBJECT
public:
    explicit KLNomListeDialog(QWidget *parent);

    // Empties the field, disables OK and opens the window.
    void demander();
    QString nom() const;

    QLineEdit *tfNameListe() const { return m_champ; }
    QPushButton *boutonOK() const;
    QPushButton *boutonAnnuler() const;

private:
    QLineEdit *m_champ = nullptr;
    QDialogButtonBox *m_boutons = nullptr;
};
