#pragma once

#include "Arbres/KLArbreCasesRequete.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QCheckBox;
class QComboBox;
class QPushButton;

// The format sheet of the tree window: how the texts of the selected boxes
// are written (names, titles, places, dates). Its controls only hold the
// choice; the window controller reads them as a state, shows the selected
// boxes' shared values in them and applies what changed when the sheet is
// validated. Escape and the window's close button cancel it.
class KLArbreFeuilleFormats : public QDialog
{
    Q_OBJECT
public:
    explicit KLArbreFeuilleFormats(QWidget *parent);

    QComboBox *popOrderNomPrenoms() const { return m_ordre; }
    QComboBox *popFormatNoms() const { return m_noms; }
    QCheckBox *cbPrefixe() const { return m_prefixe; }
    QCheckBox *cbSuffixe() const { return m_suffixe; }
    QComboBox *popFormatPrenoms() const { return m_prenoms; }
    QCheckBox *cbSurnom() const { return m_surnom; }
    QCheckBox *cbNumero() const { return m_numero; }
    QComboBox *popFormatIntitules() const { return m_intitules; }
    QComboBox *popFormatLieux() const { return m_lieux; }
    QCheckBox *cbShowSubdivision() const { return m_subdivision; }
    QComboBox *popFormatDate() const { return m_dates; }
    QCheckBox *cbDatesEnGregorien() const { return m_gregorien; }
    QPushButton *btnValider() const { return m_valider; }
    QPushButton *btnAnnuler() const { return m_annuler; }

    // The controls as the format commands read them.
    KLArbreCasesRequete::FeuilleFormat etat() const;
    // The shared values: a pop-up without one shows an empty title, a
    // check box without one keeps its state.
    void afficher(const KLArbreCasesRequete::AffichageFeuilles &affichage);

    void setOnValider(std::function<void()> action) { m_onValider = std::move(action); }
    void setOnAnnuler(std::function<void()> action) { m_onAnnuler = std::move(action); }
    void reject() override;

    // The place formats shown on a sample place, in the order of
    // KLLieu::formatLieuByMenuIndex; the event-label styles in the order of
    // KLEvenement::typeSymboleGenealogiqueByMenuIndex; the first-name
    // formats by their codes.
    static void remplirPopUpLieux(QComboBox *pop);
    static void remplirPopUpIntitules(QComboBox *pop);
    static QStringList formatsPrenoms();

private:
    QComboBox *m_ordre = nullptr;
    QComboBox *m_noms = nullptr;
    QCheckBox *m_prefixe = nullptr;
    QCheckBox *m_suffixe = nullptr;
    QComboBox *m_prenoms = nullptr;
    QCheckBox *m_surnom = nullptr;
    QCheckBox *m_numero = nullptr;
    QComboBox *m_intitules = nullptr;
    QComboBox *m_lieux = nullptr;
    QCheckBox *m_subdivision = nullptr;
    QComboBox *m_dates = nullptr;
    QCheckBox *m_gregorien = nullptr;
    QPushButton *m_valider = nullptr;
    QPushButton *m_annuler = nullptr;
    std::function<void()> m_onValider;
    std::function<void()> m_onAnnuler;
};
