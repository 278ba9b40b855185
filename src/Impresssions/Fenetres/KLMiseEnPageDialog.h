#pragma once

#include <QDialog>
#include <QPageLayout>

#include <functional>

class QComboBox;

// The page setup of the print dialogs: the paper size and the orientation of
// the shared page layout (KLMiseEnPage). Opened window-modal over its
// dialog; when the user confirms, the shared layout takes the choice before
// `done` runs with true; a cancel leaves it as it was.
class KLMiseEnPageDialog : public QDialog
{
    Q_OBJECT
public:
    explicit KLMiseEnPageDialog(QWidget *parent = nullptr);

    // Opens the page setup over a window; it deletes itself once closed.
    static KLMiseEnPageDialog *openOver(QWidget *parent, std::function<void(bool confirmed)> done);

    // The layout the controls show.
    QPageLayout choix() const;
    QComboBox *cmbPapier() const { return m_papier; }
    QComboBox *cmbOrientation() const { return m_orientation; }

private:
    QComboBox *m_papier = nullptr;
    QComboBox *m_orientation = nullptr;
};
