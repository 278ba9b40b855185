/*
 * Ties a control to a settings key in both directions. Each bind function gives the shared helper
 * a way to show the key, which runs at once and again when the store reports a change, then
 * connects the control's signal to write the key. The store is held by reference, so it must
 * outlive the bound controls.
 */
#include "Application/Fenetres/KLSettingsBinding.h"

#include "Outils/Plateforme/KLUserDefaults.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QSignalBlocker>
#include <QSpinBox>

namespace KLSettingsBinding
{

namespace
{

// Shows the key's value now and at each of its changes; the control's own
// signals stay quiet meanwhile, so that showing a value never writes it back.
template <typename Control>
void follow(Control *control, KLUserDefaults &defaults, const QString &key,
    const std::function<void(Control *, KLUserDefaults &)> &show)
{
    {
        const QSignalBlocker blocker(control);
        show(control, defaults);
    }
    defaults.observeKey(key, control, [control, &defaults, show](const QVariant &) {
        const QSignalBlocker blocker(control);
        show(control, defaults);
    });
}

void notify(const Changed &changed)
{
    // Calling an empty std::function throws, and the callback is optional.
    if (changed)
        changed();
}

} // namespace

void bindCheckBox(QAbstractButton *box, KLUserDefaults &defaults, const QString &key, Changed changed)
{
    // setChecked has no effect on a button that is not checkable, so this comes before the first
    // showing.
    box->setCheckable(true);
    follow<QAbstractButton>(box, defaults, key,
        [key](QAbstractButton *b, KLUserDefaults &d) { b->setChecked(d.boolForKey(key)); });
    QObject::connect(box, &QAbstractButton::toggled, box, [&defaults, key, changed](bool checked) {
        defaults.setBool(checked, key);
        notify(changed);
    });
}

void bindSpinBox(QSpinBox *box, KLUserDefaults &defaults, const QString &key, Changed changed)
{
    // A stored 150 in a box whose maximum is 99 shows 99, and the key keeps 150 because signals
    // are blocked. Set the box's range before binding.
    follow<QSpinBox>(box, defaults, key,
        [key](QSpinBox *b, KLUserDefaults &d) { b->setValue(int(d.integerForKey(key))); });
    QObject::connect(box, &QSpinBox::valueChanged, box, [&defaults, key, changed](int value) {
        defaults.setInteger(value, key);
        notify(changed);
    });
}

void bindComboIndex(QComboBox *box, KLUserDefaults &defaults, const QString &key, Changed changed)
{
    follow<QComboBox>(box, defaults, key, [key](QComboBox *b, KLUserDefaults &d) {
        const qint64 index = d.integerForKey(key);
        // With 3 items, 0 to 2 can be selected; a stored 3 selects nothing. Fill the pop-up before
        // binding.
        b->setCurrentIndex(index >= 0 && index < b->count() ? int(index) : -1);
    });
    QObject::connect(box, &QComboBox::activated, box, [&defaults, key, changed](int index) {
        defaults.setInteger(index, key);
        notify(changed);
    });
}

void bindComboText(QComboBox *box, KLUserDefaults &defaults, const QString &key, Changed changed)
{
    follow<QComboBox>(box, defaults, key, [key](QComboBox *b, KLUserDefaults &d) {
        const QString title = d.stringForKey(key);
        int index = b->findText(title);
        if (index < 0 && !title.isEmpty()) {
            // Inserting at 0 moves the other items down by one, and the added title stays in the
            // list when the key changes later.
            b->insertItem(0, title);
            index = 0;
        }
        b->setCurrentIndex(index);
    });
    QObject::connect(box, &QComboBox::activated, box, [box, &defaults, key, changed](int index) {
        defaults.setString(box->itemText(index), key);
        notify(changed);
    });
}

} // namespace KLSettingsBinding
