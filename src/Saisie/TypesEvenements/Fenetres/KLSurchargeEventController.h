#pragma once

#include "Application/Fenetres/KLWindowController.h"
#include "Database/Objets DB/KLEventCoupleTypeSurcharge.h"

#include <QPointer>

#include <functional>

class MyDocument;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// The type-override panel ("panelSurchargeEvent"): the type of the edited
// item (a pop-up of every type of its kind), its label and, for one event,
// the shown check box. Window-modal over its owner's window; it only reads
// the user's choice and tells the completion (the caller applies it and
// closes the panel).
class KLSurchargeEventController : public KLWindowController
{
    Q_OBJECT
public:
    using Completion = std::function<void(bool validated)>;
    // singleEvent: the panel edits one event (its shown flag too); else a
    // type entry of the type-management window. The label completes from
    // the labels of the kind's events.
    KLSurchargeEventController(MyDocument *document, qint64 type, const QString &label, bool showInList,
        bool singleEvent, Completion done);
    ~KLSurchargeEventController() override;

    void openOver(QWidget *owner);

    QComboBox *popUpEventType() const { return m_type; }
    QLineEdit *textFieldSurcharge() const { return m_label; }
    QCheckBox *checkBoxTypeInList() const { return m_inList; }
    QPushButton *btnOK() const { return m_ok; }
    QPushButton *btnCancel() const { return m_cancel; }

    bool gestion1Evenement() const { return m_singleEvent; }
    qint64 oldType() const { return m_oldType; }
    const QString &oldLabel() const { return m_oldLabel; }
    // The type chosen and the text typed.
    qint64 chosenType() const;
    QString typedLabel() const;
    bool showInList() const;

    void valideSurchage();
    void annuleSurcharge();

private:
    void build(bool showInList);
    void labelDidChange();
    void finish(bool validated);

    QPointer<MyDocument> m_document;
    qint64 m_oldType = 0;
    QString m_oldLabel;
    bool m_singleEvent = true;
    QComboBox *m_type = nullptr;
    QLineEdit *m_label = nullptr;
    QCheckBox *m_inList = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    Completion m_done;
};
