#pragma once

#include "Listes/Fenetres/KLListesController.h"
#include "Listes/Fenetres/KLListesPickPatronyme.h"

#include "Listes/KLListePreferences.h"
#include "Outils/Categories/KLStringCat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QGroupBox>
#include <QPointer>
#include <QSpinBox>

#include <functional>

class QDialog;
class QDialogButtonBox;

// Helpers of the list window's filter panes and sheets.
namespace KLListesFiltres
{
// Today for the anniversary pane: the application's today (KLDate::aujourdhui)
// unless one is set here (tests).
QDate dateDuJour();
void setDateDuJour(std::function<QDate()> dateDuJour);
// The localised texts of the keys.
QStringList locs(std::initializer_list<const char *> keys);
// The OK and Cancel buttons of a sheet or picker, titled by the program's
// localiser (the standard buttons otherwise take Qt's own translation).
QDialogButtonBox *boutonsOkAnnuler(QWidget *parent);

// The controls of one pane, each bound to one setting of the settings in
// force: a control shows its setting whenever the settings change, and a
// choice sets it. The sheet searches when it is confirmed.
class Pane
{
public:
    Pane(QGroupBox *box, KLListePreferences *prefs)
        : m_box(box)
        , m_prefs(prefs)
        , m_form(new QFormLayout(box))
    {
        m_form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    }

    QFormLayout *form() const { return m_form; }

    // A setting shown and set by a function pair; the setting is the index
    // of the entry, a separator (at `separateur`, when not -1) counting as one.
    template <typename Get, typename Set>
    QComboBox *popUp(const char *name, const QStringList &items, Get get, Set set,
        const char *label = nullptr, int separateur = -1)
    {
        auto *pop = new QComboBox(m_box);
        pop->setObjectName(QLatin1String(name));
        pop->addItems(items);
        if (separateur >= 0)
            pop->insertSeparator(separateur);
        pop->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        add(pop, label);
        KLListePreferences *prefs = m_prefs;
        const qint64 n = pop->count();
        suit(pop, [pop, prefs, get, n] { pop->setCurrentIndex(int(qBound(qint64(0), get(prefs), n - 1))); });
        QObject::connect(pop, &QComboBox::activated, pop, [prefs, set](int index) { set(prefs, index); });
        return pop;
    }
    QComboBox *popUp(const char *name, const QStringList &items, qint64 (KLListePreferences::*get)() const,
        void (KLListePreferences::*set)(qint64), const char *label = nullptr)
    {
        return popUp(
            name, items, [get](KLListePreferences *p) { return (p->*get)(); },
            [set](KLListePreferences *p, int index) { (p->*set)(index); }, label);
    }
    QCheckBox *checkBox(const char *name, const char *texte, bool (KLListePreferences::*get)() const,
        void (KLListePreferences::*set)(bool))
    {
        auto *check = new QCheckBox(KLStringCat::localizedStringForKey(QLatin1String(texte)), m_box);
        check->setObjectName(QLatin1String(name));
        add(check, nullptr);
        KLListePreferences *prefs = m_prefs;
        suit(check, [check, prefs, get] { check->setChecked((prefs->*get)()); });
        QObject::connect(check, &QCheckBox::clicked, check, [prefs, set](bool on) { (prefs->*set)(on); });
        return check;
    }
    QSpinBox *spinBox(const char *name, int min, int max, qint64 (KLListePreferences::*get)() const,
        void (KLListePreferences::*set)(qint64), QWidget *parent = nullptr)
    {
        auto *spin = new QSpinBox(parent ? parent : m_box);
        spin->setObjectName(QLatin1String(name));
        spin->setRange(min, max);
        KLListePreferences *prefs = m_prefs;
        suit(spin, [spin, prefs, get] { spin->setValue(int((prefs->*get)())); });
        QObject::connect(
            spin, &QSpinBox::valueChanged, spin, [prefs, set](int value) { (prefs->*set)(value); });
        return spin;
    }
    // The row of a control shown only while the setting says so.
    void visibleWhen(QWidget *field, std::function<bool(const KLListePreferences &)> visible)
    {
        KLListePreferences *prefs = m_prefs;
        QFormLayout *form = m_form;
        suit(field, [form, field, prefs, visible] { form->setRowVisible(field, visible(*prefs)); });
    }
    // An empty label (kDansLigne): the caller places the control itself. The
    // text is compared, not its address: each file may have its own copy.
    static constexpr const char *kDansLigne = "";
    void add(QWidget *field, const char *label)
    {
        if (label && *label == '\0')
            return;
        if (label)
            m_form->addRow(KLStringCat::localizedStringForKey(QLatin1String(label)), field);
        else
            m_form->addRow(field);
    }
    // Runs `montre` now and after every change of the settings.
    void suit(QObject *control, std::function<void()> montre)
    {
        QObject::connect(m_prefs, &KLListePreferences::changed, control, [montre] { montre(); });
        montre();
    }

private:
    QGroupBox *m_box;
    KLListePreferences *m_prefs;
    QFormLayout *m_form;
};
} // namespace KLListesFiltres

// The sheets and the picker of a list window.
struct KLListesController::Feuilles {
    // A picker still up when the window goes ends its fake-modal level.
    ~Feuilles()
    {
        if (picker && !picker->isClosed())
            picker->closeModalFirstLevel();
    }
    QPointer<QDialog> sheetFiltre;
    QPointer<QDialog> sheetPresentation;
    QPointer<KLListesPickPatronyme> picker;
    bool inSheetWindow = false;
    bool searchPatronymeBeginsWith = true;
    qint64 ligneSelectedDansListe = 0;
};
